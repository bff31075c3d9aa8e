#pragma once

#include <QList>
#include <QString>
#include <memory>

namespace vx::flashproxy {
struct InitInfo;
struct MultilangEntity;
} // namespace vx::flashproxy

namespace vx::infra {

// The connect answer's init info and the attendee's choice among the event's
// languages, which survives restarts. A locale key is language "_" country.
class InitInfoProxyI {
public:
    virtual ~InitInfoProxyI() = default;

    virtual std::shared_ptr<flashproxy::InitInfo> initInfo() const = 0;
    // A deep copy of the event's languages, in order.
    virtual QList<std::shared_ptr<flashproxy::MultilangEntity>> generateLocales() const = 0;
    virtual void markLocale(const QString& localeKey, bool selected) = 0;
    // False for a key that was never marked.
    virtual bool isLocaleSelected(const QString& localeKey) const = 0;
};

} // namespace vx::infra
