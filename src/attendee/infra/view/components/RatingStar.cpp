#include "attendee/infra/view/components/RatingStar.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace vx::attendee {

RatingStar::RatingStar(const RatingStarStyle& style, QWidget* parent) : Component(parent), _st(style)
{
    for (const QString& name : {EMPTY_STATE, HALF_STATE, FULL_STATE})
        addState(platform::ui::State(name));
    setCurrentState(EMPTY_STATE);
    setFixedSize(_st.size);
}

RatingStar::~RatingStar() = default;

QSize RatingStar::sizeHint() const
{
    return _st.size;
}

void RatingStar::stateChanged(const QString& oldState, const QString& newState)
{
    Component::stateChanged(oldState, newState);
    update();
}

void RatingStar::paintEvent(QPaintEvent*)
{
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QPointF centre = box.center();
    const qreal outer = std::min(box.width(), box.height()) / 2;
    const qreal inner = outer * 0.45;
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const qreal angle = -M_PI / 2 + i * M_PI / 5;
        const qreal r = i % 2 == 0 ? outer : inner;
        const QPointF p(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
        if (i == 0)
            star.moveTo(p);
        else
            star.lineTo(p);
    }
    star.closeSubpath();

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(star, _st.hollow);
    if (currentState() == FULL_STATE) {
        painter.fillPath(star, _st.fill);
    } else if (currentState() == HALF_STATE) {
        painter.save();
        painter.setClipRect(QRectF(box.left(), box.top(), box.width() / 2, box.height()));
        painter.fillPath(star, _st.fill);
        painter.restore();
    }
    painter.setPen(QPen(_st.outline, 1));
    painter.drawPath(star);
}

} // namespace vx::attendee
