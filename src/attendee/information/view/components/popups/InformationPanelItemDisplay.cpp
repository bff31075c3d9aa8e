/*
 * Builds the contents of two popups, one showing an item's picture and description and one asking
 * for a personal message, and supplies the buttons for the window around them. A button does no
 * work itself: its click handler dispatches an event on the view, and whoever listens there acts
 * on it. Both views take their measures from one shared style, held by reference. Their child
 * widgets are made in createChildren(), so the accessors return null until that has run.
 */
#include "attendee/information/view/components/popups/InformationPanelItemDisplay.h"

#include "attendee/information/view/components/InformationPanelStyle.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "common/infra/view/components/UserImageSmartLoader.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"

#include <QPlainTextEdit>
#include <QPointer>

namespace vx::attendee::information {

using infra::TitleWindowButtonObject;
using platform::ui::Stack;

namespace {

using infra::caption;

// Makes a click handler that dispatches the given event type on the view. The handler may be kept
// by the window's button longer than the view lives, so it holds a QPointer, which turns null when
// the view is destroyed; a later click then does nothing.
template <typename View>
TitleWindowButtonObject::ClickHandler dispatching(const View* view, const QString& type)
{
    // The cast is needed because popupButtons() is const, while the handler dispatches through a
    // non-const pointer.
    QPointer<View> self(const_cast<View*>(view));
    return [self, type](platform::ui::Event&) {
        if (self)
            self->dispatchEvent(type);
    };
}

} // namespace

const ItemPopupStyle& ItemPopupStyle::standard()
{
    // Built on the first call and kept until the program ends, so views can hold a reference to
    // it. Scale, palette and text ramp are read only that once.
    static const ItemPopupStyle style = [] {
        const platform::ui::LabelStyle message =
            platform::ui::LabelStyle::text(platform::ui::textRamp().body(), infra::attendeePalette().text, true);
        return ItemPopupStyle{.width = platform::ui::scaled(560),
                              .picture = platform::ui::scaled(160),
                              .height = InformationPanelStyle::standard().kiosk.height() + platform::ui::scaled(3),
                              .buttonRow = platform::ui::scaled(40),
                              .padding = platform::ui::scaled(QMargins(10, 10, 10, 10)),
                              .spacing = platform::ui::scaled(12),
                              .request = platform::ui::scaled(QSize(460, 300)),
                              .textBoxHeight = platform::ui::scaled(110),
                              .message = message,
                              .titleGapSize = platform::ui::scaled(4)};
    }();
    return style;
}

// The style is kept by reference and must outlive the view. The height starts at the full value,
// as for a popup without buttons.
InformationPanelItemDisplay::InformationPanelItemDisplay(QWidget* parent, const ItemPopupStyle& style)
    : Component(parent), _st(style), _height(style.height)
{
    setObjectName(QStringLiteral("wideListPopup"));
    setAutoFillBackground(true);
}

void InformationPanelItemDisplay::createChildren()
{
    _picture = new infra::UserImageSmartLoader(this);
    _picture->setObjectName(QStringLiteral("picture"));
    _picture->setStretch(false);
    _picture->setFixedSize(_st.picture, _st.picture);
    _description = new infra::BaseHTMLText(this);
    _description->setObjectName(QStringLiteral("description"));
    Stack::row(this, {.padding = _st.padding, .spacing = _st.spacing, .align = {}})
        .add(_picture, Qt::AlignTop)
        .fill(_description);
}

QSize InformationPanelItemDisplay::sizeHint() const { return {_st.width, _height}; }

// Both flags are read at the time of the call; changing one later alters neither the buttons nor
// the height until this is called again.
QList<TitleWindowButtonObject> InformationPanelItemDisplay::popupButtons() const
{
    QList<TitleWindowButtonObject> buttons;
    if (isDisplayingOpenLinkButton)
        buttons << TitleWindowButtonObject(caption("attendee.information.panel.product.open.link", "Open Link"), QIcon(),
                                           dispatching(this, LINK_EVENT), QStringLiteral("openLinkBtn"),
                                           QStringLiteral("small"), TitleWindowButtonObject::WHITE);
    if (isDisplayingRfpButton)
        buttons << TitleWindowButtonObject(
            caption("attendee.information.panel.product.request", "Request Information"), QIcon(),
            dispatching(this, REQUEST_EVENT), QStringLiteral("requestBtn"), QStringLiteral("small"),
            TitleWindowButtonObject::WHITE);
    // The height is worked out from the style's full height, not from the current one, so repeated
    // calls don't shrink the view further. With a height of 400 and a button row of 40, one button
    // or two give 360 on every call, and none gives 400 again.
    auto* self = const_cast<InformationPanelItemDisplay*>(this);
    self->_height = _st.height - (buttons.isEmpty() ? 0 : _st.buttonRow);
    self->updateGeometry();
    // Must follow the new height, since sizeHint() reads it.
    self->resize(sizeHint());
    return buttons;
}

RequestForProposal::RequestForProposal(QWidget* parent, const ItemPopupStyle& style) : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("requestForProposal"));
    setAutoFillBackground(true);
}

// The main message gets no text here; it is set from outside through requestMainMessage().
void RequestForProposal::createChildren()
{
    _main = new platform::ui::Label(this);
    _main->setObjectName(QStringLiteral("requestMainMessage"));
    _main->setStyle(_st.message);
    _secondary = new platform::ui::Label(this);
    _secondary->setObjectName(QStringLiteral("requestSecondaryMessage"));
    _secondary->setStyle(_st.message);
    _secondary->setText(caption("attendee.information.panel.product.request.secondary.text",
                                "In case a customized solution is required, please provide us with further "
                                "information on the solution environment in the following text box:"));
    _text = new QPlainTextEdit(this);
    _text->setObjectName(QStringLiteral("requestText"));
    // The prompt is no text of the attendee's: the first tap finds the box empty.
    _text->setPlaceholderText(caption("attendee.information.panel.product.request.message.prompt",
                                      "Add a personal message"));
    _text->setFont(_st.message.font);
    _text->setFixedHeight(_st.textBoxHeight);
    Stack::column(this, {.padding = _st.padding, .spacing = _st.spacing, .align = {}})
        .add(_main)
        .add(_secondary)
        .add(_text)
        .rest();
}

QString RequestForProposal::message() const
{
    // Before createChildren() there is no box, so the text is empty and the test below stops
    // before it reaches the box's placeholder.
    const QString text = _text ? _text->toPlainText() : QString();
    // Text equal to the prompt counts as nothing written. Other text is returned untrimmed, so two
    // typed spaces stay two spaces.
    return text.isEmpty() || text == _text->placeholderText() ? QStringLiteral(" ") : text;
}

// The event is dispatched with its type alone, so a listener gets the attendee's words from
// message().
QList<TitleWindowButtonObject> RequestForProposal::popupButtons() const
{
    return {TitleWindowButtonObject(caption("attendee.information.panel.product.request.submit", "Submit"), QIcon(),
                                    dispatching(this, SUBMIT_EVENT), QStringLiteral("submitBtn"),
                                    QStringLiteral("small"), TitleWindowButtonObject::WHITE)};
}

} // namespace vx::attendee::information
