#include "attendee/infra/view/skins/player/HSliderProgressAttendeeSkin.h"

#include "attendee/infra/view/components/player/HSlider.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Scale.h"

#include <QPainter>

#include <cmath>

namespace vx::attendee {

using platform::ui::scaled;

const HSliderProgressStyle& HSliderProgressStyle::standard()
{
    static const HSliderProgressStyle style = [] {
        HSliderProgressStyle s;
        s.trackHeight = scaled(3);
        s.radius = scaled(1);
        s.trackBackground = infra::attendeePalette().progressTrack;
        s.bar = infra::attendeePalette().progressBar;
        s.thumbFill = infra::attendeePalette().progressThumbFill;
        s.thumbStroke = infra::attendeePalette().progressThumbStroke;
        s.tipBackground = infra::attendeePalette().sliderTipBackground;
        s.tipText = infra::attendeePalette().sliderTipText;
        s.tipMinWidth = 20;
        s.tipHeight = 12;
        s.size = scaled(QSize(60, 11));
        return s;
    }();
    return style;
}

HSliderProgressAttendeeSkin::HSliderProgressAttendeeSkin(const HSliderProgressStyle& style, QWidget* parent)
    : Skin(parent), _st(style)
{
}

QSize HSliderProgressAttendeeSkin::sizeHint() const { return _st.size; }

int HSliderProgressAttendeeSkin::barWidth() const
{
    const auto* slider = qobject_cast<const HSlider*>(hostComponent());
    if (!slider)
        return 0;
    // A slider with no range yet (a maximum of 0, as before a duration is
    // known) has no progress to show: its share of the track would not be a number.
    const double span = slider->maximum() - slider->minimum();
    if (!std::isfinite(span) || span <= 0 || !std::isfinite(slider->value()))
        return 0;
    return slider->thumbRect().center().x();
}

void HSliderProgressAttendeeSkin::paintEvent(QPaintEvent*)
{
    const auto* slider = qobject_cast<const HSlider*>(hostComponent());
    if (!slider)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const int y = (height() - _st.trackHeight) / 2;
    p.setBrush(_st.trackBackground);
    p.drawRoundedRect(QRect(0, y, width(), _st.trackHeight), _st.radius, _st.radius);
    if (const int bar = barWidth(); bar > 0) {
        p.setBrush(_st.bar);
        p.drawRoundedRect(QRect(0, y, bar, _st.trackHeight), _st.radius, _st.radius);
    }
    const QRect thumb = slider->thumbRect().adjusted(2, 2, -2, -2);
    p.setBrush(_st.thumbFill);
    p.setPen(QPen(_st.thumbStroke, 1));
    p.drawRoundedRect(thumb, _st.radius * 2, _st.radius * 2);
    // The grip's three ridges.
    for (int i = -1; i <= 1; ++i) {
        const int x = thumb.center().x() + i * 3;
        p.drawLine(x, thumb.top() + 4, x, thumb.bottom() - 4);
    }
}

} // namespace vx::attendee
