#include "attendee/infra/view/components/UnreadMessagesCounter.h"

#include "platform/ui/Label.h"

#include <QPainter>

namespace vx::attendee {

using namespace platform::ui;

UnreadMessagesCounter::UnreadMessagesCounter(const UnreadMessagesCounterStyle& style, QWidget* parent)
    : Component(parent), _st(style), _counterLabel(new Label(this))
{
    _counterLabel->setSkinClass(SkinClass::of<LabelSkin>(_st.label));
    _counterLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void UnreadMessagesCounter::setCount(int count)
{
    _count = count;
    if (count > 0) {
        _counterLabel->setText(QString::number(count));
        updateGeometry();
        resize(sizeHint());
        show();
    } else {
        hide();
    }
}

QSize UnreadMessagesCounter::sizeHint() const
{
    return _counterLabel->sizeHint().expandedTo(_st.minimumSize);
}

void UnreadMessagesCounter::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    _counterLabel->setGeometry(rect());
}

void UnreadMessagesCounter::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal half = _st.frameWidth / 2.0;
    const QRectF pill = QRectF(rect()).adjusted(half, half, -half, -half);
    p.setPen(_st.frameWidth > 0 ? QPen(_st.frame, _st.frameWidth) : QPen(Qt::NoPen));
    p.setBrush(_st.fill);
    p.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
}

AttendeeThinBar::AttendeeThinBar(const AttendeeThinBarStyle& style, QWidget* parent) : Component(parent), _st(style)
{
    addState(State(NORMAL));
    addState(State(MOBILE));
    setCurrentState(NORMAL);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

int AttendeeThinBar::cornerRadius() const
{
    return glows() ? _st.normalRadius : _st.mobileRadius;
}

void AttendeeThinBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const qreal radius = cornerRadius();
    QRectF bar(rect());
    if (glows()) {
        // The glow: rings fading outwards, drawn inside the bar's area.
        for (int ring = _st.glowWidth; ring > 0; --ring) {
            QColor glow = _st.glow;
            glow.setAlphaF(_st.glow.alphaF() * (_st.glowWidth - ring + 1) / (_st.glowWidth + 1));
            p.setBrush(glow);
            const qreal inset = _st.glowWidth - ring;
            p.drawRoundedRect(bar.adjusted(inset, inset, -inset, -inset), radius + ring, radius + ring);
        }
        bar.adjust(_st.glowWidth, _st.glowWidth, -_st.glowWidth, -_st.glowWidth);
    }
    p.setBrush(_st.fill);
    p.drawRoundedRect(bar, radius, radius);
}

} // namespace vx::attendee
