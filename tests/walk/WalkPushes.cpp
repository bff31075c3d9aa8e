#include "WalkPushes.h"

#include "attendee/networking/view/components/AttendeeBarToggleButton.h"
#include "common/luckyDraw/view/components/LuckyDrawPresentationView.h"
#include "common/moderatedChat/view/components/ModeratedChatAttendeeStreamComponent.h"
#include "common/whiteBoard/view/WhiteBoardView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RichTextView.h"
#include "platform/ui/Skin.h"

#include <QAbstractItemView>
#include <QLabel>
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
// The keynote, where the presenter checks that the audience is there; the
// experts' chat, where the moderator answers and posts.
const QString KEYNOTE = QStringLiteral("LIVE_WEBCAST(1,5,345)");
const QString EXPERTS_CHAT = QStringLiteral("MODERATED_CHAT(1,15,351)");
// The moderated chat holds single additions back to enter together.
constexpr int CHAT_HOLD_MS = common::moderatedChat::ModeratedChatAttendeeStreamComponent::ADDITIONS_TIMER_INTERVAL;
constexpr int CHAT_BOUND_MS = CHAT_HOLD_MS + 10'000;
// The conference hall, whose list names its webcasts as the server renames them.
const QString CONFERENCE_HALL = QStringLiteral("LOC_CONF_HALL_1");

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

// What a widget writes on the screen: its label, its text or the rows it lists.
bool writes(const QWidget* w, const QString& phrase)
{
    const auto has = [&](const QString& text) { return text.contains(phrase, Qt::CaseInsensitive); };
    if (const auto* l = qobject_cast<const platform::ui::Label*>(w))
        return has(l->text());
    if (const auto* b = qobject_cast<const platform::ui::Button*>(w))
        return has(b->label());
    if (const auto* r = qobject_cast<const platform::ui::RichTextView*>(w))
        return has(r->toPlainText());
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return has(l->text());
    if (const auto* v = qobject_cast<const QAbstractItemView*>(w); v && v->model()) {
        const QAbstractItemModel* m = v->model();
        for (int row = 0; row < m->rowCount(v->rootIndex()); ++row) {
            const QModelIndex i = m->index(row, 0, v->rootIndex());
            if (!v->visualRect(i).intersects(v->viewport()->rect()))
                continue;
            // Painted rows keep their texts under roles of their own.
            for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole), int(Qt::UserRole), Qt::UserRole + 1, Qt::UserRole + 2,
                             Qt::UserRole + 3, Qt::UserRole + 4, Qt::UserRole + 5}) {
                const QVariant d = i.data(role);
                if (d.typeId() == QMetaType::QString && has(d.toString()))
                    return true;
            }
        }
    }
    return false;
}

bool within(const QWidget* w, const char* className)
{
    for (; w; w = w->parentWidget()) {
        if (w->inherits(className))
            return true;
    }
    return false;
}

// What shows the phrase, as a person reads it; with a class, within a
// widget of that class.
std::function<QWidget*(QWidget&)> text(const char* phrase, const char* holder = nullptr)
{
    return [phrase, holder](QWidget& client) -> QWidget* {
        const QString wanted = QString::fromUtf8(phrase);
        for (QWidget* w : client.findChildren<QWidget*>()) {
            if (shows(w) && w->isVisibleTo(client.window()) && writes(w, wanted) && (!holder || within(w, holder)))
                return w;
        }
        return nullptr;
    };
}

// What shows the phrase once and only once on the whole screen: a push
// repeated must not add it again.
std::function<QWidget*(QWidget&)> once(const char* phrase)
{
    return [phrase](QWidget& client) -> QWidget* {
        const QString wanted = QString::fromUtf8(phrase);
        QWidget* found = nullptr;
        int times = 0;
        for (QWidget* w : client.findChildren<QWidget*>()) {
            if (!shows(w) || !w->isVisibleTo(client.window()))
                continue;
            int here = 0;
            if (const auto* r = qobject_cast<const platform::ui::RichTextView*>(w))
                here = int(r->toPlainText().count(wanted));
            else if (writes(w, wanted))
                here = 1;
            times += here;
            if (here && !found)
                found = w;
        }
        return times == 1 ? found : nullptr;
    };
}

// The attendee bar's count of the visitors here and in the whole venue,
// drawn by the button's skin from its text parts.
std::function<QWidget*(QWidget&)> visitors(const char* here, const char* venue)
{
    return [here, venue](QWidget& client) -> QWidget* {
        for (auto* button : client.findChildren<attendee::networking::AttendeeBarToggleButton*>()) {
            if (!shows(button))
                continue;
            const auto* amount = button->findPart<platform::ui::TextPart>(QStringLiteral("amountLabelDisplay"));
            const auto* total = button->findPart<platform::ui::TextPart>(QStringLiteral("totalLabelDisplay"));
            if (amount && total && amount->text().trimmed() == QLatin1String(here)
                && total->text().trimmed() == QLatin1String(venue))
                return button;
        }
        return nullptr;
    };
}

// What holds the named control while the control is hidden.
std::function<QWidget*(QWidget&)> without(const char* objectName)
{
    return [objectName](QWidget& client) -> QWidget* {
        QWidget* holder = nullptr;
        for (QWidget* w : client.findChildren<QWidget*>(QString::fromLatin1(objectName))) {
            if (shows(w))
                return nullptr;
            if (shows(w->parentWidget()))
                holder = w->parentWidget();
        }
        return holder;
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
        {QStringLiteral("attentionCheck"), KEYNOTE, QStringLiteral("the attention check"), text("Are you still with us?"),
         false, false, true, QStringLiteral("userReplied")},
        // The chat holds a single pushed item back to enter with the others
        // that come within its wait.
        {.push = QStringLiteral("chatAnswerPushed"), .at = EXPERTS_CHAT, .shows = QStringLiteral("the expert's answer"),
         .shown = text("Yes, see https://example.com/recording"), .inPlace = true, .boundMs = CHAT_BOUND_MS},
        {.push = QStringLiteral("chatPostPushed"), .at = EXPERTS_CHAT, .shows = QStringLiteral("the moderator's post"),
         .shown = text("We start with your questions on security"), .inPlace = true, .boundMs = CHAT_BOUND_MS},
        // Markup in a name is shown as typed, never run.
        {.push = QStringLiteral("chatHostilePushed"), .at = EXPERTS_CHAT, .shows = QStringLiteral("the asker's name as typed"),
         .shown = text("<script>alert('x')</script>Mallory"), .inPlace = true, .boundMs = CHAT_BOUND_MS},
        // An answer the chat shows already, pushed again.
        {.push = QStringLiteral("chatPageAnswerPushed"), .at = EXPERTS_CHAT, .shows = QStringLiteral("the answer once"),
         .shown = once("Use a password manager and a second factor."), .inPlace = true, .boundMs = CHAT_BOUND_MS},
        {.push = QStringLiteral("otherWebcastAnswerPushed"), .at = EXPERTS_CHAT, .shows = QStringLiteral("the keynote's answer"),
         .shown = text("An answer of the keynote"), .elsewhere = true, .boundMs = CHAT_HOLD_MS + 2'000},
        {QStringLiteral("keynoteHallLinkChanged"), CONFERENCE_HALL, QStringLiteral("the keynote's new name"),
         text("Opening Keynote (extended)"), false, false, true, {}, true},
        {QStringLiteral("noteReplied"), KEYNOTE, QStringLiteral("the reply to a note"), text("Could you repeat the last figure?")},
        // The keynote takes questions without the moderated stream: a
        // cleared view changes nothing in sight, and once its questions are
        // turned off the control bar hides its Q&A toggle, though its
        // question box was open. Last at the keynote, as nothing asks there
        // afterwards.
        {.push = QStringLiteral("qnaViewCleared"), .at = KEYNOTE, .afterPresses = true, .onPhone = false,
         .openedBy = {QStringLiteral("#qnaBtn$")}},
        {.push = QStringLiteral("qnaStateDisabled"), .at = KEYNOTE, .shows = QStringLiteral("the control bar without its Q&A toggle"),
         .shown = without("qnaBtn"), .afterPresses = true, .onPhone = false, .inPlace = true,
         .openedBy = {QStringLiteral("#qnaBtn$")}},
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
        {QStringLiteral("announcementEventPage"), MAIN_HALL, QStringLiteral("the announcement's window"),
         shownOf("vx::common::announcements::AnnouncementWindowView"), false, true},
        // The phone's frame has no attendee bar.
        {QStringLiteral("visitorCountsChanged"), MAIN_HALL, QStringLiteral("the new visitor counts"), visitors("3", "7"),
         false, true, false, {}, true},
        {.push = QStringLiteral("visitorLeftMainHall"), .at = MAIN_HALL, .shows = QStringLiteral("the hall's count after one left"),
         .shown = visitors("1", "7"), .afterPresses = true, .onPhone = false, .inPlace = true},
        {.push = QStringLiteral("visitorEnteredMainHall"), .at = MAIN_HALL, .shows = QStringLiteral("the hall's count after one came"),
         .shown = visitors("3", "7"), .afterPresses = true, .onPhone = false, .inPlace = true},
        // The phone takes no chat requests.
        {QStringLiteral("chatRequestPending"), MAIN_HALL, QStringLiteral("the chat request"), text("Nora Networker"), false,
         true, false},
        {QStringLiteral("chatRequestDeclined"), MAIN_HALL, {}, {}, false, true, false},
        {QStringLiteral("chatRequestAccepted"), MAIN_HALL, QStringLiteral("the chat with the one who asked"),
         text("Nora Networker", "vx::common::chat::ChatView"), false, true, false},
        {QStringLiteral("chatInvitationAccepted"), MAIN_HALL, QStringLiteral("the chat the attendee was invited to"),
         text("Owen Opinion", "vx::common::chat::ChatView"), false, true},
        {QStringLiteral("chatBusinessCardReceived"), MAIN_HALL, QStringLiteral("the business card that came in"),
         text("has sent you a business card"), false, true},
        // A phone has no briefcase to count the note in, nor a window for it.
        {QStringLiteral("noteAdded"), MAIN_HALL, QStringLiteral("the note that came in"), {}, true, true, false},
        {QStringLiteral("noteViewed"), MAIN_HALL, {}, {}, false, true, false},
        {QStringLiteral("keynoteLive"), MAIN_HALL, {}, {}, false, true},
        {QStringLiteral("keynoteOver"), MAIN_HALL, {}, {}, false, true},
    };
    return scenes;
}

} // namespace vx::walk
