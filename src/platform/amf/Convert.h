// Conversions between record fields and values, used by amfGet / amfSet.
#pragma once

#include "platform/amf/Record.h"
#include "platform/amf/Value.h"

#include <cmath>
#include <limits>
#include <type_traits>

QT_BEGIN_NAMESPACE
class QDateTime;
QT_END_NAMESPACE

namespace vx::platform::amf {

inline constexpr const char* ARRAY_COLLECTION_ALIAS = "flex.messaging.io.ArrayCollection";
inline constexpr const char* ARRAY_LIST_ALIAS = "flex.messaging.io.ArrayList";
inline constexpr const char* OBJECT_PROXY_ALIAS = "flex.messaging.io.ObjectProxy";

inline Value toValue(const QString& s) { return Value(s); }
// A text that was never set travels as null, as the server expects of unset
// fields and arguments; an empty text travels as itself.
inline Value textValue(const QString& s) { return s.isNull() ? Value::null() : Value(s); }
// As the Flash runtime does, an integral number in the 29-bit range travels as an AMF3 integer.
Value toValue(double d);
inline Value toValue(qint32 i) { return Value(i); }
inline Value toValue(bool b) { return Value(b); }
Value toValue(const QDateTime& t); // invalid -> Null
inline Value toValue(const Value& v) { return v; }
template <class T>
    requires std::derived_from<T, Record>
Value toValue(const std::shared_ptr<T>& r)
{
    return r ? Value(RecordPtr(r)) : Value::null();
}
template <class T> Value toValue(const QList<T>& list)
{
    auto a = std::make_shared<Array>();
    a->dense.reserve(list.size());
    for (const T& item : list)
        a->dense.append(toValue(item));
    return Value(std::move(a));
}
// "Observable list" fields travel as flex.messaging.io.ArrayCollection around the array.
Value toArrayCollection(const Value& denseArray);

void fromValue(const Value& v, QString& out);
void fromValue(const Value& v, double& out);
void fromValue(const Value& v, qint32& out);
void fromValue(const Value& v, bool& out);
void fromValue(const Value& v, QDateTime& out);
inline void fromValue(const Value& v, Value& out) { out = v; }
template <class T>
    requires std::derived_from<T, Record>
void fromValue(const Value& v, std::shared_ptr<T>& out)
{
    if (v.isNull()) {
        out = nullptr;
        return;
    }
    if (auto typed = std::dynamic_pointer_cast<T>(v.record()))
        out = std::move(typed);
}

// The items of a dense array, an ArrayCollection / ArrayList or an object
// vector; nullptr for anything else.
const QList<Value>* listItems(const Value& v);

template <class T> void fromValue(const Value& v, QList<T>& out)
{
    const QList<Value>* items = listItems(v);
    if (!items)
        return;
    QList<T> result;
    result.reserve(items->size());
    for (const Value& item : *items) {
        T x{};
        if constexpr (std::is_same_v<T, double>)
            x = std::numeric_limits<double>::quiet_NaN();
        fromValue(item, x);
        result.append(std::move(x));
    }
    out = std::move(result);
}

} // namespace vx::platform::amf
