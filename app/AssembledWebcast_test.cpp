// The webcast's interactive features as the assembled client has them: the
// features registered by the generated list main() calls, nothing by the
// test, a tablet webcast module made as the navigation makes it, against the
// sample server on loopback. What the sample pushes opens what a person sees.
#include "attendee/webcast/bootstrap/WebcastLoopbackTestSupport.h"
#include "testsupport/Tap.h"

#include "app/BuiltFeatures.h"
#include "attendee/infra/model/AttendeeMainApplicationProxy.h"
#include "attendee/webcast/bootstrap/WebcastModule.h"
#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/infra/view/components/main/KestrovaWebcastMain.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/view/components/SmartModuleLoader.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "common/infra/view/popup/PopupTestSupport.h"
#include "common/luckyDraw/view/components/LuckyDrawPresentationView.h"
#include "common/poll/view/components/PollResultsViews.h"
#include "common/poll/view/components/PollViews.h"
#include "common/whiteBoard/view/WhiteBoardView.h"
#include "mobile/attendee/components/PhoneWebcastModule.h"
#include "platform/runtime/RunningDevice.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "platform/ui/Label.h"

namespace vx::app {
namespace {

using attendee::webcast::KestrovaWebcastMediatorNames;
using attendee::webcast::WebcastModule;

const QString SLIDES_ONLY = QStringLiteral("LIVE_WEBCAST(1,8,347)");
const QString WHITE_BOARD = QStringLiteral("LIVE_WEBCAST(1,12,352)");
const QString QUEUE = QStringLiteral("queue-assembled-webcast");

class AssembledWebcast : public attendee::webcast::test::WebcastLoopbackTest {
protected:
    AssembledWebcast() : WebcastLoopbackTest(QUEUE) {}
    void SetUp() override
    {
        WebcastLoopbackTest::SetUp();
        if (HasFatalFailure())
            return;
        registerBuiltFeatures(facade->context());
        // A registered attendee, who may vote.
        infra::SessionRecord session;
        session.insert(QStringLiteral("rpcURL"), server.amfUrl());
        session.insert(QStringLiteral("pollingURL"), server.pollingUrl());
        session.insert(QStringLiteral("pollingInterval"), 1000.0);
        session.insert(QStringLiteral("applicationName"), QStringLiteral("Attendee"));
        session.insert(QStringLiteral("isGuest"), QStringLiteral("false"));
        facade->removeProxy(infra::InfraModelProxiesNames::FLASH_VARS_PROXY);
        facade->registerProxy(std::make_shared<infra::FlashVarsProxy>(session));
        app = std::make_shared<attendee::AttendeeMainApplicationProxy>();
        facade->registerProxy(app);
        app->setLocationPK(QStringLiteral("LOC_MAIN_HALL_1"));
        host.resize(1280, 800);
        host.show();
        infra::PopupCommand::setPopupHost(&host);
        std::make_shared<infra::test::TestPopupCommand>()->registerCommands();
    }
    void TearDown() override
    {
        for (QWidget* made : {static_cast<QWidget*>(module.data()), static_cast<QWidget*>(phone.data())})
            if (made) {
                made->setParent(nullptr);
                delete made;
            }
        infra::PopupCommand::setPopupHost(nullptr);
        WebcastLoopbackTest::TearDown();
    }
    // Moves into the location as the navigation does, until the last of the
    // start-up chain.
    bool enter(const QString& key, double node)
    {
        module = qobject_cast<WebcastModule*>(facade->context().get<infra::ModuleRegistry>().find(WebcastModule::NAME).create());
        if (!module)
            return false;
        return started(module, key, node);
    }
    // The same on a phone, with the phone's module.
    bool enterOnPhone(const QString& key, double node)
    {
        phone = qobject_cast<mobile::PhoneWebcastModule*>(
            facade->context().get<infra::ModuleRegistry>().find(mobile::PhoneWebcastModule::NAME).create());
        return phone && started(phone, key, node);
    }
    // The navigation's pending location, and the module made for it.
    bool started(attendee::BaseModule* made, const QString& key, double node)
    {
        const auto location = std::make_shared<infra::ChangeLocationPayload>(key, QStringLiteral("LIVE_WEBCAST"), node);
        app->setPendingChangeLocation(location);
        made->setLocation(location);
        made->setParent(&host);
        made->resize(host.size());
        made->show();
        made->initialize();
        return pump([&] { return facade->hasMediator(KestrovaWebcastMediatorNames::WEBCAST_MEDIATOR + key); });
    }
    template <class View>
    View* shown() const
    {
        for (View* view : host.findChildren<View*>())
            if (view->isVisible())
                return view;
        return nullptr;
    }
    QStringList calls(const QString& operation) const
    {
        QStringList out;
        for (const auto& m : server.messages())
            if (m.operation == operation)
                out << QString::number(m.arguments.value(0).toDouble());
        return out;
    }
    QStringList voted() const
    {
        QStringList out;
        for (const auto& m : server.messages()) {
            if (m.operation != QLatin1String("vote"))
                continue;
            QStringList ids;
            if (const auto list = m.arguments.value(1).array())
                for (const auto& id : list->dense)
                    ids << QString::number(id.toDouble());
            out << QStringLiteral("%1 [%2]").arg(m.arguments.value(0).toDouble()).arg(ids.join(QLatin1Char(',')));
        }
        return out;
    }
    common::whiteBoard::WhiteBoardView* board() const
    {
        auto* main = module ? module->mainUiComponent() : nullptr;
        return main ? qobject_cast<common::whiteBoard::WhiteBoardView*>(main->whiteBoardView()) : nullptr;
    }

    std::shared_ptr<attendee::AttendeeMainApplicationProxy> app;
    QWidget host;
    QPointer<WebcastModule> module;
    QPointer<mobile::PhoneWebcastModule> phone;
};

// A poll put to the audience opens its window; a press on the second
// answer's mark and one on Vote send the vote, whose answer closes the
// window. The results of another poll open their own window with its shares.
TEST_F(AssembledWebcast, APushedPollIsVotedOnAndItsResultsShow)
{
    ASSERT_TRUE(enter(SLIDES_ONLY, 8));
    switchQueueOn();

    ASSERT_EQ(server.pushNamed(QStringLiteral("slidesOnlyQuestionCuePoint")), 1);
    ASSERT_TRUE(pump([&] { return shown<common::poll::BasePollView>() != nullptr; })) << "no poll window opened";
    auto* poll = shown<common::poll::BasePollView>();
    EXPECT_EQ(calls(QStringLiteral("getPoll")), QStringList{"12"});
    ASSERT_EQ(poll->answersDOC().size(), 3);
    vx::test::tap(poll->answersDOC().at(1)->signGroup());
    EXPECT_TRUE(poll->answersDOC().at(1)->isSelected());
    vx::test::tap(poll->voteButton());
    ASSERT_TRUE(pump([&] { return !voted().isEmpty() && shown<common::poll::BasePollView>() == nullptr; }));
    EXPECT_EQ(voted(), QStringList{"12 [122]"});

    ASSERT_EQ(server.pushNamed(QStringLiteral("slidesOnlyToolsResultCuePoint")), 1);
    ASSERT_TRUE(pump([&] { return shown<common::poll::BasePollResultsView>() != nullptr; })) << "no results window";
    const auto& rows = shown<common::poll::BasePollResultsView>()->answersDOC();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.at(1)->answerText()->text(), QStringLiteral("Notebooks"));
}

// The whiteboard webcast's board holds what the presenter drew before the
// attendee came in; a drawing pushed later joins the board of the webcast it
// is pushed to.
TEST_F(AssembledWebcast, ThePresentersDrawingShowsOnTheBoard)
{
    ASSERT_TRUE(enter(WHITE_BOARD, 12));
    ASSERT_TRUE(board()) << "the main view holds no real board";
    ASSERT_TRUE(pump([&] { return board()->isVisible(); })) << "the board is not over the slide";
    for (const char* shape : {"shape_11_1", "shape_11_3", "shape_11_6"})
        EXPECT_TRUE(board()->isShapeExists(QString::fromLatin1(shape))) << shape;
    module->setParent(nullptr);
    delete module.data();

    ASSERT_TRUE(enter(SLIDES_ONLY, 8));
    switchQueueOn();
    ASSERT_TRUE(board()) << "the main view holds no real board";
    ASSERT_TRUE(pump([&] { return board()->isVisible(); })) << "the board is not over the slide";
    ASSERT_EQ(server.pushNamed(QStringLiteral("slidesOnlyWhiteBoardCuePoint")), 1);
    EXPECT_TRUE(pump([&] { return board()->isShapeExists(QStringLiteral("shape_347_1")); }));
}

// A draw that starts shows its overlay with the draw animation; the
// published winner shows the ribbon with the winner's name.
TEST_F(AssembledWebcast, ALuckyDrawShowsItsOverlay)
{
    ASSERT_TRUE(enter(SLIDES_ONLY, 8));
    switchQueueOn();
    auto* overlay = module->luckyDrawPresentationView();
    ASSERT_TRUE(overlay);

    ASSERT_EQ(server.pushNamed(QStringLiteral("slidesOnlyLuckyDrawStarted")), 1);
    ASSERT_TRUE(pump([&] { return overlay->isPresentationVisible(); })) << "no overlay";
    EXPECT_EQ(overlay->imageLoader()->loadedAnimation(), common::luckyDraw::LuckyDrawPresentationView::luckyDrawImg);
    EXPECT_TRUE(overlay->popupLayer()->isVisible());

    ASSERT_EQ(server.pushNamed(QStringLiteral("slidesOnlyLuckyDrawPublished")), 1);
    ASSERT_TRUE(pump([&] { return overlay->winnerLabel()->text() == QLatin1String("Ada Lovelace"); }));
    EXPECT_TRUE(overlay->ribbonGroup()->isVisible());
    EXPECT_EQ(calls(QStringLiteral("getDrawByID")), (QStringList{"7", "7"}));
}

// On a phone the webcast's own start-up puts the board's mediator on the
// phone module's board, under the location's key, once the webcast's data is
// in, so the presenter's drawings so far are there; a lucky draw shows the
// phone's overlay.
TEST_F(AssembledWebcast, OnAPhoneTheBoardAndTheDrawShow)
{
    platform::runtime::RunningDevice::setIsPhone(true);
    ASSERT_TRUE(enterOnPhone(WHITE_BOARD, 12));
    EXPECT_TRUE(facade->hasMediator(infra::CommonInfraMediatorNames::WHITE_BOARD_MEDIATOR + WHITE_BOARD));
    common::whiteBoard::WhiteBoardView* drawn = std::as_const(*phone).whiteBoardView();
    ASSERT_TRUE(drawn) << "the phone's slide holds no real board";
    for (const char* shape : {"shape_11_1", "shape_11_3", "shape_11_6"})
        EXPECT_TRUE(drawn->isShapeExists(QString::fromLatin1(shape))) << shape;
    phone->setParent(nullptr);
    delete phone.data();

    ASSERT_TRUE(enterOnPhone(SLIDES_ONLY, 8));
    switchQueueOn();
    ASSERT_EQ(server.pushNamed(QStringLiteral("slidesOnlyLuckyDrawStarted")), 1);
    EXPECT_TRUE(pump([&] { return phone->luckyDrawPresentationView()->isPresentationVisible(); })) << "no overlay";
}

} // namespace
} // namespace vx::app
