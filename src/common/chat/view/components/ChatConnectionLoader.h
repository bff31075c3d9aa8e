#pragma once

#include "platform/ui/Component.h"

#include <memory>

namespace vx::platform::runtime {
class Timer;
}
namespace vx::platform::ui {
class Button;
class Label;
}

namespace vx::common::chat {

struct ChatViewStyle;

// The panel the chat window shows while its chat connects, reconnects or has
// failed: a turning activity picture over a status line, or in "Failed" the
// status line over a reconnect button, whose press sends RECONNECT_EVENT,
// bubbling.
class ChatConnectionLoader : public platform::ui::Component {
    Q_OBJECT
public:
    static inline const QString CONNECTING_STATE = QStringLiteral("Connecting");
    static inline const QString RECONNECTING_STATE = QStringLiteral("Reconnecting");
    static inline const QString FAILED_STATE = QStringLiteral("Failed");
    static inline const QString RECONNECT_EVENT =
        QStringLiteral("reconnect_com.kestrova.rep.chat.view.components.ChatConnectionLoader");

    explicit ChatConnectionLoader(QWidget* parent = nullptr);
    ~ChatConnectionLoader() override;

    platform::ui::Label* statusText() const { return _statusText; }
    QWidget* loaderAnimation() const { return _loaderAnimation; }
    platform::ui::Button* reconnectButton() const { return _reconnectButton; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void stateChanged(const QString& oldState, const QString& newState) override;

private:
    void updateTurning();

    const ChatViewStyle& _st;
    platform::ui::Label* _statusText = nullptr;
    QWidget* _loaderAnimation = nullptr;
    platform::ui::Button* _reconnectButton = nullptr;
    std::unique_ptr<platform::runtime::Timer> _turn;
};

} // namespace vx::common::chat
