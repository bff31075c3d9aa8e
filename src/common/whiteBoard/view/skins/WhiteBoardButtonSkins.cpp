/*
 * Paints the whiteboard's buttons from a style table. On each paint the base skin takes the look
 * of the current state and layers frame, face and icon, so a change of state needs no code of its
 * own here. The subclasses choose the table, and the drop-down one adds an arrow on top.
 */
#include "common/whiteBoard/view/skins/WhiteBoardButtonSkins.h"

#include "common/whiteBoard/view/skins/WhiteBoardIcons.h"

#include <QLinearGradient>
#include <QPainter>

namespace vx::common::whiteBoard {

// The style is held by reference and must outlive the skin; the subclasses pass function statics.
WhiteBoardButtonSkin::WhiteBoardButtonSkin(const WhiteBoardButtonStyle& style, QWidget* parent)
    : Skin(parent), _st(style), _icon(new platform::ui::IconPart(this)), _label(new platform::ui::TextPart(this))
{
    registerPart(QStringLiteral("iconDisplay"), _icon);
    registerPart(QStringLiteral("labelDisplay"), _label);
    connect(_icon, &platform::ui::IconPart::changed, this, qOverload<>(&QWidget::update));
}

WhiteBoardButtonSkin::~WhiteBoardButtonSkin() = default;

QSize WhiteBoardButtonSkin::sizeHint() const
{
    return _st.size;
}

void WhiteBoardButtonSkin::paintEvent(QPaintEvent*)
{
    const WhiteBoardButtonLook& look = currentLook();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(look.alpha);
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (look.frameShown) {
        p.setPen(_st.frame);
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(area, _st.frameRadius, _st.frameRadius);
    }
    // A pen straddles its path, so half the weight goes into the inset: with faceInset 1 and
    // weight 2 the path lies 2 in and the stroke covers 1 to 3.
    const qreal inset = _st.faceInset + look.strokeWeight / 2.0;
    const QRectF face = area.adjusted(inset, inset, -inset, -inset);
    if (look.gradient) {
        QLinearGradient fill(face.topLeft(), face.bottomLeft());
        fill.setColorAt(0, _st.gradientTop);
        fill.setColorAt(1, _st.gradientBottom);
        p.setBrush(fill);
    } else {
        p.setBrush(look.plainFill);
    }
    // A QPen of width 0 would still draw a thin line, hence the weight check.
    p.setPen(look.stroke.isValid() && look.strokeWeight > 0 ? QPen(look.stroke, look.strokeWeight) : QPen(Qt::NoPen));
    p.drawRoundedRect(face, look.radius, look.radius);
    if (!_icon->icon().isNull()) {
        QRect icon(QPoint(), _st.iconSize);
        icon.moveCenter(rect().center());
        _icon->icon().paint(&p, icon);
    }
}

ToggleButtonWhiteBoardSkin::ToggleButtonWhiteBoardSkin(QWidget* parent)
    : WhiteBoardButtonSkin(toggleButtonWhiteBoardStyle(), parent)
{
}

ButtonWhiteBoardSkin::ButtonWhiteBoardSkin(QWidget* parent) : WhiteBoardButtonSkin(buttonWhiteBoardStyle(), parent) {}

DropDownListButtonWhiteBoardSkin::DropDownListButtonWhiteBoardSkin(QWidget* parent)
    : WhiteBoardButtonSkin(dropDownListButtonWhiteBoardStyle(), parent)
{
}

void DropDownListButtonWhiteBoardSkin::paintEvent(QPaintEvent* event)
{
    // The base's painter has ended on return, so a second may open; it starts opaque and needs the
    // alpha again.
    WhiteBoardButtonSkin::paintEvent(event);
    QPainter p(this);
    p.setOpacity(currentLook().alpha);
    QRect arrow(QPoint(), style().iconSize);
    // Centred one arrow width from the right edge: 60 wide with an 8 wide arrow gives x 52.
    arrow.moveCenter(QPoint(width() - style().iconSize.width(), height() / 2));
    whiteBoardIconFile(QStringLiteral("arrow_down")).paint(p, arrow);
}

} // namespace vx::common::whiteBoard
