/*
 * Builds notifications and puts the runtime type of their body into words, for printing and for
 * the error a mismatched bodyAs throws.
 */
#include "platform/mvc/Notification.h"

#include <cxxabi.h>
#include <memory>

namespace vx::platform::mvc {

QString demangled(const std::type_info& info)
{
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, so it must be released with free, not delete.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(info.name(), nullptr, nullptr, &status), std::free);
    return QString::fromLatin1(status == 0 && name ? name.get() : info.name());
}

Notification::Notification(QString name, std::any body, QString type)
    : _name(std::move(name)), _body(std::move(body)), _type(std::move(type))
{
}

QString Notification::toString() const
{
    // One arg call fills all three markers in a single pass, so a "%2" inside a name stays as it
    // is.
    return QStringLiteral("Notification Name: %1\nBody:%2\nType:%3")
        .arg(_name, hasBody() ? demangled(_body.type()) : QStringLiteral("null"),
             _type.isEmpty() ? QStringLiteral("null") : _type);
}

void Notification::throwBodyTypeError(const std::type_info& wanted) const
{
    // An empty any reports its type as void, so a missing body gets its own words.
    const QString held = hasBody() ? demangled(_body.type()) : QStringLiteral("no body");
    throw BodyTypeError(QStringLiteral("notification %1 carries %2, read as %3")
                            .arg(_name, held, demangled(wanted))
                            .toStdString());
}

} // namespace vx::platform::mvc
