/*
 * Paints one icon across a widget; the style's size, set at construction, either fixes the
 * widget's size or, when empty, lets the height follow the width in the icon's proportions.
 */
#include "platform/ui/IconView.h"

#include <QPainter>

namespace vx::platform::ui {

IconView::IconView(Icon icon, const IconViewStyle& style, QWidget* parent)
    : Component(parent), _icon(std::move(icon)), _st(style)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (!_st.size.isEmpty()) {
        setFixedSize(_st.size);
    } else {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }
}

void IconView::setIcon(const Icon& icon)
{
    if (icon == _icon)
        return;
    _icon = icon;
    // Without a style size the hint comes from the icon, so layouts must ask again.
    updateGeometry();
    update();
}

Icon IconView::shownIcon() const
{
    return _st.tint.isValid() ? _icon.tinted(_st.tint) : _icon;
}

QSize IconView::sizeHint() const
{
    return _st.size.isEmpty() ? _icon.designSize() : _st.size;
}

bool IconView::hasHeightForWidth() const
{
    return _st.size.isEmpty();
}

int IconView::heightForWidth(int width) const
{
    const QSize design = _icon.designSize();
    // An empty design gives 0 here, before it could become a zero divisor below.
    if (!_st.size.isEmpty() || design.isEmpty())
        return _st.size.isEmpty() ? 0 : _st.size.height();
    // Half the divisor rounds to nearest: a 16x8 design at width 5 gives (40 + 8) / 16 = 3.
    return (width * design.height() + design.width() / 2) / design.width();
}

int IconView::resizeGetHeight(int newWidth)
{
    return hasHeightForWidth() ? heightForWidth(newWidth) : height();
}

void IconView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    shownIcon().paint(p, QRectF(rect()));
}

} // namespace vx::platform::ui
