#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>

namespace vx::platform::mvc {

// What the running client knows of its surroundings: each feature's
// settings read from the environment, device facts, stores. The application
// owns one and the facade points at it; a feature asks the facade's context
// for its own value type and gets the one slot of that type, made on first
// ask from T::fromEnvironment() where the type reads the environment, from
// T::makeDefault() where T is an interface with a default implementation,
// else from T{}. Tests build a context of their own instead of resetting globals.
class ClientContext {
public:
    template <typename T>
    T& get()
    {
        auto& slot = _slots[std::type_index(typeid(T))];
        if (!slot)
            slot = make<T>();
        return *static_cast<T*>(slot.get());
    }

    // Puts a value in the slot of its type, in place of what was there.
    template <typename T>
    T& set(T value)
    {
        auto made = std::make_shared<T>(std::move(value));
        T& held = *made;
        _slots[std::type_index(typeid(T))] = std::move(made);
        return held;
    }

    // Puts an object the caller made (one that cannot be copied, or a
    // subclass of T) in the slot of T.
    template <typename T>
    T& put(std::shared_ptr<T> object)
    {
        T& held = *object;
        _slots[std::type_index(typeid(T))] = std::move(object);
        return held;
    }

    template <typename T>
    bool has() const
    {
        return _slots.contains(std::type_index(typeid(T)));
    }

private:
    template <typename T>
    static std::shared_ptr<T> make()
    {
        if constexpr (requires { T::fromEnvironment(); })
            return std::make_shared<T>(T::fromEnvironment());
        else if constexpr (requires { T::makeDefault(); })
            return T::makeDefault();
        else
            return std::make_shared<T>();
    }

    std::unordered_map<std::type_index, std::shared_ptr<void>> _slots;
};

} // namespace vx::platform::mvc
