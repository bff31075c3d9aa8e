/*
 * Builds the tablet screen of a webcast location and moves it between two layout states. The main
 * view drives it: createChildren() listens for its events, and these either change the layout
 * state or hand over a design to load. A design is stored first and its template loaded
 * afterwards; templateLoaded() then shows the background and applies the stored colours. The
 * full-window flag is shared by these paths and overrides a later request to leave full screen.
 * registerWebcast() makes the module reachable from navigation.
 */
#include "attendee/webcast/bootstrap/WebcastModule.h"

#include "attendee/webcast/bootstrap/KestrovaWebcastInitAllCommand.h"
#include "attendee/webcast/bootstrap/PlaceholderWebcastMain.h"
#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/infra/view/templates/BaseAdapter.h"
#include "attendee/infra/view/templates/TemplateLayer.h"
#include "common/infra/view/components/SmartModuleLoader.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "common/infra/view/components/SmartMovieClipLoader.h"
#include "platform/mvc/ClientContext.h"
#include "platform/ui/ImageView.h"

#include <QFrame>
#include <QVBoxLayout>

namespace vx::attendee::webcast {

// The loaded template of a webcast location; adds nothing of its own.
class WebcastAdapter : public BaseAdapter {
public:
    using BaseAdapter::BaseAdapter;
};

WebcastModule::WebcastModule(QWidget* parent) : WebcastModule(nullptr, parent) {}

// An empty createMainView is allowed; createChildren() then falls back to the placeholder main
// view.
WebcastModule::WebcastModule(WebcastViewFactories::MainViewFactory createMainView, QWidget* parent)
    : BaseModule(parent), _createMainView(std::move(createMainView))
{
    setObjectName(QStringLiteral("webcastModule"));
}

// Defined here because the header only forward-declares WebcastAdapter, and the unique_ptr holding
// it needs the complete type to delete it.
WebcastModule::~WebcastModule() = default;

void WebcastModule::resizeEvent(QResizeEvent* event)
{
    BaseModule::resizeEvent(event);
    // These two layers are outside the box layout, so they are stretched over the module by hand.
    // A resize may come before createChildren(), when both pointers are still null and are
    // skipped.
    for (QWidget* layer : {static_cast<QWidget*>(_backgroundImage.data()), static_cast<QWidget*>(_templateLoader.data())})
        if (layer) layer->setGeometry(rect());
}

// Gives five keys for one device kind: four plain ones for the webcast types and one for a course
// with a sub-location. A plain course key is left out, so a course opened without a sub-location
// is not claimed here.
QList<infra::LocationKey> WebcastModule::locations(bool phone)
{
    using flashproxy::LocationTypeConstants;
    QList<infra::LocationKey> keys;
    for (const QString& type : {LocationTypeConstants::LIVE_WEBCAST, LocationTypeConstants::ON_DEMAND_WEBCAST,
                                LocationTypeConstants::EXTERNAL_WEBCAST, LocationTypeConstants::K31_EXTERNAL_WEBCAST})
        keys << infra::LocationKey{type, infra::LocationVariant::Plain, phone};
    keys << infra::LocationKey{LocationTypeConstants::COURSE, infra::LocationVariant::SubLocation, phone};
    return keys;
}

// Registers the tablet keys only, all five under the same module name.
void registerWebcast(platform::mvc::ClientContext& context)
{
    for (const infra::LocationKey& location : WebcastModule::locations(false))
        context.get<infra::ModuleRegistry>().registerModule(location,
                                                            infra::ModuleType::of<WebcastModule>(WebcastModule::NAME));
}

// Null until createChildren() has set the main view. A call through a non-const module picks this
// overload, a const one the typed overload below.
QWidget* WebcastModule::whiteBoardView()
{
    return _main ? _main->whiteBoardView() : nullptr;
}

common::whiteBoard::WhiteBoardView* WebcastModule::whiteBoardView() const
{
    return _main ? qobject_cast<common::whiteBoard::WhiteBoardView*>(_main->whiteBoardView()) : nullptr;
}

common::luckyDraw::LuckyDrawPresentationView* WebcastModule::luckyDrawPresentationView()
{
    return _main ? qobject_cast<common::luckyDraw::LuckyDrawPresentationView*>(_main->luckyDrawPresentation()) : nullptr;
}

void WebcastModule::createChildren()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    _backgroundImage = new platform::ui::ImageView(this);
    _backgroundImage->setObjectName(QStringLiteral("backgroundImage"));
    _templateLoader = new infra::SmartMovieClipLoader(this);
    _templateLoader->setObjectName(QStringLiteral("templateLoader"));
    // Attached before any source is set, so no completion can be missed.
    _templateLoader->addEventListener(QString::fromLatin1(platform::ui::ImageView::COMPLETE), this,
                                      [this](platform::ui::Event&) { templateLoaded(); });
    auto* border = new QFrame(this);
    border->setObjectName(QStringLiteral("activityBorder"));
    border->setFrameShape(QFrame::Box);
    border->hide();
    _activityBorder = border;
    _main = _createMainView ? _createMainView(this) : new PlaceholderWebcastMain(this);
    layout->addWidget(_main->component());

    platform::ui::Component* main = _main->component();
    // Nothing in this class clears the flag again, so full window lasts for the life of the
    // module.
    main->addEventListener(KestrovaWebcastMainI::FULL_WINDOW, this, [this](platform::ui::Event&) {
        _fullWindow = true;
        if (_activityBorder) _activityBorder->show();
        enter(FULLSCREEN);
    });
    main->addEventListener(FULLSCREEN_ON, this, [this](platform::ui::Event&) { enter(FULLSCREEN); });
    main->addEventListener(FULLSCREEN_OFF, this, [this](platform::ui::Event&) {
        // In full window the request is dropped whole: neither the state nor the size changes.
        if (_fullWindow) return;
        enter(NORMAL);
        resize(MODULE_WIDTH, MODULE_HEIGHT);
    });
    // Applies in full window too, but leaves the flag set and the size alone.
    main->addEventListener(PROMOTION_ENABLED, this, [this](platform::ui::Event&) { enter(NORMAL); });
    main->addEventListener(LoadTemplateEvent::LOAD_TEMPLATE, this, [this](platform::ui::Event& event) {
        if (auto* load = dynamic_cast<LoadTemplateEvent*>(&event)) loadTemplate(load->templateDesign);
    });

    // Comes last because start-up takes the whiteboard and lucky-draw views from the main view,
    // and those accessors return null until it exists.
    init(KestrovaWebcastNotificationNames::START_UP, KestrovaWebcastNotificationNames::UNREGISTER,
         platform::mvc::CommandClass::of<KestrovaWebcastInitAllCommand>());
}

void WebcastModule::loadTemplate(const WebcastDesignObject& design)
{
    // Stored before loading starts, since templateLoaded() reads the colours from here. If a
    // second design arrives before the first template completes, the newer colours are used.
    _design = design;
    if (!design.backgroundURL.isEmpty()) {
        // Shown again with the template, so the two appear together.
        _backgroundImage->hide();
        _backgroundImage->setSource(design.backgroundURL);
    }
    // An empty address keeps whatever template the loader already has.
    if (!design.templateURL.isEmpty()) _templateLoader->setSource(design.templateURL);
}

void WebcastModule::templateLoaded()
{
    _backgroundImage->show();
    // Each completed load replaces the previous adapter. The cast yields null when the loaded
    // content is not a TemplateLayer.
    _adapter = std::make_unique<WebcastAdapter>(qobject_cast<TemplateLayer*>(_templateLoader->movieClip()));
    _adapter->setBrandingColors(_design.primaryColor, _design.secondaryColor);
    if (_fullWindow) enter(FULLSCREEN);
}

// Callers pass NORMAL or FULLSCREEN; the value is kept as given and is what layoutState() reports.
void WebcastModule::enter(const QString& state)
{
    _layoutState = state;
    if (auto* box = qobject_cast<QVBoxLayout*>(layout()))
        box->setContentsMargins(state == FULLSCREEN ? QMargins() : QMargins(0, 0, 0, 0));
}

} // namespace vx::attendee::webcast
