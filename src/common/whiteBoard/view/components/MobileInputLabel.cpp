/*
 * Shows a text box above a Cancel and an OK button, and tells its listeners by event which of the
 * two was clicked. The events carry only their type, so a listener fetches the entry with text().
 * The colour and size setters store their value and leave it to applyLook() to bring the text box
 * in line.
 */
#include "common/whiteBoard/view/components/MobileInputLabel.h"

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Scale.h"

#include <QBoxLayout>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QPlainTextEdit>

namespace vx::common::whiteBoard {

using platform::ui::scaled;

// Built on the first call and kept until the program ends, so the scaled sizes are those worked
// out at that moment. The padding runs left, top, right, bottom: the right side gets none.
const WhiteBoardInputLabelSkin& WhiteBoardInputLabelSkin::standard()
{
    static const WhiteBoardInputLabelSkin skin{
        .bgFill = infra::attendeePalette().whiteBoardInputFill,
        .border = infra::attendeePalette().whiteBoardInputBorder,
        .padding = QMargins(TEXT_PADDING, TEXT_PADDING, 0, TEXT_PADDING),
        .disabledAlpha = 0.5,
        .prompt = QString(),
        .frame = scaled(QMargins(4, 4, 4, 4)),
        .spacing = scaled(4),
        .inputMinimum = scaled(QSize(160, 40)),
        .top = scaled(20),
    };
    return skin;
}

MobileInputLabel::MobileInputLabel(const WhiteBoardInputLabelSkin& skin, QWidget* parent)
    : Component(parent), _st(skin)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(_st.frame);
    column->setSpacing(_st.spacing);
    _textInput = new QPlainTextEdit(this);
    _textInput->setObjectName(QStringLiteral("textDisplay"));
    _textInput->setPlaceholderText(_st.prompt);
    _textInput->setFrameShape(QFrame::NoFrame);
    // Qt gives a text document a margin of its own, which would add to the skin's padding.
    _textInput->document()->setDocumentMargin(0);
    _textInput->setContentsMargins(_st.padding);
    _textInput->setMinimumSize(_st.inputMinimum);
    column->addWidget(_textInput);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    _cancel = new platform::ui::Button(this);
    _cancel->setObjectName(QStringLiteral("cancelButton"));
    _cancel->setLabel(QStringLiteral("Cancel"));
    _accept = new platform::ui::Button(this);
    _accept->setObjectName(QStringLiteral("acceptButton"));
    _accept->setLabel(QStringLiteral("OK"));
    buttons->addWidget(_cancel);
    buttons->addWidget(_accept);
    column->addLayout(buttons);
    const auto click = QString::fromLatin1(platform::ui::Button::CLICK);
    // The button's click stops here, so widgets further up hear CANCEL_TEXT or USE_TEXT but not
    // the click behind it.
    _cancel->addEventListener(click, this, [this](platform::ui::Event& e) {
        e.stopPropagation();
        dispatchEvent(QString::fromLatin1(CANCEL_TEXT));
    });
    _accept->addEventListener(click, this, [this](platform::ui::Event& e) {
        e.stopPropagation();
        dispatchEvent(QString::fromLatin1(USE_TEXT));
    });
    applyLook();
}

MobileInputLabel::~MobileInputLabel() = default;

QString MobileInputLabel::text() const
{
    return _textInput->toPlainText();
}

void MobileInputLabel::setText(const QString& text)
{
    _textInput->setPlainText(text);
}

// Hides QWidget::setFocus(), which is not virtual: a call through a QWidget pointer focuses this
// widget and not the text box.
void MobileInputLabel::setFocus()
{
    _textInput->setFocus();
}

void MobileInputLabel::setTextColor(QColor color)
{
    _color = color;
    applyLook();
}

void MobileInputLabel::setFontSize(int size)
{
    _fontSize = size;
    applyLook();
}

void MobileInputLabel::applyLook()
{
    QPalette palette = _textInput->palette();
    palette.setColor(QPalette::Text, _color);
    palette.setColor(QPalette::Base, _st.bgFill);
    _textInput->setPalette(palette);
    QFont font = _textInput->font();
    // QFont takes no pixel size below 1, so a size of 0 or less is raised to 1.
    font.setPixelSize(qMax(1, _fontSize));
    _textInput->setFont(font);
}

void MobileInputLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        // Qt has already switched the state when this event arrives, so isEnabled() gives the new
        // one. setGraphicsEffect() takes ownership and deletes the effect set before, so they do
        // not pile up; the opacity covers the text box and buttons as well.
        auto* effect = new QGraphicsOpacityEffect(this);
        effect->setOpacity(isEnabled() ? 1.0 : _st.disabledAlpha);
        setGraphicsEffect(effect);
    }
    Component::changeEvent(event);
}

void MobileInputLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), _st.bgFill);
    painter.setPen(_st.border);
    // With a one-pixel pen drawRect() covers one pixel more than the given width and height. In a
    // widget 200 wide, a rectangle of 199 puts the right edge on the last column, 199, where 200
    // would fall outside.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace vx::common::whiteBoard
