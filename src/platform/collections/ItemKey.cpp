#include "platform/collections/ItemKey.h"

#include "platform/collections/ObjectRef.h"

#include <cmath>

namespace vx::platform::collections {

namespace {
bool isNumberType(int typeId)
{
    switch (typeId) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}
} // namespace

bool isNullItem(const QVariant& item)
{
    return !item.isValid() || item.isNull();
}

ItemKey ItemKey::of(const QVariant& item)
{
    ItemKey key;
    if (isNullItem(item))
        return key;
    const int typeId = item.metaType().id();
    if (item.metaType() == QMetaType::fromType<ObjectRef>()) {
        key._kind = Kind::Object;
        key._object = item.value<ObjectRef>().identity();
    } else if (isNumberType(typeId)) {
        key._kind = Kind::Number;
        key._number = item.toDouble();
        if (key._number == 0)
            key._number = 0; // -0 and 0 are one number
    } else if (typeId == QMetaType::Bool) {
        key._kind = Kind::Flag;
        key._number = item.toBool() ? 1 : 0;
    } else if (typeId == QMetaType::QString) {
        key._kind = Kind::Text;
        key._text = item.toString();
    } else {
        key._kind = Kind::Other;
        key._other = item;
    }
    return key;
}

bool ItemKey::equals(const ItemKey& b) const
{
    const ItemKey& a = *this;
    if (a._kind != b._kind)
        return false;
    switch (a._kind) {
    case Kind::Null:
        return true;
    case Kind::Number:
        return a._number == b._number || (std::isnan(a._number) && std::isnan(b._number));
    case Kind::Flag:
        return a._number == b._number;
    case Kind::Text:
        return a._text == b._text;
    case Kind::Object:
        return a._object == b._object;
    case Kind::Other:
        return a._other.metaType() == b._other.metaType() && a._other == b._other;
    }
    return false;
}

size_t ItemKey::hash(size_t seed) const
{
    const ItemKey& key = *this;
    const size_t kind = static_cast<size_t>(key._kind);
    switch (key._kind) {
    case Kind::Null:
        return ::qHash(kind, seed);
    case Kind::Number:
        return std::isnan(key._number) ? ::qHash(kind, seed) : ::qHash(key._number, seed);
    case Kind::Flag:
        return ::qHash(kind, seed) ^ ::qHash(key._number, seed);
    case Kind::Text:
        return ::qHash(key._text, seed);
    case Kind::Object:
        return ::qHash(reinterpret_cast<quintptr>(key._object), seed);
    case Kind::Other:
        return ::qHash(key._other.metaType().id(), seed);
    }
    return seed;
}

bool sameItem(const QVariant& a, const QVariant& b)
{
    return ItemKey::of(a) == ItemKey::of(b);
}

} // namespace vx::platform::collections
