#include "attendee/exhibition/view/skins/ExhibitionArrowButtonSkins.h"

#include "platform/ui/Icon.h"

#include <QPainter>

namespace vx::attendee::exhibition {

using platform::ui::Icon;

ExhibitionArrowButtonSkin::ExhibitionArrowButtonSkin(QString picture, const HallArrowStyle& style, QWidget* parent)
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
    p.setOpacity(currentOpacity());
    const int side = std::min(width(), height());
    QRectF box(0, 0, side, side);
    box.moveCenter(QRectF(rect()).center());
    Icon(QStringLiteral(":/assets/attendee/exhibition/disc.svg"), _st.backdrop).paint(p, box);
    Icon(_picture, _st.arrow).paint(p, box.adjusted(side / 5.0, side / 5.0, -side / 5.0, -side / 5.0));
}

ExhibitionNextArrowButtonSkin::ExhibitionNextArrowButtonSkin(const HallArrowStyle& style, QWidget* parent)
    : ExhibitionArrowButtonSkin(QStringLiteral(":/assets/attendee/exhibition/next_arrow.svg"), style, parent)
{
}

ExhibitionPreviousArrowButtonSkin::ExhibitionPreviousArrowButtonSkin(const HallArrowStyle& style, QWidget* parent)
    : ExhibitionArrowButtonSkin(QStringLiteral(":/assets/attendee/exhibition/previous_arrow.svg"), style, parent)
{
}

} // namespace vx::attendee::exhibition
