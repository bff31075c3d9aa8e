/*
 * Builds the phone's questions popup and supplies the buttons for its top bar. The question box
 * sits in a container of its own, and an event filter keeps the container's visibility equal to
 * the box's. The bar buttons do not send anything themselves: Ask and Send run the box's click
 * handler, which raises its ASK event, while Cancel raises an event on the popup. As on the
 * tablet, the mode must be set before createChildren reads it.
 */
#include "attendee/webcast/qna/view/components/QandAViewPhone.h"

#include "attendee/webcast/qna/view/components/QandAStyle.h"
#include "attendee/webcast/qna/view/components/QandATextComponent.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Scale.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QPointer>

namespace vx::attendee::webcast {

using infra::TitleWindowButtonObject;
using platform::ui::Label;
using platform::ui::LabelSkin;
using platform::ui::LabelStyle;
using platform::ui::SkinClass;

namespace {

using vx::infra::caption;

} // namespace

QandAViewPhone::QandAViewPhone(QWidget* parent) : QandAViewBase(parent)
{
    setObjectName(QStringLiteral("qandAViewPhone"));
}

QandAViewPhone::~QandAViewPhone() = default;

QSize QandAViewPhone::sizeHint() const
{
    // Asks for the parent's whole size, and falls back to a fixed size when there is no parent.
    return parentWidget() ? parentWidget()->size() : QandASizes::standard().phoneFallback;
}

void QandAViewPhone::createChildren()
{
    _container = new QWidget(this);
    _container->setObjectName(QStringLiteral("container"));
    _textComponent = new QandATextComponent(_container);
    platform::ui::Stack::column(_container).fill(_textComponent);
    // The box's place goes with the box, so the stream takes the whole popup.
    _textComponent->installEventFilter(this);
    _enhancedTextComponent = new EnhancedQandATextComponent(this);
    _noQuestionLabel = new Label(caption("lecture.qna.no.questions", "No questions have been answered yet."), this);
    _noQuestionLabel->setObjectName(QStringLiteral("_noQuestionLabel"));
    _noQuestionLabel->setSkinClass(SkinClass::of<LabelSkin>(QandAStyle::standard().notice));
    _noQuestionLabel->hide();
    _thankMessage = new Label(caption("lecture.qna.thank.you", "Thank you for your question!"), this);
    _thankMessage->setObjectName(QStringLiteral("thankMessage"));
    // The base class holds the message as a plain QWidget; the cast is valid because a Label was
    // created just above.
    static_cast<Label*>(_thankMessage)->setSkinClass(SkinClass::of<LabelSkin>(QandAStyle::standard().notice));
    _thankMessage->hide();
    platform::ui::Stack::column(this)
        .fill(_container)
        .add(_noQuestionLabel)
        .fill(_enhancedTextComponent)
        .fill(_thankMessage);
    // The open flag starts out equal to the mode, so a value set before creation is overwritten
    // here.
    _isEnhancedOpen = _isEnhanced;
    _enhancedTextComponent->setVisible(_isEnhanced);
    // The filter is already installed, so hiding the box here also hides its container.
    _textComponent->setVisible(!_isEnhanced);
    // Puts the cursor in the field for a classic popup, where writing is the first thing on offer.
    // The call is deferred because the popup is still being created.
    if (!_isEnhanced)
        callLater([this] { _textComponent->textInput()->setFocus(); });
    createStates();
}

bool QandAViewPhone::eventFilter(QObject* watched, QEvent* event)
{
    // These two events follow an explicit show or hide of the box itself. Plain Show and Hide
    // would not do: inside a hidden container the box gets no Show event, so the container would
    // never come back.
    if (watched == _textComponent && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        _container->setVisible(event->type() == QEvent::ShowToParent);
    return Component::eventFilter(watched, event);
}

void QandAViewPhone::stateChanged(const QString& oldState, const QString& newState)
{
    QandAViewBase::stateChanged(oldState, newState);
    if (newState == STATE_THANKYOU) {
        _thankMessage->show();
        // The filter hides the container along with the box, which leaves its room to the message.
        // Showing the box again after the delay brings the container back the same way.
        _textComponent->hide();
        startThanksDelay();
    } else if (oldState == STATE_THANKYOU) {
        _thankMessage->hide();
        _textComponent->show();
    }
}

void QandAViewPhone::showHideNoQuestionLable(bool visible)
{
    // The label is null until createChildren has run, and a call before that is ignored.
    if (_noQuestionLabel)
        _noQuestionLabel->setVisible(visible);
}

QList<TitleWindowButtonObject> QandAViewPhone::popupButtons() const
{
    // Follows the mode, not isEnhancedOpen: an enhanced popup gives one button, Ask, and a classic
    // one gives two, Send then Cancel.
    return _isEnhanced ? enhancedButtons() : qandATextButtons();
}

QList<TitleWindowButtonObject> QandAViewPhone::enhancedButtons() const
{
    // The method is const but the handler needs a mutable popup, hence the cast. The buttons are
    // returned by value and may outlive the popup, so the handler holds a guarded pointer.
    const QPointer<QandAViewPhone> self(const_cast<QandAViewPhone*>(this));
    return {TitleWindowButtonObject(
        caption("lecture.qna.Ask", "Ask"), QIcon(),
        [self](platform::ui::Event&) {
            // Works while the box is hidden, because the box exists in both modes.
            if (self && self->_textComponent)
                self->_textComponent->sendBtn_clickHandler();
        },
        QStringLiteral("askBtn"), {}, TitleWindowButtonObject::WHITE, true)};
}

QList<TitleWindowButtonObject> QandAViewPhone::qandATextButtons() const
{
    const QPointer<QandAViewPhone> self(const_cast<QandAViewPhone*>(this));
    return {TitleWindowButtonObject(
                caption("lecture.qna.Send", "Send"), QIcon(),
                [self](platform::ui::Event&) {
                    if (self && self->_textComponent)
                        self->_textComponent->sendBtn_clickHandler();
                },
                QStringLiteral("sendBtn"), {}, TitleWindowButtonObject::WHITE, true),
            TitleWindowButtonObject(
                caption("lecture.qna.Cancel", "Cancel"), QIcon(),
                [self](platform::ui::Event&) {
                    // Raised on the popup, not as the box's own CANCEL, and the typed text is not
                    // touched here.
                    if (self)
                        self->dispatchEvent(CANCEL_CLICKED);
                },
                QStringLiteral("cancelBtn"), {}, TitleWindowButtonObject::WHITE, true, true)};
}

} // namespace vx::attendee::webcast
