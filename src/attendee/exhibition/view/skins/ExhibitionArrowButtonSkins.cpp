/*
 * Paints a round arrow button as a disc with a picture on it, faded as a whole while the skin
 * state is "disabled". The two subclasses differ only in the picture they take from the style.
 */
#include "attendee/exhibition/view/skins/ExhibitionArrowButtonSkins.h"

#include "platform/ui/Icon.h"

#include <QPainter>

namespace vx::attendee::exhibition {

using platform::ui::Icon;

ExhibitionArrowButtonSkin::ExhibitionArrowButtonSkin(Icon picture, const HallArrowStyle& style, QWidget* parent)
    : Skin(parent), _picture(std::move(picture)), _st(style)
{
    setSkinState(QStringLiteral("disabled"));
}

qreal ExhibitionArrowButtonSkin::currentOpacity() const
{
    return skinState() == QLatin1String("disabled") ? _st.disabledOpacity : 1.0;
}

void ExhibitionArrowButtonSkin::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Set before any drawing, so disc and picture fade together.
    p.setOpacity(currentOpacity());
    const int side = std::min(width(), height());
    QRectF box(0, 0, side, side);
    box.moveCenter(QRectF(rect()).center());
    _st.disc.paint(p, box);
    // The picture is inset by a fifth on each side: a disc of 40 leaves it 24. Dividing by 5.0
    // keeps the fraction for sides that are no multiple of five.
    _picture.paint(p, box.adjusted(side / 5.0, side / 5.0, -side / 5.0, -side / 5.0));
}

ExhibitionNextArrowButtonSkin::ExhibitionNextArrowButtonSkin(const HallArrowStyle& style, QWidget* parent)
    : ExhibitionArrowButtonSkin(style.next, style, parent)
{
}

ExhibitionPreviousArrowButtonSkin::ExhibitionPreviousArrowButtonSkin(const HallArrowStyle& style, QWidget* parent)
    : ExhibitionArrowButtonSkin(style.previous, style, parent)
{
}

} // namespace vx::attendee::exhibition
