/*
 * Divides a fixed height between a text group and an optional image, giving the text what it wants
 * as long as the image keeps its minimum.
 */
#include "attendee/webcast/infra/view/templates/PrePostMeasurement.h"

#include <algorithm>
#include <cmath>

namespace vx::attendee::webcast {

PrePostMeasurement::Output PrePostMeasurement::measure(const Input& in)
{
    Output out;
    // With 600 inside, 50 for the countdown, 200 for the image and 20 overhead, the text can have
    // 330: a wanted 410 is cut to 330, a wanted 110 stays.
    const int largest = in.innerHeight - in.countDownHeight - in.minimumImageHeight - in.groupOverhead;
    const int wanted = int(std::ceil(in.textHeight + in.textMargin));
    out.scrollerHeight = largest > wanted ? wanted : largest;
    out.textGroupHeight = out.scrollerHeight + in.countDownHeight + in.groupOverhead;
    if (!in.hasImage)
        return out;
    if (in.innerHeight - out.textGroupHeight >= in.minimumImageHeight) {
        out.imageGroupHeight = in.innerHeight - out.textGroupHeight;
    } else {
        out.textGroupHeight = in.innerHeight - in.minimumImageHeight;
        out.imageGroupHeight = in.minimumImageHeight;
    }
    // Each axis is capped on its own.
    out.imageSize = QSize(std::min(in.imageNatural.width(), in.imageGroupWidth),
                          std::min(in.imageNatural.height(), out.imageGroupHeight));
    return out;
}

} // namespace vx::attendee::webcast
