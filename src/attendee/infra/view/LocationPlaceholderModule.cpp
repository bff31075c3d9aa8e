#include "attendee/infra/view/LocationPlaceholderModule.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "common/infra/ApplicationFacade.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "platform/ui/Label.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/Derive.h"

#include <QResizeEvent>

namespace vx::attendee {

LocationPlaceholderModule::LocationPlaceholderModule(QWidget* parent) : Component(parent)
{
    const auto main = infra::ApplicationFacade::getInstance()->retrieveProxyAs<infra::MainApplicationProxyInterface>(
        infra::InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    const auto pending = main ? main->pendingChangeLocation() : nullptr;
    const QString location = pending ? pending->locationType + QLatin1Char(' ') + pending->locationPK : QString();
    _text = infra::CaptionDictionary::instance().translate(
        QStringLiteral("mobile.vx.location.not.available"),
        QStringLiteral("This location is not available in this version: {0}"), {location});
    // Shown as soon as it is on screen: nothing is loaded for it.
    callLater([] {
        infra::ApplicationFacade::getInstance()->sendNotification(AttendeeNotificationNames::LOCATION_CHANGED,
                                                                  std::shared_ptr<MobileLocationChangedPayload>());
    });
}

LocationPlaceholderModule::~LocationPlaceholderModule() = default;

namespace {

// The name of the location, centred in the stage with a margin around it.
const platform::ui::LabelStyle& placeholderStyle()
{
    static const platform::ui::LabelStyle style =
        platform::ui::derive(platform::ui::LabelStyle::standard(), [](platform::ui::LabelStyle& st) {
            st.alignment = Qt::AlignCenter;
            st.wordWrap = true;
            st.padding = platform::ui::unscaled(QMargins(16, 16, 16, 16));
        });
    return style;
}

} // namespace

void LocationPlaceholderModule::createChildren()
{
    _label = new platform::ui::Label(_text, this);
    _label->setSkinClass(platform::ui::SkinClass::of<platform::ui::LabelSkin>(placeholderStyle()));
    placeLabel();
}

void LocationPlaceholderModule::resizeEvent(QResizeEvent* event)
{
    placeLabel();
    Component::resizeEvent(event);
}

void LocationPlaceholderModule::placeLabel()
{
    if (!_label)
        return;
    // A tablet module is larger than most screens: the text stays in the part
    // that its holder shows.
    QSize shown = size();
    if (const QWidget* holder = parentWidget())
        shown = shown.boundedTo(holder->size());
    _label->setGeometry(QRect(QPoint(), shown));
}

} // namespace vx::attendee
