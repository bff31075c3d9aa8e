/*
 * Builds the tweet box, turns button clicks and focus in its text area into bubbling events, and
 * paints its ground. The parts exist only once createChildren() has run, so the accessors allow
 * for null before that. Sending, closing and lifting are left to whoever hears the events or moves
 * the box; the box keeps only its text and whether it draws a frame.
 */
#include "attendee/twitter/view/components/TwitterPostComponent.h"

#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/twitter/view/TwitterConstants.h"
#include "attendee/twitter/view/components/TwitterStyle.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"

#include <QEvent>
#include <QPainter>
#include <QPlainTextEdit>

namespace vx::attendee::twitter {

using platform::ui::Button;
using platform::ui::SkinClass;

TwitterPostComponent::TwitterPostComponent(QWidget* parent) : Component(parent)
{
    setObjectName(QStringLiteral("twitterPostComponent"));
}

TwitterPostComponent::~TwitterPostComponent() = default;

void TwitterPostComponent::createChildren()
{
    const auto& st = TwitterStyle::standard();
    const auto& captions = infra::CaptionDictionary::instance();
    auto* title = new platform::ui::Label(
        captions.translate(QStringLiteral("lecture.twitterView.send.tweet"), QStringLiteral("Send a tweet")), this);
    title->setObjectName(QStringLiteral("titleLabel"));
    title->setSkinClass(SkinClass::of<platform::ui::LabelSkin>(st.hashTag));
    _text = new QPlainTextEdit(this);
    _text->setObjectName(QStringLiteral("twitterPostText"));
    _text->setFont(st.input);
    // Focus events go to the text area and not to this component, so a filter is needed to see
    // them.
    _text->installEventFilter(this);
    _postBtn = new ButtonAttendee(this);
    _postBtn->setObjectName(QStringLiteral("postBtn"));
    _postBtn->setLabel(captions.translate(QStringLiteral("lecture.twitterView.Tweet"), QStringLiteral("Tweet")));
    _cancelBtn = new ButtonAttendee(this);
    _cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    _cancelBtn->setLabel(captions.translate(QStringLiteral("lecture.qna.Cancel"), QStringLiteral("Cancel")));
    platform::ui::Stack column = platform::ui::Stack::column(this, st.box);
    column.add(title).fill(_text);
    column.row().rest().add(_cancelBtn).add(_postBtn);
    // Turns null when the box is destroyed, so a click handler that runs late raises nothing.
    const QPointer<TwitterPostComponent> self(this);
    _postBtn->addEventListener(Button::CLICK, this, [self](platform::ui::Event&) {
        if (self)
            self->dispatchEvent(TwitterConstants::TWEET, true);
    });
    _cancelBtn->addEventListener(Button::CLICK, this, [self](platform::ui::Event&) {
        if (self)
            self->dispatchEvent(TwitterConstants::CANCEL, true);
    });
}

QString TwitterPostComponent::text() const { return _text ? _text->toPlainText() : QString(); }

// Before createChildren() there is no text area: the text is dropped, not kept, and text() returns
// an empty string.
void TwitterPostComponent::setText(const QString& text)
{
    if (_text)
        _text->setPlainText(text);
}

void TwitterPostComponent::setBoxEnabled(bool enabled)
{
    if (_postBtn && _cancelBtn) {
        _postBtn->setEnabled(enabled);
        _cancelBtn->setEnabled(enabled);
    }
    // Disabling the component also disables the text area, as Qt passes the state on to child
    // widgets.
    setEnabled(enabled);
}

QWidget* TwitterPostComponent::textField() { return _text; }

// Switches the frame, not the widget's visibility; update() only schedules the repaint.
void TwitterPostComponent::setContainerVisible(bool visible)
{
    _frame = visible;
    update();
}

bool TwitterPostComponent::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _text && event->type() == QEvent::FocusIn)
        dispatchEvent(TwitterConstants::FOCUSIN, true);
    // The event still goes on, so the text area takes the focus as usual.
    return Component::eventFilter(watched, event);
}

void TwitterPostComponent::paintEvent(QPaintEvent*)
{
    const auto& p = infra::attendeePalette();
    QPainter painter(this);
    painter.fillRect(rect(), p.windowBackground);
    if (_frame) {
        painter.setPen(p.windowBorder);
        // A one-pixel outline reaches one pixel past the given width and height. For a box of 100
        // by 50 the rectangle is 99 by 49, which keeps the right and bottom edges inside at 99 and
        // 49.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace vx::attendee::twitter
