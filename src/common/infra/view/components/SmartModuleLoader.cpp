#include "common/infra/view/components/SmartModuleLoader.h"

#include "platform/logging/Log.h"

#include <QResizeEvent>

namespace vx::infra {

namespace {

QHash<QString, ModuleType>& registry()
{
    static QHash<QString, ModuleType> modules;
    return modules;
}

const platform::logging::Logger& logger()
{
    static const platform::logging::Logger log =
        platform::logging::Log::getLogger(QStringLiteral("com.kestrova.common.infra.view.components.SmartModuleLoader"));
    return log;
}

} // namespace

void ModuleRegistry::registerModule(const QString& address, ModuleType type)
{
    registry().insert(address, std::move(type));
}

void ModuleRegistry::unregisterModule(const QString& address)
{
    registry().remove(address);
}

ModuleType ModuleRegistry::find(const QString& address)
{
    return registry().value(address);
}

SmartModuleLoader::SmartModuleLoader(QWidget* parent) : Component(parent) {}

SmartModuleLoader::~SmartModuleLoader() = default;

void SmartModuleLoader::removeModule()
{
    // Every child goes, and at once: the old module must be gone before a new one is made.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        delete child;
    _module.clear();
}

void SmartModuleLoader::show(QWidget* module)
{
    if (!module)
        return;
    module->setParent(this);
    module->setGeometry(rect());
    module->show();
    _module = module;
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
    _address = address;
    removeModule();
    const ModuleType type = ModuleRegistry::find(address);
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

} // namespace vx::infra
