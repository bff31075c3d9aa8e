/*
 * Lays out the invitation form, with the details on top and an optional message below, and
 * supplies the button for the popup around it. The form does not send the invitation itself:
 * pressing the button dispatches INVITE_EVENT from this view, and a listener has to act on it.
 */
#include "common/chat/view/components/ChatInviteUserView.h"

#include "common/chat/view/components/ChatViewStyle.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"

#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>

namespace vx::common::chat {

namespace ui = platform::ui;

ChatInviteUserView::ChatInviteUserView(QWidget* parent) : Component(parent), _st(ChatViewStyle::standard())
{
    setObjectName(QStringLiteral("chatInviteUserView"));
    _inviteDetails = new infra::BaseHTMLText(this);
    _inviteDetails->setObjectName(QStringLiteral("inviteDetails"));
    _inviteDetails->setMinimumHeight(_st.rowHeight);
    _messageDescription = new ui::Label(infra::CaptionDictionary::instance().translate(
                                            QStringLiteral("common.chat.invite.message.caption"),
                                            QStringLiteral("Add a message (optional):")),
                                        this);
    _messageDescription->setObjectName(QStringLiteral("messageDescription"));
    _messageDescription->setStyle(_st.inviteCaption);
    _messageInput = new QPlainTextEdit(this);
    _messageInput->setObjectName(QStringLiteral("messageInput"));
    _messageInput->setFont(_st.languageRow.font);
    _messageInput->setFixedHeight(_st.inviteMessageHeight);
    // The closing rest() takes the spare height, so the fields stay together at the top.
    ui::Stack::column(this, _st.inviteBody).add(_inviteDetails).add(_messageDescription).add(_messageInput).rest();
}

ChatInviteUserView::~ChatInviteUserView() = default;

// The label is chosen when this is called, so isSendAMessage must be set before the popup asks for
// its buttons; a later change does not reach a button already handed out.
QList<infra::TitleWindowButtonObject> ChatInviteUserView::popupButtons() const
{
    const auto& dictionary = infra::CaptionDictionary::instance();
    const QString label = isSendAMessage
                              ? dictionary.translate(QStringLiteral("common.chat.invite.user.send.message"),
                                                     QStringLiteral("Send"))
                              : dictionary.translate(QStringLiteral("inviteToChat.inviteBtn"), QStringLiteral("Invite"));
    // The button may outlive the view, so its handler holds a guarded pointer and does nothing
    // once the view is gone. The cast is needed because dispatching an event changes the view
    // while this method is const.
    const QPointer<ChatInviteUserView> self(const_cast<ChatInviteUserView*>(this));
    return {infra::TitleWindowButtonObject(label, QIcon(), [self](ui::Event&) {
        if (self)
            self->dispatchEvent(INVITE_EVENT);
    })};
}

QSize ChatInviteUserView::sizeHint() const
{
    return _st.inviteForm;
}

void ChatInviteUserView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Fills the whole area, asking for the palette on each paint.
    p.fillRect(rect(), infra::attendeePalette().windowBackground);
}

} // namespace vx::common::chat
