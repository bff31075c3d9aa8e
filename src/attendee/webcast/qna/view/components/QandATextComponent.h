/*
 * Declares the two boxes a questions panel switches between, one for writing a question and one
 * for reading the audience stream. Both report what the user does as named events, and the owning
 * panel subscribes to them and reaches the inner widgets through accessors. Those widget pointers
 * start as null, so a caller must wait for creation before using them. The writing box is also a
 * TransferableTextContainerI, which lets the tablet panel hand it to the application's holder
 * while the attendee types.
 */
#pragma once

#include "attendee/webcast/infra/data/WebcastInterfaces.h"
#include "platform/ui/Component.h"

QT_BEGIN_NAMESPACE
class QPlainTextEdit;
QT_END_NAMESPACE

namespace vx::attendee {
class ButtonAttendee;
}
namespace vx::platform::ui {
class Button;
class Label;
}

namespace vx::attendee::webcast {

class QandAStreamComponent;

// The question box: title, text area, Send and Cancel, a close button.
class QandATextComponent : public platform::ui::Component, public TransferableTextContainerI {
    Q_OBJECT
public:
    // QandAView answers this by lifting the box out of its column.
    static inline const QString FOCUSIN = QStringLiteral("QNATextComponentFOCUSIN");
    // On a tablet the Cancel button empties the text as well as raising this.
    static inline const QString CANCEL = QStringLiteral("QNATextComponentCANCEL");
    // The typed text stays in the box after this is raised, so a listener can still read it with
    // text().
    static inline const QString ASK = QStringLiteral("QNATextComponentASK");
    static inline const QString SHOW_THANKS_END_EVENT = QStringLiteral("SHOW_THANKS_END_EVENT");

    explicit QandATextComponent(QWidget* parent = nullptr);
    ~QandATextComponent() override;

    // What the attendee typed.
    QString text() const;
    void setText(const QString& text);

    platform::ui::Button* closeBtn() const { return _closeBtn; }
    ButtonAttendee* sendBtn() const { return _sendBtn; }
    ButtonAttendee* cancelBtn() const { return _cancelBtn; }
    platform::ui::Label* titleLabel() const { return _titleLabel; }
    QPlainTextEdit* textInput() const { return _textInput; }

    // Raises ASK; the phone popup's Ask and Send buttons run it too.
    void sendBtn_clickHandler();
    void setPrompt(const QString& prompt);

    QWidget* textField() override;
    void setContainerVisible(bool visible) override;

protected:
    void createChildren() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void cancelClicked();
    void listenTo(ButtonAttendee* send);

    bool _borderVisible = true;
    platform::ui::Button* _closeBtn = nullptr;
    platform::ui::Label* _titleLabel = nullptr;
    platform::ui::Label* _promptLable = nullptr;
    QPlainTextEdit* _textInput = nullptr;
    ButtonAttendee* _sendBtn = nullptr;
    ButtonAttendee* _cancelBtn = nullptr;
};

// The stream box of the enhanced mode: title, close button, the audience
// stream and the Ask button.
class EnhancedQandATextComponent : public platform::ui::Component {
    Q_OBJECT
public:
    // Shares its name with QandATextComponent::CANCEL but holds a different string, so the class
    // prefix matters when subscribing.
    static inline const QString CANCEL = QStringLiteral("EnhancedQNATextComponentCANCEL");
    // Raised by a click on the Ask button; an enhanced QandAView passes it on as ENHANCED_ASKING.
    static inline const QString ASKING = QStringLiteral("EnhancedQNATextComponentASKING");

    explicit EnhancedQandATextComponent(QWidget* parent = nullptr);
    ~EnhancedQandATextComponent() override;

    platform::ui::Button* closeBtn() const { return _closeBtn; }
    ButtonAttendee* askButton() const { return _askButton; }
    // The group around the Ask button.
    QWidget* sendBtn() const { return _sendBtn; }
    platform::ui::Label* titleLabel() const { return _titleLabel; }
    QandAStreamComponent* streamScroller() const { return _stream; }
    // Not an override: this box is no TransferableTextContainerI, so it cannot be handed to the
    // holder as the question box is.
    void setContainerVisible(bool visible);

protected:
    void createChildren() override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool _borderVisible = true;
    platform::ui::Button* _closeBtn = nullptr;
    platform::ui::Label* _titleLabel = nullptr;
    QWidget* _sendBtn = nullptr;
    ButtonAttendee* _askButton = nullptr;
    QandAStreamComponent* _stream = nullptr;
};

} // namespace vx::attendee::webcast
