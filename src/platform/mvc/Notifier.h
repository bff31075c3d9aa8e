#pragma once

#include "platform/mvc/Message.h"
#include "platform/mvc/Notification.h"

#include <QString>
#include <memory>

// Declares the qualified class name that the system uses as data (logger
// categories, error texts, registry names): a constant written out in full,
// and the virtual that answers it for the object's actual class.
#define VX_QUALIFIED_CLASS(qualifiedName)                                           \
public:                                                                             \
    static constexpr const char* QUALIFIED_NAME = qualifiedName;                    \
    QString qualifiedClassName() const override { return QString::fromLatin1(QUALIFIED_NAME); } \
                                                                                    \
private:

namespace vx::platform::mvc {

class Facade;

// Anything that sends notifications: commands, mediators and proxies. The
// facade that registers or runs an object hands itself in; objects that were
// never handed one use the default facade. Notifiers live in shared pointers,
// so that one can hand itself out as the handler of a remote call.
class Notifier : public std::enable_shared_from_this<Notifier> {
public:
    virtual ~Notifier();

    virtual QString qualifiedClassName() const = 0;

    void initializeNotifier(const std::weak_ptr<Facade>& facade);
    // The facade this object talks to; throws when there is none.
    std::shared_ptr<Facade> facade() const;

    void sendNotification(const QString& name, std::any body = {}, const QString& type = {});
    // A typed message: its body, of exactly its type, or nothing when it has none.
    template <typename Body, typename... Args>
    void sendNotification(const Message<Body>& message, Args&&... body)
    {
        static_assert(sendable<Message<Body>, Args...>, "the body is not the message's body type");
        sendNotification(message.name(), std::any(std::forward<Args>(body)...));
    }

private:
    std::weak_ptr<Facade> _facade;
};

} // namespace vx::platform::mvc
