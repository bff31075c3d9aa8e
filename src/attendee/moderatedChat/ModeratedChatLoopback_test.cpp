// The moderated chat room end to end: the client opened on the sample event
// on a tablet, the chat entered, against the sample server over loopback on
// the virtual clock.
#include "attendee/moderatedChat/ModeratedChatLocation.h"

#include "attendee/files/FilesNotificationNames.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/infra/view/components/RatingComponent.h"
#include "attendee/infra/view/components/RatingEvent.h"
#include "attendee/infra/view/components/SpeakerItem.h"
#include "attendee/infra/view/components/SponsorClickedEvent.h"
#include "attendee/speakerView/SpeakerNotificationNames.h"
#include "attendee/moderatedChat/view/components/ModeratedChatModule.h"
#include "attendee/moderatedChat/view/mediators/ModeratedChatModuleMediator.h"
#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/infra/view/components/CountDown.h"
#include "attendee/webcast/infra/view/components/WebcastPromoAd.h"
#include "attendee/webcast/infra/view/components/WebcastSponsorCrossFadeHorizontal.h"
#include "attendee/webcast/infra/view/components/WebcastSponsorTile.h"
#include "attendee/webcast/infra/view/templates/TemplateFills.h"
#include "attendee/webcast/infra/view/popups/WebcastSummaryViewMediator.h"
#include "attendee/webcast/qna/view/mediators/NoteAnswerViewMediator.h"
#include "common/chat/view/mediators/MobileTextAreaForChatMediator.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/view/components/BackgroundSwfLoader.h"
#include "common/infra/view/components/UserImageSmartLoader.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "common/infra/view/popup/BaseTitleWindowI.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "common/moderatedChat/view/components/ModeratedChatAttendeeStreamComponent.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/RichTextView.h"
#include "attendee/moderatedChat/ModeratedChatAttendeeNotificationNames.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/features/files/pub/FileRecords.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/features/webcastsummary/pub/WebcastSummaryRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "testsupport/VenueLoopback.h"

#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

namespace vx::attendee::moderatedChat {
namespace {

using Stream = common::moderatedChat::ModeratedChatAttendeeStreamComponent;

const QString RUNNING = QStringLiteral("MODERATED_CHAT(1,15,351)");
const QString BEFORE = QStringLiteral("MODERATED_CHAT(1,16,352)");
const QString MAIN_HALL = QStringLiteral("LOC_MAIN_HALL_1");

using Design = std::shared_ptr<flashproxy::location::LocationDesignFDTO>;
using PlayerDesign = std::shared_ptr<flashproxy::lecture::PlayerDesignFDTO>;
using Link = std::shared_ptr<flashproxy::LinkFDTO>;

std::shared_ptr<flashproxy::MultilingualTextFDTO> text(const QString& shown)
{
    auto t = std::make_shared<flashproxy::MultilingualTextFDTO>();
    t->displayName = shown;
    return t;
}

// A link of the type; a location link leads to the main hall.
Link link(const QString& type, const QString& address = {}, const QString& openingMode = {})
{
    auto l = std::make_shared<flashproxy::LinkFDTO>();
    l->linkType = type;
    l->fullUrl = address;
    l->openingMode = openingMode;
    if (type == QLatin1String("LOCATION")) {
        l->locationPK = MAIN_HALL;
        l->locationType = QStringLiteral("MAIN_HALL");
        l->nodeId = 1;
    }
    return l;
}

std::shared_ptr<flashproxy::location::SponsorFDTO> sponsor(int id, Link to)
{
    auto s = std::make_shared<flashproxy::location::SponsorFDTO>();
    s->id = id;
    s->imageLogo = std::make_shared<flashproxy::ImageLogoFDTO>();
    s->imageLogo->url = QStringLiteral("halls/tile%1.png").arg(id);
    s->link = std::move(to);
    return s;
}

std::shared_ptr<flashproxy::location::PromoImageFDTO> promo(Link to)
{
    auto p = std::make_shared<flashproxy::location::PromoImageFDTO>();
    p->imageUrl = QStringLiteral("halls/tile2.png");
    p->imageLink = std::move(to);
    return p;
}

// The running chat as its entry answers it, with the designs given: no
// files, speakers or summary text, so only the designs fill the right column.
std::shared_ptr<flashproxy::lecture::LectureInitFDTO> runningChat(const Design& design, const PlayerDesign& player = {})
{
    auto init = std::make_shared<flashproxy::lecture::LectureInitFDTO>();
    init->locationDetails = std::make_shared<flashproxy::location::LocationDetailsFDTO>();
    init->locationDetails->name = text(QStringLiteral("Ask the Experts"));
    init->locationDetails->localtionPK = RUNNING;
    init->locationDetails->locationType = QStringLiteral("MODERATED_CHAT");
    init->locationDetails->nodeId = 15;
    init->locationDetails->locationDesign = design;
    init->playerDesign = player;
    init->runtimeState = std::make_shared<flashproxy::event::WebcastRuntimeStateFDTO>();
    init->runtimeState->webcastPK = RUNNING;
    init->runtimeState->webcastStatus = QStringLiteral("STARTED");
    init->schedule = std::make_shared<flashproxy::event::WebcastScheduleFDTO>();
    init->schedule->webcastPK = RUNNING;
    init->schedule->timeToStart = 0;
    init->webcastSummary = std::make_shared<flashproxy::webcastsummary::WebcastSummaryFDTO>();
    init->webcastSummary->webcastPK = RUNNING;
    return init;
}

class ModeratedChatLoopback : public vx::test::VenueLoopback {
protected:
    void registerFeatures(platform::mvc::ClientContext& context) override
    {
        registerModeratedChat(context);
    }

    std::shared_ptr<ModeratedChatModuleMediator> mediator(const QString& key) const
    {
        return std::dynamic_pointer_cast<ModeratedChatModuleMediator>(
            facade()->retrieveMediator(AttendeeMediatorNames::MODERATED_CHAT_MEDIATOR + key));
    }

    // The client in the chat room, its first page shown.
    void enter(const QString& key, double nodeId)
    {
        open();
        if (HasFatalFailure())
            return;
        server.clearLog();
        changed.clear();
        go(key, QStringLiteral("MODERATED_CHAT"), nodeId);
        ASSERT_TRUE(pump([&] {
            const auto m = mediator(key);
            return m && m->isRoomShown() && currentLocation() == key && stream()->itemCount() > 0;
        })) << qPrintable(operations().join(QLatin1Char(' ')));
        room = mediator(key)->module();
    }

    Stream* stream() const
    {
        const auto m = mediator(RUNNING) ? mediator(RUNNING) : mediator(BEFORE);
        return m ? m->module()->streamScroller() : nullptr;
    }
    QString shown() const { return stream()->streamView()->text(); }

    QList<QStringList> callsOf(const QString& operation) const
    {
        QList<QStringList> out;
        for (const auto& m : callsTo(operation)) {
            QStringList args;
            for (const auto& a : m.arguments)
                args << (a.isNumber() ? QString::number(a.toDouble()) : a.toString());
            out << args;
        }
        return out;
    }

    // The running chat's entry answers with these designs.
    void answerRunning(const Design& design, const PlayerDesign& player = {})
    {
        server.setAnswer(QStringLiteral("LocationServiceInterface"), QStringLiteral("goToModeratedChat"),
                         platform::amf::Value(runningChat(design, player)));
        server.setAnswer(QStringLiteral("LocationServiceInterface"), QStringLiteral("viewPromoImage"),
                         platform::amf::Value());
    }

    // What the room asked of the frame: browser links and location changes.
    void listenToLinks()
    {
        facade()->registerObserver(infra::InfraControlNotificationNames::OPEN_BROWSER_LINK, this,
                                   [this](const QString& address) { asked << QStringLiteral("browser ") + address; });
        facade()->registerObserver(Names::CHANGE_LOCATION, this,
                                   [this](const std::shared_ptr<infra::ChangeLocationPayload>& change) {
                                       asked << QStringLiteral("location ") + change->locationPK;
                                   });
    }
    void stopListeningToLinks()
    {
        facade()->removeObserver(infra::InfraControlNotificationNames::OPEN_BROWSER_LINK, this);
        facade()->removeObserver(Names::CHANGE_LOCATION, this);
    }

    void tapLoadPrevious()
    {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(stream()->loadPreviousMessagesLabel(), &release);
    }

    ModeratedChatModule* room = nullptr;
    QStringList asked;
};

// Entering: the location is asked for, then its first page; the location
// counts as changed only then. Earlier pages come on the load-previous label
// by the chat's key from the index after the last page, until the last one.
TEST_F(ModeratedChatLoopback, EntersThenPagesThroughTheStream)
{
    enter(RUNNING, 15);
    QStringList asked = operations();
    asked.removeIf([](const QString& o) { return o != "goToModeratedChat" && o != "getAttendeeViewList"; });
    EXPECT_EQ(asked, (QStringList{"goToModeratedChat", "getAttendeeViewList"}));
    EXPECT_EQ(callsOf("goToModeratedChat").value(0), (QStringList{RUNNING, "15"}));
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(room->mainTitleWindowHeader()->text(), QStringLiteral("Ask the Experts"));
    EXPECT_FALSE(room->mainTitleWindow()->isHidden());
    EXPECT_FALSE(room->leftSideComponentsGroup()->isHidden());
    EXPECT_TRUE(room->leftContentPrePostGroup()->isHidden());
    EXPECT_FALSE(room->liveIndicator()->isHidden());
    EXPECT_FALSE(room->ratingComponent()->isHidden());
    EXPECT_EQ(stream()->itemCount(), 2);
    EXPECT_TRUE(stream()->isLoadPreviousMessagesVisible());

    tapLoadPrevious();
    ASSERT_TRUE(pump([&] { return mediator(RUNNING)->lastRecievedAttendeeIndex() == 99; }));
    tapLoadPrevious();
    ASSERT_TRUE(pump([&] { return mediator(RUNNING)->lastRecievedAttendeeIndex() == 119; }));
    EXPECT_FALSE(stream()->isLoadPreviousMessagesVisible());
    EXPECT_EQ(callsOf("getAttendeeViewList"),
              (QList<QStringList>{{RUNNING, "0", "50"}, {RUNNING, "50", "50"}, {RUNNING, "100", "50"}}));
    EXPECT_EQ(stream()->itemCount(), 4);
    // The room's own pages, earliest on top.
    EXPECT_LT(shown().indexOf("Which topics does the chat cover?"), shown().indexOf("Should I rotate my keys"));
    EXPECT_LT(shown().indexOf("Should I rotate my keys"), shown().indexOf("How do I keep my passwords safe?"));
    EXPECT_FALSE(shown().contains("from the audience")) << "no page of the webcast's side panels";
    EXPECT_EQ(changed.size(), 1) << "earlier pages change no location";
    shoot(room, QStringLiteral("moderatedchat-during.png"));
}

// Pushed answers and posts enter together 10 s after the first came; a
// push about another webcast changes nothing, and an answer the first page
// showed enters no second time.
TEST_F(ModeratedChatLoopback, PushesOfThisChatEnterAfterTheGroupingDelay)
{
    enter(RUNNING, 15);
    ASSERT_EQ(stream()->itemCount(), 2);
    ASSERT_GT(server.pushNamed(QStringLiteral("otherWebcastAnswerPushed")), 0);
    ASSERT_GT(server.pushNamed(QStringLiteral("otherWebcastFinished")), 0);
    ASSERT_GT(server.pushNamed(QStringLiteral("chatPageAnswerPushed")), 0);
    ASSERT_GT(server.pushNamed(QStringLiteral("chatAnswerPushed")), 0);
    ASSERT_GT(server.pushNamed(QStringLiteral("chatPostPushed")), 0);
    ASSERT_TRUE(pump([&] { return stream()->isAdditionsTimerRunning(); }));
    const qint64 first = clock.currentTimeMs();
    ASSERT_TRUE(pump([&] { return stream()->groupedAdditions().contains("Welcome to the chat"); }));
    EXPECT_EQ(stream()->itemCount(), 2);
    ASSERT_TRUE(pump([&] { return stream()->itemCount() > 2; }));
    const qint64 waited = clock.currentTimeMs() - first;
    EXPECT_GE(waited, Stream::ADDITIONS_TIMER_INTERVAL - mobile::MobileAttendee::FRAME_MS);
    EXPECT_LE(waited, Stream::ADDITIONS_TIMER_INTERVAL + mobile::MobileAttendee::FRAME_MS);
    EXPECT_EQ(stream()->itemCount(), 4);
    const QString text = shown();
    EXPECT_EQ(text.count("How do I keep my passwords safe?"), 1);
    EXPECT_TRUE(text.contains("Yes, see https://example.com/recording"));
    EXPECT_FALSE(text.contains("Not yet.")) << "only the question's newest answer";
    EXPECT_FALSE(text.contains("keynote"));
    EXPECT_EQ(mediator(RUNNING)->shownStatus(), QStringLiteral("STARTED"));
    EXPECT_LT(text.indexOf("Yes, see"), text.indexOf("Welcome to the chat"));
}

// Hostile names and texts show as characters; nothing loads; only the
// mailto address becomes a link.
TEST_F(ModeratedChatLoopback, HostileTextShowsAsText)
{
    enter(RUNNING, 15);
    ASSERT_GT(server.pushNamed(QStringLiteral("chatHostilePushed")), 0);
    ASSERT_TRUE(pump([&] { return stream()->itemCount() == 3; }));
    const QString text = shown();
    EXPECT_TRUE(text.contains("<script>alert('x')</script>Mallory")) << qPrintable(text);
    EXPECT_TRUE(text.contains("click 1 < 2")) << qPrintable(text);
    const QTextDocument& document = *stream()->streamView()->textView()->document();
    EXPECT_FALSE(document.toHtml().contains("<img"));
    QStringList links;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isAnchor())
                links << it.fragment().charFormat().anchorHref();
    links.removeDuplicates();
    EXPECT_EQ(links, QStringList{"mailto:help@example.com"});
}

// The status follows the chat: a new schedule brings back the count-down,
// the end shows the closing text without it; a cleared view empties the stream.
TEST_F(ModeratedChatLoopback, StatusPushesSwitchThePanels)
{
    enter(RUNNING, 15);
    ASSERT_GT(server.pushNamed(QStringLiteral("chatRescheduled")), 0);
    ASSERT_TRUE(pump([&] { return !room->leftContentPrePostGroup()->isHidden(); }));
    EXPECT_TRUE(room->leftSideComponentsGroup()->isHidden());
    EXPECT_FALSE(room->countDown()->isHidden());
    EXPECT_EQ(room->countDownRep()->startText(), QStringLiteral("28 Dec 2026, 23:30"));
    EXPECT_EQ(room->prePostText()->text(), QStringLiteral("The chat opens soon. Bring your questions."));

    ASSERT_GT(server.pushNamed(QStringLiteral("chatFinished")), 0);
    ASSERT_TRUE(pump([&] { return mediator(RUNNING)->shownStatus() == QStringLiteral("FINISHED"); }));
    EXPECT_TRUE(room->countDown()->isHidden());
    EXPECT_EQ(room->prePostText()->text(), QStringLiteral("Thank you for joining the chat."));

    ASSERT_GT(server.pushNamed(QStringLiteral("chatViewCleared")), 0);
    ASSERT_TRUE(pump([&] { return stream()->isNoQuestionsMessageShown(); }));
}

// The question goes out as the text-field HTML of its plain text, and the
// field empties when the server took it; Submit on the emptied field sends
// nothing more. A vote goes out with the chat's key.
TEST_F(ModeratedChatLoopback, AsksAndRates)
{
    enter(RUNNING, 15);
    EXPECT_FALSE(room->submitBtn()->isEnabled()) << "nothing typed yet";
    room->question()->setPlainText(QStringLiteral("Is <b>this</b> bold?"));
    ASSERT_TRUE(press(room->submitBtn()));
    ASSERT_TRUE(pump([&] { return room->question()->toPlainText().isEmpty(); }));
    const auto asked = callsOf("addQuestion");
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].value(0), RUNNING);
    EXPECT_TRUE(asked[0].value(1).contains("Is &lt;b&gt;this&lt;/b&gt; bold?")) << qPrintable(asked[0].value(1));
    EXPECT_FALSE(room->submitBtn()->isEnabled());
    ASSERT_TRUE(press(room->submitBtn()));
    int frames = 0;
    pump([&] { return ++frames > 10; });
    EXPECT_EQ(callsOf("addQuestion").size(), 1) << "no empty question";

    RatingEvent vote(RatingEvent::RATING_EVENT, 4);
    room->ratingComponent()->dispatchEvent(vote);
    ASSERT_TRUE(pump([&] { return !callsTo(QStringLiteral("rateWebcast")).isEmpty(); }));
    EXPECT_EQ(callsOf("rateWebcast").value(0), (QStringList{RUNNING, "4"}));
}

// A tap on a speaker card closes any open speaker popup, then asks for
// this speaker's.
TEST_F(ModeratedChatLoopback, ASpeakerCardOpensOneSpeakerPopup)
{
    enter(RUNNING, 15);
    QStringList heard;
    facade()->registerObserver(speakerView::SpeakerNotificationNames::CLOSE_SPEAKER, this,
                               [&heard] { heard << speakerView::SpeakerNotificationNames::CLOSE_SPEAKER.name(); });
    facade()->registerObserver(speakerView::SpeakerNotificationNames::SHOW_SPEAKER, this,
                               [&heard](const std::shared_ptr<flashproxy::event::SpeakerFDTO>& speaker) {
                                   heard << speakerView::SpeakerNotificationNames::SHOW_SPEAKER.name() + QLatin1Char(' ')
                                                + speaker->name->displayName;
                               });
    const auto cards = room->speakersContainer()->findChildren<SpeakerItem*>();
    ASSERT_EQ(cards.size(), 1);
    EXPECT_FALSE(room->speakersContainer()->isHidden());
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(cards[0], &release);
    EXPECT_EQ(heard, (QStringList{"CLOSE_SPEAKER", "SHOW_SPEAKER Dr. Lena Ortiz"}));
    for (const QString& name :
         QStringList{speakerView::SpeakerNotificationNames::CLOSE_SPEAKER, speakerView::SpeakerNotificationNames::SHOW_SPEAKER})
        facade()->removeObserver(name, this);
}

// The right column is as wide as its texts need: the files and summary
// buttons show their captions and a speaker card its name whole.
TEST_F(ModeratedChatLoopback, TheRightColumnFitsItsTexts)
{
    enter(RUNNING, 15);
    QCoreApplication::processEvents();
    QWidget* column = room->rightSideComponentsGroup();
    const auto fits = [column](QWidget* part) {
        SCOPED_TRACE(part->objectName().toStdString());
        EXPECT_GE(part->width(), part->sizeHint().width());
        const QRect inColumn(part->mapTo(column, QPoint()), part->size());
        EXPECT_TRUE(column->rect().contains(inColumn)) << "cut by the column's edge";
    };
    fits(room->filesBtn());
    fits(room->summaryBtn());
    const auto cards = room->speakersContainer()->findChildren<SpeakerItem*>();
    ASSERT_EQ(cards.size(), 1);
    EXPECT_EQ(cards[0]->spname()->text(), QStringLiteral("Dr. Lena Ortiz"));
    fits(cards[0]->spname());
    shoot(room, QStringLiteral("moderatedchat-right-column.png"));
}

// The summary button opens the chat's summary in a popup of the room's
// location, once however often it is tapped.
TEST_F(ModeratedChatLoopback, TheSummaryButtonOpensTheSummaryPopup)
{
    enter(RUNNING, 15);
    ASSERT_FALSE(room->summaryBtn()->isHidden());
    const QString name = webcast::KestrovaWebcastMediatorNames::WEBCAST_SUMMARY_MEDIATOR + RUNNING;
    room->summaryBtn()->click();
    ASSERT_TRUE(pump([&] { return facade()->hasMediator(name); }));
    room->summaryBtn()->click();
    const auto popup = std::dynamic_pointer_cast<webcast::WebcastSummaryViewMediator>(facade()->retrieveMediator(name));
    ASSERT_TRUE(popup);
    auto* view = qobject_cast<webcast::WebcastSummaryView*>(popup->getViewComponent());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->summaryText()->text(), QStringLiteral("The experts answer your questions live."));
    EXPECT_EQ(popup->titleWindow()->title(), QStringLiteral("Moderated Chat Summary"));
    EXPECT_EQ(application->findChildren<webcast::WebcastSummaryView*>().size(), 1);
    shoot(application.get(), QStringLiteral("moderatedchat-summary.png"));
}

// A presenter's reply to the attendee's note, pushed while the attendee is
// in the room, opens its popup there with the reply's sender; leaving the
// room takes it away.
TEST_F(ModeratedChatLoopback, APresenterReplyOpensItsPopupInTheRoom)
{
    enter(RUNNING, 15);
    ASSERT_TRUE(pump([&] { return platform::remoting::test::networkIdle(); }));
    ASSERT_GT(server.pushNamed(QStringLiteral("noteReplied")), 0);
    std::shared_ptr<webcast::NoteAnswerViewMediator> popup;
    ASSERT_TRUE(pump([&] {
        for (const QString& name : facade()->mediatorList().filter(webcast::NoteAnswerViewMediator::NAME))
            popup = facade()->retrieveMediatorAs<webcast::NoteAnswerViewMediator>(name);
        return popup && popup->noteAnswerView() && popup->noteAnswerView()->isVisibleTo(application.get());
    }));
    EXPECT_EQ(popup->titleWindow()->title(), QStringLiteral("New message from Dr. Lena Ortiz"));

    go(MAIN_HALL, QStringLiteral("MAIN_HALL"), 1);
    ASSERT_TRUE(pump([&] { return currentLocation() == MAIN_HALL; }));
    EXPECT_TRUE(facade()->mediatorList().filter(webcast::NoteAnswerViewMediator::NAME).isEmpty());
}

// The files button asks for the files popup with the chat's files; the
// attendee's briefcase pushes mark the chat's file in and out, and a push
// about a file the chat does not hold changes nothing.
TEST_F(ModeratedChatLoopback, FilesGoToTheFilesPopupAndFollowTheBriefcase)
{
    enter(RUNNING, 15);
    ASSERT_FALSE(room->filesBtn()->isHidden());
    QList<std::shared_ptr<flashproxy::files::FileFDTO>> asked;
    int requests = 0;
    facade()->registerObserver(files::FilesNotificationNames::SHOW_FILES, this,
                               [&](const std::optional<QList<std::shared_ptr<flashproxy::files::FileFDTO>>>& files) {
                                   ++requests;
                                   asked = files.value_or(QList<std::shared_ptr<flashproxy::files::FileFDTO>>());
                               });
    room->filesBtn()->click();
    facade()->removeObserver(files::FilesNotificationNames::SHOW_FILES, this);
    EXPECT_EQ(files::FilesNotificationNames::SHOW_FILES, QStringLiteral("showFilescom.kestrova.webcast.files.FilesNotificationNames"));
    ASSERT_EQ(requests, 1);
    ASSERT_EQ(asked.size(), 3);
    EXPECT_EQ(asked[0]->id, 71);
    const auto handout = mediator(RUNNING)->lectureInit()->webcastFiles.value(0);
    ASSERT_TRUE(handout);
    ASSERT_GT(server.pushNamed(QStringLiteral("otherFileToBriefcase")), 0);
    ASSERT_GT(server.pushNamed(QStringLiteral("chatHandoutToBriefcase")), 0);
    ASSERT_TRUE(pump([&] { return handout->inBriefcase; }));
    EXPECT_EQ(mediator(RUNNING)->lectureInit()->webcastFiles.size(), 3);
    ASSERT_GT(server.pushNamed(QStringLiteral("chatHandoutOutOfBriefcase")), 0);
    ASSERT_TRUE(pump([&] { return !handout->inBriefcase; }));
}

// A press on the question field opens the mobile text input under the room's
// key instead of typing in place; its send goes out as the room's question
// and closes it; a move to another location closes it without sending.
TEST_F(ModeratedChatLoopback, TheQuestionIsTypedInTheMobileTextInput)
{
    enter(RUNNING, 15);
    const QString name = infra::CommonInfraMediatorNames::MOBILE_TEXT_AREA_FOR_CHAT_MEDIATOR + RUNNING;
    const auto pressQuestion = [&] {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(room->question()->viewport(), &press);
    };
    const auto input = [&] {
        const auto m = std::dynamic_pointer_cast<common::chat::MobileTextAreaForChatMediator>(
            facade()->retrieveMediator(name));
        return m ? m->mobileTextAreaForChat() : nullptr;
    };
    pressQuestion();
    ASSERT_TRUE(pump([&] { return input() != nullptr; }));
    common::chat::MobileTextAreaForChat* popup = input();
    EXPECT_EQ(std::dynamic_pointer_cast<infra::BaseMediator>(facade()->retrieveMediator(name))->titleWindow()->title(),
              QStringLiteral("Type a Message"));
    struct Typed {
        const char* text;
        bool sendable;
    };
    for (const Typed t : {Typed{"", false}, Typed{" ", true}, Typed{"", false}, Typed{"Is <b>this</b> safe?", true}}) {
        popup->chatInput()->setPlainText(QString::fromUtf8(t.text));
        EXPECT_EQ(popup->sendBtn()->isEnabled(), t.sendable) << '"' << t.text << '"';
    }
    shoot(application.get(), QStringLiteral("moderatedchat-text-input.png"));
    server.clearLog();
    popup->sendBtn()->click();
    ASSERT_TRUE(pump([&] { return !facade()->hasMediator(name) && !callsOf("addQuestion").isEmpty(); }));
    EXPECT_EQ(callsOf("addQuestion"), (QList<QStringList>{{RUNNING, "Is <b>this</b> safe?"}}))
        << "the plain text of the typed flow";

    pressQuestion();
    ASSERT_TRUE(pump([&] { return input() != nullptr; }));
    input()->chatInput()->setPlainText(QStringLiteral("never sent"));
    server.clearLog();
    go(QStringLiteral("LOC_MAIN_HALL_1"), QStringLiteral("MAIN_HALL"), 1);
    ASSERT_TRUE(pump([&] { return !facade()->hasMediator(name); }));
    EXPECT_TRUE(callsOf("addQuestion").isEmpty());
}

// Typing starts at once after the press on the question field, on the
// keyboard as a person types (the keys go to whatever holds the focus): the
// mobile text input has every key from the first, in order, also after
// another press on the field, and the question asked is the whole text.
TEST_F(ModeratedChatLoopback, TheTextInputKeepsEveryKeyTypedFromThePress)
{
    enter(RUNNING, 15);
    if (HasFatalFailure())
        return;
    const QString name = infra::CommonInfraMediatorNames::MOBILE_TEXT_AREA_FOR_CHAT_MEDIATOR + RUNNING;
    onTheStage();
    const QString text = QStringLiteral("Hi Leo, where is the keynote?");
    ASSERT_TRUE(pump([&] { return reachable(room->question()); }));
    ASSERT_TRUE(press(room->question()));
    typeAtPace(text, 150);
    const auto input = std::dynamic_pointer_cast<common::chat::MobileTextAreaForChatMediator>(
        facade()->retrieveMediator(name));
    ASSERT_TRUE(input && input->mobileTextAreaForChat());
    common::chat::MobileTextAreaForChat* popup = input->mobileTextAreaForChat();
    EXPECT_EQ(popup->chatInput()->toPlainText(), text);
    // A second press on the field, the input still open beside it: typing on goes on in the input.
    ASSERT_TRUE(press(room->question()));
    typeAtPace(QStringLiteral(" Thanks"), 150);
    EXPECT_EQ(popup->chatInput()->toPlainText(), text + QStringLiteral(" Thanks"));
    EXPECT_TRUE(room->question()->toPlainText().isEmpty()) << "nothing typed lands in the field beneath";
    server.clearLog();
    ASSERT_TRUE(press(popup->sendBtn()));
    ASSERT_TRUE(pump([&] { return !facade()->hasMediator(name) && !callsOf("addQuestion").isEmpty(); }));
    EXPECT_EQ(callsOf("addQuestion"), (QList<QStringList>{{RUNNING, text + QStringLiteral(" Thanks")}}));
}

// Before the start: the pre-chat text and the count-down, no stream.
TEST_F(ModeratedChatLoopback, BeforeTheStartShowsTheCountDown)
{
    enter(BEFORE, 16);
    EXPECT_FALSE(room->leftContentPrePostGroup()->isHidden());
    EXPECT_TRUE(room->leftSideComponentsGroup()->isHidden());
    EXPECT_FALSE(room->countDown()->isHidden());
    EXPECT_EQ(room->countDownRep()->startText(), QStringLiteral("29 Dec 2026, 10:00"));
    EXPECT_EQ(room->prePostText()->text(), QStringLiteral("The authors take your questions tomorrow morning."));
    EXPECT_EQ(room->mainTitleWindowHeader()->text(), QStringLiteral("Meet the Authors"));
    shoot(room, QStringLiteral("moderatedchat-before.png"));
}

// A refused entry leaves the room unfilled and the location unchanged;
// leaving it takes its mediator down, so the next visit gets a room of its own.
TEST_F(ModeratedChatLoopback, ARefusedEntryLeavesNothingBehindForTheNextVisit)
{
    open();
    ASSERT_FALSE(HasFatalFailure());
    refuse(QStringLiteral("goToModeratedChat"));
    server.clearLog();
    changed.clear();
    go(RUNNING, QStringLiteral("MODERATED_CHAT"), 15);
    ASSERT_TRUE(pump([&] { return !callsTo(QStringLiteral("goToModeratedChat")).isEmpty(); }));
    for (int frame = 0; frame < 10; ++frame)
        pump([] { return true; });
    const std::weak_ptr<ModeratedChatModuleMediator> refused = mediator(RUNNING);
    ASSERT_FALSE(refused.expired());
    EXPECT_FALSE(refused.lock()->isRoomShown());
    EXPECT_TRUE(changed.isEmpty());
    EXPECT_NE(currentLocation(), RUNNING);

    // The server lets the attendee in again.
    server.loadEvent(QStringLiteral(VX_SAMPLES_DIR "/event"));
    go(MAIN_HALL, QStringLiteral("MAIN_HALL"), 1);
    ASSERT_TRUE(pump([&] { return !mediator(RUNNING) && currentLocation() == MAIN_HALL; }))
        << "the refused room's mediator stays registered";
    EXPECT_TRUE(refused.expired());
    server.clearLog();
    go(RUNNING, QStringLiteral("MODERATED_CHAT"), 15);
    ASSERT_TRUE(pump([&] {
        const auto m = mediator(RUNNING);
        return m && m->isRoomShown() && currentLocation() == RUNNING && stream()->itemCount() > 0;
    })) << qPrintable(operations().join(QLatin1Char(' ')));
    EXPECT_EQ(callsOf("goToModeratedChat"), (QList<QStringList>{{RUNNING, "15"}}));
}

// The room a module was made for is the one it registers under and asks
// for, whatever the main proxy holds as pending meanwhile: here the other
// chat, put there after the design answered and before the room is made.
TEST_F(ModeratedChatLoopback, TheRoomAsksForTheChatItWasMadeFor)
{
    open();
    ASSERT_FALSE(HasFatalFailure());
    const auto replaced = replacePendingOnceTheDesignAnswers(
        std::make_shared<infra::ChangeLocationPayload>(
            BEFORE, QStringLiteral("MODERATED_CHAT"), 16));
    server.clearLog();
    go(RUNNING, QStringLiteral("MODERATED_CHAT"), 15);
    ASSERT_TRUE(pump([&] {
        const auto m = mediator(RUNNING);
        return m && m->isRoomShown();
    })) << qPrintable(operations().join(QLatin1Char(' ')));
    ASSERT_TRUE(*replaced);
    EXPECT_FALSE(mediator(BEFORE));
    EXPECT_EQ(callsOf("goToModeratedChat"), (QList<QStringList>{{RUNNING, "15"}}));
    EXPECT_EQ(mediator(RUNNING)->module()->mainTitleWindowHeader()->text(), QStringLiteral("Ask the Experts"));
}

// The location's picture goes behind the room, a movie replaced by the
// built-in picture; the player design colours the room's window, with its
// opacity when it gives one, and lays its picture over it, tiled or scaled.
TEST_F(ModeratedChatLoopback, TheDesignsDrawTheBackgrounds)
{
    struct Case {
        const char* name;
        const char* background;
        const char* expectedBackground;
        const char* colour;
        int opacity;
        bool tiled;
        QColor expectedColour;
        qreal expectedAlpha;
        webcast::BitmapFill::FillMode expectedMode;
    };
    const QColor window = infra::attendeePalette().windowBackground;
    const Case cases[] = {
        {"picture, tiled", "design_8_9_5/libraryBackground/hall.jpg", "/design_10/libraryBackground/hall.jpg",
         "#336699", 40, true, QColor(0x33, 0x66, 0x99), 0.4, webcast::BitmapFill::FillMode::Repeat},
        {"movie, scaled, the window's own colour and opacity", "designs/intro.SWF",
         "/design_10/libraryBackground/webcast/Eco_webcast_3.jpg", "", 0, false, window, window.alphaF(),
         webcast::BitmapFill::FillMode::Scale},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto design = std::make_shared<flashproxy::location::LocationDesignFDTO>();
        design->background = std::make_shared<flashproxy::location::BackgroundFDTO>();
        design->background->backgroundUrl = QString::fromLatin1(c.background);
        auto player = std::make_shared<flashproxy::lecture::PlayerDesignFDTO>();
        player->backgroundColor = QString::fromLatin1(c.colour);
        player->opacity = c.opacity;
        player->tilingEnabled = c.tiled;
        player->backgroundImage = std::make_shared<flashproxy::location::BackgroundFDTO>();
        player->backgroundImage->backgroundUrl = QStringLiteral("halls/tile1.png");
        answerRunning(design, player);
        enter(RUNNING, 15);
        ASSERT_FALSE(HasFatalFailure());
        const QString base = infra::sessionVariables(*facade())->kestrovaStaticURL();
        EXPECT_EQ(room->backgroundImageLoader()->source(), base + QString::fromLatin1(c.expectedBackground));
        const QColor fill = room->backgroundFill()->color();
        EXPECT_EQ(fill.rgb(), c.expectedColour.rgb());
        EXPECT_NEAR(room->backgroundFill()->alpha(), c.expectedAlpha, 0.005);
        EXPECT_EQ(room->backgroundImage()->fillMode(), c.expectedMode);
        ASSERT_TRUE(pump([&] { return !room->backgroundImage()->source().isNull(); })) << "the player design's picture";
        EXPECT_EQ(room->backgroundImage()->geometry(), room->mainTitleWindow()->rect());
        if (c.tiled)
            shoot(room, QStringLiteral("moderatedchat-design.png"));
        TearDown();
        SetUp();
    }
}

// The promotion picture takes the sponsors' place; sponsors alone get the
// strip; with neither, and nothing else for it, the right column takes no room.
TEST_F(ModeratedChatLoopback, PromotionOrSponsorsFillTheRightColumn)
{
    struct Case {
        const char* name;
        bool promotion;
        int sponsors;
        bool promoShown, stripShown, columnShown;
    };
    const Case cases[] = {
        {"both", true, 2, true, false, true},
        {"sponsors", false, 2, false, true, true},
        {"neither", false, 0, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto design = std::make_shared<flashproxy::location::LocationDesignFDTO>();
        if (c.promotion)
            design->promoImage = promo(link(QStringLiteral("EXTERNAL"), QStringLiteral("https://example.com/offer")));
        for (int id = 1; id <= c.sponsors; ++id)
            design->sponsors << sponsor(id, link(QStringLiteral("EXTERNAL"), QStringLiteral("https://example.com/s")));
        answerRunning(design);
        enter(RUNNING, 15);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(!room->promoAd()->isHidden(), c.promoShown);
        EXPECT_EQ(!room->sponsorsPH()->isHidden(), c.stripShown);
        EXPECT_EQ(!room->rightSideComponentsGroup()->isHidden(), c.columnShown);
        const auto strips = room->sponsorsPH()->findChildren<webcast::WebcastSponsorCrossFadeHorizontal*>();
        EXPECT_EQ(strips.size(), c.stripShown ? 1 : 0);
        if (c.stripShown && !strips.isEmpty()) {
            EXPECT_TRUE(strips[0]->hasSponsors());
        }
        TearDown();
        SetUp();
    }
}

// A tap on the promotion picture follows its link, a browser link or a
// location, and any other type nowhere; every tap is reported as a view.
TEST_F(ModeratedChatLoopback, APromotionTapFollowsItsLinkAndCountsAView)
{
    struct Case {
        const char* type;
        QStringList expected;
    };
    const Case cases[] = {
        {"EXTERNAL", {"browser https://example.com/offer"}},
        {"LOCATION", {"location " + MAIN_HALL}},
        {"RESOURCE", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto design = std::make_shared<flashproxy::location::LocationDesignFDTO>();
        design->promoImage = promo(link(QString::fromLatin1(c.type), QStringLiteral("https://example.com/offer")));
        answerRunning(design);
        enter(RUNNING, 15);
        ASSERT_FALSE(HasFatalFailure());
        webcast::WebcastPromoAd* ad = room->promoAd();
        ASSERT_TRUE(pump([&] { return ad->takesTaps(); })) << "a picture with a typed link takes taps";
        if (c.type == QLatin1String("EXTERNAL"))
            shoot(room, QStringLiteral("moderatedchat-promotion.png"));
        asked.clear();
        server.clearLog();
        listenToLinks();
        QTest::mouseClick(ad, Qt::LeftButton, {}, ad->promoAdImage()->geometry().center());
        stopListeningToLinks();
        EXPECT_EQ(asked, c.expected);
        ASSERT_TRUE(pump([&] { return !callsTo(QStringLiteral("viewPromoImage")).isEmpty(); }));
        EXPECT_EQ(callsTo(QStringLiteral("viewPromoImage")).size(), 1);
        TearDown();
        SetUp();
    }
}

// A promotion picture whose link has no type is no button.
TEST_F(ModeratedChatLoopback, APromotionWithoutALinkTypeTakesNoTaps)
{
    auto design = std::make_shared<flashproxy::location::LocationDesignFDTO>();
    design->promoImage = promo(link(QString(), QStringLiteral("https://example.com/offer")));
    answerRunning(design);
    enter(RUNNING, 15);
    webcast::WebcastPromoAd* ad = room->promoAd();
    ASSERT_FALSE(ad->isHidden());
    ASSERT_TRUE(pump([&] { return !ad->promoAdImage()->pic()->currentFrame().isNull(); })) << "the picture shows";
    QTest::mouseClick(ad, Qt::LeftButton, {}, ad->promoAdImage()->geometry().center());
    for (int frame = 0; frame < 10; ++frame)
        pump([] { return true; });
    EXPECT_FALSE(ad->takesTaps());
    EXPECT_TRUE(callsTo(QStringLiteral("viewPromoImage")).isEmpty());
}

// A sponsor's location link changes the location; any other opens through
// the address gate, in a new window only when the link asks for one; an
// address the gate refuses opens nothing.
TEST_F(ModeratedChatLoopback, ASponsorTapOpensItsLink)
{
    auto design = std::make_shared<flashproxy::location::LocationDesignFDTO>();
    design->sponsors = {
        sponsor(1, link(QStringLiteral("EXTERNAL"), QStringLiteral("https://example.com/new"), QStringLiteral("NEW_WINDOW"))),
        sponsor(2, link(QStringLiteral("EXTERNAL"), QStringLiteral("https://example.com/same"), QStringLiteral("SAME_WINDOW"))),
        sponsor(3, link(QStringLiteral("EXTERNAL"), QStringLiteral("javascript:alert(1)"))),
        sponsor(4, link(QStringLiteral("LOCATION"))),
    };
    answerRunning(design);
    enter(RUNNING, 15);
    ASSERT_FALSE(HasFatalFailure());
    const auto strips = room->sponsorsPH()->findChildren<webcast::WebcastSponsorCrossFadeHorizontal*>();
    ASSERT_EQ(strips.size(), 1);
    QList<webcast::WebcastSponsorTile*> tiles;
    for (int page = 0; page < strips[0]->pages().size(); ++page)
        tiles << strips[0]->tilesOf(page);
    ASSERT_EQ(tiles.size(), 4);
    if (pump([&] { return !tiles[0]->sponsorLogo()->pic()->currentFrame().isNull(); }))
        shoot(room, QStringLiteral("moderatedchat-sponsors.png"));
    listenToLinks();
    for (webcast::WebcastSponsorTile* tile : tiles)
        QTest::mouseClick(tile, Qt::LeftButton);
    stopListeningToLinks();
    using Opened = platform::runtime::RecordingOutsideBrowser::Opened;
    EXPECT_EQ(browser.opened, (QList<Opened>{{"https://example.com/new", "_new"}, {"https://example.com/same", "_self"}}));
    EXPECT_EQ(asked, QStringList{"location " + MAIN_HALL});
}

} // namespace
} // namespace vx::attendee::moderatedChat
