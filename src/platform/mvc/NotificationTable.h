#pragma once

#include "platform/mvc/Message.h"
#include "platform/mvc/Notification.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <variant>

namespace vx::platform::mvc {

namespace detail {

// The one parameter a typed handler takes after its owner, if it takes
// exactly one that is not the notification; None otherwise.
template <typename Call>
struct TakenBodyOfCall {
    using type = None;
};
template <typename C, typename R, typename Body>
struct TakenBodyOfCall<R (C::*)(Body)> {
    using type = std::remove_cvref_t<Body>;
};
template <typename L, typename R, typename O, typename Body>
struct TakenBodyOfCall<R (L::*)(O, Body) const> {
    using type = std::remove_cvref_t<Body>;
};

template <typename H, typename = void>
struct TakenBody {
    using type = None;
};
template <typename H>
struct TakenBody<H, std::enable_if_t<std::is_member_function_pointer_v<H>>> {
    using type = typename TakenBodyOfCall<H>::type;
};
template <typename H>
struct TakenBody<H, std::void_t<decltype(&H::operator())>> {
    using type = typename TakenBodyOfCall<decltype(&H::operator())>::type;
};

template <typename M>
struct ClassOf;
template <typename C, typename R, typename... Args>
struct ClassOf<R (C::*)(Args...)> {
    using type = C;
};

} // namespace detail

// One class's answer to notification names: name to handler, in the order
// written, so that the same table gives a mediator's interests. A handler is
// a member function taking nothing, the notification, or the body (read with
// bodyAs, so a wrong body type fails loudly), or a lambda taking the owner
// and then nothing, the notification or the body. A name the table has no entry for goes to
// the fallback, where a subclass hands on to its base's handling.
//
// Tables are built once per class, in a function-local static:
//     static const auto table = NotificationTable<Foo>()
//         .on(Names::OPEN, &Foo::open)
//         .otherwise([](Foo& self, const Notification& n) { self.Base::execute(n); });
template <typename Owner>
class NotificationTable {
public:
    using Handler = std::function<void(Owner&, const Notification&)>;
    // For names that carry the instance's own key.
    using NameOf = std::function<QString(const Owner&)>;

    template <typename H>
    NotificationTable& on(const QString& name, H handler)
    {
        _entries.append({name, wrap(std::move(handler))});
        return *this;
    }

    // Several names, one handler.
    template <typename H>
    NotificationTable& on(std::initializer_list<QString> names, H handler)
    {
        const Handler wrapped = wrap(std::move(handler));
        for (const QString& name : names)
            _entries.append({name, wrapped});
        return *this;
    }

    template <typename Body, typename H>
    NotificationTable& on(const Message<Body>& message, H handler)
    {
        static_assert(hears<Body, H>, "a typed message's handler takes its body type, or nothing");
        _entries.append({message.name(), wrapTyped<Body>(std::move(handler))});
        return *this;
    }

    // What a typed entry runs, for a class that lists its routes itself.
    template <typename Body, typename H>
    static Handler handlerOf(const Message<Body>&, H handler)
    {
        static_assert(hears<Body, H>, "a typed message's handler takes its body type, or nothing");
        return wrapTyped<Body>(std::move(handler));
    }

    // Whether a handler fits a message of this body type.
    template <typename Body, typename H>
    static constexpr bool hears =
        std::is_invocable_v<H, Owner&> ||
        (!std::is_same_v<Body, None> && std::is_same_v<typename detail::TakenBody<H>::type, Body>);

    template <typename H>
    NotificationTable& onNameOf(NameOf nameOf, H handler)
    {
        _entries.append({std::move(nameOf), wrap(std::move(handler))});
        return *this;
    }

    template <typename H>
    NotificationTable& otherwise(H handler)
    {
        _fallback = wrap(std::move(handler));
        return *this;
    }

    // Runs the first entry of the notification's name, else the fallback;
    // false when neither was there.
    bool dispatch(Owner& owner, const Notification& notification) const
    {
        for (const Entry& entry : _entries) {
            if (entry.nameFor(owner) == notification.getName()) {
                entry.handler(owner, notification);
                return true;
            }
        }
        if (!_fallback)
            return false;
        _fallback(owner, notification);
        return true;
    }

    // The names of the entries, in the order written, each once.
    QStringList names(const Owner& owner) const
    {
        QStringList result;
        for (const Entry& entry : _entries) {
            const QString name = entry.nameFor(owner);
            if (!result.contains(name))
                result.append(name);
        }
        return result;
    }

private:
    struct Entry {
        std::variant<QString, NameOf> name;
        Handler handler;

        QString nameFor(const Owner& owner) const
        {
            if (const QString* fixed = std::get_if<QString>(&name))
                return *fixed;
            return std::get<NameOf>(name)(owner);
        }
    };

    template <typename C>
    static void checkOwner()
    {
        static_assert(std::is_base_of_v<C, Owner>, "the handler is a member of another class");
    }

    template <typename C, typename R>
    static Handler member(R (C::*m)())
    {
        checkOwner<C>();
        return [m](Owner& owner, const Notification&) { (owner.*m)(); };
    }
    template <typename C, typename R>
    static Handler member(R (C::*m)(const Notification&))
    {
        checkOwner<C>();
        return [m](Owner& owner, const Notification& n) { (owner.*m)(n); };
    }
    template <typename C, typename R, typename Body>
    static Handler member(R (C::*m)(Body))
    {
        checkOwner<C>();
        using Held = std::remove_cvref_t<Body>;
        return [m](Owner& owner, const Notification& n) { (owner.*m)(n.bodyAs<Held>()); };
    }

    // The body type of a lambda that takes the owner and a body.
    template <typename Call>
    struct BodyOf;
    template <typename L, typename R, typename O, typename Body>
    struct BodyOf<R (L::*)(O, Body) const> {
        using type = std::remove_cvref_t<Body>;
    };

    template <typename Body, typename H>
    static Handler wrapTyped(H handler)
    {
        if constexpr (std::is_member_function_pointer_v<H>)
            checkOwner<typename detail::ClassOf<H>::type>();
        if constexpr (std::is_invocable_v<H, Owner&>) {
            return [handler = std::move(handler)](Owner& owner, const Notification&) { std::invoke(handler, owner); };
        } else {
            return [handler = std::move(handler)](Owner& owner, const Notification& n) {
                std::invoke(handler, owner, n.bodyAs<Body>());
            };
        }
    }

    template <typename H>
    static Handler wrap(H handler)
    {
        if constexpr (std::is_member_function_pointer_v<H>) {
            return member(handler);
        } else if constexpr (std::is_invocable_v<H, Owner&, const Notification&>) {
            return [handler = std::move(handler)](Owner& owner, const Notification& n) { handler(owner, n); };
        } else if constexpr (std::is_invocable_v<H, Owner&>) {
            return [handler = std::move(handler)](Owner& owner, const Notification&) { handler(owner); };
        } else {
            using Body = typename BodyOf<decltype(&H::operator())>::type;
            return [handler = std::move(handler)](Owner& owner, const Notification& n) {
                handler(owner, n.bodyAs<Body>());
            };
        }
    }

    QList<Entry> _entries;
    Handler _fallback;
};

} // namespace vx::platform::mvc
