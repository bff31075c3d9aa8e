#pragma once

#include <QList>
#include <QPointer>
#include <memory>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace vx::infra {
struct PopupNotificationPayload;
}

namespace vx::platform::mvc {
class ClientContext;
class Facade;
}

namespace vx::mobile {

class GroupTitleWindow;

// Shows phone popups at the application's full size, entering from the
// right, and keeps the requests that wait for their turn. One per client
// context, made on first ask, so a test's queue goes with its context.
class PhonePopupManager {
public:
    static PhonePopupManager& instance(platform::mvc::ClientContext& context);

    PhonePopupManager(const PhonePopupManager&) = delete;
    PhonePopupManager& operator=(const PhonePopupManager&) = delete;

    // True while a payload waits; a popup that shows does not count.
    bool hasPopups() const { return !_queue.isEmpty(); }
    void queuePopup(std::shared_ptr<infra::PopupNotificationPayload> payload);
    // As large as the application, at y 0, starting just off its right edge,
    // on the popup layer of the host, not modal.
    void addPopUp(GroupTitleWindow* window, QWidget* host);
    // Opens the oldest waiting payload (OPEN_POPUP through the facade of the
    // command that removed the popup), else forgets the current popup.
    void popupRemoved(platform::mvc::Facade& facade);
    GroupTitleWindow* currentPopup() const;

private:
    // The context makes the one of its slot; nothing else makes one.
    friend class platform::mvc::ClientContext;
    PhonePopupManager() = default;
    static std::shared_ptr<PhonePopupManager> makeDefault();

    QList<std::shared_ptr<infra::PopupNotificationPayload>> _queue;
    QPointer<QWidget> _current;
};

} // namespace vx::mobile
