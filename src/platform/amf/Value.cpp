#include "platform/amf/Value.h"

#include <cmath>
#include <limits>

namespace vx::platform::amf {

Value Value::undefined()
{
    Value v;
    v._kind = Kind::Undefined;
    return v;
}

Value Value::date(double ms)
{
    return Value(std::make_shared<Date>(Date{ms}));
}

Value Value::byteArray(const QByteArray& bytes)
{
    return Value(std::make_shared<ByteArray>(ByteArray{bytes}));
}

Value Value::xml(const QString& text, bool document)
{
    return Value(std::make_shared<Xml>(Xml{text, document}));
}

Value Value::weakRef(const Value& target)
{
    Value v = target;
    if (auto s = std::get_if<std::shared_ptr<void>>(&target._v))
        v._v = std::weak_ptr<void>(*s);
    return v;
}

bool Value::toBool() const
{
    auto b = std::get_if<bool>(&_v);
    return b && *b;
}

qint32 Value::toInt() const
{
    if (auto i = std::get_if<qint32>(&_v))
        return *i;
    if (auto d = std::get_if<double>(&_v)) {
        if (std::isfinite(*d) && *d >= std::numeric_limits<qint32>::min() && *d <= std::numeric_limits<qint32>::max())
            return static_cast<qint32>(*d);
    }
    return 0;
}

double Value::toDouble() const
{
    if (auto d = std::get_if<double>(&_v))
        return *d;
    if (auto i = std::get_if<qint32>(&_v))
        return *i;
    return std::numeric_limits<double>::quiet_NaN();
}

QString Value::toString() const
{
    if (auto s = std::get_if<QString>(&_v))
        return *s;
    return QString();
}

const QString& Value::stringRef() const
{
    static const QString empty;
    auto s = std::get_if<QString>(&_v);
    return s ? *s : empty;
}

double Value::dateMs() const
{
    if (auto d = as<Date>(Kind::Date))
        return d->ms;
    return std::numeric_limits<double>::quiet_NaN();
}

const void* Value::weakIdentity() const
{
    if (auto w = std::get_if<std::weak_ptr<void>>(&_v))
        return w->lock().get();
    return nullptr;
}

Value Object::member(const QString& name) const
{
    for (const auto& m : members) {
        if (m.first == name)
            return m.second;
    }
    return Value();
}

void Object::setMember(const QString& name, const Value& v)
{
    for (auto& m : members) {
        if (m.first == name) {
            m.second = v;
            return;
        }
    }
    members.append({name, v});
}

Value Externalizable::member(const QString& name) const
{
    for (const auto& m : members) {
        if (m.first == name)
            return m.second;
    }
    return Value();
}

} // namespace vx::platform::amf
