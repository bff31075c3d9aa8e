#pragma once

#include <QString>

namespace vx::common::luckyDraw {

// The state of a draw and where it came from.
struct LuckyDrawPresentationPayload {
    LuckyDrawPresentationPayload(double luckyDrawId, QString luckyDrawState, QString chapterName = {})
        : luckyDrawId(luckyDrawId), luckyDrawState(std::move(luckyDrawState)), chapterName(std::move(chapterName))
    {
    }
    double luckyDrawId;
    QString luckyDrawState; // "STARTED", "PUBLISHED" or "NONE"
    QString chapterName;    // "" unless made from a timeline mark
};

} // namespace vx::common::luckyDraw
