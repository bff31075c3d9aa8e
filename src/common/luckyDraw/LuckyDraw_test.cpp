// The lucky-draw overlay against the sample event: the draw and its
// published winner, none, the close button and the replay of a state that
// came before the overlay.
#include "testsupport/Gallery.h"
#include "testsupport/IconFiles.h"
#include "testsupport/SampleEventTest.h"

#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/infra/model/WebcastPeers.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/luckyDraw/LuckyDrawPresentationNotificationNames.h"
#include "common/luckyDraw/control/LuckyDrawPresentationCommand.h"
#include "common/luckyDraw/model/LuckyDrawPresentationProxy.h"
#include "common/luckyDraw/view/components/LuckyDrawPresentationView.h"
#include "common/luckyDraw/view/mediators/LuckyDrawPresentationViewMediator.h"
#include "platform/ui/Button.h"

#include <QDir>

namespace vx::common::luckyDraw::test {
namespace {

using attendee::webcast::KestrovaWebcastNotificationNames;
using infra::InfraModelProxiesNames;
using Names = LuckyDrawPresentationNotificationNames;

// A webcast module with its overlay over its main view.
class Module : public QWidget, public LuckyDrawPresentationViewI {
public:
    Module() : overlay(new LuckyDrawPresentationView(this)) { resize(1000, 700); }
    LuckyDrawPresentationView* luckyDrawPresentationView() override { return overlay; }
    LuckyDrawPresentationView* overlay;
};

class LuckyDrawTest : public vx::test::SampleEventTest {
protected:
    void SetUp() override
    {
        SampleEventTest::SetUp();
        if (HasFatalFailure())
            return;
        const auto command = platform::mvc::CommandClass::of<LuckyDrawPresentationCommand>();
        facade->registerCommand(KestrovaWebcastNotificationNames::START_UP, command);
        facade->registerCommand(KestrovaWebcastNotificationNames::UNREGISTER, command);
        module.show();
    }
    void startUp() { facade->sendNotification(KestrovaWebcastNotificationNames::START_UP, static_cast<QWidget*>(&module)); }
    void update(double id, const QString& state)
    {
        facade->sendNotification(Names::UPDATE_LUCKY_DRAW_PRESENTATION,
                                 LuckyDrawPresentationPayload(id, state, QStringLiteral("Draw")));
    }
    LuckyDrawPresentationView* overlay() const { return module.overlay; }

    Module module;
};

// A started draw shows the draw animation without the ribbon; its publication the winner on the ribbon.
TEST_F(LuckyDrawTest, DrawThenPublishedWinner)
{
    startUp();
    EXPECT_TRUE(facade->hasMediator(LuckyDrawPresentationViewMediator::NAME + QStringLiteral("GLOBAL_PK")));
    EXPECT_FALSE(overlay()->isPresentationVisible());
    update(7, QStringLiteral("STARTED"));
    settle();
    EXPECT_TRUE(overlay()->isPresentationVisible());
    EXPECT_TRUE(overlay()->popupLayer()->isVisible());
    EXPECT_EQ(overlay()->imageLoader()->loadedAnimation(), QStringLiteral("winAni"));
    EXPECT_TRUE(overlay()->ribbonGroup()->isHidden());
    update(7, QStringLiteral("PUBLISHED"));
    settle();
    EXPECT_EQ(overlay()->imageLoader()->loadedAnimation(), QStringLiteral("winAni2"));
    EXPECT_FALSE(overlay()->ribbonGroup()->isHidden());
    EXPECT_EQ(overlay()->winnerLabel()->text(), QStringLiteral("Ada Lovelace"));
    EXPECT_EQ(callsOf(QStringLiteral("getDrawByID")), 2);
    const QPixmap shot = module.grab();
    EXPECT_TRUE(shot.save(QDir(vx::test::galleryDirectory()).filePath(QStringLiteral("lucky_draw_winner.png"))));
}

// "NONE" hides the overlay without asking the server; an unknown state changes nothing.
TEST_F(LuckyDrawTest, NoneHidesWithoutACall)
{
    startUp();
    update(7, QStringLiteral("PUBLISHED"));
    settle();
    ASSERT_TRUE(overlay()->isPresentationVisible());
    update(7, QStringLiteral("NONE"));
    EXPECT_FALSE(overlay()->isPresentationVisible());
    EXPECT_FALSE(overlay()->popupLayer()->isVisible());
    update(7, QStringLiteral("SOMETHING"));
    settle();
    EXPECT_EQ(callsOf(QStringLiteral("getDrawByID")), 1);
    EXPECT_FALSE(overlay()->isPresentationVisible());
}

// A winner without winning text keeps what the overlay showed and only shows it.
TEST_F(LuckyDrawTest, WinnerWithoutTextKeepsTheContent)
{
    startUp();
    update(5, QStringLiteral("PUBLISHED"));
    settle();
    EXPECT_TRUE(overlay()->isPresentationVisible());
    EXPECT_TRUE(overlay()->imageLoader()->loadedAnimation().isEmpty());
    EXPECT_TRUE(overlay()->ribbonGroup()->isHidden());
}

// The close button hides the overlay until the next draw state.
TEST_F(LuckyDrawTest, CloseButtonHidesUntilTheNextState)
{
    startUp();
    update(7, QStringLiteral("STARTED"));
    settle();
    overlay()->closeButton()->click();
    EXPECT_FALSE(overlay()->isPresentationVisible());
    update(7, QStringLiteral("PUBLISHED"));
    settle();
    EXPECT_TRUE(overlay()->isPresentationVisible());
}

// Entering after the winner was published: the holder's state is replayed when the overlay's mediator starts.
TEST_F(LuckyDrawTest, StateBeforeTheOverlayIsReplayed)
{
    auto holder = std::make_shared<LuckyDrawPresentationProxy>();
    holder->setLuckyDrawState(QStringLiteral("PUBLISHED"));
    holder->setLuckyDrawId(7);
    facade->registerProxy(holder);
    startUp();
    settle();
    EXPECT_TRUE(overlay()->isPresentationVisible());
    EXPECT_EQ(overlay()->winnerLabel()->text(), QStringLiteral("Ada Lovelace"));
}

// The webcast core's update writes the server's draw state into the holder
// and reaches the overlay; after the location's unregister it does neither.
TEST_F(LuckyDrawTest, TheWebcastCoresUpdateFillsTheHolder)
{
    startUp();
    const auto holder = facade->retrieveProxyAs<LuckyDrawPresentationProxyI>(InfraModelProxiesNames::LUCKY_DRAW_PRESENTATION_PROXY);
    ASSERT_TRUE(holder);
    facade->sendNotification(attendee::webcast::WebcastPeerNames::UPDATE_LUCKY_DRAW_PRESENTATION,
                             attendee::webcast::LuckyDrawPresentationPayload{7, QStringLiteral("PUBLISHED"), {}});
    EXPECT_EQ(holder->luckyDrawState(), QStringLiteral("PUBLISHED"));
    EXPECT_EQ(holder->luckyDrawId(), 7);
    settle();
    EXPECT_EQ(overlay()->winnerLabel()->text(), QStringLiteral("Ada Lovelace"));
    facade->sendNotification(KestrovaWebcastNotificationNames::UNREGISTER);
    facade->sendNotification(attendee::webcast::WebcastPeerNames::UPDATE_LUCKY_DRAW_PRESENTATION,
                             attendee::webcast::LuckyDrawPresentationPayload{8, QStringLiteral("STARTED"), {}});
    EXPECT_EQ(holder->luckyDrawId(), 7);
}

// The layer covers the application, also after it turns.
TEST_F(LuckyDrawTest, LayerCoversTheApplication)
{
    startUp();
    update(7, QStringLiteral("STARTED"));
    settle();
    EXPECT_EQ(overlay()->popupLayer()->geometry(), module.rect());
    module.resize(700, 1000);
    EXPECT_EQ(overlay()->popupLayer()->geometry(), QRect(0, 0, 700, 1000));
}

// Leaving the webcast takes the binding, the mediator, the stub and the holder away; the next webcast gets its own.
TEST_F(LuckyDrawTest, UnregisterTakesEverythingDown)
{
    startUp();
    facade->sendNotification(KestrovaWebcastNotificationNames::UNREGISTER);
    EXPECT_FALSE(facade->hasCommand(Names::UPDATE_LUCKY_DRAW_PRESENTATION));
    EXPECT_FALSE(facade->hasMediator(LuckyDrawPresentationViewMediator::NAME + QStringLiteral("GLOBAL_PK")));
    EXPECT_FALSE(facade->hasProxy(InfraModelProxiesNames::LUCKY_DRAW_SERVICE_PROXY));
    EXPECT_FALSE(facade->hasProxy(InfraModelProxiesNames::LUCKY_DRAW_PRESENTATION_PROXY));
    Module next;
    next.show();
    facade->sendNotification(KestrovaWebcastNotificationNames::START_UP, static_cast<QWidget*>(&next));
    update(7, QStringLiteral("STARTED"));
    settle();
    EXPECT_TRUE(next.overlay->isPresentationVisible());
    EXPECT_FALSE(overlay()->isPresentationVisible());
}

// The two animations, their confetti and the ribbon's tails are files of the
// animations' folder, and the looks find them there.
TEST(LuckyDrawPictures, EveryPictureIsAFileTheLooksFind)
{
    EXPECT_EQ(vx::test::renderEveryIconIn(QStringLiteral(":") + LuckyDrawPresentationView::ANIMATIONS_FOLDER), 10);
    const LuckyDrawStyle& st = LuckyDrawStyle::standard();
    for (const platform::ui::Icon* icon : {&st.drum, &st.trophy, &st.ribbonTailLeft, &st.ribbonTailRight})
        for (const platform::ui::Icon::Layer& layer : icon->layers())
            EXPECT_TRUE(platform::ui::Icon(layer.path).isReadable()) << layer.path.toStdString();
}

} // namespace
} // namespace vx::common::luckyDraw::test
