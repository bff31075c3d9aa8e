#include "platform/amf/Convert.h"

#include <QtCore/QDateTime>

namespace vx::platform::amf {

namespace {
constexpr double INT29_MIN = -268435456.0;
constexpr double INT29_MAX = 268435455.0;
}

Value toValue(double d)
{
    // -0 must stay a double: an integer would lose its sign.
    if (d >= INT29_MIN && d <= INT29_MAX && d == std::trunc(d) && !(d == 0 && std::signbit(d)))
        return Value(static_cast<qint32>(d));
    return Value(d);
}

Value toValue(const QDateTime& t)
{
    if (!t.isValid())
        return Value::null();
    return Value::date(static_cast<double>(t.toMSecsSinceEpoch()));
}

Value toArrayCollection(const Value& denseArray)
{
    auto e = std::make_shared<Externalizable>();
    e->alias = QString::fromLatin1(ARRAY_COLLECTION_ALIAS);
    e->inner = denseArray;
    return Value(std::move(e));
}

void fromValue(const Value& v, QString& out)
{
    if (v.kind() == Value::Kind::String)
        out = v.stringRef();
}

void fromValue(const Value& v, double& out)
{
    if (v.isNumber())
        out = v.toDouble();
}

void fromValue(const Value& v, qint32& out)
{
    if (v.kind() == Value::Kind::Int) {
        out = v.toInt();
    } else if (v.kind() == Value::Kind::Double) {
        // Integers outside the 29-bit range arrive as doubles.
        const double d = v.toDouble();
        if (d == std::trunc(d) && d >= std::numeric_limits<qint32>::min() && d <= std::numeric_limits<qint32>::max())
            out = static_cast<qint32>(d);
    }
}

void fromValue(const Value& v, bool& out)
{
    if (v.kind() == Value::Kind::Bool)
        out = v.toBool();
}

void fromValue(const Value& v, QDateTime& out)
{
    if (v.isNull()) {
        out = QDateTime();
    } else if (v.kind() == Value::Kind::Date) {
        const double ms = v.dateMs();
        if (std::isfinite(ms) && std::abs(ms) < 8.64e15) // the range of ECMAScript dates
            out = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(ms), Qt::UTC);
    }
}

const QList<Value>* listItems(const Value& v)
{
    switch (v.kind()) {
    case Value::Kind::Array: {
        auto a = v.array();
        return a ? &a->dense : nullptr;
    }
    case Value::Kind::VectorObject: {
        auto o = v.vectorObject();
        return o ? &o->items : nullptr;
    }
    case Value::Kind::Externalizable: {
        auto e = v.externalizable();
        if (e && (e->alias == QLatin1String(ARRAY_COLLECTION_ALIAS) || e->alias == QLatin1String(ARRAY_LIST_ALIAS))
            && e->inner.kind() == Value::Kind::Array)
            return listItems(e->inner);
        return nullptr;
    }
    default:
        return nullptr;
    }
}

} // namespace vx::platform::amf
