/*
 * Builds the two question panels: one with a field to type a question in, and one with the stream
 * of answered questions and an ask button. Both turn clicks into events and send nothing
 * themselves; a listener to ASK reads the question through text(). The device is asked while the
 * children are made: phones get the same buttons, but hidden, and no border. The title style, the
 * close button and the border painting are shared by both panels.
 */
#include "attendee/webcast/qna/view/components/QandATextComponent.h"

#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/infra/view/skins/WindowControlSkins.h"
#include "attendee/webcast/qna/view/components/QandAStreamComponent.h"
#include "attendee/webcast/qna/view/components/QandAStyle.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Scale.h"

#include <QEvent>
#include <QPainter>
#include <QPlainTextEdit>

namespace vx::attendee::webcast {

using platform::ui::Button;

using platform::ui::Label;
using platform::ui::LabelSkin;
using platform::ui::LabelStyle;
using platform::ui::SkinClass;
using platform::ui::Stack;

namespace {

bool isPhone()
{
    return platform::runtime::RunningDevice::isPhone();
}

// The reference stays valid, since both styles live in the static table.
const LabelStyle& titleStyle()
{
    return isPhone() ? QandAStyle::standard().phoneTitle : QandAStyle::standard().title;
}

Button* closeButton(QWidget* parent)
{
    auto* close = new Button(parent);
    close->setObjectName(QStringLiteral("closeBtn"));
    close->setSkinClass(SkinClass::of<CloseButtonAttendeeSkin>());
    // The skin is set before the size hint is read, so the fixed size is taken with the skin in
    // place.
    close->setFixedSize(close->sizeHint());
    return close;
}

// The name is for lookup by object name; the label is the caption under the key, with the English
// fallback beside it.
ButtonAttendee* button(QWidget* parent, const QString& name, const QString& key, const QString& fallback)
{
    auto* b = new ButtonAttendee(parent);
    b->setObjectName(name);
    b->setLabel(infra::CaptionDictionary::instance().translate(key, fallback));
    return b;
}

void paintBorder(QWidget* widget)
{
    QPainter painter(widget);
    painter.setPen(infra::attendeePalette().windowBorder);
    painter.setBrush(infra::attendeePalette().windowBackground);
    // With a pen one pixel wide, drawRect() reaches one pixel past the rectangle's width and
    // height. A widget of 200 by 100 is drawn as 199 by 99, which puts the right and bottom lines
    // on its last pixels, 199 and 99.
    painter.drawRect(widget->rect().adjusted(0, 0, -1, -1));
}

} // namespace

QandATextComponent::QandATextComponent(QWidget* parent) : Component(parent)
{
    setObjectName(QStringLiteral("textComponent"));
}

QandATextComponent::~QandATextComponent() = default;

void QandATextComponent::createChildren()
{
    const auto& captions = infra::CaptionDictionary::instance();
    _closeBtn = closeButton(this);
    _titleLabel = new Label(captions.translate(QStringLiteral("lecture.qna.ask.title"), QStringLiteral("Ask a question")), this);
    _titleLabel->setObjectName(QStringLiteral("titleLabel"));
    _titleLabel->setSkinClass(SkinClass::of<LabelSkin>(titleStyle()));
    _promptLable = new Label(this);
    _promptLable->setObjectName(QStringLiteral("_promptLable"));
    // Hidden until setPrompt() shows it in place of the title; it already has its slot in the
    // layout.
    _promptLable->hide();
    _textInput = new QPlainTextEdit(this);
    _textInput->setObjectName(QStringLiteral("textInput"));
    _textInput->setPlaceholderText(
        captions.translate(QStringLiteral("lecture.qna.type.question"), QStringLiteral("Type your question here")));
    // Lets the panel report the field's focus as FOCUSIN.
    _textInput->installEventFilter(this);
    auto* buttonsGroup = new QWidget(this);
    buttonsGroup->setObjectName(QStringLiteral("buttonsGroup"));
    _sendBtn = button(buttonsGroup, QStringLiteral("sendBtn"), QStringLiteral("lecture.qna.Send"), QStringLiteral("Send"));
    _cancelBtn = button(buttonsGroup, QStringLiteral("cancelBtn"), QStringLiteral("lecture.qna.Cancel"), QStringLiteral("Cancel"));
    // rest() comes first and takes the spare width, so the buttons stand at the end of the row.
    Stack::row(buttonsGroup, QandASizes::standard().buttons).rest().add(_cancelBtn).add(_sendBtn);

    if (isPhone()) {
        // The popup's top bar carries the buttons and the close control.
        _closeBtn->hide();
        // Hidden rather than left out, because the listeners below are attached to the buttons on
        // every device.
        buttonsGroup->hide();
        _borderVisible = false;
        _textInput->setFont(QandASizes::standard().phoneInputFont);
        _textInput->setFrameShape(QFrame::NoFrame);
        _textInput->setStyleSheet(QStringLiteral("background: transparent"));
        // The title's padding is its style's; the field's lies around it.
        auto* inputGroup = new QWidget(this);
        inputGroup->setObjectName(QStringLiteral("inputGroup"));
        Stack::column(inputGroup, {.padding = QandASizes::standard().phoneInputPadding}).fill(_textInput);
        Stack column = Stack::column(this, {.padding = {}, .spacing = 0, .align = {}});
        column.add(_titleLabel).add(_promptLable).fill(inputGroup);
    } else {
        _textInput->setFont(QandASizes::standard().inputFont);
        Stack column = Stack::column(this, QandASizes::standard().panel);
        column.row().fill(_titleLabel).add(_closeBtn, Qt::AlignTop);
        column.add(_promptLable).fill(_textInput).add(buttonsGroup);
    }
    // Comes last because it also needs _cancelBtn and _closeBtn, which must exist by then.
    listenTo(_sendBtn);
}

void QandATextComponent::listenTo(ButtonAttendee* send)
{
    // The guarded pointer turns null when the panel is destroyed, so a click delivered after that
    // does nothing.
    const QPointer<QandATextComponent> self(this);
    send->addEventListener(Button::CLICK, this, [self](platform::ui::Event&) {
        if (self)
            self->sendBtn_clickHandler();
    });
    // Cancel and close share one handler. The cast gives both list entries the type Button*,
    // without which the loop's list has no single type.
    for (Button* b : {static_cast<Button*>(_cancelBtn), _closeBtn})
        b->addEventListener(Button::CLICK, this, [self](platform::ui::Event&) {
            if (self)
                self->cancelClicked();
        });
}

// Empty before createChildren(), just as for an empty field.
QString QandATextComponent::text() const
{
    return _textInput ? _textInput->toPlainText() : QString();
}

// A text set before createChildren() is not kept.
void QandATextComponent::setText(const QString& text)
{
    if (_textInput)
        _textInput->setPlainText(text);
}

// The event carries no text and the field is left as it is, so a listener can still read the
// question and clear it when it chooses.
void QandATextComponent::sendBtn_clickHandler()
{
    dispatchEvent(ASK);
}

void QandATextComponent::cancelClicked()
{
    // The field is cleared before the event goes out, so a listener to CANCEL reads an empty text
    // on tablets; on phones it still finds what was typed.
    if (!isPhone())
        setText({});
    dispatchEvent(CANCEL);
}

void QandATextComponent::setPrompt(const QString& prompt)
{
    // The check covers the title as well, which is made before the prompt label.
    if (!_promptLable)
        return;
    _promptLable->setText(prompt);
    _promptLable->show();
    // The prompt takes the title's place; nothing in this class brings the title back.
    _titleLabel->hide();
}

QWidget* QandATextComponent::textField()
{
    return _textInput;
}

void QandATextComponent::setContainerVisible(bool visible)
{
    // The phone wins over the caller: asking for a border there leaves it off. The flag takes
    // effect in paintEvent(), hence the update().
    _borderVisible = visible && !isPhone();
    update();
}

bool QandATextComponent::eventFilter(QObject* watched, QEvent* event)
{
    // Reports the focus and passes the event on, so the field still handles it.
    if (watched == _textInput && event->type() == QEvent::FocusIn)
        dispatchEvent(FOCUSIN);
    return Component::eventFilter(watched, event);
}

void QandATextComponent::paintEvent(QPaintEvent*)
{
    if (_borderVisible)
        paintBorder(this);
}

EnhancedQandATextComponent::EnhancedQandATextComponent(QWidget* parent) : Component(parent)
{
    setObjectName(QStringLiteral("enhancedTextComponent"));
}

EnhancedQandATextComponent::~EnhancedQandATextComponent() = default;

// Lays out title, stream and ask button in one column, with the stream taking the free height.
void EnhancedQandATextComponent::createChildren()
{
    const auto& captions = infra::CaptionDictionary::instance();
    _closeBtn = closeButton(this);
    _titleLabel = new Label(captions.translate(QStringLiteral("lecture.qna.title"), QStringLiteral("Q&A")), this);
    _titleLabel->setObjectName(QStringLiteral("titleLabel"));
    _titleLabel->setSkinClass(SkinClass::of<LabelSkin>(titleStyle()));
    auto* titleGroup = new QWidget(this);
    titleGroup->setObjectName(QStringLiteral("titleLabelWrapperGroup"));
    // A row that holds the button, not a button itself: hiding it hides the whole row, and clicks
    // come from _askButton.
    _sendBtn = new QWidget(this);
    _sendBtn->setObjectName(QStringLiteral("sendBtn"));
    _askButton = button(_sendBtn, QStringLiteral("askButton"), QStringLiteral("lecture.qna.Ask"), QStringLiteral("Ask"));
    Stack::row(_sendBtn).rest().add(_askButton);
    _stream = new QandAStreamComponent(this);
    // The phone's box sets a spacing but no padding, unlike the tablet's.
    Stack column = Stack::column(this, isPhone() ? QandASizes::standard().phonePanel : QandASizes::standard().panel);
    Stack::row(titleGroup).fill(_titleLabel).add(_closeBtn, Qt::AlignTop);
    column.add(titleGroup).fill(_stream).add(_sendBtn);
    // What remains visible on phones is the stream, which then has the whole panel.
    if (isPhone()) {
        _closeBtn->hide();
        titleGroup->hide();
        _sendBtn->hide();
        _borderVisible = false;
    }
    const QPointer<EnhancedQandATextComponent> self(this);
    _askButton->addEventListener(Button::CLICK, this, [self](platform::ui::Event&) {
        if (self)
            self->dispatchEvent(ASKING);
    });
    // Raises CANCEL directly, since this panel has no typed text to clear.
    _closeBtn->addEventListener(Button::CLICK, this, [self](platform::ui::Event&) {
        if (self)
            self->dispatchEvent(CANCEL);
    });
}

void EnhancedQandATextComponent::setContainerVisible(bool visible)
{
    // Same rule as in the typing panel: no border on phones, whatever is asked.
    _borderVisible = visible && !isPhone();
    update();
}

void EnhancedQandATextComponent::paintEvent(QPaintEvent*)
{
    if (_borderVisible)
        paintBorder(this);
}

} // namespace vx::attendee::webcast
