#include "WalkPushes.h"

#include "Walk.h"

#include "attendee/briefcase/view/components/MessageView.h"
#include "attendee/briefcase/view/renderers/BriefcaseRows.h"
#include "attendee/courseOverview/view/renderers/CourseActivityItemRenderer.h"
#include "attendee/infra/view/renderers/FileViewItemRenderer.h"
#include "attendee/networking/view/components/AttendeeBarToggleButton.h"
#include "attendee/webcast/slides/view/components/SmartSlideImage.h"
#include "attendee/webcast/infra/view/mediators/KestrovaWebcastMainMediator.h"
#include "common/luckyDraw/view/components/LuckyDrawPresentationView.h"
#include "common/forum/view/components/MessageContainer.h"
#include "common/moderatedChat/view/components/ModeratedChatAttendeeStreamComponent.h"
#include "common/poll/view/components/PollResultsViews.h"
#include "common/whiteBoard/view/WhiteBoardView.h"
#include "platform/media/MediaPlayer.h"
#include "platform/media/VideoView.h"
#include "platform/runtime/OutsideBrowser.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RichTextView.h"
#include "platform/ui/Skin.h"
#include "proxy/flashproxy/features/poll/pub/PollRecords.h"

#include <QAbstractItemView>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QSet>
#include <QWidget>

namespace vx::walk {

namespace {

// A drawing on a board covers at least this many of its pixels (every
// other one counted): a circle's stroke does.
constexpr int MIN_DRAWN_PIXELS = 40;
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
// The window a pushed announcement opens in.
constexpr const char* ANNOUNCEMENT = "vx::common::announcements::AnnouncementWindowView";
// The conference hall, whose list names its webcasts as the server renames them.
const QString CONFERENCE_HALL = QStringLiteral("LOC_CONF_HALL_1");
// The lounge, whose chat people join and leave and whose forum gets new posts.
const QString LOUNGE = QStringLiteral("LOUNGE(1,4,0)");
// Its forum, opened as a person opens it: its tab, then its row.
const QStringList LOUNGE_FORUM = {QStringLiteral("'Forums'"), QStringLiteral("'Lounge Forum'")};
// The exhibition hall, whose booths go live; the product booth, whose
// representative comes and goes; the design studio, whose representative
// comes online.
const QString EXHIBITION_HALL = QStringLiteral("EXHIBITION_HALL(1,3,0)");
const QString PRODUCT_BOOTH = QStringLiteral("BOOTH(1,6,601)");
const QString STUDIO_BOOTH = QStringLiteral("BOOTH(1,12,602)");
// The experts' chat's handout, in the files popup its Files button opens.
const QStringList CHAT_FILES = {QStringLiteral("#filesBtn$")};
constexpr const char* CHAT_HANDOUT = "Security checklist";
// The briefcase's conversations: the webcast question's latest note; the
// one with Ben, opened from its row, named by its latest note's date.
constexpr const char* QUESTION_NOTE = "Your question about pricing";
constexpr const char* BEN_NOTE = "I saved you a seat";
const QString BEN_ROW = QStringLiteral("^row \\d+ 'Dec 29, 09:20'");
// The recorded webcast, whose control bar's toggle opens its Yammer feed.
const QString RECORDED_WEBCAST = QStringLiteral("ON_DEMAND_WEBCAST(1,7,346)");
const QStringList SOCIAL_FEED = {QStringLiteral("#socialBtn$")};
// The course page of "Safety Essentials", whose activities and state the
// server pushes as the attendee passes them.
const QString SAFETY_COURSE = QStringLiteral("COURSE(1,8,901)");
// The keynote's Twitter roll, in the social feed its control bar's toggle
// opens, and the roll's own sign-in.
const QStringList TWITTER_SIGN_IN = SOCIAL_FEED + QStringList{QStringLiteral("#_loginBtn$")};
// A webcast that has not started yet, listed in the venue's tree; one made
// for the phone's screen, listed in the conference hall.
const QString NOT_STARTED = QStringLiteral("LIVE_WEBCAST(1,9,348)");
const QString PHONE_WEBCAST = QStringLiteral("LIVE_WEBCAST(1,19,390)");
// The live webcast waits for the attendee's picture to reach the end the
// server names before it ends, at most this long.
constexpr int BEHIND_BOUND_MS = attendee::webcast::KestrovaWebcastMainMediator::DELAYED_FINISH_PROTECTION_MS + 10'000;
// The briefcase's tabs, opened from the top bar.
QStringList briefcaseTab(const char* tab)
{
    return {QStringLiteral("'Briefcase' #button$"), QStringLiteral("'%1'").arg(QString::fromLatin1(tab))};
}

// The profile settings' sections, opened from the top bar's menu.
QStringList profileSection(const char* section)
{
    return {QStringLiteral("#settingsButton$"), QStringLiteral("'Profile Settings'"),
            QStringLiteral("'%1'").arg(QString::fromLatin1(section))};
}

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

// The phrase in one row only of the lists that show it: a push repeated
// must not list it twice.
std::function<QWidget*(QWidget&)> oneRow(const char* phrase)
{
    return [phrase](QWidget& client) -> QWidget* {
        const QString wanted = QString::fromUtf8(phrase);
        QSet<QWidget*> rows;
        for (QWidget* w : client.findChildren<QWidget*>()) {
            if (!shows(w) || !w->isVisibleTo(client.window()) || !writes(w, wanted))
                continue;
            for (QWidget* row = w; row; row = row->parentWidget()) {
                if (QByteArray(row->metaObject()->className()).endsWith("ItemRenderer")) {
                    rows.insert(row);
                    break;
                }
            }
        }
        return rows.size() == 1 ? *rows.cbegin() : nullptr;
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

// The named control, shown whole: no holder of it cuts it off.
std::function<QWidget*(QWidget&)> whole(const char* objectName)
{
    return [objectName](QWidget& client) -> QWidget* {
        for (QWidget* w : client.findChildren<QWidget*>(QString::fromLatin1(objectName))) {
            if (!shows(w) || !w->isVisibleTo(client.window()))
                continue;
            bool cut = false;
            for (QWidget* holder = w->parentWidget(); holder && !cut; holder = holder->parentWidget())
                cut = !holder->rect().contains(QRect(w->mapTo(holder, QPoint(0, 0)), w->size()));
            if (!cut)
                return w;
        }
        return nullptr;
    };
}

// What both show; the second's widget.
std::function<QWidget*(QWidget&)> both(std::function<QWidget*(QWidget&)> first, std::function<QWidget*(QWidget&)> second)
{
    return [first = std::move(first), second = std::move(second)](QWidget& client) -> QWidget* {
        return first(client) ? second(client) : nullptr;
    };
}

// How many of the picture's pixels are drawn over its ground, the colour
// most of it has (clear, for a board laid over its slide).
int drawnPixels(const QImage& picture)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < picture.height(); y += 2) {
        for (int x = 0; x < picture.width(); x += 2) {
            const QRgb p = picture.pixel(x, y);
            ++counts[qAlpha(p) == 0 ? QRgb(0) : p];
        }
    }
    int ground = 0;
    int total = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        ground = qMax(ground, it.value());
        total += it.value();
    }
    return total - ground;
}

// The board holding the shape, drawn: the board's own picture shows
// strokes over its ground, not only a model that knows the shape.
std::function<QWidget*(QWidget&)> boardWith(const char* shape)
{
    return [shape](QWidget& client) -> QWidget* {
        for (auto* board : client.findChildren<common::whiteBoard::WhiteBoardView*>()) {
            if (shows(board) && board->isShapeExists(QString::fromLatin1(shape))
                && drawnPixels(board->grab().toImage()) >= MIN_DRAWN_PIXELS)
                return board;
        }
        return nullptr;
    };
}

// The poll's results as the votes make them: each answer's share written
// beside it to a tenth of the votes' own share, and a bar drawn for each
// answer that has votes.
std::function<QWidget*(QWidget&)> pollResults()
{
    return [](QWidget& client) -> QWidget* {
        for (auto* view : client.findChildren<common::poll::BasePollResultsView*>()) {
            const QList<common::poll::AnswerResult*>& rows = view->answersDOC();
            if (!shows(view) || rows.isEmpty())
                continue;
            int total = 0;
            for (const auto* row : rows)
                total += row->answerObject() ? row->answerObject()->votesCount : 0;
            bool right = total > 0;
            for (const auto* row : rows) {
                const int votes = row->answerObject() ? row->answerObject()->votesCount : 0;
                const platform::ui::Label* share = votes > 0 ? row->dynamicLabel() : row->staticLabel();
                bool read = false;
                const double written = QString(share->text()).remove(u'%').trimmed().toDouble(&read);
                right = right && shows(share) && read && std::abs(written - votes * 100.0 / total) <= 0.1
                        && (votes == 0 || (shows(row->resultBar()) && row->resultBar()->barWidth() > 1));
            }
            if (right)
                return view;
        }
        return nullptr;
    };
}

// The reply listed under its thread: within the thread's own message, not
// as a thread of its own.
std::function<QWidget*(QWidget&)> replyUnder(const char* thread, const char* reply)
{
    return [thread, reply](QWidget& client) -> QWidget* {
        using common::forum::MessageContainer;
        for (auto* message : client.findChildren<MessageContainer*>()) {
            if (!shows(message) || message->subject()->text() != QLatin1String(reply))
                continue;
            for (QWidget* w = message->parentWidget(); w; w = w->parentWidget()) {
                if (auto* parent = qobject_cast<MessageContainer*>(w))
                    return parent->subject()->text() == QLatin1String(thread) ? message : nullptr;
            }
        }
        return nullptr;
    };
}

// The course page's row of the activity, marked passed.
std::function<QWidget*(QWidget&)> passedActivity(const char* name)
{
    return [name](QWidget& client) -> QWidget* {
        using attendee::courseOverview::CourseActivityItemRenderer;
        const QString& passed = attendee::courseOverview::CourseActivityRowStyle::standard().complete;
        for (auto* row : client.findChildren<CourseActivityItemRenderer*>()) {
            if (shows(row) && row->labelField()->text() == QLatin1String(name) && row->stateIconPath() == passed)
                return row;
        }
        return nullptr;
    };
}

// The client, once the last address it handed to the outside browser ends
// with the address: what it opened there.
std::function<QWidget*(QWidget&)> openedOutside(const char* address)
{
    return [address](QWidget& client) -> QWidget* {
        const auto* browser = dynamic_cast<const platform::runtime::RecordingOutsideBrowser*>(&platform::runtime::outsideBrowser());
        return browser && !browser->opened.isEmpty() && browser->opened.last().url.endsWith(QLatin1String(address)) ? &client
                                                                                                                   : nullptr;
    };
}

// The webcast's own video with a picture, live or on demand: the
// promotional board and the halls' jumbotrons play clips of their own.
std::function<QWidget*(QWidget&)> webcastVideo(bool live)
{
    return [live](QWidget& client) -> QWidget* {
        for (auto* view : client.findChildren<platform::media::VideoView*>()) {
            const platform::media::MediaPlayer* player = view->player();
            if (!shows(view) || !player || player->isLive() != live || player->currentFrame().isNull()
                || within(view, "vx::attendee::promotion::PromotionView") || within(view, "vx::attendee::JumbotronPlayer"))
                continue;
            return view;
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

// The files popup's row of the titled file, its briefcase button showing
// the mark given: a push that marks it must leave the row as listed.
std::function<QWidget*(QWidget&)> fileRow(const char* title, bool inBriefcase)
{
    const auto titled = text(title, "vx::attendee::FileViewItemRenderer");
    return [titled, inBriefcase](QWidget& client) -> QWidget* {
        for (QWidget* w = titled(client); w; w = w->parentWidget()) {
            if (auto* row = qobject_cast<attendee::FileViewItemRenderer*>(w))
                return row->isInBriefcase() == inBriefcase && shows(row->addtobriefcaseBtn()) ? row : nullptr;
        }
        return nullptr;
    };
}

// The briefcase's conversation whose latest note shows the phrase, read:
// its note no longer in bold.
std::function<QWidget*(QWidget&)> readConversation(const char* note)
{
    const auto noted = text(note, "vx::attendee::briefcase::ConversationItemRenderer");
    return [noted](QWidget& client) -> QWidget* {
        for (QWidget* w = noted(client); w; w = w->parentWidget()) {
            if (auto* row = qobject_cast<attendee::briefcase::ConversationItemRenderer*>(w))
                return row->isNoteBold() ? nullptr : row;
        }
        return nullptr;
    };
}

// The briefcase's conversation whose latest note shows the phrase, listed
// while no conversation is open over it.
std::function<QWidget*(QWidget&)> conversationClosed(const char* note)
{
    const auto noted = text(note, "vx::attendee::briefcase::ConversationItemRenderer");
    return [noted](QWidget& client) -> QWidget* {
        for (auto* open : client.findChildren<attendee::briefcase::MessageView*>()) {
            if (shows(open))
                return nullptr;
        }
        return noted(client);
    };
}

// The slide picture that shows the sample's slide of that file, drawn as
// the file holds it: the address alone would pass a picture never loaded.
std::function<QWidget*(QWidget&)> slideShown(const char* file)
{
    const QString name = QString::fromLatin1(file);
    const QImage expected = QImage(QStringLiteral(VX_SAMPLES_DIR "/event/static/webcasts/slides/") + name)
                                .convertToFormat(QImage::Format_ARGB32);
    return [name, expected](QWidget& client) -> QWidget* {
        for (auto* slide : client.findChildren<attendee::webcast::SmartSlideImage*>()) {
            if (shows(slide) && slide->source().endsWith(name) && !expected.isNull()
                && slide->picture().convertToFormat(QImage::Format_ARGB32) == expected)
                return slide;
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
        // Another file put in the briefcase, the keynote's end and a cleared
        // view that names no answer change nothing in the chat.
        {.push = QStringLiteral("otherFileToBriefcase"), .at = EXPERTS_CHAT, .afterPresses = true},
        {.push = QStringLiteral("otherWebcastFinished"), .at = EXPERTS_CHAT, .afterPresses = true},
        {.push = QStringLiteral("chatViewCleared"), .at = EXPERTS_CHAT, .afterPresses = true},
        {QStringLiteral("keynoteHallLinkChanged"), CONFERENCE_HALL, QStringLiteral("the keynote's new name"),
         text("Opening Keynote (extended)"), false, false, true, {}, true},
        {QStringLiteral("noteReplied"), KEYNOTE, QStringLiteral("the reply to a note"), text("Could you repeat the last figure?")},
        // The keynote's answers and posts go to a moderated stream it does
        // not have, and a new deck of its slides changes nothing in sight:
        // they must only not fail.
        {.push = QStringLiteral("qnaAnswerPushed"), .at = KEYNOTE, .afterPresses = true, .onPhone = false,
         .openedBy = {QStringLiteral("#qnaBtn$")}},
        {.push = QStringLiteral("qnaPostPushed"), .at = KEYNOTE, .afterPresses = true, .onPhone = false,
         .openedBy = {QStringLiteral("#qnaBtn$")}},
        {.push = QStringLiteral("deckUpdated"), .at = KEYNOTE, .afterPresses = true, .onPhone = false},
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
        {.push = QStringLiteral("slidesOnlySlideCuePoint"), .at = SLIDES, .shows = QStringLiteral("the cue point's slide, Agenda"),
         .shown = slideShown("deck51-2.png"), .inPlace = true},
        {QStringLiteral("slidesOnlyQuestionCuePoint"), SLIDES, QStringLiteral("the poll's window"),
         shownOf("vx::common::poll::BasePollView"), false, false, true, QStringLiteral("vote")},
        {QStringLiteral("slidesOnlyToolsResultCuePoint"), SLIDES, QStringLiteral("the poll's results"), pollResults()},
        {QStringLiteral("slidesOnlyPollCuePoint"), SLIDES, QStringLiteral("the poll's results"), pollResults()},
        {QStringLiteral("slidesOnlyWhiteBoardCuePoint"), SLIDES, QStringLiteral("the presenter's circle on the board"),
         boardWith("shape_347_1")},
        {QStringLiteral("slidesOnlyLuckyDrawStarted"), SLIDES, QStringLiteral("the lucky draw's overlay"), luckyDraw(false)},
        {QStringLiteral("slidesOnlyLuckyDrawPublished"), SLIDES, QStringLiteral("the lucky draw's winner"), luckyDraw(true)},
        // The presenter pushes a page: it opens in the browser.
        {.push = QStringLiteral("slidesOnlyWebLinkCuePoint"), .at = SLIDES, .shows = QStringLiteral("the pushed page in the browser"),
         .shown = openedOutside("/static/webcasts/further-reading.html"), .inPlace = true},
        // A webcast that has not started: a change of its status, heard on
        // arrival, must only not fail; once its controls were pressed it goes
        // live and plays.
        {.push = QStringLiteral("notStartedWebcastStatusChanged"), .at = NOT_STARTED},
        {.push = QStringLiteral("notStartedWebcastGoesLive"), .at = NOT_STARTED, .shows = QStringLiteral("the webcast live"),
         .shown = webcastVideo(true), .afterPresses = true, .inPlace = true, .boundMs = Walk::FIRST_FRAME_BOUND_MS},
        // The phone's webcast goes live and plays, then ends with its
        // closing words.
        {.push = QStringLiteral("phoneWebcastGoesLive"), .at = PHONE_WEBCAST, .shows = QStringLiteral("the webcast live"),
         .shown = webcastVideo(true), .afterPresses = true, .inPlace = true, .boundMs = Walk::FIRST_FRAME_BOUND_MS},
        {.push = QStringLiteral("phoneWebcastFinished"), .at = PHONE_WEBCAST, .shows = QStringLiteral("the webcast's closing words"),
         .shown = text("Thank you for watching."), .afterPresses = true, .inPlace = true},
        {QStringLiteral("announcementPlain"), MAIN_HALL, QStringLiteral("the announcement's text"),
         text("Coffee is served in the lounge until 11:00.", ANNOUNCEMENT), false, true},
        {QStringLiteral("announcementKeynote"), MAIN_HALL, QStringLiteral("the announcement's text"),
         text("starts in ten minutes. Join us in the main hall!", ANNOUNCEMENT), false, true},
        {QStringLiteral("announcementEventPage"), MAIN_HALL, QStringLiteral("the announcement's text"),
         text("for the talks and their rooms.", ANNOUNCEMENT), false, true},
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
        // The queue's minute ping, new counts for the organisers' monitoring
        // (which this attendee is not offered) and the LinkedIn status show
        // nothing here.
        {.push = QStringLiteral("queuePing"), .at = MAIN_HALL},
        {.push = QStringLiteral("visitorsCountChanged"), .at = MAIN_HALL},
        {.push = QStringLiteral("linkedInConnected"), .at = MAIN_HALL, .afterPresses = true},
        {.push = QStringLiteral("linkedInLoggedOut"), .at = MAIN_HALL, .afterPresses = true},
        // What reaches the briefcase while it is open shows in its tab, once.
        {.push = QStringLiteral("briefcaseCourseAdded"), .at = MAIN_HALL, .shows = QStringLiteral("the briefcase's new course"),
         .shown = text("Incident Response"), .afterPresses = true, .onPhone = false, .inPlace = true,
         .openedBy = briefcaseTab("Courses")},
        {.push = QStringLiteral("briefcaseFileAdded"), .at = MAIN_HALL, .shows = QStringLiteral("the briefcase's new file"),
         .shown = text("Keynote Slides"), .afterPresses = true, .onPhone = false, .inPlace = true,
         .openedBy = briefcaseTab("Files")},
        {.push = QStringLiteral("briefcaseFileAddedAgain"), .at = MAIN_HALL, .shows = QStringLiteral("a file it holds, once"),
         .shown = oneRow("Price List 2027"), .afterPresses = true, .onPhone = false, .inPlace = true,
         .openedBy = briefcaseTab("Files")},
        {.push = QStringLiteral("briefcaseContactAdded"), .at = MAIN_HALL, .shows = QStringLiteral("the briefcase's new contact"),
         .shown = text("Greta Gray"), .afterPresses = true, .onPhone = false, .inPlace = true,
         .openedBy = briefcaseTab("Contacts")},
        {.push = QStringLiteral("briefcaseContactAddedAgain"), .at = MAIN_HALL, .shows = QStringLiteral("a contact it holds, once"),
         .shown = oneRow("Ben Baker"), .afterPresses = true, .onPhone = false, .inPlace = true,
         .openedBy = briefcaseTab("Contacts")},
        {.push = QStringLiteral("briefcaseJobAdded"), .at = MAIN_HALL, .shows = QStringLiteral("the briefcase's new job"),
         .shown = text("Design Intern"), .afterPresses = true, .onPhone = false, .inPlace = true,
         .openedBy = briefcaseTab("Jobs")},
        {.push = QStringLiteral("briefcaseJobAddedAgain"), .at = MAIN_HALL, .shows = QStringLiteral("a job it holds, once"),
         .shown = oneRow("Field Engineer"), .afterPresses = true, .onPhone = false, .inPlace = true,
         .openedBy = briefcaseTab("Jobs")},
        {.push = QStringLiteral("briefcaseApplicationLeft"), .at = MAIN_HALL, .shows = QStringLiteral("the job applied for"),
         .shown = text("Applied"), .afterPresses = true, .onPhone = false, .inPlace = true,
         .openedBy = briefcaseTab("Jobs")},
        {.push = QStringLiteral("briefcaseNoteAdded"), .at = MAIN_HALL, .shows = QStringLiteral("the conversation's newest note"),
         .shown = text("The slides are in your briefcase."), .afterPresses = true, .onPhone = false, .inPlace = true,
         .openedBy = briefcaseTab("Messages")},
        {.push = QStringLiteral("briefcaseConversationAdded"), .at = MAIN_HALL, .shows = QStringLiteral("the new conversation"),
         .shown = text("Nice to meet you at the lounge!"), .afterPresses = true, .onPhone = false, .inPlace = true,
         .openedBy = briefcaseTab("Messages")},
        // A CV uploaded elsewhere and a file added to the personal page show
        // in the open profile settings.
        {.push = QStringLiteral("cvInfoChanged"), .at = MAIN_HALL, .shows = QStringLiteral("the new CV's name"),
         .shown = text("Sam Sample CV 2027"), .afterPresses = true, .onPhone = false, .inPlace = true,
         .openedBy = profileSection("CV")},
        {.push = QStringLiteral("personalPageFileAdded"), .at = MAIN_HALL, .shows = QStringLiteral("the personal page's new file"),
         .shown = text("Product sheet"), .afterPresses = true, .onPhone = false, .inPlace = true,
         .openedBy = profileSection("Personal Space")},
        // People leaving and entering the venue change the visitors strip
        // only while it lists them, which the presses may have left either
        // way: they must only not fail.
        {.push = QStringLiteral("visitorLeftVenue"), .at = MAIN_HALL, .afterPresses = true, .onPhone = false},
        {.push = QStringLiteral("visitorEnteredVenue"), .at = MAIN_HALL, .afterPresses = true, .onPhone = false},
        // A booth in the venue goes live, and the top bar offers what is live
        // in place of what is new, until it is not; a booth the venue does
        // not hold is not offered. Sent on arrival: the hall's presses lead
        // into its booths.
        {.push = QStringLiteral("booth601RepCame"), .at = EXHIBITION_HALL, .shows = QStringLiteral("the Now Live button"),
         .shown = whole("nowLiveButton"), .onPhone = false, .inPlace = true},
        {.push = QStringLiteral("booth601RepLeft"), .at = EXHIBITION_HALL, .shows = QStringLiteral("the top bar without Now Live"),
         .shown = without("nowLiveButton"), .onPhone = false, .inPlace = true},
        {.push = QStringLiteral("booth603RepCame"), .at = EXHIBITION_HALL, .shows = QStringLiteral("the Now Live button"),
         .shown = whole("nowLiveButton"), .onPhone = false, .elsewhere = true},
        // The booth's representative leaves the venue and comes back: the
        // attendee bar drops the representatives' toggle and makes room for
        // it again, Share included.
        {.push = QStringLiteral("repLeftBooth"), .at = PRODUCT_BOOTH, .shows = QStringLiteral("the bar without its reps toggle"),
         .shown = without("repsButton"), .afterPresses = true, .onPhone = false, .inPlace = true},
        {.push = QStringLiteral("repEnteredBooth"), .at = PRODUCT_BOOTH, .shows = QStringLiteral("the bar's Share beside the reps toggle"),
         .shown = both(whole("repsButton"), whole("shareButton")), .afterPresses = true, .onPhone = false, .inPlace = true},
        // The studio's representative comes online and goes again, as its
        // visitor sees on arrival.
        {.push = QStringLiteral("studioRepOnline"), .at = STUDIO_BOOTH, .shows = QStringLiteral("the representative online"),
         .shown = text("Rep Online"), .onPhone = false, .inPlace = true},
        {.push = QStringLiteral("studioRepLeft"), .at = STUDIO_BOOTH, .shows = QStringLiteral("the representative offline"),
         .shown = text("Rep Offline"), .onPhone = false, .inPlace = true},
        // Someone joins and leaves the lounge's chat, whose room lists no
        // one; a new chat of the lounge and its chat's new address change
        // nothing in sight.
        {.push = QStringLiteral("chatUserJoined"), .at = LOUNGE},
        {.push = QStringLiteral("chatUserLeft"), .at = LOUNGE},
        {.push = QStringLiteral("loungeChatAdded"), .at = LOUNGE, .afterPresses = true},
        {.push = QStringLiteral("chatAddressChanged"), .at = LOUNGE, .afterPresses = true},
        // The forum lists a new thread and a reply where they belong, and
        // neither a reply to a message it never had nor another forum's post.
        {.push = QStringLiteral("forumThreadPushed"), .at = LOUNGE, .shows = QStringLiteral("the new thread"),
         .shown = text("Dinner meetup tonight"), .afterPresses = true, .onPhone = false, .inPlace = true,
         .openedBy = LOUNGE_FORUM},
        {.push = QStringLiteral("forumReplyPushed"), .at = LOUNGE, .shows = QStringLiteral("the reply under its thread"),
         .shown = replyUnder("Slides of the keynote", "RE: Slides of the keynote"), .afterPresses = true, .onPhone = false, .inPlace = true,
         .openedBy = LOUNGE_FORUM},
        {.push = QStringLiteral("forumOrphanPushed"), .at = LOUNGE, .shows = QStringLiteral("a reply to a message it never had"),
         .shown = text("RE: a message that is gone"), .afterPresses = true, .onPhone = false, .elsewhere = true,
         .openedBy = LOUNGE_FORUM},
        {.push = QStringLiteral("forumOtherForumPushed"), .at = LOUNGE, .shows = QStringLiteral("another forum's post"),
         .shown = text("A booth question"), .afterPresses = true, .onPhone = false, .elsewhere = true,
         .openedBy = LOUNGE_FORUM},
        // The experts' chat's handout goes into the briefcase and out again,
        // as its files popup shows, and the room is as it came after.
        {.push = QStringLiteral("chatHandoutToBriefcase"), .at = EXPERTS_CHAT, .shows = QStringLiteral("the handout in the briefcase"),
         .shown = fileRow(CHAT_HANDOUT, true), .inPlace = true, .openedBy = CHAT_FILES},
        {.push = QStringLiteral("chatHandoutOutOfBriefcase"), .at = EXPERTS_CHAT,
         .shows = QStringLiteral("the handout out of the briefcase"), .shown = fileRow(CHAT_HANDOUT, false), .inPlace = true,
         .openedBy = CHAT_FILES},
        // The chat ends, and then gets a new start: its stream and question
        // give way to the count-down. Last at the chat, which has nothing to
        // ask afterwards and is entered afresh if it is come to again.
        {.push = QStringLiteral("chatFinished"), .at = EXPERTS_CHAT, .shows = QStringLiteral("the chat room without its stream"),
         .shown = without("leftSideComponentsGroup"), .afterPresses = true, .inPlace = true},
        {.push = QStringLiteral("chatRescheduled"), .at = EXPERTS_CHAT, .shows = QStringLiteral("the count-down to the new start"),
         .shown = text("The chat starts in"), .afterPresses = true, .inPlace = true},
        // A representative joins the booth's open chat: the chat's room lists
        // its people from the chat server and the push names no one, so it
        // must only not fail. Sent on arrival without opening the chat: the
        // booth's welcome lies over its Booth Chat entry until it is answered,
        // and its presses leave the chat's invite window over the booth.
        {.push = QStringLiteral("boothRepJoinedChat"), .at = PRODUCT_BOOTH, .onPhone = false},
        // The open briefcase's Messages tab: a question read elsewhere loses
        // its bold; a conversation removed elsewhere closes where it is
        // open, while the list keeps it until its own removal is answered.
        {.push = QStringLiteral("briefcaseQuestionViewed"), .at = MAIN_HALL, .shows = QStringLiteral("the question read"),
         .shown = readConversation(QUESTION_NOTE), .afterPresses = true, .onPhone = false, .inPlace = true,
         .openedBy = briefcaseTab("Messages")},
        {.push = QStringLiteral("briefcaseConversationRemoved"), .at = MAIN_HALL,
         .shows = QStringLiteral("the removed conversation closed"), .shown = conversationClosed(BEN_NOTE),
         .afterPresses = true, .onPhone = false, .inPlace = true, .openedBy = briefcaseTab("Messages") << BEN_ROW},
        // Yammer's sign-in goes through the outside browser, which the walk
        // records: a sign-in declined leaves the feed offering it; one that
        // succeeds shows whose account the feed reads.
        {.push = QStringLiteral("yammerDeclined"), .at = RECORDED_WEBCAST, .shows = QStringLiteral("the feed's sign-in"),
         .shown = whole("loginBtn"), .afterPresses = true, .onPhone = false, .inPlace = true, .openedBy = SOCIAL_FEED},
        {.push = QStringLiteral("yammerConnected"), .at = RECORDED_WEBCAST, .shows = QStringLiteral("the account signed in"),
         .shown = text("Logged in as Sam Sample"), .afterPresses = true, .onPhone = false, .inPlace = true,
         .openedBy = SOCIAL_FEED},
        // The lesson's quiz passed, as the server tells it, starts the course:
        // the page turns to its activities. Its second lesson, opened, lists
        // the quiz passed and then the survey answered. The course passed
        // turns to the certificate's tab, which offers its credits, and the
        // certificate generated opens in the browser. Sent once the page's
        // controls were pressed, as the course started and passed changes
        // what they do.
        {.push = QStringLiteral("safetyQuizPassedState"), .at = SAFETY_COURSE, .shows = QStringLiteral("the course's activities"),
         .shown = whole("activitiesView"), .afterPresses = true, .onPhone = false, .inPlace = true},
        {.push = QStringLiteral("safetySurveyAnsweredState"), .at = SAFETY_COURSE,
         .shows = QStringLiteral("the survey answered after the quiz passed"),
         .shown = both(passedActivity("Lesson Quiz"), passedActivity("Course Feedback")), .afterPresses = true,
         .onPhone = false, .inPlace = true, .openedBy = {QStringLiteral("'Lesson 2: In Depth'")}},
        {.push = QStringLiteral("safetyCoursePassed"), .at = SAFETY_COURSE, .shows = QStringLiteral("the credits to claim"),
         .shown = text("Claim the credits you have earned."), .afterPresses = true, .onPhone = false, .inPlace = true},
        {.push = QStringLiteral("safetyCertificateGenerated"), .at = SAFETY_COURSE,
         .shows = QStringLiteral("the certificate in the browser"),
         .shown = both(openedOutside("/static/courses/certificate.html"), whole("certificateView")), .afterPresses = true,
         .onPhone = false, .inPlace = true},
        // The Twitter roll's sign-in goes through the outside browser at the
        // address the server pushes; declined, the roll offers it again;
        // connected, it names the account over the tweets.
        {.push = QStringLiteral("twitterAuthorizationUrl"), .at = KEYNOTE, .shows = QStringLiteral("Twitter's sign-in in the browser"),
         .shown = openedOutside("/static/twitter-signin.html"), .afterPresses = true, .onPhone = false, .inPlace = true,
         .openedBy = TWITTER_SIGN_IN},
        {.push = QStringLiteral("twitterDeclined"), .at = KEYNOTE, .shows = QStringLiteral("the roll's sign-in"),
         .shown = whole("_loginBtn"), .afterPresses = true, .onPhone = false, .inPlace = true, .openedBy = SOCIAL_FEED},
        {.push = QStringLiteral("twitterConnected"), .at = KEYNOTE, .shows = QStringLiteral("the account signed in"),
         .shown = text("Logged in as sampleattendee"), .afterPresses = true, .onPhone = false, .inPlace = true,
         .openedBy = SOCIAL_FEED},
        // The keynote ends while the attendee's picture is behind: it plays
        // on until then, at most the client's wait, and shows its end;
        // archived, it plays on demand. Started again with no state of its
        // stream, it shows nothing new and must only not fail. Last at the
        // keynote, as nothing plays there afterwards.
        {.push = QStringLiteral("liveWebcastFinishedBehind"), .at = KEYNOTE, .shows = QStringLiteral("the keynote's end"),
         .shown = text("This webcast has ended."), .afterPresses = true, .onPhone = false, .inPlace = true,
         .boundMs = BEHIND_BOUND_MS},
        {.push = QStringLiteral("liveWebcastArchived"), .at = KEYNOTE, .shows = QStringLiteral("the keynote on demand"),
         .shown = webcastVideo(false), .afterPresses = true, .onPhone = false, .inPlace = true,
         .boundMs = Walk::FIRST_FRAME_BOUND_MS},
        {.push = QStringLiteral("liveWebcastStarted"), .at = KEYNOTE, .afterPresses = true, .onPhone = false},
    };
    return scenes;
}

} // namespace vx::walk
