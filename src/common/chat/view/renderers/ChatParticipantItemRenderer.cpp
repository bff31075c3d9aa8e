/*
 * Builds, fills and paints one participant row and turns a tap on it into a click event. A record
 * can arrive before the child widgets exist; it then waits in _pending until createChildren has
 * built them and passes it to show. The mouse handlers keep _over and _pressed up to date and ask
 * for a repaint, and paintEvent picks the background from those two flags.
 */
#include "common/chat/view/renderers/ChatParticipantItemRenderer.h"

#include "common/chat/view/components/ChatViewStyle.h"
#include "common/infra/view/components/UserImageSmartLoader.h"
#include "platform/ui/Label.h"
#include "platform/ui/style/Palette.h"
#include "proxy/flashproxy/features/chat/pub/ChatRecords.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"

#include <QMouseEvent>
#include <QPainter>

namespace vx::common::chat {

namespace ui = platform::ui;

ChatParticipantItemRenderer::ChatParticipantItemRenderer(QWidget* parent)
    : Component(parent), _st(ChatViewStyle::standard())
{
    setObjectName(QStringLiteral("chatParticipantItemRenderer"));
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
}

ChatParticipantItemRenderer::~ChatParticipantItemRenderer() = default;

void ChatParticipantItemRenderer::createChildren()
{
    _image = new infra::UserImageSmartLoader(this);
    _image->setObjectName(QStringLiteral("image"));
    _image->setFixedSize(_st.avatar);
    _nameText = new ui::Label(this);
    _nameText->setObjectName(QStringLiteral("nameText"));
    _nameText->setStyle(_st.participantName);
    _companyText = new ui::Label(this);
    _companyText->setObjectName(QStringLiteral("companyText"));
    _companyText->setStyle(_st.participantCompany);
    auto texts = ui::Stack::row(this, _st.row).add(_image, Qt::AlignVCenter).column();
    texts.rest();
    texts.add(_nameText).add(_companyText);
    texts.rest();
    // Comes last because show writes to the picture and both labels. The exchange empties
    // _pending, so the row then holds the record through _data alone.
    if (_pending)
        show(std::exchange(_pending, nullptr));
}

void ChatParticipantItemRenderer::setData(const std::shared_ptr<flashproxy::chat::ChatParticipantFDTO>& participant)
{
    if (!participant)
        return;
    // A second record that comes before creation replaces the first, and data() does not change
    // until show has run.
    if (!isCreationComplete()) {
        _pending = participant;
        return;
    }
    show(participant);
}

void ChatParticipantItemRenderer::show(const std::shared_ptr<flashproxy::chat::ChatParticipantFDTO>& participant)
{
    const auto& info = participant->userInfo;
    // The reference keeps the temporary made by the conditional alive until the function ends. A
    // participant without user info or display name gets empty texts, which clears what an earlier
    // record left.
    const auto& name = info ? info->displayName : nullptr;
    _image->setSource(info ? info->avatarUrl : QString());
    _nameText->setText(name ? name->name : QString());
    _companyText->setText(name ? name->company : QString());
    _data = participant;
}

QSize ChatParticipantItemRenderer::sizeHint() const
{
    return QSize(_st.participantsWidth, _st.rowHeight);
}

void ChatParticipantItemRenderer::mousePressEvent(QMouseEvent* event)
{
    _pressed = event->button() == Qt::LeftButton;
    update();
}

void ChatParticipantItemRenderer::mouseReleaseEvent(QMouseEvent* event)
{
    // Read before _pressed is cleared: a press inside the row that is released outside it gives no
    // click.
    const bool tap = _pressed && rect().contains(event->position().toPoint());
    _pressed = false;
    update();
    if (tap)
        dispatchEvent(CLICK_EVENT, true);
}

void ChatParticipantItemRenderer::enterEvent(QEnterEvent*)
{
    _over = true;
    update();
}

void ChatParticipantItemRenderer::leaveEvent(QEvent*)
{
    _over = false;
    update();
}

void ChatParticipantItemRenderer::paintEvent(QPaintEvent*)
{
    if (!_over && !_pressed)
        return;
    QPainter p(this);
    // While the button is held the pressed colour wins, even if the pointer is also over the row.
    p.fillRect(rect(), _pressed ? ui::toolkitPalette().rowPressed : ui::toolkitPalette().rowHover);
}

} // namespace vx::common::chat
