// The files feature end to end: the client opened on the sample event on a
// tablet, the moderated chat room entered, its Files button opening the
// files popup, the description popup, ratings and file links against the
// sample server over loopback on the virtual clock.
#include "attendee/files/FilesNotificationNames.h"
#include "attendee/files/control/FilesAttendeeCommand.h"
#include "attendee/files/view/mediators/FilesViewMediator.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/model/ContentListRecords.h"
#include "attendee/infra/model/VideoSiteSettings.h"
#include "attendee/infra/view/components/VideoItemDisplay.h"
#include "attendee/infra/view/components/player/PlayerComponent.h"
#include "attendee/infra/view/mediators/VideoItemDisplayMediator.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/infra/view/components/RatingComponent.h"
#include "attendee/infra/view/components/RatingEvent.h"
#include "attendee/infra/view/renderers/FileViewItemRenderer.h"
#include "attendee/information/view/renderers/VideoItemRenderer.h"
#include "attendee/moderatedChat/ModeratedChatLocation.h"
#include "attendee/moderatedChat/view/components/ModeratedChatModule.h"
#include "attendee/moderatedChat/view/mediators/ModeratedChatModuleMediator.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "common/infra/view/popup/BaseTitleWindowI.h"
#include "common/infra/view/popup/TitleWindowTestSupport.h"
#include "platform/ui/WidgetList.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "platform/media/MediaTestSupport.h"
#include "proxy/flashproxy/features/video/pub/VideoRecords.h"
#include "testsupport/GalleryContent.h"
#include "testsupport/VenueLoopback.h"

#include <QFile>
#include <QTemporaryDir>

namespace vx::attendee::files {
namespace {

using vx::infra::test::windowOf;
using vx::infra::test::windowTitleOf;

const QString RUNNING = QStringLiteral("MODERATED_CHAT(1,15,351)");

class FilesLoopback : public vx::test::VenueLoopback {
protected:
    void registerFeatures(platform::mvc::ClientContext& context) override
    {
        registerFiles(context);
        moderatedChat::registerModeratedChat(context);
    }

    // The client in the running chat room, its files popup open.
    void openFiles()
    {
        open();
        if (HasFatalFailure())
            return;
        go(RUNNING, QStringLiteral("MODERATED_CHAT"), 15);
        ASSERT_TRUE(pump([&] {
            const auto m = chat();
            return m && m->isRoomShown() && currentLocation() == RUNNING;
        })) << qPrintable(operations().join(QLatin1Char(' ')));
        server.clearLog();
        chat()->module()->filesBtn()->click();
        ASSERT_TRUE(pump([&] { return popup() && rowCount() == 3; }));
    }
    std::shared_ptr<moderatedChat::ModeratedChatModuleMediator> chat() const
    {
        return std::dynamic_pointer_cast<moderatedChat::ModeratedChatModuleMediator>(
            facade()->retrieveMediator(AttendeeMediatorNames::MODERATED_CHAT_MEDIATOR + RUNNING));
    }
    std::shared_ptr<FilesViewMediator> popup() const
    {
        return std::dynamic_pointer_cast<FilesViewMediator>(
            facade()->retrieveMediator(AttendeeMediatorNames::FILES_MEDIATOR + RUNNING));
    }
    std::shared_ptr<FileDescriptionViewMediator> description() const
    {
        return std::dynamic_pointer_cast<FileDescriptionViewMediator>(
            facade()->retrieveMediator(AttendeeMediatorNames::FILE_DESCRIPTION_MEDIATOR + QStringLiteral("GLOBAL_PK")));
    }
    int rowCount() const { return popup() ? popup()->filesView()->filesList()->rowCount() : 0; }
    QWidget* row(int i) const { return popup()->filesView()->filesList()->rowWidget(i); }
    FileViewItemRenderer* fileRow(int i) const { return qobject_cast<FileViewItemRenderer*>(row(i)); }
    // What the client was asked to open or move to.
    void listen()
    {
        facade()->registerObserver(infra::InfraControlNotificationNames::OPEN_BROWSER_LINK, this,
                                   [this](const QString& address) { asked << QStringLiteral("browser ") + address; });
        facade()->registerObserver(Names::CHANGE_LOCATION, this,
                                   [this](const std::shared_ptr<infra::ChangeLocationPayload>& change) {
                                       asked << QStringLiteral("location ") + change->locationPK;
                                   });
        facade()->registerObserver(infra::InfraControlNotificationNames::OPEN_CONFIRMATION_WINDOW, this,
                                   [this](const std::shared_ptr<infra::ConfirmationWindowNotificationPayload>& question) {
                                       confirmation = question;
                                       asked << QStringLiteral("confirm ") + confirmation->viewData.title;
                                   });
    }
    void stopListening()
    {
        for (const QString& name : QStringList{infra::InfraControlNotificationNames::OPEN_BROWSER_LINK, Names::CHANGE_LOCATION,
                                    infra::InfraControlNotificationNames::OPEN_CONFIRMATION_WINDOW})
            facade()->removeObserver(name, this);
    }

    QStringList asked;
    std::shared_ptr<infra::ConfirmationWindowNotificationPayload> confirmation;
};

// The Files button opens the popup on the chat's files in their order, the
// video as a video row; ratings show and can be given; a second press opens
// no second popup.
TEST_F(FilesLoopback, TheChatRoomsFilesButtonOpensTheFilesPopup)
{
    openFiles();
    ASSERT_TRUE(popup());
    EXPECT_EQ(windowTitleOf(popup()->filesView()), QStringLiteral("Files"));
    FileViewItemRenderer* handout = fileRow(0);
    auto* film = qobject_cast<VideoItemRenderer*>(row(1));
    FileViewItemRenderer* slides = fileRow(2);
    ASSERT_TRUE(handout && film && slides);
    EXPECT_EQ(handout->titleLabel()->text(), QStringLiteral("Security checklist"));
    EXPECT_EQ(handout->sizeLabel()->text(), QStringLiteral("240 KB"));
    EXPECT_FALSE(handout->abstractBtn()->isHidden());
    EXPECT_TRUE(handout->deleteBtn()->isHidden());
    ASSERT_TRUE(handout->ratingComponent());
    EXPECT_FALSE(handout->ratingComponent()->isVotingDisabled());
    EXPECT_EQ(film->titleLabel()->text(), QStringLiteral("Phishing in ninety seconds"));
    EXPECT_EQ(film->durationLabel()->text(), QStringLiteral("01:35"));
    EXPECT_EQ(slides->titleLabel()->text(), QStringLiteral("Slides: Ask the Experts"));
    EXPECT_EQ(slides->addtobriefcaseBtn()->isHidden(), !slides->listData() ||
                                                           !std::static_pointer_cast<FileWrapperData>(slides->listData())->isBriefcaseEnabled);
    const auto first = popup();
    chat()->module()->filesBtn()->click();
    int frames = 0;
    pump([&] { return ++frames > 10; });
    EXPECT_EQ(popup(), first);
    EXPECT_EQ(first->filesView()->window()->findChildren<FilesView*>().size(), 1);
    shoot(windowOf(first->filesView()), QStringLiteral("files-popup.png"));
}

// A vote goes to the server and its answer redraws the row with the new rating.
TEST_F(FilesLoopback, ARatingAnswerRedrawsTheRow)
{
    openFiles();
    ASSERT_TRUE(fileRow(0) && fileRow(0)->ratingComponent());
    RatingEvent vote(RatingEvent::RATING_EVENT, 5);
    fileRow(0)->ratingComponent()->dispatchEvent(vote);
    ASSERT_TRUE(pump([&] { return fileRow(0) && fileRow(0)->ratingComponent() &&
                                  fileRow(0)->ratingComponent()->votes() == 5; }));
    const auto calls = callsTo(QStringLiteral("rateFile"));
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].arguments.value(0).toDouble(), 71);
    EXPECT_EQ(calls[0].arguments.value(1).toDouble(), 5);
    EXPECT_EQ(calls[0].arguments.value(2).toString(), RUNNING);
}

// The Abstract button opens the description popup, which stays when the
// attendee leaves the room; the files popup closes with the room.
TEST_F(FilesLoopback, TheAbstractOpensTheDescriptionPopup)
{
    openFiles();
    ASSERT_TRUE(fileRow(0));
    fileRow(0)->abstractBtn()->tap();
    ASSERT_TRUE(pump([&] { return description() != nullptr; }));
    FileDescriptionView* view = description()->descriptionView();
    EXPECT_EQ(windowTitleOf(view), QStringLiteral("Security checklist"));
    EXPECT_TRUE(view->fileDescription()->text().contains(QStringLiteral("Ten steps to keep your accounts safe")));
    shoot(windowOf(view), QStringLiteral("files-description.png"));
    go(QStringLiteral("LOC_MAIN_HALL_1"), QStringLiteral("MAIN_HALL"), 1);
    ASSERT_TRUE(pump([&] { return currentLocation() == QStringLiteral("LOC_MAIN_HALL_1") && !popup(); }));
    EXPECT_TRUE(description());
}

// The briefcase's pushes that mark the handout in and out carry only its id
// and the mark: the row turns its briefcase button and stays as listed,
// title, size, abstract and rating.
TEST_F(FilesLoopback, BriefcaseMarksTurnTheRowsButtonOnly)
{
    openFiles();
    const auto listedAs = [&](bool inBriefcase) {
        FileViewItemRenderer* handout = fileRow(0);
        ASSERT_TRUE(handout);
        EXPECT_EQ(handout->isInBriefcase(), inBriefcase);
        EXPECT_FALSE(handout->addtobriefcaseBtn()->isHidden());
        EXPECT_EQ(handout->addtobriefcaseBtn()->toolTip(),
                  inBriefcase ? QStringLiteral("Added to Briefcase") : QStringLiteral("Add to Briefcase"));
        EXPECT_EQ(handout->titleLabel()->text(), QStringLiteral("Security checklist"));
        EXPECT_EQ(handout->sizeLabel()->text(), QStringLiteral("240 KB"));
        EXPECT_FALSE(handout->abstractBtn()->isHidden());
        ASSERT_TRUE(handout->ratingComponent());
        EXPECT_EQ(handout->ratingComponent()->votes(), 4);
    };
    ASSERT_GT(server.pushNamed(QStringLiteral("chatHandoutToBriefcase")), 0);
    ASSERT_TRUE(pump([&] { return fileRow(0) && fileRow(0)->isInBriefcase(); }));
    listedAs(true);
    ASSERT_GT(server.pushNamed(QStringLiteral("chatHandoutOutOfBriefcase")), 0);
    ASSERT_TRUE(pump([&] { return fileRow(0) && !fileRow(0)->isInBriefcase(); }));
    listedAs(false);
}

// A tap on a file asks the server for its link and opens it outside; the
// attendee's place is saved for the next launch.
TEST_F(FilesLoopback, ATappedFileOpensItsLink)
{
    openFiles();
    listen();
    fileRow(0)->tapped();
    ASSERT_TRUE(pump([&] { return !asked.isEmpty(); }));
    stopListening();
    EXPECT_EQ(callsTo(QStringLiteral("viewFile")).size(), 1);
    EXPECT_EQ(asked, QStringList{QStringLiteral("browser ") + server.baseUrl() + QStringLiteral("/static/halls/floorplan.pdf")});
    const auto saved = access().invokationParams();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->value(QStringLiteral("locationPK")), RUNNING);
}
// The files popup's video plays in the video popup: the file service names
// its address, the player plays the MP4 over HTTP from the sample server,
// the screen lies under the shadow with other video muted until the video
// popup closes, which undoes it all; the files popup stays.
TEST_F(FilesLoopback, TheFilmPlaysInTheVideoPopup)
{
    namespace mt = platform::media::test;
    const QString clip = mt::makeClip("kiosk-film.mp4", {"-c:v", "libx264", "-g", "25", "-c:a", "aac", "-movflags", "+faststart"});
    ASSERT_FALSE(clip.isEmpty());
    QTemporaryDir clips;
    ASSERT_TRUE(QDir(clips.path()).mkpath(QStringLiteral("webcasts")));
    ASSERT_TRUE(QFile::copy(clip, QDir(clips.path()).filePath(QStringLiteral("webcasts/ondemand.mp4"))));
    ASSERT_TRUE(server.addStaticDirectory(clips.path()));
    openFiles();
    ASSERT_TRUE(popup());
    QStringList heard;
    for (const QString& name : QStringList{Names::SHOW_BACKGROUND_SHADOW, Names::HIDE_BACKGROUND_SHADOW})
        facade()->registerObserver(name, this, [&heard, name](const platform::mvc::Notification&) {
            heard << (name == Names::SHOW_BACKGROUND_SHADOW ? QStringLiteral("shadow") : QStringLiteral("no shadow"));
        });
    facade()->registerObserver(Names::MUTE_BACKGROUND_VIDEO, this, [&heard](bool on) {
        heard << (on ? QStringLiteral("mute") : QStringLiteral("unmute"));
    });
    const auto video = [&] {
        return std::dynamic_pointer_cast<VideoItemDisplayMediator>(
            facade()->retrieveMediator(AttendeeMediatorNames::VIDEO_ITEM_DISPLAY_MEDIATOR + RUNNING));
    };
    auto* film = qobject_cast<VideoItemRenderer*>(row(1));
    ASSERT_TRUE(film);
    film->tapped();
    ASSERT_TRUE(pump([&] { return video() != nullptr; })) << qPrintable(operations().join(' '));
    const auto calls = callsTo(QStringLiteral("viewVideo"));
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].destination, QStringLiteral("FileServiceInterface"));
    EXPECT_EQ(calls[0].arguments.value(0).toDouble(), 81);
    EXPECT_EQ(calls[0].arguments.value(1).toString(), RUNNING);
    VideoItemDisplay* display = video()->videoItemDisplay();
    EXPECT_TRUE(windowTitleOf(display).contains(QStringLiteral("Phishing in ninety seconds")));
    EXPECT_TRUE(display->activityFooter()->isHidden());
    EXPECT_EQ(display->player()->videoSource(), server.baseUrl() + QStringLiteral("/static/webcasts/ondemand.mp4"));
    EXPECT_EQ(heard, (QStringList{QStringLiteral("shadow"), QStringLiteral("mute")}));
    ASSERT_TRUE(pump([&] { return display->player()->seekPosition() >= 0.5; }));
    EXPECT_EQ(display->player()->status(), QStringLiteral("playing"));
    shoot(windowOf(display), QStringLiteral("video_popup.png"));
    EXPECT_TRUE(vx::test::showsText(windowOf(display), QStringLiteral("Close")));

    // A second tap while it plays brings the open popup forward: no second one.
    film->tapped();
    ASSERT_TRUE(pump([&] { return callsTo(QStringLiteral("viewVideo")).size() == 2; }));
    int frames = 0;
    pump([&] { return ++frames > 20; });
    EXPECT_EQ(video()->videoItemDisplay(), display);

    heard.clear();
    display->bottomCloseButton()->click();
    ASSERT_TRUE(pump([&] { return video() == nullptr; }));
    EXPECT_EQ(heard, (QStringList{QStringLiteral("unmute"), QStringLiteral("no shadow")}));
    EXPECT_TRUE(popup());
    for (const QString& name : QStringList{Names::SHOW_BACKGROUND_SHADOW, Names::HIDE_BACKGROUND_SHADOW, Names::MUTE_BACKGROUND_VIDEO})
        facade()->removeObserver(name, this);
}

// Only the platform's own videos play in the popup: a video of the video
// site opens its watch page (on the host of the setting, for a well-formed
// id only) and an outside video its address, both through the one gate.
TEST_F(FilesLoopback, OtherVideosOpenOutside)
{
    context->get<VideoSiteSettings>().watchHost = server.baseUrl() + QStringLiteral("/static/videosite");
    openFiles();
    struct Case {
        const char* what;
        double id;
        const char* type;
        const char* videoUrl;
        QString answer; // what viewVideo answers; none: the sample event's answer (the first case only)
        QString opened; // empty: nothing opens
    };
    const QString site = server.baseUrl() + QStringLiteral("/static/videosite/watch?v=");
    const QList<Case> cases = {
        {"video site", 722, "YOUTUBE", "dQw4w9WgXcQ", {}, site + QStringLiteral("dQw4w9WgXcQ")},
        {"video site, address from the video", 6299, "YOUTUBE", "dQw4w9WgXcQ", QStringLiteral("not an id"),
         site + QStringLiteral("dQw4w9WgXcQ")},
        {"no video id", 6298, "YOUTUBE", "../x?y=1#z", QStringLiteral("../x?y=1#z"), {}},
        {"outside", 6297, "EXTERNAL", "https://films.example/a", QStringLiteral("https://films.example/a"),
         QStringLiteral("https://films.example/a")},
        {"outside script", 6296, "EXTERNAL", "javascript:alert(1)", QStringLiteral("javascript:alert(1)"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.answer.isNull())
            server.setHandler(QStringLiteral("VideoServiceInterface"), QStringLiteral("viewVideo"),
                              [answer = c.answer](const QList<platform::amf::Value>&) {
                                  return sampleserver::Answer(platform::amf::Value(answer));
                              });
        const qsizetype before = browser.opened.size();
        const qsizetype asked = callsTo(QStringLiteral("viewVideo")).size();
        auto payload = std::make_shared<ShowVideoItemNotificationPayload>();
        payload->video = std::make_shared<flashproxy::video::VideoFDTO>();
        payload->video->id = c.id;
        payload->video->holderPK = QStringLiteral("BOOTH(1,6,601)");
        payload->video->videoType = QString::fromLatin1(c.type);
        payload->video->videoUrl = QString::fromLatin1(c.videoUrl);
        facade()->sendNotification(Names::SHOW_VIDEO_ITEM, payload);
        ASSERT_TRUE(pump([&] { return callsTo(QStringLiteral("viewVideo")).size() > asked; }));
        // The answer has come once nothing is on its way.
        int frames = 0;
        pump([&] { return browser.opened.size() > before || (platform::remoting::test::networkIdle() && ++frames > 5); });
        if (c.opened.isEmpty()) {
            EXPECT_EQ(browser.opened.size(), before);
        } else {
            ASSERT_EQ(browser.opened.size(), before + 1);
            EXPECT_EQ(browser.opened.last().url, c.opened);
        }
        EXPECT_FALSE(facade()->hasMediator(AttendeeMediatorNames::VIDEO_ITEM_DISPLAY_MEDIATOR + RUNNING));
    }
}


// The link decision: another event asks first, this event moves, anything
// else opens outside with a relative address completed; an address with a
// scheme of its own goes to the gate as written, which refuses a script.
TEST_F(FilesLoopback, FileLinksGoWhereTheyLead)
{
    open();
    const auto vars = infra::sessionVariables(*facade());
    ASSERT_TRUE(vars);
    const QString dynamic = vars->kestrovaDynamicURL();
    struct Case {
        const char* what;
        QString type;
        QString address;
        double exhibition;
        QStringList expected;
        QString opened; // what reaches the outside browser; empty: nothing
    };
    const double here = vars->exhibitionId();
    const double other = std::isnan(here) ? 4242 : here + 1;
    const QList<Case> cases{
        {"this event", "LOCATION", "", here, {"location LOC_MAIN_HALL_1"}, {}},
        {"another event", "LOCATION", "https://other.example/event", other, {"confirm Leaving Event"}, {}},
        {"relative", "RESOURCE", "docs/a.pdf", here, {"browser " + dynamic + "/docs/a.pdf"}, dynamic + "/docs/a.pdf"},
        {"rooted", "EXTERNAL", "/docs/a.pdf", here, {"browser " + dynamic + "/docs/a.pdf"}, dynamic + "/docs/a.pdf"},
        {"relative with a colon later", "RESOURCE", "docs/a:b.pdf", here, {"browser " + dynamic + "/docs/a:b.pdf"},
         dynamic + "/docs/a:b.pdf"},
        {"absolute", "VIDEO", "https://cdn.example/a.mp4", here, {"browser https://cdn.example/a.mp4"},
         "https://cdn.example/a.mp4"},
        {"mail", "EXTERNAL", "mailto:desk@fair.example", here, {"browser mailto:desk@fair.example"},
         "mailto:desk@fair.example"},
        {"script", "EXTERNAL", "javascript:x", here, {"browser javascript:x"}, {}},
        {"script in capitals", "RESOURCE", "JavaScript:alert(1)", here, {"browser JavaScript:alert(1)"}, {}},
        {"local file", "RESOURCE", "file:///etc/passwd", here, {"browser file:///etc/passwd"}, {}},
        {"no address", "EXTERNAL", "", here, {}, {}},
    };
    listen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        asked.clear();
        const qsizetype before = browser.opened.size();
        auto link = std::make_shared<flashproxy::LinkFDTO>();
        link->linkType = c.type;
        link->fullUrl = c.address;
        link->exhibitionId = c.exhibition;
        link->locationPK = QStringLiteral("LOC_MAIN_HALL_1");
        link->locationType = QStringLiteral("MAIN_HALL");
        link->nodeId = 1;
        facade()->sendNotification(FilesNotificationNames::VIEW_FILE, link);
        EXPECT_EQ(asked, c.expected);
        if (c.opened.isEmpty()) {
            EXPECT_EQ(browser.opened.size(), before);
        } else {
            ASSERT_EQ(browser.opened.size(), before + 1);
            EXPECT_EQ(browser.opened.last().url, c.opened);
        }
    }
    ASSERT_TRUE(confirmation);
    EXPECT_EQ(confirmation->forwardNotification.getName(), infra::InfraControlNotificationNames::OPEN_BROWSER_LINK);
    // Confirmed, it asks the browser for the other event's address.
    asked.clear();
    const platform::mvc::Notification& forward = confirmation->forwardNotification;
    facade()->sendNotification(forward.getName(), forward.getBody(), forward.getType());
    EXPECT_EQ(asked, QStringList{QStringLiteral("browser https://other.example/event")});
    EXPECT_EQ(confirmation->viewData.confirmBtnText, QStringLiteral("OK"));
    stopListening();
}

} // namespace
} // namespace vx::attendee::files
