#include "attendee/infra/view/skins/WindowControlSkins.h"

#include "attendee/infra/view/skins/GroupOpacity.h"

#include <QPainter>
#include <QPainterPath>

namespace vx::attendee {

using namespace platform::ui;

CloseButtonAttendeeSkin::CloseButtonAttendeeSkin(const CloseButtonStyle& style, QWidget* parent)
    : Skin(parent), _st(style)
{
}

QRect CloseButtonAttendeeSkin::backgroundRect() const
{
    if (_st.fixedSize.isValid())
        return QRect(QPoint(0, 0), _st.fixedSize);
    return QRect(QPoint(0, 0), size().expandedTo(_st.minimumSize));
}

QColor CloseButtonAttendeeSkin::backgroundColor() const
{
    return skinState() == QLatin1String("up") || skinState().isEmpty() ? _st.up : _st.active;
}

QSize CloseButtonAttendeeSkin::sizeHint() const
{
    return _st.fixedSize.isValid() ? _st.fixedSize : _st.minimumSize;
}

QSize CloseButtonAttendeeSkin::minimumSizeHint() const
{
    return sizeHint();
}

void CloseButtonAttendeeSkin::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect back = backgroundRect();
    p.fillRect(back, backgroundColor());
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(_st.mark, _st.markWidth, Qt::SolidLine, Qt::RoundCap));
    const QRectF cross = QRectF(back).adjusted(_st.markInset, _st.markInset, -_st.markInset, -_st.markInset);
    p.drawLine(cross.topLeft(), cross.bottomRight());
    p.drawLine(cross.topRight(), cross.bottomLeft());
}

ContractEnlargeButtonSkin::ContractEnlargeButtonSkin(const ContractEnlargeStyle& style, QWidget* parent)
    : Skin(parent), _st(style)
{
}

bool ContractEnlargeButtonSkin::showsSelectedPicture() const
{
    return skinState().endsWith(QLatin1String("AndSelected"));
}

qreal ContractEnlargeButtonSkin::currentOpacity() const
{
    return skinState().startsWith(QLatin1String("disabled")) ? _st.disabledOpacity : 1.0;
}

// Two diagonal arrows: pointing outwards (enlarge) on the plain picture,
// inwards (contract) on the selected one.
void ContractEnlargeButtonSkin::paintEvent(QPaintEvent*)
{
    paintAtOpacity(this, currentOpacity(), [this](QPainter& p) { paintArrows(p); });
}

void ContractEnlargeButtonSkin::paintArrows(QPainter& p) const
{
    p.setPen(QPen(_st.mark, _st.markWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const qreal inset = _st.markWidth;
    const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    const QPointF centre = box.center();
    const qreal head = _st.arrowHead;
    const bool inwards = showsSelectedPicture();
    for (const QPointF corner : {box.topRight(), box.bottomLeft()}) {
        const QPointF tip = inwards ? centre + (corner - centre) * 0.15 : corner;
        const QPointF tail = inwards ? corner : centre + (corner - centre) * 0.15;
        p.drawLine(tail, tip);
        // The head's two strokes run back along the axes towards the tail.
        const qreal dx = tail.x() > tip.x() ? head : -head;
        const qreal dy = tail.y() > tip.y() ? head : -head;
        p.drawLine(tip, tip + QPointF(dx, 0));
        p.drawLine(tip, tip + QPointF(0, dy));
    }
}

} // namespace vx::attendee
