/*
 * Makes the content of an invitation popup, a wrapping text above a drop-down, and describes the
 * button its window is to show. A click on that button comes back to this view, which dispatches
 * SEND_CLICKED. Nothing here fills the drop-down or sends anything.
 */
#include "attendee/networking/view/components/invite/InviteFriendView.h"

#include "attendee/infra/view/components/DropDownListAttendee.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/PopupContent.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/Derive.h"

#include <QLayout>

namespace vx::attendee::networking {

using namespace platform::ui;

const InviteFriendViewStyle& InviteFriendViewStyle::standard()
{
    const infra::AttendeePalette& p = infra::attendeePalette();
    static const InviteFriendViewStyle style = [&] {
        LabelStyle text = derive(LabelStyle::standard(), [&](LabelStyle& st) {
            st.color = p.text;
            st.wordWrap = true;
        });
        return InviteFriendViewStyle{
            .width = scaled(300),
            .padding = scaled(QMargins(12, 10, 12, 12)),
            .spacing = scaled(8),
            .text = text,
            .titlePixelSize = scaled(20),
        };
    }();
    return style;
}

// The style is held by reference, so one passed in has to outlive the view.
InviteFriendView::InviteFriendView(QWidget* parent, const InviteFriendViewStyle& style) : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("inviteFriendView"));
}

InviteFriendView::~InviteFriendView() = default;

void InviteFriendView::createChildren()
{
    _sendLabel = new Label(infra::caption("attendee.networking.invite.friend.text",
                                          "Choose what to invite your friend to, then send the invitation "
                                          "from your e-mail program."),
                           this);
    _sendLabel->setObjectName(QStringLiteral("sendLabel"));
    _sendLabel->setStyle(_st.text);
    _locationsDropDown = new DropDownListAttendee(this);
    _locationsDropDown->setObjectName(QStringLiteral("locationsDropDown"));
    PopupContent(this, Box{_st.padding, _st.spacing, {}}).add(_sendLabel).add(_locationsDropDown);
}

QList<infra::TitleWindowButtonObject> InviteFriendView::popupButtons() const
{
    // The method is const but dispatching is not, hence the cast. The callback holds a plain
    // pointer, so the button must not be clicked after the view is destroyed.
    auto* self = const_cast<InviteFriendView*>(this);
    return {infra::TitleWindowButtonObject(
        infra::caption("attendee.networking.invite.friend.send.button", "Send"), QIcon(),
        [self](Event&) { self->dispatchEvent(SEND_CLICKED); }, QStringLiteral("sendBtn"), QStringLiteral("small"),
        infra::TitleWindowButtonObject::WHITE)};
}

QSize InviteFriendView::sizeHint() const
{
    // The width is fixed and the text wraps, so the height has to come from the layout at that
    // width. QLayout answers -1 when nothing in it depends on width, and the hint's height then
    // wins. Until there is a layout the height is 0.
    const int height = layout() ? layout()->heightForWidth(_st.width) : 0;
    return {_st.width, std::max(height, layout() ? layout()->sizeHint().height() : 0)};
}

} // namespace vx::attendee::networking
