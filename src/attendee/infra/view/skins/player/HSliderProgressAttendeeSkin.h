// The seek bar's look: a track, a progress bar as wide as the value has
// come, and a grip thumb; while the thumb is held, the value tip over it.
#pragma once

#include "platform/ui/Skin.h"

#include <QColor>

namespace vx::attendee {

struct HSliderProgressStyle {
    int trackHeight = 0;
    int radius = 0;
    QColor trackBackground;
    QColor bar;
    QColor thumbFill;
    QColor thumbStroke;
    QColor tipBackground;
    QColor tipText;
    int tipMinWidth = 0;
    int tipHeight = 0;
    QSize size; // the skin's preferred size

    static const HSliderProgressStyle& standard();
};

class HSliderProgressAttendeeSkin : public platform::ui::Skin {
    Q_OBJECT
public:
    explicit HSliderProgressAttendeeSkin(const HSliderProgressStyle& style = HSliderProgressStyle::standard(),
                                         QWidget* parent = nullptr);

    QSize sizeHint() const override;
    // Where the progress bar ends.
    int barWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    HSliderProgressStyle _st;
};

} // namespace vx::attendee
