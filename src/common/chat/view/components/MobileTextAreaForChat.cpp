#include "common/chat/view/components/MobileTextAreaForChat.h"

#include "common/chat/view/components/ChatInputLimit.h"
#include "common/chat/view/components/MobileChatInputStyle.h"
#include "common/infra/model/CaptionDictionary.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/Palette.h"

#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>

namespace vx::common::chat {

namespace ui = platform::ui;

MobileTextAreaForChat::MobileTextAreaForChat(QWidget* parent) : Component(parent)
{
    setObjectName(QStringLiteral("mobileTextAreaForChat"));
    _chatInputGroup = new QWidget(this);
    _chatInputGroup->setObjectName(QStringLiteral("chatInputGroup"));
    _chatInput = new QPlainTextEdit(_chatInputGroup);
    _chatInput->setObjectName(QStringLiteral("chatInput"));
    ChatInputLimit::apply(_chatInput);
    ui::Stack::column(_chatInputGroup).fill(_chatInput);
    _sendBtn = new ui::Button(this);
    _sendBtn->setObjectName(QStringLiteral("sendBtn"));
    _sendBtn->setLabel(infra::CaptionDictionary::instance().translate(QStringLiteral("common.chat.send"),
                                                                      QStringLiteral("Send")));
    ui::Stack::column(this, MobileChatInputStyle::standard().body)
        .fill(_chatInputGroup)
        .add(_sendBtn, Qt::AlignRight);
    // The popup focuses nothing itself: the input takes the focus once the window stands.
    const QPointer<QPlainTextEdit> input(_chatInput);
    _focusTimer = platform::runtime::scheduler().createTimer([input] {
        if (input)
            input->setFocus(Qt::OtherFocusReason);
    });
    _focusTimer->start(FOCUS_DELAY_MS, false);
}

MobileTextAreaForChat::~MobileTextAreaForChat() = default;

QSize MobileTextAreaForChat::sizeHint() const
{
    return MobileChatInputStyle::standard().size;
}

void MobileTextAreaForChat::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), ui::toolkitPalette().buttonTop);
}

} // namespace vx::common::chat
