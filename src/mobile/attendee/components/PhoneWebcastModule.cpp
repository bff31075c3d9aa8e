/*
 * Hosts the phone webcast view inside a location module and hands its parts to the rest of the
 * client. The constructor builds the view in a layout without margins; createChildren later
 * initializes that view and only then calls init with the start-up and unregister notification
 * names and the init-all command. The accessors read through the view at each call.
 * registerPhoneWebcast ties the module class to each location that the webcast module lists.
 */
#include "mobile/attendee/components/PhoneWebcastModule.h"

#include "common/infra/view/components/SmartModuleLoader.h"
#include "attendee/webcast/bootstrap/KestrovaWebcastInitAllCommand.h"
#include "attendee/webcast/bootstrap/WebcastModule.h"
#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/slides/view/components/SlidesView.h"
#include "mobile/phone/infra/view/components/KestrovaWebcastPhone.h"
#include "platform/mvc/ClientContext.h"

#include <QVBoxLayout>

namespace vx::mobile {

using attendee::webcast::KestrovaWebcastNotificationNames;

PhoneWebcastModule::PhoneWebcastModule(QWidget* parent) : BaseModule(parent)
{
    setObjectName(QStringLiteral("phoneWebcastModule"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    // Parented to this module, so Qt deletes the view with it. The accessors dereference the
    // pointer unchecked and rely on it being set here.
    _kestrovaWebcast = new KestrovaWebcastPhone(this);
    layout->addWidget(_kestrovaWebcast);
}

PhoneWebcastModule::~PhoneWebcastModule() = default;

void registerPhoneWebcast(platform::mvc::ClientContext& context)
{
    for (const infra::LocationKey& location : attendee::webcast::WebcastModule::locations(true))
        context.get<infra::ModuleRegistry>().registerModule(
            location, infra::ModuleType::of<PhoneWebcastModule>(PhoneWebcastModule::NAME));
}

attendee::webcast::KestrovaWebcastMainI* PhoneWebcastModule::mainUiComponent()
{
    return _kestrovaWebcast;
}

QWidget* PhoneWebcastModule::whiteBoardView()
{
    return _kestrovaWebcast->whiteBoardView();
}

common::whiteBoard::WhiteBoardView* PhoneWebcastModule::whiteBoardView() const
{
    // Gives null if the slides view's whiteboard widget is of another class.
    return qobject_cast<common::whiteBoard::WhiteBoardView*>(_kestrovaWebcast->slidesView()->whiteBoard());
}

common::luckyDraw::LuckyDrawPresentationView* PhoneWebcastModule::luckyDrawPresentationView()
{
    return _kestrovaWebcast->luckyDrawPresentationView();
}

void PhoneWebcastModule::createChildren()
{
    _kestrovaWebcast->initialize();
    init(KestrovaWebcastNotificationNames::START_UP, KestrovaWebcastNotificationNames::UNREGISTER,
         platform::mvc::CommandClass::of<attendee::webcast::KestrovaWebcastInitAllCommand>());
}

} // namespace vx::mobile
