#pragma once

#include <QString>

#define VX_LUCKY_DRAW_POSTFIX "_com.kestrova.common.luckyDraw.LuckyDrawNotificationNames"

namespace vx::common::luckyDraw {

class LuckyDrawPresentationNotificationNames {
public:
    // Body: a LuckyDrawPresentationPayload, from the webcast model or a timeline mark.
    static inline const QString UPDATE_LUCKY_DRAW_PRESENTATION =
        QStringLiteral("update_lucky_draw_presentation" VX_LUCKY_DRAW_POSTFIX);
    // Each with the draw id (a number) as body.
    static inline const QString SHOW_DRAW = QStringLiteral("show_draw" VX_LUCKY_DRAW_POSTFIX);
    static inline const QString SHOW_PUBLISH = QStringLiteral("show_publish" VX_LUCKY_DRAW_POSTFIX);
    static inline const QString CLOSE_DRAW = QStringLiteral("close_draw" VX_LUCKY_DRAW_POSTFIX);
};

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
