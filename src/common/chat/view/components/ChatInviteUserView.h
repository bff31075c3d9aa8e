#pragma once

#include "common/infra/view/popup/PopableInterfaces.h"
#include "platform/ui/Component.h"

QT_BEGIN_NAMESPACE
class QPlainTextEdit;
QT_END_NAMESPACE

namespace vx::infra {
class BaseHTMLText;
}
namespace vx::platform::ui {
class Label;
}

namespace vx::common::chat {

struct ChatViewStyle;

// The form of the invitation prompts: whom the invitation is for, a caption
// over the message box, and one window button ("Send" for a message, else
// "Invite") that sends INVITE_EVENT from the view. Its prompt fills it.
class ChatInviteUserView : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    static inline const QString INVITE_EVENT =
        QStringLiteral("invite_event_com.kestrova.common.chat.view.components.ChatInviteUserView");

    explicit ChatInviteUserView(QWidget* parent = nullptr);
    ~ChatInviteUserView() override;

    // Set by the creator before the view is shown.
    bool isSendAMessage = false;

    QList<infra::TitleWindowButtonObject> popupButtons() const override;

    infra::BaseHTMLText* inviteDetails() const { return _inviteDetails; }
    platform::ui::Label* messageDescription() const { return _messageDescription; }
    QPlainTextEdit* messageInput() const { return _messageInput; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const ChatViewStyle& _st;
    infra::BaseHTMLText* _inviteDetails = nullptr;
    platform::ui::Label* _messageDescription = nullptr;
    QPlainTextEdit* _messageInput = nullptr;
};

} // namespace vx::common::chat
