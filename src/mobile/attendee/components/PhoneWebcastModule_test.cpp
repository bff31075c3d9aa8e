// The phone webcast module against the sample server on the virtual clock:
// the controls hiding after their delay, the orientation rules of the pre,
// running and post arrangements, the information area's states and tabs as
// the webcast's pushed states move it, its social entries opening the feeds'
// popups, and the layout mediator's phone duties.
#include "mobile/attendee/components/PhoneWebcastModule.h"

#include "attendee/files/FilesNotificationNames.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/model/AttendeeMainApplicationProxy.h"
#include "attendee/twitter/control/TwitterAttendeeCommand.h"
#include "attendee/webcast/bootstrap/WebcastLoopbackTestSupport.h"
#include "attendee/webcast/controlBar/model/RotationManager.h"
#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/infra/data/WebcastTemplateConstants.h"
#include "attendee/webcast/infra/model/WebcastPeers.h"
#include "attendee/webcast/infra/model/interfaces/KestrovaWebcastProxyInterface.h"
#include "attendee/webcast/infra/view/components/SubtitleView.h"
#include "attendee/webcast/infra/view/mediators/WebcastLayoutMediator.h"
#include "attendee/webcast/slides/view/components/SlidesView.h"
#include "attendee/yammer/control/YammerAttendeeCommand.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "mobile/phone/PhoneLook.h"
#include "mobile/phone/components/InformationSections.h"
#include "mobile/phone/infra/view/components/InformationComponent.h"
#include "mobile/phone/infra/view/components/KestrovaWebcastPhone.h"
#include "mobile/phone/itemRenderers/PhoneListRows.h"
#include "common/infra/view/components/SmartModuleLoader.h"
#include "platform/runtime/DeviceKeys.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QTest>
#include <functional>
#include <QVBoxLayout>

namespace vx::mobile {
namespace {

using attendee::webcast::KestrovaWebcastMediatorNames;
using attendee::webcast::KestrovaWebcastNotificationNames;
using attendee::webcast::KestrovaWebcastProxyInterface;
using attendee::webcast::RotationManager;
using infra::InfraModelProxiesNames;
using platform::runtime::OrientationWatch;

// The middle number of each key is the node that the tests pass to enter beside it: 5 for LIVE, 19
// for PHONE and 7 for ON_DEMAND.
const QString LIVE = QStringLiteral("LIVE_WEBCAST(1,5,345)");
const QString PHONE = QStringLiteral("LIVE_WEBCAST(1,19,390)");
const QString ON_DEMAND = QStringLiteral("ON_DEMAND_WEBCAST(1,7,346)");
const QString HALL = QStringLiteral("LOC_MAIN_HALL_1");
// An upright window 405 wide and 720 high; transposed() makes the 720 by 405 window of a phone on
// its side.
const QSize UPRIGHT(405, 720);

// Fixture that stands in for the phone's shell. The host widget is the screen: a test enters a
// location in it, turns it by resizing, pushes server states by name and then reads the view's
// state. Waiting goes through pump, while the delays of controls and notices run on the virtual
// clock, so they pass only when a test advances it.
class PhoneWebcastLoopback : public attendee::webcast::test::WebcastLoopbackTest {
protected:
    PhoneWebcastLoopback() : WebcastLoopbackTest(QStringLiteral("queue-phone-webcast")) {}

    void SetUp() override
    {
        WebcastLoopbackTest::SetUp();
        // A fatal assertion leaves only the function it stands in, so a failed base set-up would
        // otherwise go on here with a facade that may not be ready.
        if (HasFatalFailure()) return;
        platform::runtime::RunningDevice::setIsPhone(true);
        // The rotation manager is one object for the whole process. Several tests end with the
        // screen locked upright, and that lock would carry over into the next test.
        RotationManager::instance().reset();
        main = std::make_shared<attendee::AttendeeMainApplicationProxy>();
        facade->registerProxy(main);
        main->setLocationPK(HALL);
        // Recorded from before the module exists, so that count also covers what is sent while it
        // starts.
        observe({KestrovaWebcastNotificationNames::SHOW_QNA_POPUP, KestrovaWebcastNotificationNames::SET_SWITCH_STATE});
        host.resize(UPRIGHT);
        new QVBoxLayout(&host);
        // Without margins the module fills the host to its edges. The height checks count on it:
        // they compare the video area with the full 405 pixels of the short side.
        host.layout()->setContentsMargins({});
        // The watch is set on the host before it is shown; from then on a resize of the host is
        // what counts as turning the phone.
        OrientationWatch::instance().watch(&host);
        host.show();
    }
    void TearDown() override
    {
        // Null when the test never entered a location, or when the module is already gone.
        if (module) {
            // Left to the host, the module would be destroyed only with the fixture's members,
            // after the base tear-down. It is detached and deleted here, while the facade is still
            // in place.
            module->setParent(nullptr);
            delete module.data();
        }
        OrientationWatch::instance().reset();
        RotationManager::instance().reset();
        WebcastLoopbackTest::TearDown();
    }

    // Enters the location as the phone navigation does.
    KestrovaWebcastPhone& enter(const QString& key, double node, const QString& type = QStringLiteral("LIVE_WEBCAST"))
    {
        // One payload serves both sides: the main proxy holds it as the pending change, and the
        // module gets the same object as its location.
        const auto location = std::make_shared<infra::ChangeLocationPayload>(key, type, node);
        main->setPendingChangeLocation(location);
        module = new PhoneWebcastModule(&host);
        module->setLocation(location);
        host.layout()->addWidget(module);
        // Comes last, when the module has its location and its place in the host's layout.
        module->initialize();
        // Entering is complete once the mediator named after this key is registered. EXPECT is
        // used because a fatal assertion cannot stand in a function that returns a value. The view
        // returned lives until TearDown deletes the module.
        EXPECT_TRUE(pump([&] { return facade->hasMediator(KestrovaWebcastMediatorNames::WEBCAST_MEDIATOR + key); }));
        return *module->kestrovaWebcast();
    }
    void turn(QSize size)
    {
        // A resize to the size the host already has is no turn, so a test must change the shape to
        // be noticed.
        host.resize(size);
        QCoreApplication::processEvents();
    }
    void tapMedia(KestrovaWebcastPhone& view)
    {
        // The point is in the video group's own coordinates, near its top left corner.
        QTest::mouseClick(view.videoGroup(), Qt::LeftButton, {}, QPoint(50, 50));
    }
    void push(const char* name)
    {
        // A failure here leaves only this helper; the test itself runs on to its next wait or
        // check.
        ASSERT_EQ(server.pushNamed(QString::fromLatin1(name)), 1);
    }
    int count(const QString& name) const { return int(notificationNames().count(name)); }

    std::shared_ptr<attendee::AttendeeMainApplicationProxy> main;
    QWidget host;
    // Clears itself when the module is deleted by other means, so TearDown cannot delete it twice.
    QPointer<PhoneWebcastModule> module;
};

// The controls show as the webcast runs and hide after 5000 ms; taps toggle
// them; a busy control bar keeps them; turning the phone hides them.
TEST_F(PhoneWebcastLoopback, ControlsHideAfterTheirDelay)
{
    KestrovaWebcastPhone& view = enter(LIVE, 5);
    EXPECT_TRUE(view.areControlsShown());
    // One millisecond short of the delay, then the last one: the controls must go at the delay
    // itself, neither sooner nor later.
    clock.advance(KestrovaWebcastPhone::CONTROLS_DELAY_MS - 1);
    EXPECT_TRUE(view.areControlsShown());
    clock.advance(1);
    EXPECT_FALSE(view.areControlsShown());

    // The clock stands still between these taps, so the second falls within the first one's delay
    // and has to act as a toggle, not as a restart of the delay.
    tapMedia(view);
    EXPECT_TRUE(view.areControlsShown());
    tapMedia(view);
    EXPECT_FALSE(view.areControlsShown()) << "a second tap within the delay hides them";
    tapMedia(view);
    EXPECT_TRUE(view.areControlsShown());
    clock.advance(KestrovaWebcastPhone::CONTROLS_DELAY_MS);
    EXPECT_FALSE(view.areControlsShown()) << "the third tap gave a fresh delay";

    tapMedia(view);
    view.webcastProxy()->setIsControlBarBusy(true);
    // Three whole delays pass while the bar is busy, so a hide that was merely put off once would
    // show up here.
    clock.advance(3 * KestrovaWebcastPhone::CONTROLS_DELAY_MS);
    EXPECT_TRUE(view.areControlsShown()) << "a busy bar keeps the controls";
    view.webcastProxy()->setIsControlBarBusy(false);
    // One more delay after the bar is free must be enough: the busy spell may hold the hiding back
    // but not cancel it for good.
    clock.advance(KestrovaWebcastPhone::CONTROLS_DELAY_MS);
    EXPECT_FALSE(view.areControlsShown());

    // The tap brings the controls back and starts their delay. Without it they would be hidden
    // already and the checks after the turn would prove nothing.
    tapMedia(view);
    turn(UPRIGHT.transposed());
    EXPECT_EQ(RotationManager::instance().orientation(), RotationManager::LANDSCAPE);
    EXPECT_FALSE(view.areControlsShown());
    EXPECT_FALSE(view.isControlsTimerRunning());
}

// Before the webcast the screen is locked upright whatever the window's
// shape; going live frees it (the window's next turn is followed); the end
// locks it upright again.
TEST_F(PhoneWebcastLoopback, OrientationRulesOfThePreRunningAndPostArrangements)
{
    // Done before entering, so that the queue is on when the states this test pushes arrive.
    switchQueueOn();
    KestrovaWebcastPhone& view = enter(PHONE, 19);
    auto* information = view.informationComponent();
    EXPECT_EQ(information->currentState(), InformationComponent::PRE_STATE);
    EXPECT_FALSE(view.videoGroup()->isVisibleTo(&view));
    EXPECT_TRUE(RotationManager::instance().locked());
    // The window really becomes 720 by 405 here; only the lock keeps the view in its portrait
    // state.
    turn(UPRIGHT.transposed());
    EXPECT_EQ(view.currentState(), KestrovaWebcastPhone::PORTRAIT) << "locked upright";
    EXPECT_TRUE(information->isVisibleTo(&view));

    push("phoneWebcastGoesLive");
    // The information area's change of state is the sign that the push has been worked through;
    // the checks below need no wait of their own.
    ASSERT_TRUE(pump([&] { return information->currentState() == InformationComponent::ABOUT_STATE; }));
    EXPECT_FALSE(RotationManager::instance().locked());
    EXPECT_TRUE(view.videoGroup()->isVisibleTo(&view));
    EXPECT_TRUE(view.areControlsShown());
    // The window is still on its side from the locked turn above. It goes upright first, so that
    // the next line is a real change of shape that the freed view can follow.
    turn(UPRIGHT);
    turn(UPRIGHT.transposed());
    EXPECT_EQ(view.currentState(), KestrovaWebcastPhone::LANDSCAPE);
    EXPECT_FALSE(information->isVisibleTo(&view));
    // On its side the window is 405 high, which is the width of the upright one, and the video
    // takes all of it.
    EXPECT_EQ(view.videoGroup()->height(), UPRIGHT.width()) << "the whole short side";
    turn(UPRIGHT);
    EXPECT_EQ(view.currentState(), KestrovaWebcastPhone::PORTRAIT);
    // Upright, the height follows from the width: 405 times the ratio, cut down to whole pixels.
    EXPECT_EQ(view.videoGroup()->height(), int(UPRIGHT.width() * KestrovaWebcastPhone::PORTRAIT_RATIO));

    // Turned on its side before the end, so that the portrait state found afterwards can come only
    // from the end of the webcast and not from the window's shape.
    turn(UPRIGHT.transposed());
    push("phoneWebcastFinished");
    ASSERT_TRUE(pump([&] { return information->currentState() == InformationComponent::POST_STATE; }));
    EXPECT_TRUE(RotationManager::instance().locked());
    EXPECT_EQ(view.currentState(), KestrovaWebcastPhone::PORTRAIT);
    EXPECT_FALSE(view.videoGroup()->isVisibleTo(&view));
    EXPECT_FALSE(view.areControlsShown());
}

// An external webcast plays outside the client: the phone shows no empty
// video area for it but the webcast's information in its place, upright,
// as before and after a webcast.
TEST_F(PhoneWebcastLoopback, AnExternalWebcastShowsItsInformationInsteadOfAnEmptyVideoArea)
{
    KestrovaWebcastPhone& view = enter(QStringLiteral("EXTERNAL_WEBCAST(1,11,350)"), 11, QStringLiteral("EXTERNAL_WEBCAST"));
    auto* information = view.informationComponent();
    // No push is needed: this webcast reaches the about state by itself after entering.
    ASSERT_TRUE(pump([&] { return information->currentState() == InformationComponent::ABOUT_STATE; }));
    EXPECT_FALSE(view.videoGroup()->isVisibleTo(&view));
    EXPECT_TRUE(information->isVisibleTo(&view));
    EXPECT_TRUE(RotationManager::instance().locked());
    // In a running webcast this turn would hide the information and give the screen to the video.
    // Here the lock must prevent that, since there is no video to show.
    turn(UPRIGHT.transposed());
    EXPECT_EQ(view.currentState(), KestrovaWebcastPhone::PORTRAIT) << "locked upright";
    EXPECT_FALSE(view.videoGroup()->isVisibleTo(&view));
    EXPECT_TRUE(information->isVisibleTo(&view));
}

// The information area before, during and after the webcast: the short
// speaker list and its "more" row, the tabs once live, the tab chosen
// surviving refreshes, the social entries and their taps.
TEST_F(PhoneWebcastLoopback, InformationAreaStatesAndTabs)
{
    switchQueueOn();
    KestrovaWebcastPhone& view = enter(PHONE, 19);
    auto* information = view.informationComponent();
    ASSERT_EQ(information->currentState(), InformationComponent::PRE_STATE);
    EXPECT_FALSE(information->tabbarGroup()->isVisibleTo(information));
    EXPECT_TRUE(information->preWebcastComponent()->isVisibleTo(information));
    EXPECT_EQ(information->webcastNameLabel()->text(), "Phone sample webcast");
    SpeakersComponent* speakers = information->speakersComponent();
    // The sample has five speakers. The short list shows three of them and the "more" row at index
    // 3, which makes four rows.
    ASSERT_EQ(speakers->rowCount(), 4);
    EXPECT_EQ(speakers->speakerRow(3)->height(), phoneLook().moreRow);
    // A speaker without biography or link leads nowhere: it does not light
    // up under the finger.
    for (const auto& [index, leads] : {std::pair{0, true}, std::pair{2, false}}) {
        // Names the row in the message of a failed check, as both rows run through the same lines.
        SCOPED_TRACE(index);
        SpeakerItemRenderer* row = speakers->speakerRow(index);
        QTest::mousePress(row, Qt::LeftButton);
        // Read between press and release, since the pressed look lasts only that long.
        EXPECT_EQ(row->isPressed(), leads);
        EXPECT_EQ(row->takesTaps(), leads);
        QTest::mouseRelease(row, Qt::LeftButton, {}, QPoint(-4, -4)); // let go beside it: no tap
    }
    // The "more" row's tap refills the list: the row pressed outlives its press.
    const QPointer<SpeakerItemRenderer> more = speakers->speakerRow(3);
    // Press and release come in one call and the refill happens within it. The QPointer shows
    // afterwards whether the row was still there when the call came back.
    QTest::mouseClick(more, Qt::LeftButton);
    EXPECT_TRUE(more) << "the row was deleted under its own press";
    EXPECT_EQ(speakers->rowCount(), 5) << "more shows every speaker";
    // Objects given to deleteLater go only when their DeferredDelete event is delivered. Sending
    // those events by hand shows that the old row was queued for deletion and not left behind.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(more);
    EXPECT_EQ(information->currentState(), InformationComponent::PRE_STATE);
    // Row 0 is the feed and row 1 the questions, which the tap further down relies on.
    ASSERT_EQ(information->socialComponent()->rowCount(), 2);
    EXPECT_EQ(information->socialComponent()->socialRow(0)->label()->text(), "Twitter");

    push("phoneWebcastGoesLive");
    ASSERT_TRUE(pump([&] { return information->currentState() == InformationComponent::ABOUT_STATE; }));
    EXPECT_FALSE(information->preWebcastComponent()->isVisibleTo(information));
    EXPECT_TRUE(information->tabbarGroup()->isVisibleTo(information));
    EXPECT_EQ(information->selectedTab(), 0);
    QStringList tabs;
    // The event names are collected in order, because selectTab goes by index: 0 for about, 1 for
    // speakers, 2 for social.
    for (const auto& tab : information->tabBarDataProvider()) tabs << tab->eventName;
    EXPECT_EQ(tabs, (QStringList{"TAB_BAR_ABOUT_CLICKED", "TAB_BAR_SPEAKERS_CLICKED", "TAB_BAR_SOCIAL_CLICKED"}));
    EXPECT_TRUE(information->summaryComponent()->isVisibleTo(information));
    EXPECT_FALSE(information->isTitleCentred()) << "a summary puts the name on the left";

    information->selectTab(1);
    EXPECT_EQ(information->currentState(), InformationComponent::SPEAKER_STATE);
    // The tab lists all five speakers, with no "more" row.
    EXPECT_EQ(speakers->rowCount(), 5);
    EXPECT_FALSE(information->summaryComponent()->isVisibleTo(information));
    // The refresh comes while a tab other than the first is chosen; one that fell back to the
    // about tab would be caught here.
    facade->sendNotification(KestrovaWebcastNotificationNames::UPDATE_PHONE_VIEW);
    EXPECT_EQ(information->currentState(), InformationComponent::SPEAKER_STATE) << "a refresh keeps the tab";

    information->selectTab(2);
    EXPECT_EQ(information->currentState(), InformationComponent::SOCIAL_STATE);
    EXPECT_TRUE(information->socialComponent()->isVisibleTo(information));
    QTest::mouseClick(information->socialComponent()->socialRow(1), Qt::LeftButton);
    // Exactly one: the tap must send the notification, and neither the entering nor the tab
    // changes may have sent it before.
    EXPECT_EQ(count(KestrovaWebcastNotificationNames::SHOW_QNA_POPUP), 1);

    push("phoneWebcastFinished");
    ASSERT_TRUE(pump([&] { return information->currentState() == InformationComponent::POST_STATE; }));
    // Four rows again after the five of the speakers tab, so the end of the webcast must rebuild
    // the list and not just switch the state.
    EXPECT_EQ(speakers->rowCount(), 4) << "the short list is back";
    EXPECT_TRUE(information->postWebcastComponent()->isVisibleTo(information));
}

// A file of the webcast's list, pressed, opens through the file service: its
// link is asked for and handed to the files command, which decides where it
// leads.
TEST_F(PhoneWebcastLoopback, AFileOfTheListOpensThroughTheFileService)
{
    QList<std::shared_ptr<flashproxy::LinkFDTO>> links;
    // Collects the payload of each VIEW_FILE notification. It is set up before entering, so the
    // size check below covers the whole test.
    hear(attendee::files::FilesNotificationNames::VIEW_FILE, links);
    KestrovaWebcastPhone& view = enter(LIVE, 5);
    FilesComponent* files = view.informationComponent()->filesComponent();
    // The list is filled some time after entering, and row 0 can be taken only once it is there.
    ASSERT_TRUE(pump([&] { return files->rowCount() > 0; }));
    auto* row = qobject_cast<FileItemRenderer*>(files->row(0));
    ASSERT_TRUE(row);
    // Calls made up to now are counted first, so that the check below measures this one press
    // alone.
    const int before = callsOf(QStringLiteral("viewFile"));
    QTest::mouseClick(row, Qt::LeftButton, {}, row->rect().center());
    ASSERT_TRUE(pump([&] { return links.size() == 1; })) << "no link after the press";
    // Checked after the link has arrived, when the call must have been made: one press, one
    // request.
    EXPECT_EQ(callsOf(QStringLiteral("viewFile")), before + 1);
    const auto link = links.last();
    ASSERT_TRUE(link);
    EXPECT_FALSE(link->fullUrl.isEmpty());
}

// The social entry of the information area opens its feed's popup through
// the feature's own command: the phone webcast lists Twitter (its Yammer roll
// waits behind it) and sends the roll's hashtag; the on-demand webcast, whose
// Twitter roll is off, lists Yammer and sends a copy of its roll, with no view.
struct SocialCase {
    // Also becomes the end of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* what;
    QString key;
    double node;
    QString type;
    const char* goLive; // the push that starts the webcast, if it waits
    QString entry;
    QString popupMediator;
    QString title;
    // Takes the popup's data as it was sent, because each feed packs another type into it: Twitter
    // a string, Yammer a shared payload.
    std::function<void(const std::any&)> checkData;
};

// GoogleTest finds this by argument lookup and prints the case's name in messages; otherwise it
// would fall back to dumping the bytes of the struct.
void PrintTo(const SocialCase& c, std::ostream* out) { *out << c.what; }

// Adds the case as a parameter to the phone fixture, so set-up, entering and tear-down stay the
// same for both feeds.
class PhoneWebcastSocial : public PhoneWebcastLoopback, public ::testing::WithParamInterface<SocialCase> {};

TEST_P(PhoneWebcastSocial, EntryOpensTheFeedsPopup)
{
    using common::twitter::TwitterNotificationNames;
    using YammerNames = attendee::yammer::YammerNotificationNames;
    const SocialCase& c = GetParam();
    // Both commands are registered whichever feed the case is about. A tap sends only the
    // feature's notification, and it takes the command to turn that into a popup to open.
    facade->registerCommand(TwitterNotificationNames::SHOW_TWITTER_POPUP,
                            platform::mvc::CommandClass::of<attendee::twitter::TwitterAttendeeCommand>());
    facade->registerCommand(YammerNames::SHOW_YAMMER_POPUP,
                            platform::mvc::CommandClass::of<attendee::yammer::YammerAttendeeCommand>());
    // Both names are recorded so that the wrong feed opening, or both at once, is noticed too.
    observe({TwitterNotificationNames::SHOW_TWITTER_POPUP, YammerNames::SHOW_YAMMER_POPUP});
    QList<std::shared_ptr<infra::PopupNotificationPayload>> popups;
    hear(infra::InfraControlNotificationNames::OPEN_POPUP, popups);
    switchQueueOn();
    KestrovaWebcastPhone& view = enter(c.key, c.node, c.type);
    auto* information = view.informationComponent();
    // Null for the on-demand webcast, which reaches the about state without a push.
    if (c.goLive) push(c.goLive);
    ASSERT_TRUE(pump([&] { return information->currentState() == InformationComponent::ABOUT_STATE; }));
    // The social tab is the last; a webcast without speakers has no tab for them.
    const auto tabs = information->tabBarDataProvider();
    // last() on an empty list is undefined, so this has to stop the test first.
    ASSERT_FALSE(tabs.isEmpty());
    ASSERT_EQ(tabs.last()->eventName, QStringLiteral("TAB_BAR_SOCIAL_CLICKED"));
    // Counted from the end: with three tabs the index is 2, with only about and social it is 1.
    information->selectTab(int(tabs.size()) - 1);
    ASSERT_EQ(information->currentState(), InformationComponent::SOCIAL_STATE);
    SocialComponent* social = information->socialComponent();
    ASSERT_EQ(social->rowCount(), 2) << "one feed, then the questions";
    ASSERT_EQ(social->socialRow(0)->label()->text(), c.entry);

    QTest::mouseClick(social->socialRow(0), Qt::LeftButton);
    const QStringList heard = notificationNames();
    // The two counts are added up, so Twitter's case must give 1 + 0 and Yammer's 0 + 1; a tap
    // that opened both feeds would give 2.
    EXPECT_EQ(heard.count(TwitterNotificationNames::SHOW_TWITTER_POPUP) + heard.count(YammerNames::SHOW_YAMMER_POPUP), 1)
        << "only the entry tapped opens: " << qPrintable(heard.join(QLatin1Char(' ')));
    ASSERT_FALSE(popups.isEmpty());
    // The latest popup is the one the tap led to, even if another was opened earlier.
    const auto popup = popups.last();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->mediatorClassName, c.popupMediator);
    EXPECT_EQ(popup->title, c.title);
    EXPECT_TRUE(popup->isDominant);
    // Fatal checks in the function leave only that function, so this stays the last step of the
    // test.
    c.checkData(popup->data);
}

// Makes one test of each feed. The name function at the end gives them the endings twitter and
// yammer in place of the bare indexes 0 and 1.
INSTANTIATE_TEST_SUITE_P(
    Feeds, PhoneWebcastSocial,
    ::testing::Values(
        SocialCase{"twitter", PHONE, 19, QStringLiteral("LIVE_WEBCAST"), "phoneWebcastGoesLive", QStringLiteral("Twitter"),
                   attendee::AttendeeMediatorNames::TWITTER_MEDIATOR, QStringLiteral("Twitter"),
                   [](const std::any& data) {
                       // The data is read as a plain string and must be the hashtag itself.
                       EXPECT_EQ(infra::MediatorClass::dataFor<QString>(QStringLiteral("Twitter"), data),
                                 QStringLiteral("#vxsample"));
                   }},
        SocialCase{"yammer", ON_DEMAND, 7, QStringLiteral("ON_DEMAND_WEBCAST"), nullptr, QStringLiteral("Yammer"),
                   attendee::AttendeeMediatorNames::YAMMER_MEDIATOR, QStringLiteral("Yammer"),
                   [](const std::any& data) {
                       const auto roll = infra::MediatorClass::dataFor<std::shared_ptr<attendee::yammer::CreateYammerPayload>>(
                           QStringLiteral("Yammer"), data);
                       // Stops here if the payload is missing or of another type, before the
                       // fields below are read through the pointer.
                       ASSERT_TRUE(roll);
                       EXPECT_EQ(roll->yammerView, nullptr);
                       EXPECT_EQ(roll->feedId, 77);
                       EXPECT_EQ(roll->feedName, QStringLiteral("Sample feed"));
                       EXPECT_EQ(roll->network, QStringLiteral("sample.example"));
                       EXPECT_EQ(roll->clieantId, QStringLiteral("sample-client"));
                   }}),
    [](const ::testing::TestParamInfo<SocialCase>& info) { return std::string(info.param.what); });

// The layout mediator drives the phone screen: it fills the information
// area from the first moment, shows the switch once the webcast runs with the
// model's centre, toggles it on the attendee's tap or swipe and follows the
// model on SET_SWITCH_STATE, switches subtitles through the phone view, shows
// the slide notice for a second while video is in the centre, and the end of
// the webcast takes the switch away.
TEST_F(PhoneWebcastLoopback, TheLayoutFillsTheInformationAreaAndMovesTheSwitch)
{
    using attendee::webcast::WebcastTemplateConstants;
    switchQueueOn();
    KestrovaWebcastPhone& view = enter(PHONE, 19);
    ASSERT_TRUE(facade->retrieveMediatorAs<attendee::webcast::WebcastLayoutMediator>(
        KestrovaWebcastMediatorNames::WEBCAST_LAYOUT_MEDIATOR + PHONE))
        << "the phone view gets the real layout mediator, not a placeholder";
    auto* information = view.informationComponent();
    EXPECT_EQ(information->currentState(), InformationComponent::PRE_STATE);
    EXPECT_EQ(information->webcastNameLabel()->text(), "Phone sample webcast");
    EXPECT_EQ(information->speakersComponent()->rowCount(), 4);
    // isHidden asks for the switch's own flag, whereas isVisibleTo would also depend on the
    // widgets around it.
    EXPECT_TRUE(view.switchBtn()->isHidden()) << "no switch before the webcast";

    push("phoneWebcastGoesLive");
    ASSERT_TRUE(pump([&] { return information->currentState() == InformationComponent::ABOUT_STATE; }));
    EXPECT_TRUE(information->summaryComponent()->isVisibleTo(information));
    EXPECT_FALSE(view.switchBtn()->isHidden()) << "a talking head offers the switch";
    const auto model = view.webcastProxy();
    ASSERT_TRUE(model);
    // The model and the view each keep a centre. Both are checked from here on, as a change made
    // on one side has to reach the other.
    EXPECT_EQ(model->switchState(), WebcastTemplateConstants::VIDEO_IN_CENTER) << "the live state's centre";
    EXPECT_EQ(view.switchState(), WebcastTemplateConstants::VIDEO_IN_CENTER);

    // Returns an action to be run later. The state is copied into the inner lambda, because the
    // string passed in is gone by the time the steps run; the model is held by reference and
    // outlives them.
    const auto modelSays = [&](const QString& state) {
        return [&, state] {
            model->setSwitchState(state);
            facade->sendNotification(KestrovaWebcastNotificationNames::SET_SWITCH_STATE);
        };
    };
    // The order matters: each step starts from the centre the one before it left. The webcast
    // begins with video, then come slides, video, slides and video, so every step has to change
    // something and none can pass by doing nothing.
    const struct {
        const char* what;
        std::function<void()> act;
        QString centre;
    } steps[] = {
        {"a tap on the switch", [&] { QTest::mouseClick(view.switchBtn(), Qt::LeftButton); },
         WebcastTemplateConstants::SLIDES_IN_CENTER},
        {"a swipe on the media", [&] { view.mediaSwiped(); }, WebcastTemplateConstants::VIDEO_IN_CENTER},
        {"the model's slides", modelSays(QStringLiteral("SLIDES_IN_CENTER")), WebcastTemplateConstants::SLIDES_IN_CENTER},
        {"the model's video", modelSays(QStringLiteral("VIDEO_IN_CENTER")), WebcastTemplateConstants::VIDEO_IN_CENTER},
    };
    for (const auto& step : steps) {
        step.act();
        EXPECT_EQ(model->switchState(), step.centre) << step.what;
        EXPECT_EQ(view.switchState(), step.centre) << step.what;
        // The third witness is the widget itself: the slides are hidden exactly while video is in
        // the centre.
        EXPECT_EQ(view.slidesView()->isHidden(), step.centre == WebcastTemplateConstants::VIDEO_IN_CENTER) << step.what;
    }

    // The model loses its centre (a lost stream) while the phone is turned:
    // the screen keeps both its orientation and its centre.
    turn(UPRIGHT.transposed());
    // Must hold before the centre is taken away, or the check that the orientation stays would say
    // nothing.
    ASSERT_EQ(view.currentState(), KestrovaWebcastPhone::LANDSCAPE);
    modelSays(QString())();
    EXPECT_EQ(view.currentState(), KestrovaWebcastPhone::LANDSCAPE);
    EXPECT_FALSE(information->isVisibleTo(&view));
    EXPECT_EQ(view.switchState(), WebcastTemplateConstants::VIDEO_IN_CENTER);
    // Puts the phone upright and the model's video centre back, which the slide notice below
    // depends on.
    turn(UPRIGHT);
    modelSays(QStringLiteral("VIDEO_IN_CENTER"))();

    // The view's subtitle widget and the model's flag are checked as a pair, both on and off.
    facade->sendNotification(KestrovaWebcastNotificationNames::ENABLE_SUBS);
    EXPECT_FALSE(view.subtitleView()->isHidden());
    EXPECT_TRUE(model->isSubtitlesOn());
    facade->sendNotification(KestrovaWebcastNotificationNames::DISABLE_SUBS);
    EXPECT_TRUE(view.subtitleView()->isHidden());
    EXPECT_FALSE(model->isSubtitlesOn());

    QWidget* notice = view.slideNotificationImage();
    // An unfilled request is enough, as the notice depends on the notification and on what is in
    // the centre.
    facade->sendNotification(attendee::webcast::WebcastPeerNames::LOAD_SLIDE,
                             std::make_shared<attendee::webcast::SlideLoadRequest>());
    EXPECT_FALSE(notice->isHidden()) << "a new slide behind the video";
    // The notice's time is pinned to the millisecond in the same way as the controls' delay: still
    // there one short of it, gone at the last.
    clock.advance(attendee::webcast::WebcastLayoutMediator::SLIDE_NOTIFICATION_MS - 1);
    EXPECT_FALSE(notice->isHidden());
    clock.advance(1);
    EXPECT_TRUE(notice->isHidden());
    // Brings the slides to the centre, so that the same notification must now leave the notice
    // hidden. The check after the tap makes sure that the second half really runs in the other
    // centre.
    QTest::mouseClick(view.switchBtn(), Qt::LeftButton);
    ASSERT_EQ(view.switchState(), WebcastTemplateConstants::SLIDES_IN_CENTER);
    facade->sendNotification(attendee::webcast::WebcastPeerNames::LOAD_SLIDE,
                             std::make_shared<attendee::webcast::SlideLoadRequest>());
    EXPECT_TRUE(notice->isHidden()) << "the slide is in sight";

    push("phoneWebcastFinished");
    ASSERT_TRUE(pump([&] { return information->currentState() == InformationComponent::POST_STATE; }));
    // The switch was in use a moment ago, so the end of the webcast itself must have hidden it.
    EXPECT_TRUE(view.switchBtn()->isHidden());
}

// The navigation's phone table finds the module under its name.
TEST(PhoneWebcastModuleRegistration, IsRegisteredUnderItsName)
{
    // Needs neither server nor view: a context of its own starts with no trace of other tests, and
    // the lookup goes by the module's name, not by a location.
    platform::mvc::ClientContext context;
    registerPhoneWebcast(context);
    EXPECT_FALSE(context.get<infra::ModuleRegistry>().find(PhoneWebcastModule::NAME).isNull());
}

} // namespace
} // namespace vx::mobile
