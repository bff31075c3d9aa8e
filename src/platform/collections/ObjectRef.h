#pragma once

#include <QMetaType>
#include <QVariant>
#include <any>
#include <memory>
#include <type_traits>

namespace vx::platform::collections {

// An object held in a collection item: shared ownership, compared by
// identity. The pointer keeps its exact type, so reading it back as another
// type fails loudly instead of yielding a wrong object.
class ObjectRef {
public:
    ObjectRef() = default;

    template <typename T>
    explicit ObjectRef(std::shared_ptr<T> object) : _identity(identityOf(object.get())), _holder(std::move(object))
    {
    }

    // The address of the whole object, the same whichever base it was held by.
    const void* identity() const { return _identity; }
    bool isNull() const { return _identity == nullptr; }

    // Throws std::bad_any_cast when the object was stored as another type.
    template <typename T>
    std::shared_ptr<T> as() const
    {
        if (isNull())
            return nullptr;
        return std::any_cast<std::shared_ptr<T>>(_holder);
    }

    friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a._identity == b._identity; }

private:
    template <typename T>
    static const void* identityOf(const T* object)
    {
        if constexpr (std::is_polymorphic_v<T>)
            return object ? dynamic_cast<const void*>(object) : nullptr;
        else
            return object;
    }

    const void* _identity = nullptr;
    std::any _holder;
};

// An item holding the object; a null pointer gives the null item.
template <typename T>
QVariant objectItem(std::shared_ptr<T> object)
{
    if (!object)
        return {};
    return QVariant::fromValue(ObjectRef(std::move(object)));
}

// The object an item holds: null for the null item; throws std::bad_any_cast
// when the item holds something else or an object of another type.
template <typename T>
std::shared_ptr<T> itemObject(const QVariant& item)
{
    if (!item.isValid() || item.isNull())
        return nullptr;
    if (item.metaType() != QMetaType::fromType<ObjectRef>())
        throw std::bad_any_cast();
    return item.value<ObjectRef>().template as<T>();
}

} // namespace vx::platform::collections

Q_DECLARE_METATYPE(vx::platform::collections::ObjectRef)
