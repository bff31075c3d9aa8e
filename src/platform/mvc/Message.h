#pragma once

#include <QString>
#include <type_traits>
#include <utility>

namespace vx::platform::mvc {

// The body of a message that carries none.
struct None {
    friend bool operator==(None, None) { return true; }
};

// A notification name that knows its body's type. It holds the very string
// of the name, and reads as that QString wherever a plain name is taken
// (commands, interests, observers), so only sending and hearing change: a
// typed send takes a body of exactly Body, a typed handler takes Body.
template <typename Body>
class Message {
public:
    using BodyType = Body;

    explicit Message(QString name) : _name(std::move(name)) {}

    const QString& name() const { return _name; }
    operator const QString&() const { return _name; }

private:
    QString _name;
};

template <typename T>
struct IsMessage : std::false_type {};
template <typename Body>
struct IsMessage<Message<Body>> : std::true_type {};
template <typename T>
inline constexpr bool isMessage = IsMessage<std::remove_cvref_t<T>>::value;

// Whether a message may be sent with these arguments: nothing for a message
// without a body, else a value of exactly its body type (no conversions, so
// that a double never goes where an int is heard, a base where a derived is).
template <typename M, typename... Args>
inline constexpr bool sendable = false;
template <typename Body>
inline constexpr bool sendable<Message<Body>> = std::is_same_v<Body, None>;
template <typename Body, typename Arg>
inline constexpr bool sendable<Message<Body>, Arg> =
    !std::is_same_v<Body, None> && std::is_same_v<std::remove_cvref_t<Arg>, Body>;

} // namespace vx::platform::mvc
