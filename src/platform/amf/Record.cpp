#include "platform/amf/Record.h"

#include "platform/amf/FlexMessages.h"

namespace vx::platform::amf {

Record::~Record() = default;

int Record::amfFieldIndex(const QString& name) const
{
    const QStringList& names = amfFieldNames();
    for (int i = 0; i < names.size(); ++i) {
        if (names[i] == name)
            return i;
    }
    return -1;
}

Registry& Registry::global()
{
    static Registry registry = [] {
        Registry r;
        registerFlexMessages(r);
        return r;
    }();
    return registry;
}

void Registry::registerClass(RecordClass c)
{
    const QWriteLocker locked(_lock.get());
    if (_classes.contains(c.alias))
        return;
    const QString alias = c.alias;
    _classes.insert(alias, std::make_shared<const RecordClass>(std::move(c)));
}

const RecordClass* Registry::find(const QString& alias) const
{
    const QReadLocker locked(_lock.get());
    auto it = _classes.constFind(alias);
    return it == _classes.constEnd() ? nullptr : it->get();
}

bool Registry::isKindOf(const QString& alias, const QString& ancestorAlias) const
{
    QString current = alias;
    // A misregistered chain could loop; no chain is longer than the registry.
    const qsizetype count = [this] {
        const QReadLocker locked(_lock.get());
        return _classes.size();
    }();
    for (qsizetype steps = 0; steps <= count; ++steps) {
        if (current == ancestorAlias)
            return true;
        const RecordClass* c = find(current);
        if (!c || c->baseAlias.isEmpty())
            return false;
        current = c->baseAlias;
    }
    return false;
}

bool Registry::isSecretField(const QString& alias, const QString& field) const
{
    const RecordClass* c = find(alias);
    return c && c->secretFields.contains(field);
}

} // namespace vx::platform::amf
