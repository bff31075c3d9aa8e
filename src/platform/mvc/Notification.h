#pragma once

#include <QString>
#include <any>
#include <stdexcept>
#include <typeinfo>

namespace vx::platform::mvc {

// A type's name as written in C++, for errors that name what was held.
QString demangled(const std::type_info& info);

// Raised when a notification body is read as a type it does not hold.
class BodyTypeError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A named message with an optional body and type. Bodies are type-exact:
// reading one as anything but the stored type throws, never a silent default.
class Notification {
public:
    explicit Notification(QString name, std::any body = {}, QString type = {});

    const QString& getName() const { return _name; }
    const QString& getType() const { return _type; }
    const std::any& getBody() const { return _body; }
    bool hasBody() const { return _body.has_value(); }

    template <typename T>
    bool bodyIs() const { return _body.type() == typeid(T); }

    template <typename T>
    const T& bodyAs() const
    {
        if (const T* value = std::any_cast<T>(&_body))
            return *value;
        throwBodyTypeError(typeid(T));
    }

    QString toString() const;

private:
    [[noreturn]] void throwBodyTypeError(const std::type_info& wanted) const;

    QString _name;
    std::any _body;
    QString _type;
};

} // namespace vx::platform::mvc
