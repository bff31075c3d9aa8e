#include "attendee/header/view/skins/HeaderButtonSkins.h"

#include <QFontMetrics>
#include <QPainterPath>

namespace vx::attendee::header {

using namespace platform::ui;

HeaderButtonSkin::HeaderButtonSkin(const HeaderButtonStyle& style, QWidget* parent) : Skin(parent), _st(style) {}

void HeaderButtonSkin::showLabel()
{
    _label = new TextPart(this);
    registerPart(QStringLiteral("labelDisplay"), _label);
}

qreal HeaderButtonSkin::currentOpacity() const
{
    return skinState() == QLatin1String("disabled") ? _st.disabledOpacity : 1.0;
}

QSize HeaderButtonSkin::sizeHint() const
{
    QSize size = _st.size;
    if (_label && !_label->text().isEmpty())
        size.rwidth() += _st.labelSpacing + QFontMetrics(_st.label.font).horizontalAdvance(_label->text());
    return size.expandedTo(_st.minimumSize);
}

void HeaderButtonSkin::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(currentOpacity());
    const int side = std::min({height(), width(), _st.size.height()});
    const QRectF box = QRectF(0, (height() - side) / 2.0, side, side).adjusted(_st.inset, _st.inset, -_st.inset, -_st.inset);
    const auto draw = [&](const QColor& colour) {
        p.setPen(QPen(colour, _st.strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(colour);
        drawPicture(p, box);
    };
    draw(_st.glyph);
    if (showsPressedPicture())
        draw(_st.glyphPressed);
    if (_label && !_label->text().isEmpty()) {
        p.setFont(_st.label.font);
        p.setPen(_st.label.color);
        const QRectF text(side + _st.labelSpacing, 0, width() - side - _st.labelSpacing, height());
        p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, _label->text());
    }
}

void drawBackPicture(QPainter& p, const QRectF& box)
{
    const QPointF tip(box.left(), box.center().y());
    p.drawLine(tip, QPointF(box.right(), tip.y()));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(box.center().x(), box.top()), tip, QPointF(box.center().x(), box.bottom())}));
}

void drawHomePicture(QPainter& p, const QRectF& box)
{
    const qreal eaves = box.top() + box.height() * 0.45;
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(box.left(), eaves), QPointF(box.center().x(), box.top()),
                              QPointF(box.right(), eaves)}));
    const qreal wall = box.width() * 0.18;
    p.drawRect(QRectF(QPointF(box.left() + wall, eaves), QPointF(box.right() - wall, box.bottom())));
}

void BackButtonSkin::drawPicture(QPainter& p, const QRectF& box) const
{
    drawBackPicture(p, box);
}

void HomeButtonSkin::drawPicture(QPainter& p, const QRectF& box) const
{
    drawHomePicture(p, box);
}

void DirectoryButtonSkin::drawPicture(QPainter& p, const QRectF& box) const
{
    for (int row = 0; row < 3; ++row) {
        const qreal y = box.top() + box.height() * (0.15 + 0.35 * row);
        p.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
    }
}

void PlayIntroButtonSkin::drawPicture(QPainter& p, const QRectF& box) const
{
    p.drawPolygon(QPolygonF({box.topLeft(), QPointF(box.right(), box.center().y()), box.bottomLeft()}));
}

void StopIntroButtonSkin::drawPicture(QPainter& p, const QRectF& box) const
{
    p.drawRect(box);
}

} // namespace vx::attendee::header
