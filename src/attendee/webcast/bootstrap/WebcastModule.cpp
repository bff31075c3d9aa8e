#include "attendee/webcast/bootstrap/WebcastModule.h"

#include "attendee/webcast/bootstrap/KestrovaWebcastInitAllCommand.h"
#include "attendee/webcast/bootstrap/PlaceholderWebcastMain.h"
#include "attendee/webcast/bootstrap/WebcastViewFactories.h"
#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "common/infra/view/components/SmartModuleLoader.h"

#include <QFrame>
#include <QVBoxLayout>

namespace vx::attendee::webcast {

WebcastModule::WebcastModule(QWidget* parent) : BaseModule(parent)
{
    setObjectName(QStringLiteral("webcastModule"));
}

WebcastModule::~WebcastModule() = default;

void WebcastModule::registerInNavigation()
{
    infra::ModuleRegistry::registerModule(NAME, infra::ModuleType::of<WebcastModule>(NAME));
}

QWidget* WebcastModule::whiteBoardView()
{
    return _main ? _main->whiteBoardView() : nullptr;
}

QWidget* WebcastModule::luckyDrawPresentationView()
{
    return _main ? _main->luckyDrawPresentation() : nullptr;
}

void WebcastModule::createChildren()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    auto* border = new QFrame(this);
    border->setObjectName(QStringLiteral("activityBorder"));
    border->setFrameShape(QFrame::Box);
    border->hide();
    _activityBorder = border;
    auto& factories = WebcastViewFactories::instance();
    _main = factories.createMainView ? factories.createMainView(this) : new PlaceholderWebcastMain(this);
    layout->addWidget(_main->component());

    platform::ui::Component* main = _main->component();
    main->addEventListener(KestrovaWebcastMainI::FULL_WINDOW, this, [this](platform::ui::Event&) {
        _fullWindow = true;
        if (_activityBorder) _activityBorder->show();
        enter(FULLSCREEN);
    });
    main->addEventListener(FULLSCREEN_ON, this, [this](platform::ui::Event&) { enter(FULLSCREEN); });
    main->addEventListener(FULLSCREEN_OFF, this, [this](platform::ui::Event&) {
        if (_fullWindow) return;
        enter(NORMAL);
        resize(MODULE_WIDTH, MODULE_HEIGHT);
    });
    main->addEventListener(PROMOTION_ENABLED, this, [this](platform::ui::Event&) { enter(NORMAL); });

    init(KestrovaWebcastNotificationNames::START_UP, KestrovaWebcastNotificationNames::UNREGISTER,
         platform::mvc::CommandClass::of<KestrovaWebcastInitAllCommand>());
}

void WebcastModule::enter(const QString& state)
{
    _layoutState = state;
    if (auto* box = qobject_cast<QVBoxLayout*>(layout()))
        box->setContentsMargins(state == FULLSCREEN ? QMargins() : QMargins(0, 0, 0, 0));
}

} // namespace vx::attendee::webcast
