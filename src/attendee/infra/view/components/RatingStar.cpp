#include "attendee/infra/view/components/RatingStar.h"

#include "platform/ui/Icon.h"

#include <QPainter>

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
    const QRectF box(rect());
    const platform::ui::Icon shape = _st.star.tinted(_st.fill);
    QPainter painter(this);
    shape.tinted(_st.hollow).paint(painter, box);
    if (currentState() == FULL_STATE) {
        shape.paint(painter, box);
    } else if (currentState() == HALF_STATE) {
        painter.save();
        painter.setClipRect(QRectF(box.left(), box.top(), box.width() / 2, box.height()));
        shape.paint(painter, box);
        painter.restore();
    }
    _st.edge.tinted(_st.outline).paint(painter, box);
}

} // namespace vx::attendee
