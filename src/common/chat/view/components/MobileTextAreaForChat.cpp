/*
 * Builds the phone's message popup: a text field that fills the space over a send button at the
 * right. It only lays out, focuses and paints; what a press or a typed text leads to is decided by
 * the mediator, which reaches the controls through the accessors.
 */
#include "common/chat/view/components/MobileTextAreaForChat.h"

#include "common/chat/view/components/ChatInputLimit.h"
#include "common/chat/view/components/MobileChatInputStyle.h"
#include "common/infra/model/CaptionDictionary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/Palette.h"

#include <QPainter>
#include <QPlainTextEdit>

namespace vx::common::chat {

namespace ui = platform::ui;

MobileTextAreaForChat::MobileTextAreaForChat(QWidget* parent) : Component(parent)
{
    setObjectName(QStringLiteral("mobileTextAreaForChat"));
    _chatInputGroup = new QWidget(this);
    _chatInputGroup->setObjectName(QStringLiteral("chatInputGroup"));
    _chatInput = new QPlainTextEdit(_chatInputGroup);
    _chatInput->setObjectName(QStringLiteral("chatInput"));
    _chatInput->setFont(MobileChatInputStyle::standard().text);
    // The shared limit is set here too, so that the popup takes no more text than ChatInputLimit
    // lets through.
    ChatInputLimit::apply(_chatInput);
    ui::Stack::column(_chatInputGroup).fill(_chatInput);
    _sendBtn = new ui::Button(this);
    _sendBtn->setObjectName(QStringLiteral("sendBtn"));
    _sendBtn->setLabel(infra::CaptionDictionary::instance().translate(QStringLiteral("common.chat.send"),
                                                                      QStringLiteral("Send")));
    ui::Stack::column(this, MobileChatInputStyle::standard().body)
        .fill(_chatInputGroup)
        .add(_sendBtn, Qt::AlignRight);
}

// The controls are Qt children of this widget or of its group and are deleted with it, so nothing
// is freed by hand.
MobileTextAreaForChat::~MobileTextAreaForChat() = default;

QSize MobileTextAreaForChat::sizeHint() const
{
    return MobileChatInputStyle::standard().size;
}

void MobileTextAreaForChat::showEvent(QShowEvent* event)
{
    Component::showEvent(event);
    // The popup focuses nothing itself; a key typed while it opens is the
    // message's first.
    _chatInput->setFocus(Qt::PopupFocusReason);
}

// The background is filled over the whole widget, since a plain QWidget subclass has to draw its
// own.
void MobileTextAreaForChat::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), ui::toolkitPalette().buttonTop);
}

} // namespace vx::common::chat
