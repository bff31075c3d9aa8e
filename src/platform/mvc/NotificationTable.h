#pragma once

#include "platform/mvc/Notification.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <variant>

namespace vx::platform::mvc {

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
