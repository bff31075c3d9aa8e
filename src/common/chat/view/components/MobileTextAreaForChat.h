#pragma once

#include "common/infra/view/popup/PopableInterfaces.h"
#include "platform/ui/Component.h"

QT_BEGIN_NAMESPACE
class QPlainTextEdit;
QT_END_NAMESPACE

namespace vx::platform::ui {
class Button;
}

namespace vx::common::chat {

// The mobile text input: a multi-line input and a send button, in a popup
// without control-bar buttons. The input takes the keyboard focus as soon as
// the popup shows, so that what the attendee types right after the press
// that opened it lands in it from the first key.
class MobileTextAreaForChat : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    explicit MobileTextAreaForChat(QWidget* parent = nullptr);
    ~MobileTextAreaForChat() override;

    QList<infra::TitleWindowButtonObject> popupButtons() const override { return {}; }
    QPlainTextEdit* chatInput() const { return _chatInput; }
    QWidget* chatInputGroup() const { return _chatInputGroup; }
    platform::ui::Button* sendBtn() const { return _sendBtn; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* _chatInputGroup = nullptr;
    QPlainTextEdit* _chatInput = nullptr;
    platform::ui::Button* _sendBtn = nullptr;
};

} // namespace vx::common::chat
