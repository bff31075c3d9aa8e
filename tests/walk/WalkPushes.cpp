#include "WalkPushes.h"

#include "common/luckyDraw/view/components/LuckyDrawPresentationView.h"
#include "common/whiteBoard/view/WhiteBoardView.h"
#include "platform/ui/Label.h"

#include <QWidget>

namespace vx::walk {

namespace {

// The slides walkthrough, where the sample's presenter puts polls, draws
// and holds the lucky draw; the whiteboard webcast, whose board holds the
// presenter's drawing before the attendee comes in; the main hall, where
// the event's announcements and notes reach the attendee.
const QString SLIDES = QStringLiteral("LIVE_WEBCAST(1,8,347)");
const QString WHITE_BOARD = QStringLiteral("LIVE_WEBCAST(1,12,352)");
const QString MAIN_HALL = QStringLiteral("LOC_MAIN_HALL_1");

bool shows(const QWidget* w)
{
    return w && w->isVisible() && w->width() > 0 && w->height() > 0;
}

// A widget of the class that shows.
std::function<QWidget*(QWidget&)> shownOf(const char* className)
{
    return [className](QWidget& client) -> QWidget* {
        for (QWidget* w : client.findChildren<QWidget*>()) {
            if (w->inherits(className) && shows(w))
                return w;
        }
        return nullptr;
    };
}

std::function<QWidget*(QWidget&)> boardWith(const char* shape)
{
    return [shape](QWidget& client) -> QWidget* {
        for (auto* board : client.findChildren<common::whiteBoard::WhiteBoardView*>()) {
            if (shows(board) && board->isShapeExists(QString::fromLatin1(shape)))
                return board;
        }
        return nullptr;
    };
}

// The lucky draw's overlay while it presents; with the winner, its ribbon.
std::function<QWidget*(QWidget&)> luckyDraw(bool winner)
{
    return [winner](QWidget& client) -> QWidget* {
        for (auto* draw : client.findChildren<common::luckyDraw::LuckyDrawPresentationView*>()) {
            if (!draw->isPresentationVisible())
                continue;
            if (!winner && shows(draw->popupLayer()))
                return draw->popupLayer();
            if (winner && shows(draw->ribbonGroup()) && !draw->winnerLabel()->text().isEmpty())
                return draw->ribbonGroup();
        }
        return nullptr;
    };
}

} // namespace

const QList<PushScene>& pushScenes()
{
    static const QList<PushScene> scenes = {
        {{}, WHITE_BOARD, QStringLiteral("the presenter's drawing on the board"), boardWith("shape_11_1")},
        {QStringLiteral("slidesOnlySlideCuePoint"), SLIDES, {}, {}},
        {QStringLiteral("slidesOnlyQuestionCuePoint"), SLIDES, QStringLiteral("the poll's window"),
         shownOf("vx::common::poll::BasePollView"), false, false, true, QStringLiteral("vote")},
        {QStringLiteral("slidesOnlyToolsResultCuePoint"), SLIDES, QStringLiteral("the poll's results"),
         shownOf("vx::common::poll::BasePollResultsView")},
        {QStringLiteral("slidesOnlyPollCuePoint"), SLIDES, QStringLiteral("the poll's results"),
         shownOf("vx::common::poll::BasePollResultsView")},
        {QStringLiteral("slidesOnlyWhiteBoardCuePoint"), SLIDES, QStringLiteral("the presenter's circle on the board"),
         boardWith("shape_347_1")},
        {QStringLiteral("slidesOnlyLuckyDrawStarted"), SLIDES, QStringLiteral("the lucky draw's overlay"), luckyDraw(false)},
        {QStringLiteral("slidesOnlyLuckyDrawPublished"), SLIDES, QStringLiteral("the lucky draw's winner"), luckyDraw(true)},
        {QStringLiteral("announcementPlain"), MAIN_HALL, QStringLiteral("the announcement's window"),
         shownOf("vx::common::announcements::AnnouncementWindowView"), false, true},
        {QStringLiteral("announcementKeynote"), MAIN_HALL, QStringLiteral("the announcement's window"),
         shownOf("vx::common::announcements::AnnouncementWindowView"), false, true},
        // A phone has no briefcase to count the note in, nor a window for it.
        {QStringLiteral("noteAdded"), MAIN_HALL, QStringLiteral("the note that came in"), {}, true, true, false},
        {QStringLiteral("noteViewed"), MAIN_HALL, {}, {}, false, true, false},
        {QStringLiteral("keynoteLive"), MAIN_HALL, {}, {}, false, true},
        {QStringLiteral("keynoteOver"), MAIN_HALL, {}, {}, false, true},
    };
    return scenes;
}

} // namespace vx::walk
