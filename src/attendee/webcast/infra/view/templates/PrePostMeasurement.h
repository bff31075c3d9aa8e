#pragma once

#include <QSize>

namespace vx::attendee::webcast {

// The heights of the text and image column of a pre- or post-webcast
// screen: the text takes what it needs up to what the column allows after
// the countdown row, the groups' padding and the least image height; the
// image takes the rest.
struct PrePostMeasurement {
    struct Input {
        int innerHeight = 0;     // the column less its own padding and gap
        int groupOverhead = 0;   // the text group's padding and gap
        int countDownHeight = 0; // 0 without a countdown
        int minimumImageHeight = 0; // 0 without an image
        double textHeight = 0;   // the laid-out text
        int textMargin = 0;
        bool hasImage = false;
        QSize imageNatural;      // the picture's own size, when it has one
        int imageGroupWidth = 0;
    };
    struct Output {
        int scrollerHeight = 0;
        int textGroupHeight = 0;
        int imageGroupHeight = 0;
        QSize imageSize;
    };

    static Output measure(const Input& in);
};

} // namespace vx::attendee::webcast
