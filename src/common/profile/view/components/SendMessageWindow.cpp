/*
 * Forms the body of a popup for writing a message to a user: a subtitle with the name, a text area
 * and a checkbox for sending the business card. The window around it takes its Send button from
 * popupButtons, and a press makes this component dispatch SEND_CLICKED; sending the message is
 * left to the listener.
 */
#include "common/profile/view/components/SendMessageWindow.h"

#include "attendee/infra/view/components/CheckBoxAttendee.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/popup/BaseTitleWindowI.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "common/mobileInput/MobileTextArea.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"

#include <QLayout>
#include <QPointer>

namespace vx::common::profile {

using namespace platform::ui;

namespace {

using infra::caption;

} // namespace

const SendMessageWindowStyle& SendMessageWindowStyle::standard()
{
    static const SendMessageWindowStyle style = [] {
        SendMessageWindowStyle s;
        s.width = scaled(420);
        s.body = {.padding = scaled(QMargins(12, 10, 12, 10)), .spacing = scaled(8), .align = {}};
        s.subtitle = LabelStyle::text(textRamp().title(), infra::attendeePalette().text, true);
        return s;
    }();
    return style;
}

SendMessageWindow::SendMessageWindow(QWidget* parent, const SendMessageWindowStyle& style) : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("sendMessageWindow"));
}

SendMessageWindow::~SendMessageWindow() = default;

void SendMessageWindow::createChildren()
{
    _subtitle = new Label(this);
    _subtitle->setObjectName(QStringLiteral("messageSubtitle"));
    _subtitle->setStyle(_st.subtitle);
    _messageText = new mobileInput::MobileTextArea(this);
    _messageText->setObjectName(QStringLiteral("messageText"));
    _messageText->setFixedHeight(_st.messageHeight);
    _checkbox = new attendee::CheckBoxAttendee(this);
    _checkbox->setObjectName(QStringLiteral("messageChekbox"));
    _checkbox->setLabel(caption("sendAMessage.sendBusinessCard", "Send my business card"));
    Stack::column(this, _st.body).add(_subtitle).add(_messageText).add(_checkbox);
    // Applies a name that was set before the label existed; without this call the subtitle would
    // stay empty until the next setUserName.
    setUserName(_pendingName);
}

void SendMessageWindow::setUserName(const QString& name)
{
    // Stored in either case, so the name may be set before or after the children are made.
    _pendingName = name;
    if (_subtitle)
        _subtitle->setText(caption("attendee.infra.send.message.window.subtitle", "Write a message to ") + name);
}

QList<infra::TitleWindowButtonObject> SendMessageWindow::popupButtons() const
{
    // The button's callback can outlive this component, so it holds a QPointer, which turns null
    // on destruction. The const_cast is needed because the method is const while dispatching is
    // done on a non-const object.
    QPointer<SendMessageWindow> guard(const_cast<SendMessageWindow*>(this));
    return {infra::TitleWindowButtonObject(
        caption("sendAMessage.SendBtn", "Send"), QIcon(),
        [guard](Event&) {
            if (guard)
                guard->dispatchEvent(SEND_CLICKED);
        },
        QStringLiteral("sendBtn"), QStringLiteral("small"), infra::TitleWindowButtonObject::WHITE)};
}

QWidget* SendMessageWindow::getFirstTextInputArea() const { return _messageText; }

QSize SendMessageWindow::sizeHint() const
{
    // heightForWidth gives -1 when the height does not depend on the width; the layout's plain
    // hint is used then, and 0 without a layout.
    const int height = layout() ? layout()->heightForWidth(_st.width) : -1;
    return {_st.width, height > 0 ? height : (layout() ? layout()->sizeHint().height() : 0)};
}

} // namespace vx::common::profile
