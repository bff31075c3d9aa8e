// Whether text stands out from what it is drawn on, measured on a rendered
// picture: the contrast ratio of two colours by their relative luminance
// (1 for equal colours, 21 for black on white).
#pragma once

#include <QtGui/QColor>
#include <QtGui/QImage>

#include <algorithm>
#include <cmath>

namespace vx::test {

inline double relativeLuminance(const QColor& colour)
{
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

inline double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The pixels of the area that stand out from the ground by at least the
// ratio: the strokes of a text or a picture drawn there.
inline int contrastingPixels(const QImage& picture, const QRect& area, const QColor& ground, double ratio = 3.0)
{
    int count = 0;
    const QRect within = area & picture.rect();
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (contrastRatio(picture.pixelColor(x, y), ground) >= ratio)
                ++count;
    return count;
}

} // namespace vx::test
