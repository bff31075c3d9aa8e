#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace vx::mobile {

// A Yammer token from a launch link, raised application-wide by the access
// layer; the Yammer feed listens while it waits for one.
struct GotTokenEvent {
    static inline const QString GOT_TOKEN_EVENT = QStringLiteral("GOT_TOKEN_EVENT");
    explicit GotTokenEvent(QString value) : token(std::move(value)) {}
    QString token;

    using Listener = std::function<void(const GotTokenEvent&)>;
    // Listeners are held weakly: one whose owner dropped its handle is gone.
    static void addListener(const std::shared_ptr<Listener>& listener) { listeners().append(listener); }
    static void dispatch(const GotTokenEvent& event)
    {
        const auto copy = listeners();
        listeners().clear();
        for (const auto& weak : copy) {
            if (auto listener = weak.lock()) {
                listeners().append(weak);
                (*listener)(event);
            }
        }
    }
    static bool hasListeners()
    {
        for (const auto& weak : listeners())
            if (!weak.expired())
                return true;
        return false;
    }

private:
    static QList<std::weak_ptr<Listener>>& listeners()
    {
        static QList<std::weak_ptr<Listener>> all;
        return all;
    }
};

} // namespace vx::mobile
