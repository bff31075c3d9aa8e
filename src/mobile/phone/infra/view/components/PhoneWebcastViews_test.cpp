// The phone webcast screen on its own: media heights, the controls and their
// gestures, the pre / running / post arrangement, the switch states, the
// mobile picture; the information area's tabs, social list and sections; the
// list rows. Driven directly, on the virtual clock.
#include "attendee/files/view/components/events/FilesEvent.h"
#include "attendee/infra/view/components/SponsorClickedEvent.h"
#include "attendee/speakerView/view/events/SpeakerClickEvent.h"
#include "attendee/webcast/controlBar/model/RotationManager.h"
#include "attendee/webcast/infra/data/WebcastTemplateConstants.h"
#include "attendee/webcast/infra/model/KestrovaWebcastProxy.h"
#include "attendee/webcast/infra/view/components/SubtitleView.h"
#include "attendee/webcast/slides/view/components/SlidesView.h"
#include "mobile/phone/PhoneLook.h"
#include "mobile/phone/infra/view/components/PhoneScreenTestSupport.h"
#include "common/infra/model/proxies/FlashVarsProxy.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "mobile/phone/components/InformationSections.h"
#include "mobile/phone/infra/view/components/InformationComponent.h"
#include "mobile/phone/infra/view/components/KestrovaWebcastPhone.h"
#include "mobile/phone/itemRenderers/PhoneListRows.h"
#include "platform/runtime/DeviceKeys.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/runtime/VirtualClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Icon.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/features/files/pub/FileRecords.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/features/video/pub/VideoRecords.h"
#include "proxy/flashproxy/features/webcastsummary/pub/WebcastSummaryRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include "mobile/phone/components/InformationLook.h"
#include "testsupport/Contrast.h"
#include "testsupport/Tap.h"

#include <QDirIterator>
#include <QTest>
#include <gtest/gtest.h>

namespace vx::mobile {
namespace {

using attendee::webcast::KestrovaWebcastProxy;
using attendee::webcast::RotationManager;
using attendee::webcast::WebcastTemplateConstants;
using platform::runtime::OrientationWatch;
namespace records = flashproxy;

using test::text;
using test::UPRIGHT;

// Empty strings leave bio and link as null records instead of records with empty text, which is
// how the tap cases build a speaker with neither. The title is the same fixed word throughout, so
// tests that need it blank overwrite it afterwards.
std::shared_ptr<records::event::SpeakerFDTO> speaker(const QString& name, const QString& bio = {}, const QString& link = {})
{
    auto s = std::make_shared<records::event::SpeakerFDTO>();
    s->name = text(name);
    s->title = text(QStringLiteral("Title"));
    if (!bio.isEmpty()) s->bio = text(bio);
    if (!link.isEmpty()) {
        s->link = std::make_shared<records::LinkFDTO>();
        s->link->fullUrl = link;
    }
    return s;
}

// A webcast model with a lecture record that tests fill as they need.
struct Webcast {
    // The members are initialised before this body runs, so lecture already exists here. The
    // defaults are a name, an empty summary and questions switched off; a bare Webcast therefore
    // yields just the About tab until a test adds more.
    Webcast()
    {
        lecture->locationDetails = std::make_shared<records::location::LocationDetailsFDTO>();
        lecture->locationDetails->name = text(QStringLiteral("Phone webcast"));
        lecture->webcastSummary = std::make_shared<records::webcastsummary::WebcastSummaryFDTO>();
        lecture->qnaState = QStringLiteral("DISABLED");
    }
    // Hands the record to the model, so tests fill lecture first and call this last. The record
    // stays shared by pointer: some tests change it after this call and expect the next setData()
    // on a component to pick the change up. A second call returns the same model, not a new one.
    std::shared_ptr<KestrovaWebcastProxy> make()
    {
        model->setLectureInit(lecture);
        return model;
    }
    std::shared_ptr<records::lecture::LectureInitFDTO> lecture = std::make_shared<records::lecture::LectureInitFDTO>();
    std::shared_ptr<KestrovaWebcastProxy> model = std::make_shared<KestrovaWebcastProxy>();
};

// Holds one phone screen per test, built on first use. Tests that need just a component such as
// InformationComponent never call phone() and so never build the whole screen.
class PhoneViews : public test::PhoneScreenTest {
protected:
    // The upright size is set before the orientation watch and the first show, so the screen
    // starts upright. The pending events are then run so that a test can read settled sizes
    // straight away. Later calls return the same view with the state the test has given it.
    KestrovaWebcastPhone& phone()
    {
        if (!_view) {
            _view = std::make_unique<KestrovaWebcastPhone>();
            _view->resize(UPRIGHT);
            OrientationWatch::instance().watch(_view.get());
            _view->show();
            QCoreApplication::processEvents();
        }
        return *_view;
    }
    // Stands in for turning the device: a size wider than high counts as landscape. The events
    // queued by the resize are run before returning, so both state and heights can be checked on
    // the next line.
    void turn(QSize size)
    {
        phone().resize(size);
        QCoreApplication::processEvents();
    }
    // The click is sent straight to the media area in that area's own coordinates, so it tests the
    // area's own handling and not that of a button lying over it.
    void tap() { QTest::mouseClick(phone().videoGroup(), Qt::LeftButton, {}, QPoint(60, 60)); }
    // Press, move and release go to the same widget in one call, with no time passing on the way.
    // The points are relative to the media area; {200, 60} to {40, 60} is a swipe of 160 to the
    // left.
    void swipe(QPoint from, QPoint to)
    {
        QWidget* area = phone().videoGroup();
        QTest::mousePress(area, Qt::LeftButton, {}, from);
        QTest::mouseMove(area, to);
        QTest::mouseRelease(area, Qt::LeftButton, {}, to);
    }
    // The first call installs the listener and returns 0, so a test has to call this once before
    // the first gesture it wants counted. The flag keeps later calls from adding a second
    // listener, which would count each switch twice.
    int switches()
    {
        if (!_counting) {
            _counting = true;
            phone().addEventListener(KestrovaWebcastPhone::USER_SWITCH, &phone(), [this](platform::ui::Event&) { ++_switches; });
        }
        return _switches;
    }

private:
    std::unique_ptr<KestrovaWebcastPhone> _view;
    bool _counting = false;
    int _switches = 0;
};

// --- Main view --------------------------------------------------------------

// 16:9 of the short side upright; the short side turned, less the subtitle
// lines while subtitles are on; upright never depends on subtitles.
TEST_F(PhoneViews, MediaHeightsByOrientationAndSubtitles)
{
    // The overlong name is there to push on the layout: if the name label claimed its full width,
    // the window would grow and the heights below, which are worked out from the width, would be
    // wrong.
    Webcast webcast;
    webcast.lecture->locationDetails->name = text(QStringLiteral("A webcast whose name is far longer than any phone is wide"));
    KestrovaWebcastPhone& view = phone();
    view.setWebcastProxy(webcast.make());
    view.setWebcastState(QStringLiteral("STARTED"));
    QCoreApplication::processEvents();
    ASSERT_EQ(view.width(), UPRIGHT.width()) << "a long name never widens the screen";
    const int w = UPRIGHT.width();
    // 0.5625 is 9 / 16, and the product is cut to a whole number, not rounded: a width of 640
    // gives 360, and 375 gives 210 from 210.9. The test repeats the same cast so that both sides
    // drop the same fraction.
    EXPECT_EQ(view.videoGroupHeightPortrait(), int(w * 0.5625));
    // Both heights can be asked for in either orientation. Turned, the screen's height equals the
    // upright width, so the media fills it completely while subtitles are off.
    EXPECT_EQ(view.videoGroupHeightLandscape(), w);
    // Switching subtitles on goes through the view and must reach the model as well, since the
    // model is where isSubtitlesOn() is read.
    view.enableSubs();
    EXPECT_TRUE(webcast.model->isSubtitlesOn());
    EXPECT_EQ(view.videoGroupHeightLandscape(), w - view.subtitleView()->height());
    EXPECT_EQ(view.videoGroupHeightPortrait(), int(w * 0.5625));
    // The heights so far were computed values; from here the real widget is measured in landscape,
    // first with the subtitle lines taken off and then, once they are disabled, at the full height
    // again without another turn.
    turn(UPRIGHT.transposed());
    EXPECT_EQ(view.currentState(), KestrovaWebcastPhone::LANDSCAPE);
    EXPECT_EQ(view.videoGroup()->height(), w - view.subtitleView()->height());
    view.disableSubs();
    EXPECT_FALSE(webcast.model->isSubtitlesOn());
    EXPECT_FALSE(view.subtitleView()->isVisibleTo(&view));
    EXPECT_EQ(view.videoGroup()->height(), w);
}

// One status and what the screen must look like right after it. In each row of the table, locked
// is the opposite of mediaShown: with no media on show the phone is held upright, and with media
// it may turn.
struct StatusStep {
    const char* status;
    const char* informationState;
    bool mediaShown;
    bool locked;
};

// A sequence played on a single screen, so each step starts from the arrangement the step before
// it left behind.
struct StatusCase {
    const char* name;
    std::vector<StatusStep> steps;
};

// Inherits the screen helpers and the table value, and gets a fresh phone() for each case, so no
// case starts from another's arrangement.
class StatusArrangement : public PhoneViews, public ::testing::WithParamInterface<StatusCase> {};

// Each status moves the screen between its arrangements; a repeated one, or
// one of the same kind, changes nothing further.
TEST_P(StatusArrangement, FollowsTheWebcastsStatus)
{
    Webcast webcast;
    KestrovaWebcastPhone& view = phone();
    view.setWebcastProxy(webcast.make());
    for (const StatusStep& step : GetParam().steps) {
        SCOPED_TRACE(step.status);
        view.setWebcastState(QString::fromLatin1(step.status));
        EXPECT_EQ(view.informationComponent()->currentState(), QString::fromLatin1(step.informationState));
        EXPECT_EQ(view.videoGroup()->isVisibleTo(&view), step.mediaShown);
        EXPECT_EQ(RotationManager::instance().locked(), step.locked);
        // The orientation stays portrait through locking and unlocking alike, because a status
        // change on an upright phone must never turn the screen by itself.
        EXPECT_EQ(RotationManager::instance().orientation(), RotationManager::PORTRAIT);
    }
}

// The first case walks the whole life of a webcast and repeats the end status. READY keeps the
// arrangement of NOT_STARTED, and UNKNOWN after ARCHIVED keeps the running one. The last case
// reaches the post arrangement from a new screen that never ran.
INSTANTIATE_TEST_SUITE_P(
    Statuses, StatusArrangement,
    ::testing::Values(
        StatusCase{"PreThenLiveThenEnd",
                   {{"NOT_STARTED", "PreState", false, true}, {"READY", "PreState", false, true},
                    {"STARTED", "AboutState", true, false}, {"FINISHED", "PostState", false, true},
                    {"FINISHED", "PostState", false, true}}},
        StatusCase{"OnDemandFirst", {{"ARCHIVED", "AboutState", true, false}, {"UNKNOWN", "AboutState", true, false}}},
        StatusCase{"EndedFirst", {{"FINISHED", "PostState", false, true}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A running status repeated while the attendee reads the Speakers tab keeps
// the tab; one while the help screen shows would not show the controls.
TEST_F(PhoneViews, ARepeatedRunningStatusKeepsTheChosenTab)
{
    Webcast webcast;
    webcast.lecture->webcastSummary->speakers = {speaker(QStringLiteral("Ada"))};
    KestrovaWebcastPhone& view = phone();
    view.setWebcastProxy(webcast.make());
    // The information area needs its data before a tab can be chosen: with one speaker the tabs
    // are About at index 0 and Speakers at index 1, which is the index selected below.
    view.informationComponent()->setData(webcast.model, nullptr);
    view.setWebcastState(QStringLiteral("STARTED"));
    view.informationComponent()->selectTab(1);
    ASSERT_EQ(view.informationComponent()->currentState(), InformationComponent::SPEAKER_STATE);
    // The controls are hidden first so that the next status has something to disturb. STARTED and
    // ARCHIVED are both running statuses, so moving from one to the other must neither return to
    // the About tab nor bring the controls back.
    view.hidePhoneControls();
    view.setWebcastState(QStringLiteral("ARCHIVED"));
    EXPECT_EQ(view.informationComponent()->currentState(), InformationComponent::SPEAKER_STATE);
    EXPECT_FALSE(view.areControlsShown());
}

// Swipes raise USER_SWITCH once in any direction, only while the switch shows
// and the slides are not zoomed; taps on zoomed slides only hide the controls.
TEST_F(PhoneViews, SwipesAndTapsFollowTheSwitchAndTheZoom)
{
    KestrovaWebcastPhone& view = phone();
    view.setWebcastState(QStringLiteral("STARTED"));
    view.setTemplate(QStringLiteral("TALKING_HEAD"));
    // This check also starts the counting; without it the first swipe would go unheard.
    ASSERT_EQ(switches(), 0);
    swipe({200, 60}, {40, 60});
    EXPECT_EQ(switches(), 1);
    // An upward swipe of 90 counts like the sideways one before it, since the direction doesn't
    // matter.
    swipe({40, 100}, {40, 10});
    EXPECT_EQ(switches(), 2);

    // A single content has nothing to switch to, so the button goes away and the swipe with it.
    // The count stays at 2.
    view.setTemplate(WebcastTemplateConstants::SINGLE_CONTENT);
    swipe({200, 60}, {40, 60});
    EXPECT_EQ(switches(), 2) << "no switch, no swipe";

    view.setTemplate(QStringLiteral("TALKING_HEAD"));
    view.setCurrentStateValue(WebcastTemplateConstants::SLIDES_IN_CENTER);
    // A zoom value of 1 means not zoomed. The pinch by 2 has to move it off 1, and the assertion
    // stops the test if it doesn't, because the swipe below would then count as a switch for an
    // unrelated reason.
    view.slidesView()->pinch(2);
    ASSERT_NE(view.slidesView()->sliderLastValue(), 1);
    swipe({200, 60}, {40, 60});
    EXPECT_EQ(switches(), 2) << "zoomed slides take the swipe";
    // Hiding the controls before the tap shows that the tap doesn't bring them back on zoomed
    // slides. The timer check confirms that it didn't start the countdown for them either.
    view.hidePhoneControls();
    tap();
    EXPECT_FALSE(view.areControlsShown());
    EXPECT_FALSE(view.isControlsTimerRunning());

    // Zoom holds back the swipe but not the button: a direct click still raises the event and
    // brings the count to 3.
    QTest::mouseClick(view.switchBtn(), Qt::LeftButton);
    EXPECT_EQ(switches(), 3);
}

// The switch states show or hide the slides and give the button the other
// content's look; neither touches the orientation state.
TEST_F(PhoneViews, SwitchStatesAndTemplates)
{
    KestrovaWebcastPhone& view = phone();
    // The template alone makes the button visible; the status that follows has the last word and
    // hides it. The order of these two calls is what the test is about.
    view.setTemplate(QStringLiteral("PRE_WEBCAST"));
    EXPECT_TRUE(view.switchBtn()->isVisibleTo(&view)) << "any template but single content shows it";
    view.setWebcastState(QStringLiteral("NOT_STARTED"));
    EXPECT_FALSE(view.switchBtn()->isVisibleTo(&view)) << "the pre status hides it again";

    view.setCurrentStateValue(WebcastTemplateConstants::SLIDES_IN_CENTER);
    EXPECT_FALSE(view.slidesView()->isHidden());
    EXPECT_EQ(view.switchState(), WebcastTemplateConstants::SLIDES_IN_CENTER);
    // The skin shows what a press would lead to, not what is on screen: with the slides in the
    // centre the button wears the video skin, and the other way round below.
    EXPECT_EQ(view.switchBtn()->skinClass().name(), "vx::mobile::VideoButtonSkin");
    EXPECT_EQ(view.currentState(), KestrovaWebcastPhone::PORTRAIT);
    view.setCurrentStateValue(WebcastTemplateConstants::VIDEO_IN_CENTER);
    EXPECT_TRUE(view.slidesView()->isHidden());
    EXPECT_EQ(view.switchBtn()->skinClass().name(), "vx::mobile::SlideButtonSkin");
    // setCurrentStateValue() takes switch states and orientation states alike and keeps them
    // apart. A landscape value changes currentState() and leaves switchState() at the video value
    // set just before.
    view.setCurrentStateValue(KestrovaWebcastPhone::LANDSCAPE);
    EXPECT_EQ(view.currentState(), KestrovaWebcastPhone::LANDSCAPE);
    EXPECT_EQ(view.switchState(), WebcastTemplateConstants::VIDEO_IN_CENTER);
}

// The url is as the webcast record carries it, and shown is the address the picture must be loaded
// from.
struct ImageCase {
    const char* name;
    const char* url;
    const char* shown;
};

class MobileImage : public PhoneViews, public ::testing::WithParamInterface<ImageCase> {};

// A relative mobile picture sits under the dynamic content address; an
// absolute one is used as it is.
TEST_P(MobileImage, ReplacesTheName)
{
    // The function is static, so no screen is built here. The relative path img/m.png is joined to
    // the dynamic content address with one slash between them; the two absolute cases show that
    // either web scheme is enough to leave the address untouched.
    EXPECT_EQ(KestrovaWebcastPhone::mobileImageAddress(QStringLiteral("https://dyn.example"),
                                                       QString::fromLatin1(GetParam().url)),
              QString::fromLatin1(GetParam().shown));
}

// The lambda turns the first field into the test's name, and GoogleTest accepts just letters,
// digits and underscores there, without repeats. The same holds for the other tables in these
// tests.
INSTANTIATE_TEST_SUITE_P(Addresses, MobileImage,
                         ::testing::Values(ImageCase{"Relative", "img/m.png", "https://dyn.example/img/m.png"},
                                           ImageCase{"AbsoluteHttps", "https://cdn.example/m.png", "https://cdn.example/m.png"},
                                           ImageCase{"AbsoluteHttp", "http://cdn.example/m.png", "http://cdn.example/m.png"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhoneViews, MobileImageHidesTheName)
{
    Webcast webcast;
    webcast.lecture->mobileImage = std::make_shared<records::ImageLogoFDTO>();
    webcast.lecture->mobileImage->url = QStringLiteral("https://cdn.example/m.png");
    KestrovaWebcastPhone& view = phone();
    view.setWebcastProxy(webcast.make());
    // The name and the picture share one place in the strip, so exactly one of them may show. The
    // lecture still has its default name here, which proves that the picture wins even when a name
    // is present.
    EXPECT_FALSE(view.webcastName()->isVisibleTo(&view));
    EXPECT_TRUE(view.mobileImage()->isVisibleTo(&view));
    EXPECT_EQ(view.mobileImage()->source(), "https://cdn.example/m.png");
}

// Turning the phone by hand after an unlocked turn follows the device; a
// lock holds whatever the window does, and is recorded.
TEST_F(PhoneViews, RotationFollowsTheWindowAndRecordsTheLock)
{
    KestrovaWebcastPhone& view = phone();
    auto& rotation = RotationManager::instance();
    turn(UPRIGHT.transposed());
    EXPECT_EQ(view.currentState(), KestrovaWebcastPhone::LANDSCAPE);
    // The second argument is the lock. The window is still sideways at this point, yet the state
    // must become portrait at once, and the orientation watch must hold the lock as well.
    rotation.setOrientation(RotationManager::PORTRAIT, true);
    EXPECT_TRUE(OrientationWatch::instance().lock().has_value());
    EXPECT_EQ(view.currentState(), KestrovaWebcastPhone::PORTRAIT);
    // The window goes upright and sideways again so that a real turn happens under the lock.
    // Resizing to the size it already has would send no resize event and prove nothing.
    turn(UPRIGHT);
    turn(UPRIGHT.transposed());
    EXPECT_EQ(view.currentState(), KestrovaWebcastPhone::PORTRAIT) << "locked";
    // Releasing the lock keeps the requested portrait even though the window is sideways. The
    // state follows the window again with the next turn, which is why the upright step comes
    // before the sideways one below.
    rotation.setOrientation(RotationManager::PORTRAIT, false);
    EXPECT_FALSE(rotation.locked());
    EXPECT_EQ(view.currentState(), KestrovaWebcastPhone::PORTRAIT) << "turned upright until the device turns";
    turn(UPRIGHT);
    turn(UPRIGHT.transposed());
    EXPECT_EQ(view.currentState(), KestrovaWebcastPhone::LANDSCAPE);
}

// --- Information area -------------------------------------------------------

struct TabCase {
    const char* name;
    int speakers;
    bool twitter;
    bool socialFeed;
    bool yammer;
    const char* qna;
    QStringList tabs;
    QStringList social;
    bool tabsShown;
    int stripHeight;
};

class Tabs : public PhoneViews, public ::testing::WithParamInterface<TabCase> {};

TEST_P(Tabs, TabListAndSocialListFollowTheWebcast)
{
    const TabCase& c = GetParam();
    Webcast webcast;
    // The speakers' names don't matter here, just whether there are any: two are enough to bring
    // the Speakers tab.
    for (int i = 0; i < c.speakers; ++i) webcast.lecture->webcastSummary->speakers << speaker(QStringLiteral("S%1").arg(i));
    auto& details = *webcast.lecture->locationDetails;
    details.socialFeedEnabled = c.socialFeed;
    // Both roll records are created in every case, so it is the enabled flag that decides, not
    // whether the record exists.
    details.twitterRollInfo = std::make_shared<records::location::TwitterRollInfoFDTO>();
    details.twitterRollInfo->enabled = c.twitter;
    details.yammerRollInfo = std::make_shared<records::location::YammerRollInfoFDTO>();
    details.yammerRollInfo->enabled = c.yammer;
    webcast.lecture->qnaState = QString::fromLatin1(c.qna);
    // The area is made without a phone screen and is given its data once, after the record is
    // complete. Tabs, social rows and strip height are then read without showing it.
    InformationComponent area;
    area.setData(webcast.make(), nullptr);
    QStringList tabs;
    for (const auto& tab : area.tabBarDataProvider()) tabs << tab->eventName;
    EXPECT_EQ(tabs, c.tabs);
    QStringList social;
    for (const auto& entry : area.socialComponent()->dataProvider()) social << entry->label;
    EXPECT_EQ(social, c.social);
    EXPECT_EQ(area.tabBarShowsTabs(), c.tabsShown);
    EXPECT_EQ(area.tabbarGroup()->height(), c.stripHeight);
}

// These have to match the eventName of the tabs exactly, as the test compares the lists by text
// and order. They stand ahead of the table that uses them.
const QString ABOUT = QStringLiteral("TAB_BAR_ABOUT_CLICKED");
const QString SPEAKERS = QStringLiteral("TAB_BAR_SPEAKERS_CLICKED");
const QString SOCIAL = QStringLiteral("TAB_BAR_SOCIAL_CLICKED");

// The tab and the list follow different rules. With Twitter and Yammer both on, the list has
// Twitter but no Yammer row; Yammer alone fills the list yet brings no social tab. With the social
// feed off, both rows go, while an enabled Twitter still brings the tab, so the last case has a
// tab with an empty list. ENABLED and SEND_EMAIL_ENABLED both add the Q&A row.
INSTANTIATE_TEST_SUITE_P(
    Webcasts, Tabs,
    ::testing::Values(TabCase{"NothingButAbout", 0, false, true, false, "DISABLED", {ABOUT}, {}, false, 20},
                      TabCase{"SpeakersOnly", 2, false, true, false, "DISABLED", {ABOUT, SPEAKERS}, {}, true, 90},
                      TabCase{"TwitterBeforeYammer", 0, true, true, true, "ENABLED", {ABOUT, SOCIAL}, {"Twitter", "Q&A"}, true, 90},
                      TabCase{"YammerWithoutTwitter", 0, false, true, true, "DISABLED", {ABOUT}, {"Yammer"}, false, 20},
                      TabCase{"SocialFeedOff", 0, true, false, true, "SEND_EMAIL_ENABLED", {ABOUT, SOCIAL}, {"Q&A"}, true, 90},
                      TabCase{"TwitterTabLeadsToAnEmptyList", 0, true, false, false, "DISABLED", {ABOUT, SOCIAL}, {}, true, 90}),
    [](const auto& info) { return std::string(info.param.name); });

// Questions and answers pushed to "DISABLED" while live: the next refresh
// drops the social tab and the Q&A row; the bar, once given the tabs, keeps
// showing what the list holds.
TEST_F(PhoneViews, DisabledQuestionsDropTheSocialTabOnTheNextRefresh)
{
    Webcast webcast;
    webcast.lecture->qnaState = QStringLiteral("ENABLED");
    InformationComponent area;
    const auto model = webcast.make();
    area.setData(model, nullptr);
    // Entering the About state gives the button bar its tabs, so the count at the end tests a bar
    // that already held two and had to drop one.
    area.setCurrentState(InformationComponent::ABOUT_STATE);
    ASSERT_EQ(area.tabBarDataProvider().size(), 2);
    model->setQnaState(QStringLiteral("DISABLED"));
    // The pushed state is stored in the model; calling setData() again with the same model is the
    // refresh that carries it into the tab list, the social list and the bar.
    area.setData(model, nullptr);
    EXPECT_EQ(area.tabBarDataProvider().size(), 1);
    EXPECT_TRUE(area.socialComponent()->dataProvider().isEmpty());
    EXPECT_EQ(area.buttonBar()->count(), 1);
}

// Each tab's label or picture stands out from its cell, chosen or not: the
// social tab's question-mark picture is drawn light on the dark chosen cell.
TEST_F(PhoneViews, ChosenTabsStayReadable)
{
    Webcast webcast;
    webcast.lecture->qnaState = QStringLiteral("ENABLED");
    // The area needs a shown parent window with a real size, since the test taps cells by position
    // and then reads the pixels that were painted.
    QWidget window;
    auto* area = new InformationComponent(&window);
    area->setData(webcast.make(), nullptr);
    area->setCurrentState(InformationComponent::ABOUT_STATE);
    window.resize(640, 900);
    area->setGeometry(window.rect());
    window.show();
    InformationTabBar* bar = area->buttonBar();
    ASSERT_EQ(bar->count(), 2);
    const InformationLook& look = InformationLook::standard();
    // The second tab goes first: About is at index 0, so this order makes each tap a real change
    // of the chosen tab, and both cells are seen chosen and not chosen.
    for (int tab : {1, 0}) {
        const QRect cell(tab * bar->width() / 2, 0, bar->width() / 2, bar->height());
        vx::test::tap(bar, cell.center());
        ASSERT_EQ(bar->selectedIndex(), tab);
        const QImage picture = bar->grab().toImage();
        // The middle half of the cell is checked, so that borders and the neighbouring cell don't
        // count as contrast. A cell of 320 by 80 leaves an area of 160 by 40 around its centre.
        const QRect inner = QRect(cell.center() - QPoint(cell.width() / 4, cell.height() / 4), cell.size() / 2);
        EXPECT_GT(vx::test::contrastingPixels(picture, inner, look.tabSelected), 20) << "chosen tab " << tab;
        // With two equal cells, the width less the cell's left edge gives the other cell's left
        // edge. For cells 320 wide, tab 1 starts at 320 and gives 0, and tab 0 starts at 0 and
        // gives 320.
        const QRect other(cell.width() - cell.x(), 0, cell.width(), cell.height());
        const QRect otherInner = QRect(other.center() - QPoint(other.width() / 4, other.height() / 4), other.size() / 2);
        // The cell that isn't chosen is measured against its own fill, tabFill, and not against
        // the chosen cell's colour. More than 20 pixels must stand out, which an empty cell could
        // not reach.
        EXPECT_GT(vx::test::contrastingPixels(picture, otherInner, look.tabFill), 20) << "tab beside " << tab;
    }
}

// Pre and post show the short speaker list; "more" opens it in place; the
// Speakers tab shows it in full; entering pre or post again shortens it.
TEST_F(PhoneViews, ShortAndFullSpeakerLists)
{
    Webcast webcast;
    // Five speakers are more than the short list holds. It shows four rows, of which the one at
    // index 3 has the height of the "more" row and counts as the last.
    for (int i = 0; i < 5; ++i) webcast.lecture->webcastSummary->speakers << speaker(QStringLiteral("S%1").arg(i));
    InformationComponent area;
    area.setData(webcast.make(), nullptr);
    SpeakersComponent* list = area.speakersComponent();
    ASSERT_EQ(list->rowCount(), 4);
    EXPECT_EQ(list->speakerRow(3)->height(), phoneLook().moreRow);
    EXPECT_TRUE(list->speakerRow(3)->isLast());
    // Opening the list replaces the "more" row with the remaining speakers, so the rows go from 4
    // to 5. The state must stay at pre, because the list grows in place and no tab is chosen.
    QTest::mouseClick(list->speakerRow(3), Qt::LeftButton);
    EXPECT_EQ(list->rowCount(), 5);
    EXPECT_EQ(area.currentState(), InformationComponent::PRE_STATE);
    area.setCurrentState(InformationComponent::POST_STATE);
    EXPECT_EQ(list->rowCount(), 4);

    // Three speakers fit as they are: there is no "more" row, the row at index 2 has the normal
    // speaker height, and the Speakers tab shows the same three rows.
    Webcast three;
    for (int i = 0; i < 3; ++i) three.lecture->webcastSummary->speakers << speaker(QStringLiteral("S%1").arg(i));
    InformationComponent other;
    other.setData(three.make(), nullptr);
    ASSERT_EQ(other.speakersComponent()->rowCount(), 3);
    EXPECT_EQ(other.speakersComponent()->speakerRow(2)->height(), phoneLook().speakerRow);
    other.setCurrentState(InformationComponent::ABOUT_STATE);
    other.selectTab(1);
    EXPECT_EQ(other.currentState(), InformationComponent::SPEAKER_STATE);
    EXPECT_EQ(other.speakersComponent()->rowCount(), 3);
}

// A refresh while the Speakers tab shows leaves the summary, sponsors and
// files as they were, and updates the name.
TEST_F(PhoneViews, ARefreshOnTheSpeakersTabKeepsTheAboutSections)
{
    Webcast webcast;
    webcast.lecture->webcastSummary->speakers = {speaker(QStringLiteral("Ada"))};
    webcast.lecture->webcastSummary->webcastSummary = text(QStringLiteral("<p>First</p>"));
    InformationComponent area;
    const auto model = webcast.make();
    area.setData(model, nullptr);
    area.setCurrentState(InformationComponent::ABOUT_STATE);
    area.selectTab(1);
    ASSERT_EQ(area.currentState(), InformationComponent::SPEAKER_STATE);
    webcast.lecture->locationDetails->name = text(QStringLiteral("Renamed"));
    // The summary is emptied in the model while the Speakers tab is open. The refresh below takes
    // the new name but must not touch the About sections, so going back to the first tab still
    // shows the old text.
    model->webcastSummary()->webcastSummary = text(QString());
    area.setData(model, nullptr);
    EXPECT_EQ(area.webcastNameLabel()->text(), "Renamed");
    area.selectTab(0);
    EXPECT_TRUE(area.summaryComponent()->isVisibleTo(&area)) << "the summary kept its text";
    // The summary arrives as HTML and the label holds plain text, so the paragraph tags are gone.
    EXPECT_EQ(area.summaryComponent()->summaryLabel()->text(), "First");
}

// The webcast's name stands within its margins, not at the panel's edge,
// left-aligned over the sections as when centred.
TEST_F(PhoneViews, TheNameKeepsItsMargins)
{
    Webcast webcast;
    webcast.lecture->locationDetails->name = text(QStringLiteral("Opening Keynote"));
    webcast.lecture->webcastSummary->webcastSummary = text(QStringLiteral("<p>First</p>"));
    QWidget window;
    auto* area = new InformationComponent(&window);
    area->setData(webcast.make(), nullptr);
    area->setCurrentState(InformationComponent::ABOUT_STATE);
    window.resize(UPRIGHT);
    area->setGeometry(window.rect());
    window.show();
    QCoreApplication::processEvents();
    // In the About state the title is left-aligned. A centred one would clear the left margin by
    // itself and the pixel check below would prove nothing.
    ASSERT_FALSE(area->isTitleCentred());
    const QImage picture = area->webcastNameLabel()->grab().toImage();
    // The bottom right pixel serves as the background colour, which works because the short name
    // ends well before that corner. Any pixel that differs from it counts as part of the text.
    const QRgb ground = picture.pixel(picture.width() - 1, picture.height() - 1);
    // Both start past the last pixel and can just shrink. If nothing is drawn, left keeps the
    // picture's width and the assertion after the loop stops the test instead of letting an empty
    // label pass the margin checks.
    int left = picture.width(), top = picture.height();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != ground) {
                left = std::min(left, x);
                top = std::min(top, y);
            }
    const QMargins margins = InformationLook::standard().webcastName;
    ASSERT_LT(left, picture.width()) << "the name is drawn";
    // One pixel of tolerance allows for soft glyph edges: with a margin of 20, text starting at 19
    // passes and at 18 fails.
    EXPECT_GE(left, margins.left() - 1);
    EXPECT_GE(top, margins.top() - 1);
}

// The pre-webcast text and the audience paragraph; a text that turns
// non-empty later shows again.
TEST_F(PhoneViews, PreWebcastTextAndAudience)
{
    Webcast webcast;
    auto& summary = *webcast.lecture->webcastSummary;
    summary.audienceDesc = text(QStringLiteral("Builders"));
    summary.preText = text(QStringLiteral("Soon"));
    const auto model = webcast.make();
    // The audience text follows the pre text in a paragraph of its own, opened by a line break.
    // Both parts end up in one string for one label.
    EXPECT_EQ(PreWebcastComponent::preTextOf(*model), "Soon<p> <br/>Builders</p>");
    // The two kinds of nothing are tested together: the audience record is missing, while the pre
    // text record exists with an empty string. Neither may leave a visible label behind.
    summary.audienceDesc = nullptr;
    summary.preText = text(QString());
    PreWebcastComponent panel;
    panel.setData(model, nullptr);
    EXPECT_FALSE(panel.preText()->isVisibleTo(&panel));
    EXPECT_FALSE(panel.groupImage()->isVisibleTo(&panel));
    // The record is shared with the model, so changing it here and calling setData() again is a
    // refresh. The label was hidden by the first call and must be shown explicitly by the second.
    summary.preText = text(QStringLiteral("Now"));
    panel.setData(model, nullptr);
    EXPECT_TRUE(panel.preText()->isVisibleTo(&panel));
}

// A summary that fits shows no continue-reading mark and a tap raises
// nothing; a cut one shows the mark with a bottom spacing of 40 and a tap
// raises CONTINUE_READING_EVENT.
TEST_F(PhoneViews, SummaryContinueReading)
{
    SummaryComponent summary;
    // A fixed size makes the two texts fall on either side of the limit: a single word fits, and
    // the twelve lines below don't.
    summary.resize(400, 600);
    int reads = 0;
    summary.addEventListener(InformationComponent::CONTINUE_READING_EVENT, &summary, [&](platform::ui::Event&) { ++reads; });
    summary.setData(QStringLiteral("Short."));
    EXPECT_FALSE(summary.continueReading()->isVisibleTo(&summary));
    // The bottom padding makes room for the mark, so it is 0 while there is no mark and
    // TRUNCATED_PADDING once the text is cut.
    EXPECT_EQ(summary.bottomPadding(), 0);
    QTest::mouseClick(summary.tapArea(), Qt::LeftButton);
    EXPECT_EQ(reads, 0);
    QStringList lines;
    // The lines are joined with line breaks, so there are at least twelve whatever the font's
    // width, and the text is cut without relying on wrapping.
    for (int i = 0; i < 12; ++i) lines << QStringLiteral("Line %1 of a long summary.").arg(i);
    summary.setData(lines.join(QLatin1Char('\n')));
    EXPECT_TRUE(summary.continueReading()->isVisibleTo(&summary));
    EXPECT_EQ(summary.bottomPadding(), SummaryComponent::TRUNCATED_PADDING);
    QTest::mouseClick(summary.tapArea(), Qt::LeftButton);
    EXPECT_EQ(reads, 1);
    summary.setData({});
    EXPECT_FALSE(summary.isVisibleTo(&summary) && summary.isVisible());
}

// --- Rows -------------------------------------------------------------------

struct SpeakerTapCase {
    const char* name;
    const char* bio;
    const char* link;
    bool raises;
};

// Runs on the phone fixture for its setup, though the row is built alone and phone() is never
// called.
class SpeakerTap : public PhoneViews, public ::testing::WithParamInterface<SpeakerTapCase> {};

TEST_P(SpeakerTap, RaisesOnlyWhenTheSpeakerOpens)
{
    SpeakerItemRenderer row(QStringLiteral("https://static.example"));
    // The row gets its data before the listener is added, so the count covers the tap alone.
    row.setData(speaker(QStringLiteral("Ada"), QString::fromLatin1(GetParam().bio), QString::fromLatin1(GetParam().link)),
                true, true);
    int clicks = 0;
    row.addEventListener(attendee::speakerView::SpeakerClickEvent::SPEAKER_CLICKED, &row, [&](platform::ui::Event&) { ++clicks; });
    QTest::mouseClick(&row, Qt::LeftButton);
    EXPECT_EQ(clicks, GetParam().raises ? 1 : 0);
}

// Either a link or a biography is enough to open a speaker. With neither there is nothing to open,
// and the tap must stay silent.
INSTANTIATE_TEST_SUITE_P(Speakers, SpeakerTap,
                         ::testing::Values(SpeakerTapCase{"Neither", "", "", false},
                                           SpeakerTapCase{"LinkOnly", "", "https://x.example", true},
                                           SpeakerTapCase{"BioOnly", "About Ada", "", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhoneViews, SpeakerRowDropsMissingLabels)
{
    auto s = speaker(QStringLiteral("Ada"));
    // An empty title and, further down, a missing name record must both hide their label. The same
    // row is filled twice, so the second call also shows that a label already visible is hidden
    // again when its text goes away.
    s->title = text(QString());
    SpeakerItemRenderer row(QStringLiteral("https://static.example"));
    row.setData(s, false, false);
    EXPECT_TRUE(row.nameLabel()->isVisibleTo(&row));
    EXPECT_FALSE(row.titleLabel()->isVisibleTo(&row));
    s->name = nullptr;
    row.setData(s, false, false);
    EXPECT_FALSE(row.nameLabel()->isVisibleTo(&row));
}

// A video file takes the movie icon; the shared file record keeps its type.
TEST_F(PhoneViews, FileRowWorksOutItsIconWithoutChangingTheFile)
{
    auto file = std::make_shared<records::files::FileFDTO>();
    // The type says pdf while a video record is attached, and the video decides the icon. Since
    // the record is shared, the row must work the icon out for itself and not write the result
    // back into type.
    file->type = QStringLiteral("pdf");
    file->title = text(QStringLiteral("Deck"));
    file->videoDTO = std::make_shared<records::video::VideoFDTO>();
    FileItemRenderer row;
    row.setData(file, true, false);
    EXPECT_EQ(row.iconSource(), "assets/common/infra/filetype_movie.png");
    EXPECT_EQ(file->type, "pdf");
    std::shared_ptr<records::files::FileFDTO> viewed;
    row.addEventListener(attendee::files::FilesEvent::VIEW_FILE_EVENT, &row, [&](platform::ui::Event& e) {
        // The cast is to a reference, so an event of another class would throw instead of leaving
        // a null file behind.
        viewed = dynamic_cast<attendee::files::FilesEvent&>(e).file;
    });
    QTest::mouseClick(&row, Qt::LeftButton);
    // Compares the pointers: the event must carry the very record the row was given, not a copy
    // with the same contents.
    EXPECT_EQ(viewed, file);
}

TEST_F(PhoneViews, EverySponsorTileStandsAlone)
{
    SponsorsComponent sponsors;
    // The two sponsors are blank records, so the tiles must also cope with a sponsor that has no
    // logo and no name.
    sponsors.setDateProvider({std::make_shared<records::location::SponsorFDTO>(),
                              std::make_shared<records::location::SponsorFDTO>()},
                             QStringLiteral("https://static.example"));
    ASSERT_EQ(sponsors.rowCount(), 2);
    for (int i = 0; i < 2; ++i) {
        // In a list of two, each tile still reports being both first and last, so a tile's look
        // doesn't depend on its place among the others.
        EXPECT_TRUE(sponsors.tile(i)->isFirst());
        EXPECT_TRUE(sponsors.tile(i)->isLast());
    }
    int clicks = 0;
    // The listener sits on the component while the click goes to the second tile, so the event has
    // to travel up from the tile, and arrive once.
    sponsors.addEventListener(attendee::SponsorClickedEvent::SPONSOR_CLICKED, &sponsors, [&](platform::ui::Event&) { ++clicks; });
    QTest::mouseClick(sponsors.tile(1), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

// The sponsors' logos and the speakers' pictures lie under the session's
// static address, which the information area hands its rows as it makes
// them, the sponsor tiles first of all; a second session's area asks under
// its own address.
TEST_F(PhoneViews, PicturesLieUnderTheSessionsStaticAddress)
{
    // Builds a picture record with a relative path, the form that needs the session's address in
    // front of it.
    const auto logo = [](const char* path) {
        auto l = std::make_shared<records::ImageLogoFDTO>();
        l->url = QString::fromLatin1(path);
        return l;
    };
    Webcast webcast;
    auto sponsor = std::make_shared<records::location::SponsorFDTO>();
    sponsor->imageLogo = logo("sponsors/logo1.png");
    webcast.lecture->locationDetails->locationDesign = std::make_shared<records::location::LocationDesignFDTO>();
    webcast.lecture->locationDetails->locationDesign->sponsors << sponsor;
    auto ada = speaker(QStringLiteral("Ada"));
    ada->imageLogo = logo("speakers/ada.png");
    webcast.lecture->webcastSummary->speakers << ada;
    const auto model = webcast.make();
    // The model stays the same for both rounds, and just the session and the area are new. A base
    // address remembered from the first round would show up in the second. The second base ends in
    // a path of its own, which must be kept in front of the picture's path.
    for (const QString& base : {QStringLiteral("https://static.example"), QStringLiteral("https://other.example/s")}) {
        infra::SessionRecord session;
        session.insert(QStringLiteral("kestrovaStaticURL"), base);
        InformationComponent area;
        area.setData(model, std::make_shared<infra::FlashVarsProxy>(session));
        // The row counts are asserted before tile(0) and speakerRow(0) are used, so an empty list
        // ends the test instead of reading a row that isn't there.
        ASSERT_EQ(area.sponsorsComponent()->rowCount(), 1);
        EXPECT_EQ(area.sponsorsComponent()->tile(0)->image()->source(), base + QStringLiteral("/sponsors/logo1.png"));
        ASSERT_GE(area.speakersComponent()->rowCount(), 1);
        EXPECT_EQ(area.speakersComponent()->speakerRow(0)->image()->source(), base + QStringLiteral("/speakers/ada.png"));
    }
}

// The screen's switch and notification pictures and the empty slide area's
// picture render and draw something.
TEST(PhoneWebcastIconFiles, EveryFileRenders)
{
    // The numbers are exact file counts, so adding or removing a picture means changing them here.
    // The 5 are the files PhoneWebcastStyle names: the switch ground with its two glyphs, and the
    // notification with its ground. Subfolders are not searched.
    const QList<std::pair<QString, int>> dirs = {{QStringLiteral(":/assets/mobile/phone/webcast"), 5},
                                                 {QStringLiteral(":/assets/attendee/webcast/slides"), 2}};
    for (const auto& [dir, expected] : dirs) {
        int files = 0;
        QDirIterator it(dir, QDir::Files);
        while (it.hasNext()) {
            const QString file = it.next();
            ++files;
            // One colour is enough here, since the check below looks at opacity and not at the
            // colour.
            const platform::ui::Icon icon(file, QColor(Qt::black));
            ASSERT_TRUE(icon.isReadable()) << file.toStdString();
            const QImage image = icon.image();
            // A file can be readable and still draw nothing, so the image is searched for one
            // pixel that isn't fully transparent. Both loops stop at the first one found.
            bool drawn = false;
            for (int y = 0; y < image.height() && !drawn; ++y)
                for (int x = 0; x < image.width() && !drawn; ++x)
                    drawn = qAlpha(image.pixel(x, y)) > 0;
            EXPECT_TRUE(drawn) << file.toStdString();
        }
        // Also catches a folder missing from the resources: the loop would then run zero times and
        // nothing above would fail.
        EXPECT_EQ(files, expected) << dir.toStdString();
    }
}

// After the webcast the panel shows the post text's title; a webcast
// without one still says that it has ended, so the panel never stands empty.
TEST(PhonePostWebcast, TellsThatTheWebcastHasEndedWithoutATextOfItsOwn)
{
    // hasPostText tells a missing record apart from a record whose title is empty. Both must lead
    // to the same standard sentence.
    struct Case {
        const char* what;
        bool hasPostText;
        QString title;
        QString shown;
    };
    const Case cases[] = {
        {"a title", true, QStringLiteral("Thank you for watching."), QStringLiteral("Thank you for watching.")},
        {"an empty title", true, QString(), QStringLiteral("This webcast has ended.")},
        {"no post text", false, QString(), QStringLiteral("This webcast has ended.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto lecture = std::make_shared<flashproxy::lecture::LectureInitFDTO>();
        lecture->webcastSummary = std::make_shared<flashproxy::webcastsummary::WebcastSummaryFDTO>();
        // Without a post text the pointer stays null, so the panel must check it before asking for
        // the title. The middle case has the whole chain of records with an empty name at its end.
        if (c.hasPostText) {
            lecture->webcastSummary->postText = std::make_shared<flashproxy::webcastsummary::PostWebcastTextFDTO>();
            lecture->webcastSummary->postText->title = std::make_shared<flashproxy::MultilingualTextFDTO>();
            lecture->webcastSummary->postText->title->displayName = c.title;
        }
        auto model = std::make_shared<attendee::webcast::KestrovaWebcastProxy>();
        model->setLectureInit(lecture);
        PostWebcastComponent panel;
        panel.setData(model, nullptr);
        EXPECT_EQ(panel.postText()->text(), c.shown);
        // The panel itself is never shown in this test, so the label's own hidden flag is checked
        // instead of its visibility on screen.
        EXPECT_FALSE(panel.postText()->isHidden());
    }
}

} // namespace
} // namespace vx::mobile
