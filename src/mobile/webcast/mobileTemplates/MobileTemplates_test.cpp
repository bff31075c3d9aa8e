#include "attendee/webcast/infra/data/WebcastTemplateConstants.h"
#include "attendee/webcast/infra/model/KestrovaWebcastProxy.h"
#include "attendee/webcast/infra/view/components/HorizontalTileSlider.h"
#include "attendee/webcast/infra/view/components/SwitchStateButton.h"
#include "attendee/webcast/infra/view/components/WebcastPromoAd.h"
#include "attendee/webcast/qna/view/components/QandAView.h"
#include "common/infra/ApplicationFacade.h"
#include "mobile/webcast/mobileTemplates/SideBySideMobile.h"
#include "mobile/webcast/mobileTemplates/TalkingHeadMobile.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "testsupport/ScopedVirtualClock.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace vx::mobile {
namespace {

using attendee::webcast::BaseWebcastTemplate;
using attendee::webcast::KestrovaWebcastProxy;
using attendee::webcast::QandAView;
using attendee::webcast::WebcastTemplateStyle;
using T = attendee::webcast::WebcastTemplateConstants;

enum class Kind { WideSlide, NormalSlide, TalkingHead };

const char* nameOf(Kind kind)
{
    switch (kind) {
    case Kind::WideSlide: return "SideBySideWideSlideMobile";
    case Kind::NormalSlide: return "SideBySideNormalSlideMobile";
    case Kind::TalkingHead: return "TalkingHeadMobile";
    }
    return "";
}

// A template set up as the main view sets it up, on a webcast whose social
// feed is on and whose Twitter roll is enabled unless a case says otherwise.
class MobileTemplatesTest : public ::testing::Test {
protected:
    MobileTemplatesTest()
    {
        facade->registerProxy(model);
        lecture->locationDetails = std::make_shared<flashproxy::location::LocationDetailsFDTO>();
        lecture->locationDetails->name = std::make_shared<flashproxy::MultilingualTextFDTO>();
        lecture->locationDetails->name->displayName = QStringLiteral("Product Launch");
        lecture->locationDetails->socialFeedEnabled = true;
        lecture->locationDetails->twitterRollInfo = std::make_shared<flashproxy::location::TwitterRollInfoFDTO>();
        lecture->locationDetails->twitterRollInfo->enabled = true;
        model->setLectureInit(lecture);
    }
    ~MobileTemplatesTest() override { facade->resetFacade(); }

    std::unique_ptr<BaseWebcastTemplate> make(Kind kind, bool videoOnRight = false)
    {
        std::unique_ptr<BaseWebcastTemplate> t;
        switch (kind) {
        case Kind::WideSlide: t = std::make_unique<SideBySideWideSlideMobile>(); break;
        case Kind::NormalSlide: t = std::make_unique<SideBySideNormalSlideMobile>(); break;
        case Kind::TalkingHead: t = std::make_unique<TalkingHeadMobile>(); break;
        }
        if (auto* side = dynamic_cast<SideBySideMobile*>(t.get()))
            side->setIsVideoOnRight(videoOnRight);
        t->resize(2048, 1400);
        return t;
    }
    // Shown, with video, slides and the model, and the next frames run.
    void setUp(BaseWebcastTemplate& t)
    {
        t.show();
        QCoreApplication::processEvents();
        t.setPlayer(new QWidget);
        t.setSlides(new QWidget);
        t.setWebcastProxy(model);
        frames();
    }
    void frames()
    {
        for (int i = 0; i < 3; ++i)
            clock.runPending();
        QCoreApplication::processEvents();
    }
    QandAView* panel(bool enhanced)
    {
        auto* qna = new QandAView;
        qna->setIsEnhanced(enhanced);
        qna->setMinimumHeight(240);
        return qna;
    }
    static bool shown(const QWidget* w) { return w && !w->isHidden(); }

    vx::test::ScopedVirtualClock clock;
    std::shared_ptr<infra::ApplicationFacade> facade = infra::ApplicationFacade::getInstance();
    std::shared_ptr<KestrovaWebcastProxy> model = std::make_shared<KestrovaWebcastProxy>();
    std::shared_ptr<flashproxy::lecture::LectureInitFDTO> lecture = std::make_shared<flashproxy::lecture::LectureInitFDTO>();
};

// Side by side, the video keeps its side whatever state is asked for.
TEST_F(MobileTemplatesTest, SideBySideVideoKeepsItsSide)
{
    const struct {
        Kind kind;
        bool videoOnRight;
        QString requested;
    } cases[] = {
        {Kind::WideSlide, false, T::SLIDES_IN_CENTER}, {Kind::WideSlide, false, T::VIDEO_IN_CENTER},
        {Kind::WideSlide, true, T::SLIDES_IN_CENTER},  {Kind::WideSlide, true, T::VIDEO_IN_CENTER},
        {Kind::NormalSlide, false, T::VIDEO_IN_CENTER}, {Kind::NormalSlide, true, T::SLIDES_IN_CENTER},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.kind)) + (c.videoOnRight ? " right " : " left ") + c.requested.toStdString());
        auto t = make(c.kind, c.videoOnRight);
        setUp(*t);
        t->setTemplateState(c.requested);
        frames();
        EXPECT_EQ(t->currentState(), c.videoOnRight ? T::VIDEO_IN_CENTER : T::SLIDES_IN_CENTER);
        const int videoX = t->payload().mainVideoPH->geometry().x();
        const int slidesX = t->payload().slidesPH->geometry().x();
        EXPECT_EQ(videoX > slidesX, c.videoOnRight);
    }
}

// A state asked for before the first layout is applied once it is done.
TEST_F(MobileTemplatesTest, EarlyStateRequestWaitsForCreation)
{
    auto t = make(Kind::NormalSlide, true);
    // The request waits, frame after frame, for the first layout (the virtual
    // clock would run such a wait at once and for ever: no frames before it).
    t->setTemplateState(T::SLIDES_IN_CENTER);
    EXPECT_EQ(t->currentState(), T::SLIDES_IN_CENTER);
    setUp(*t);
    EXPECT_EQ(t->currentState(), T::VIDEO_IN_CENTER);
}

// The talking head follows the state: the content in the centre takes the
// large area, the other the small box.
TEST_F(MobileTemplatesTest, TalkingHeadSwapsSmallBoxAndLargeArea)
{
    auto t = make(Kind::TalkingHead);
    setUp(*t);
    for (const QString& state : {T::VIDEO_IN_CENTER, T::SLIDES_IN_CENTER}) {
        SCOPED_TRACE(state.toStdString());
        t->setTemplateState(state);
        frames();
        QWidget* large = state == T::VIDEO_IN_CENTER ? t->payload().mainVideoPH : t->payload().slidesPH;
        QWidget* small = state == T::VIDEO_IN_CENTER ? t->payload().slidesPH : t->payload().mainVideoPH;
        EXPECT_EQ(small->size(), WebcastTemplateStyle::standard().mobileSmallBox);
        EXPECT_GT(large->width(), small->width());
        EXPECT_GT(large->height(), small->height());
    }
}

// The left column of the side-by-side templates: the feeds open and close it
// whether or not they are enabled; the questions only when enhanced.
TEST_F(MobileTemplatesTest, SideBySideLeftColumn)
{
    using Op = std::function<void(BaseWebcastTemplate&)>;
    const Op showQnA = [](BaseWebcastTemplate& t) { t.showQnA(); };
    const Op hideQnA = [](BaseWebcastTemplate& t) { t.hideQnA(); };
    const Op showTwitter = [](BaseWebcastTemplate& t) { t.showTwitter(); };
    const Op hideTwitter = [](BaseWebcastTemplate& t) { t.hideTwitter(); };
    const Op showYammer = [](BaseWebcastTemplate& t) { t.showYammer(); };
    const Op hideYammer = [](BaseWebcastTemplate& t) { t.hideYammer(); };
    const struct {
        const char* name;
        bool enhanced;
        std::vector<Op> ops;
        bool columnShown;
    } cases[] = {
        {"enhanced questions open it", true, {showQnA}, true},
        {"enhanced questions close it", true, {showQnA, hideQnA}, false},
        {"classic questions leave it closed", false, {showQnA}, false},
        {"classic questions leave it open", false, {showTwitter, showQnA, hideQnA}, true},
        {"enabled feed opens it", false, {showTwitter}, true},
        {"enabled feed closes it", false, {showTwitter, hideTwitter}, false},
        {"feed not enabled opens it too", false, {showYammer}, true},
        {"feed not enabled closes it too", true, {showQnA, hideYammer}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (Kind kind : {Kind::WideSlide, Kind::NormalSlide}) {
            auto t = make(kind);
            setUp(*t);
            t->setQna(panel(c.enhanced));
            for (const Op& op : c.ops)
                op(*t);
            frames();
            auto* side = static_cast<SideBySideMobile*>(t.get());
            EXPECT_EQ(shown(side->leftContainer()), c.columnShown) << nameOf(kind);
            // Hidden means out of the layout: the media row takes the room.
            EXPECT_EQ(side->leftContainer()->isVisible(), c.columnShown) << nameOf(kind);
        }
    }
}

// A feed that is not enabled opens the column but nothing in it.
TEST_F(MobileTemplatesTest, SideBySideFeedNotEnabledChangesNothingElse)
{
    auto t = make(Kind::WideSlide);
    setUp(*t);
    t->showYammer();
    EXPECT_FALSE(shown(t->payload().socialHolder));
    EXPECT_FALSE(model->socialOpen());
    t->showTwitter();
    EXPECT_TRUE(shown(t->payload().socialHolder));
    EXPECT_TRUE(model->socialOpen());
}

// The questions holder: the whole left column when enhanced, the panel's
// least height when classic.
TEST_F(MobileTemplatesTest, SideBySideQuestionsHolderSize)
{
    for (bool enhanced : {true, false}) {
        SCOPED_TRACE(enhanced ? "enhanced" : "classic");
        auto t = make(Kind::NormalSlide);
        setUp(*t);
        t->setQna(panel(enhanced));
        t->showQnA();
        frames();
        auto* side = static_cast<SideBySideMobile*>(t.get());
        QWidget* holder = t->payload().qnaHolder;
        EXPECT_TRUE(holder->isVisible());
        EXPECT_EQ(side->isQnaEnhanced(), enhanced);
        EXPECT_EQ(side->leftContainer()->isAncestorOf(holder), enhanced);
        if (enhanced) {
            EXPECT_GT(holder->height(), side->leftContainer()->height() / 2);
        } else {
            EXPECT_EQ(holder->height(), 240);
        }
    }
}

// On the talking head the classic panel never shows; the enhanced one starts
// 25 units below the top of the base holder.
TEST_F(MobileTemplatesTest, TalkingHeadQuestions)
{
    for (bool enhanced : {false, true}) {
        SCOPED_TRACE(enhanced ? "enhanced" : "classic");
        auto t = make(Kind::TalkingHead);
        setUp(*t);
        t->setQna(panel(enhanced));
        t->showQnA();
        frames();
        QWidget* holder = t->payload().qnaHolder;
        EXPECT_EQ(holder->isVisible(), enhanced);
        EXPECT_TRUE(model->qnaOpen());
        if (enhanced) {
            EXPECT_EQ(holder->y(), WebcastTemplateStyle::standard().mobileEnhancedQnaTop);
        }
        t->hideQnA();
        EXPECT_FALSE(holder->isVisible());
    }
}

// A feed hides the talking head's base holder (speakers, promotion) and shows
// the social column in its place.
TEST_F(MobileTemplatesTest, TalkingHeadFeedReplacesBaseHolder)
{
    auto t = make(Kind::TalkingHead);
    setUp(*t);
    t->showTwitter();
    EXPECT_FALSE(t->payload().baseHolder->isVisible());
    EXPECT_TRUE(t->payload().socialHolder->isVisible());
    t->hideTwitter();
    EXPECT_TRUE(t->payload().baseHolder->isVisible());
    EXPECT_FALSE(t->payload().socialHolder->isVisible());
}

// The speaker strip is rebuilt after each resize of the row and keeps the
// same cards; an empty list shows no strip.
TEST_F(MobileTemplatesTest, SideBySideSpeakerStrip)
{
    auto t = make(Kind::WideSlide);
    auto* side = static_cast<SideBySideMobile*>(t.get());
    QList<QWidget*> cards;
    for (int i = 0; i < 3; ++i) {
        auto* card = new QWidget;
        card->setMinimumSize(100, 100);
        cards << card;
    }
    const QList<QPointer<QWidget>> watched(cards.begin(), cards.end());
    t->setSpeakers(cards);
    setUp(*t);
    auto* first = side->speakerStrip();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->cardCount(), 3);
    EXPECT_TRUE(side->speakersPH()->isVisible());
    const QPointer<QWidget> firstStrip(first);

    t->resize(1600, 1000);
    frames();
    EXPECT_EQ(firstStrip, nullptr);
    auto* second = side->speakerStrip();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->cardCount(), 3);
    for (const auto& card : watched) {
        ASSERT_TRUE(card);
        EXPECT_TRUE(second->isAncestorOf(card));
    }
    EXPECT_DOUBLE_EQ(side->nominalHeight(), 1600 * 25 / 77.6);
    EXPECT_EQ(side->contentContainer()->height(), qRound(1600 * 25 / 77.6));

    t->setSpeakers({});
    t->resize(1500, 1000);
    frames();
    EXPECT_FALSE(side->speakersPH()->isVisible());
}

// Side by side there is neither promotion image nor switch button; the
// talking head shows both, the switch without its separator line.
TEST_F(MobileTemplatesTest, PromotionAndSwitchButton)
{
    lecture->locationDetails->locationDesign = std::make_shared<flashproxy::location::LocationDesignFDTO>();
    lecture->locationDetails->locationDesign->promoImage = std::make_shared<flashproxy::location::PromoImageFDTO>();
    lecture->locationDetails->locationDesign->promoImage->imageUrl = QStringLiteral("https://static.example/promo.png");
    model->setLectureInit(lecture);
    ASSERT_FALSE(model->promoAdURL().isEmpty());
    for (Kind kind : {Kind::WideSlide, Kind::NormalSlide, Kind::TalkingHead}) {
        SCOPED_TRACE(nameOf(kind));
        auto t = make(kind);
        setUp(*t);
        auto* promo = new attendee::webcast::WebcastPromoAd;
        auto* button = new attendee::webcast::SwitchStateButton;
        t->setWebcastPromoAd(promo);
        t->setSwitchButton(button);
        const bool talkingHead = kind == Kind::TalkingHead;
        EXPECT_EQ(t->isAncestorOf(promo), talkingHead);
        EXPECT_EQ(t->isAncestorOf(button), talkingHead);
        EXPECT_EQ(t->payload().promoAdPH.isNull(), !talkingHead);
        EXPECT_EQ(t->payload().baseHolder.isNull(), !talkingHead);
        if (talkingHead) {
            EXPECT_FALSE(button->seperator());
            EXPECT_TRUE(static_cast<TalkingHeadMobile*>(t.get())->userSwitchPH()->isAncestorOf(button));
        } else {
            delete promo;
            delete button;
        }
    }
}

// Creating a template leaves full screen, except for a course activity.
TEST_F(MobileTemplatesTest, CreationLeavesFullScreenUnlessCourseActivity)
{
    for (bool activity : {false, true}) {
        for (Kind kind : {Kind::WideSlide, Kind::NormalSlide, Kind::TalkingHead}) {
            SCOPED_TRACE(std::string(nameOf(kind)) + (activity ? " activity" : ""));
            model->setActivity(activity ? std::make_shared<flashproxy::course::WebcastActivityFDTO>() : nullptr);
            QWidget window;
            window.setWindowState(Qt::WindowFullScreen);
            auto t = make(kind);
            t->setParent(&window);
            t->setWebcastProxy(model);
            window.show();
            QCoreApplication::processEvents();
            ASSERT_TRUE(t->isCreationComplete());
            EXPECT_EQ(window.isFullScreen(), activity);
            t.release()->deleteLater();
        }
    }
}

// The desktop-sharing alert of every template shows and hides over the content.
TEST_F(MobileTemplatesTest, DesktopSharingAlert)
{
    for (Kind kind : {Kind::WideSlide, Kind::NormalSlide, Kind::TalkingHead}) {
        SCOPED_TRACE(nameOf(kind));
        auto t = make(kind);
        setUp(*t);
        auto* alert = static_cast<MobileWebcastTemplate*>(t.get())->desktopSharingAlert();
        EXPECT_FALSE(alert->isVisible());
        t->showDesktopSharingAlert();
        EXPECT_TRUE(alert->isVisible());
        EXPECT_FALSE(alert->geometry().isEmpty());
        t->hideDesktopSharingAlert();
        EXPECT_FALSE(alert->isVisible());
    }
}

} // namespace
} // namespace vx::mobile
