/*
 * Looks up modules by address or location and hosts one at a time as a child widget. Both kinds of
 * source, and setUrl(), end in the same two steps: removeModule() empties the loader, then show()
 * adopts the new widget and starts watching its paints. Where the module is shorter than the
 * loader, paintEvent() stretches its bottom row of pixels over the room below. The event filter
 * notices paints that touch that row and queues a check, which compares the row with the one last
 * drawn and asks for a repaint if they differ.
 */
#include "common/infra/view/components/SmartModuleLoader.h"

#include "platform/logging/Log.h"

#include <QChildEvent>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

namespace vx::infra {

namespace {

const platform::logging::Logger& logger()
{
    static const platform::logging::Logger log =
        platform::logging::Log::getLogger(QStringLiteral("com.kestrova.common.infra.view.components.SmartModuleLoader"));
    return log;
}

} // namespace

void ModuleRegistry::registerModule(const QString& address, ModuleType type)
{
    _modules.insert(address, std::move(type));
}

ModuleType ModuleRegistry::find(const QString& address) const
{
    if (const auto it = _modules.constFind(address); it != _modules.cend())
        return *it;
    // The fallback goes through the locations in the order they were registered, so when several
    // types share a name the earliest entry wins.
    for (const auto& [location, type] : _locations)
        if (type.name() == address)
            return type;
    return {};
}

void ModuleRegistry::registerModule(const LocationKey& location, ModuleType type)
{
    for (auto& [key, registered] : _locations)
        if (key == location) {
            registered = std::move(type);
            return;
        }
    _locations.append({location, std::move(type)});
}

ModuleType ModuleRegistry::find(const LocationKey& location) const
{
    for (const auto& [key, type] : _locations)
        if (key == location)
            return type;
    return {};
}

SmartModuleLoader::SmartModuleLoader(QWidget* parent) : Component(parent) {}

SmartModuleLoader::~SmartModuleLoader() = default;

void SmartModuleLoader::removeModule()
{
    // Every child goes, and at once: the old module must be gone before a new one is made.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        delete child;
    _module.clear();
    update();
}

// Takes ownership by making the module a child. A null module, as from a factory that returns
// none, leaves the loader empty. The full size is set before the module is shown, so a module that
// picks its own height in its show event has the last word.
void SmartModuleLoader::show(QWidget* module)
{
    if (!module)
        return;
    module->setParent(this);
    module->setGeometry(rect());
    module->show();
    _module = module;
    // Its paints (its own and those beneath its parts) tell when its bottom
    // edge may have changed; its moves and resizes, when the room below did.
    watchEdge(module);
    update();
}

void SmartModuleLoader::setSource(const ModuleType& type)
{
    if (type.isNull()) {
        clearSource();
        return;
    }
    _source = type;
    removeModule();
    show(type.create());
}

void SmartModuleLoader::setSource(const QString& address)
{
    if (address.isEmpty()) {
        clearSource();
        return;
    }
    _source = address;
    loadAddress(address);
}

void SmartModuleLoader::clearSource()
{
    _source = std::monostate();
    removeModule();
}

void SmartModuleLoader::loadAddress(const QString& address)
{
    // Kept even when the lookup below fails, so url() still gives the address that was asked for.
    _address = address;
    removeModule();
    const ModuleType type = _modules ? _modules->find(address) : ModuleType();
    if (type.isNull()) {
        logger().error("no module is registered for the address {0}", address);
        dispatchEvent(QString::fromLatin1(ERROR), false, address);
        return;
    }
    show(type.create());
}

void SmartModuleLoader::setUrl(const QString& url)
{
    if (hasModuleTypeSource()) {
        _storedUrl = url;
        return;
    }
    if (url.isEmpty()) {
        _address.clear();
        removeModule();
        return;
    }
    loadAddress(url);
}

QString SmartModuleLoader::url() const
{
    return hasModuleTypeSource() ? _storedUrl : _address;
}

void SmartModuleLoader::resizeEvent(QResizeEvent* event)
{
    if (_module)
        _module->setGeometry(QRect(QPoint(), event->size()));
    Component::resizeEvent(event);
}

void SmartModuleLoader::paintEvent(QPaintEvent* event)
{
    Component::paintEvent(event);
    if (!_module || _module->isHidden())
        return;
    const QRect module = _module->geometry();
    // For a loader 160 high and a module 100 high at the top, bottom() is 99, so the room starts
    // at y = 100 and is 60 high. A module that fills the loader gives a height of 0, an empty
    // rectangle, and nothing is drawn.
    const QRect below(module.left(), module.bottom() + 1, module.width(), height() - module.bottom() - 1);
    if (below.isEmpty() || module.isEmpty() || !event->rect().intersects(below))
        return;
    // Remembered as what the room now shows; checkEdgeLater() compares against it.
    _edge = moduleEdge();
    QPainter painter(this);
    painter.drawImage(below, _edge);
}

QImage SmartModuleLoader::moduleEdge()
{
    const QRect module = _module->geometry();
    QImage edge(module.width(), 1, QImage::Format_ARGB32_Premultiplied);
    edge.fill(Qt::transparent);
    // render() sends paint events to the module and its parts, and these pass through
    // eventFilter(). Without the flag they would queue another check, which renders again, and so
    // on without end.
    _drawingEdge = true;
    _module->render(&edge, QPoint(), QRegion(0, module.height() - 1, module.width(), 1));
    _drawingEdge = false;
    return edge;
}

// Paints that arrive while a check is waiting share it. The check is queued because it renders the
// module, which must not happen inside the paint that asked for it; if the loader is destroyed
// first, Qt drops the call.
void SmartModuleLoader::checkEdgeLater()
{
    if (_edgeCheckPending)
        return;
    _edgeCheckPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the early return, or a module hidden at this moment would block later
            // checks.
            _edgeCheckPending = false;
            if (!_module || _module->isHidden() || _module->geometry().isEmpty())
                return;
            const QRect module = _module->geometry();
            const QRect below(module.left(), module.bottom() + 1, module.width(), height() - module.bottom() - 1);
            if (!below.isEmpty() && moduleEdge() != _edge)
                update(below);
        },
        Qt::QueuedConnection);
}

void SmartModuleLoader::watchEdge(QWidget* widget)
{
    widget->installEventFilter(this);
    // Finds parts at any depth. Qt moves a filter that is already installed instead of adding it
    // twice, so watching a widget again is harmless.
    for (QWidget* part : widget->findChildren<QWidget*>())
        part->installEventFilter(this);
}

bool SmartModuleLoader::eventFilter(QObject* watched, QEvent* event)
{
    if (_module && !_drawingEdge && watched->isWidgetType()) {
        const QRect module = _module->geometry();
        const QRect below(module.left(), module.bottom() + 1, module.width(), height() - module.bottom() - 1);
        auto* widget = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::ChildAdded:
            if (QObject* child = static_cast<QChildEvent*>(event)->child(); child->isWidgetType())
                watchEdge(static_cast<QWidget*>(child));
            break;
        case QEvent::Paint:
            // A part painting the module's bottom row changes what the room shows.
            if (!below.isEmpty() && (widget == _module || _module->isAncestorOf(widget))) {
                // Brings the painted area into the module's coordinates. A part at y = 50 painting
                // its rows 0 to 49 covers 50 to 99, which reaches the bottom row of a module 100
                // high.
                const QRect painted = static_cast<QPaintEvent*>(event)->rect().translated(widget->mapTo(_module, QPoint()));
                if (painted.bottom() >= module.height() - 1 && painted.top() <= module.height() - 1)
                    checkEdgeLater();
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            if (widget == _module)
                update();
            break;
        default:
            break;
        }
    }
    return Component::eventFilter(watched, event);
}

} // namespace vx::infra
