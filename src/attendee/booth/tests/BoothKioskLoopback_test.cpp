// The booth's information kiosk against a recording holder: opening on
// request and on short screens, the media wall on entry, the kiosk stand's
// taps, against the sample server over loopback.
#include "attendee/booth/control/BoothLocation.h"
#include "attendee/booth/view/InformationPanelWrapperI.h"
#include "attendee/booth/view/adapters/BoothAdapter.h"
#include "attendee/booth/view/components/BoothComstandTypeConstants.h"
#include "attendee/booth/view/events/BoothEvent.h"
#include "attendee/booth/view/module/BoothModule.h"
#include "attendee/booth/view/module/BoothModuleMediator.h"
#include "attendee/information/InformationPanelNotificationNames.h"
#include "attendee/information/control/payloads/ShowInformationPanelNotificationPayload.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "common/chat/ChatNotificationNames.h"
#include "testsupport/VenueLoopback.h"

#include <QPushButton>

namespace vx::attendee::booth {
namespace {

using information::InformationPanelNotificationNames;
using information::ShowInformationPanelNotificationPayload;
using platform::mvc::Notification;

// Records what the booth asks of its kiosk holder.
class RecordingWrapper : public platform::ui::Component, public InformationPanelWrapperI {
public:
    explicit RecordingWrapper(QWidget* parent) : Component(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        _window = new QWidget(this);
        _window->hide();
        _close = new QPushButton(_window);
    }
    QWidget* asWidget() override { return this; }
    platform::ui::EventDispatcher& events() override { return *this; }
    void setInformationState(bool information) override { informationState = information; }
    void setIsMediaWall(bool wall) override { mediaWall = wall; }
    int yPosition() const override { return 220; }
    QWidget* informationPanelWindow() const override { return informationState ? _window : nullptr; }
    QWidget* informationPanel() const override { return _window; }
    void setWindowTitle(const QString& richText) override { title = richText; }
    void setWindowWithoutTitle(bool without) override { withoutTitle = without; }
    void setWindowHorizontalCenter(int offset) override { horizontalCenter = offset; }
    void setWindowX(int x) override { windowX = x; }
    QObject* closeButton() const override { return _close; }
    void setOpenEffectXTo(int x) override { openXTo = x; }
    void setCloseEffectXFrom(int x) override { closeXFrom = x; }
    void showInformationPanelWindow() override { ++shown; }
    void hideInformationPanelWindow() override
    {
        ++hidden;
        informationState = false;
    }
    void updateChatWithRepVisibility(bool online, const QString& picture) override { reps << qMakePair(online, picture); }
    void fillAttachment(ShowInformationPanelNotificationPayload&) const override {}
    int panelHeight() const override { return height; }
    void setPanelHeight(int h) override
    {
        height = h;
        heights << h;
    }
    int panelWidth() const override { return 1800; }

    bool informationState = false;
    bool mediaWall = false;
    bool withoutTitle = false;
    QString title;
    int horizontalCenter = -1;
    int windowX = -1;
    int openXTo = -1;
    int closeXFrom = -1;
    int shown = 0;
    int hidden = 0;
    int height = 900;
    QList<int> heights;
    QList<QPair<bool, QString>> reps;
    QPushButton* _close;

private:
    QWidget* _window;
};

class BoothKioskLoopback : public vx::test::VenueLoopback {
protected:
    static void SetUpTestSuite()
    {
        registerBooth();
        VenueLoopback::SetUpTestSuite();
    }
    void SetUp() override
    {
        VenueLoopback::SetUp();
        InformationPanelWrapperI::setFactory([this](QWidget* parent) {
            wrapper = new RecordingWrapper(parent);
            return wrapper.data();
        });
        facade()->registerObserver(InformationPanelNotificationNames::ATTACH_INFORMATION_PANEL, this,
                                   [this](const Notification& n) {
                                       attached << n.bodyAs<std::shared_ptr<ShowInformationPanelNotificationPayload>>();
                                   });
        facade()->registerObserver(Names::CHANGE_LOCATION_EFFECT_ENDED, this,
                                   [this](const Notification&) { ++effectsEnded; });
    }
    void TearDown() override
    {
        InformationPanelWrapperI::setFactory({});
        VenueLoopback::TearDown();
    }
    std::shared_ptr<BoothModuleMediator> mediator() const
    {
        return mediatorNamed<BoothModuleMediator>(AttendeeMediatorNames::BOOTH_MODULE_MEDIATOR);
    }
    void enter(const QString& booth, double node)
    {
        open();
        if (HasFatalFailure())
            return;
        go(booth, QStringLiteral("BOOTH"), node);
        ASSERT_TRUE(pump([&] {
            const auto m = mediator();
            return m && m->isComplete() && effectsEnded > 0 && currentLocation() == booth;
        })) << qPrintable(operations().join(QLatin1Char(' ')));
        adapter = dynamic_cast<BoothAdapter*>(mediator()->adapter());
    }

    QPointer<RecordingWrapper> wrapper;
    BoothAdapter* adapter = nullptr;
    QList<std::shared_ptr<ShowInformationPanelNotificationPayload>> attached;
    int effectsEnded = 0;
};

// The Information button opens the kiosk centred on the module with its
// title; a label row opens it on that label; the window shows when the kiosk
// is ready and closes by its close button. On a short screen the panel is 50
// shorter than it was before the first opening, however often it opens.
TEST_F(BoothKioskLoopback, OpeningTheKioskOnRequestAndOnShortScreens)
{
    enter(QStringLiteral("BOOTH(1,6,601)"), 6);
    ASSERT_TRUE(wrapper && adapter);
    EXPECT_TRUE(attached.isEmpty()); // closed on entry
    application->resize(1280, 700);
    for (int round = 0; round < 3; ++round) {
        adapter->dispatchEvent(BoothAdapterI::OPEN_KIOSK);
        ASSERT_EQ(attached.size(), round + 1);
        EXPECT_TRUE(attached.last()->selectedNode.isEmpty());
        EXPECT_FALSE(attached.last()->isMediaWall);
        EXPECT_TRUE(attached.last()->showChatWithRep);
        EXPECT_TRUE(wrapper->informationState);
        EXPECT_EQ(wrapper->openXTo, (mediator()->boothModule()->width() - 1800) / 2 + 5);
        EXPECT_TRUE(wrapper->title.contains(QStringLiteral("Information Kiosk")));
        facade()->sendNotification(InformationPanelNotificationNames::INFORMATION_PANEL_READY);
        EXPECT_EQ(wrapper->shown, round + 1);
        wrapper->_close->click();
        EXPECT_EQ(wrapper->hidden, round + 1);
    }
    EXPECT_EQ(wrapper->heights, (QList<int>{850, 850, 850}));
    application->resize(1280, 800);
    adapter->dispatchEvent(QStringLiteral("PRODUCTS"));
    EXPECT_EQ(attached.last()->selectedNode, QStringLiteral("PRODUCTS"));
    EXPECT_EQ(wrapper->heights.last(), 900);
}

// A representative coming or going reaches the open kiosk with the picture.
TEST_F(BoothKioskLoopback, TheKioskFollowsTheRepresentative)
{
    enter(QStringLiteral("BOOTH(1,6,601)"), 6);
    server.pushNamed(QStringLiteral("booth601RepLeft"));
    ASSERT_TRUE(pump([&] { return wrapper && !wrapper->reps.isEmpty(); }));
    EXPECT_FALSE(wrapper->reps.last().first);
    EXPECT_TRUE(wrapper->reps.last().second.endsWith(QStringLiteral("booths/rep_ben.png")));
}

// The wide media-wall booth attaches the kiosk as its wall on entry: centred,
// without title, wide, with the stand's entries; a tap in the wall's stand is
// a tap on the booth's stand.
TEST_F(BoothKioskLoopback, TheWideMediaWallAttachesOnEntry)
{
    enter(QStringLiteral("BOOTH(1,14,604)"), 14);
    ASSERT_EQ(attached.size(), 1);
    const auto& wall = attached.first();
    EXPECT_TRUE(wall->isMediaWall);
    EXPECT_TRUE(wall->isWideMediaWall);
    EXPECT_EQ(wrapper->horizontalCenter, 0);
    EXPECT_TRUE(wrapper->withoutTitle);
    EXPECT_TRUE(wrapper->mediaWall);
    QStringList labels;
    for (const auto& entry : wall->comStandButtons)
        labels << entry->label;
    EXPECT_EQ(labels, (QStringList{"Invite rep to chat", "Booth Chat", "Visit us on Facebook", "Yammer"}));
    int prompts = 0;
    facade()->registerObserver(common::chat::ChatNotificationNames::SHOW_CHAT_INVITE_REP_WINDOW, this,
                               [&](const Notification&) { ++prompts; });
    BoothEvent click(BoothEvent::CLICK, wall->comStandButtons.first(), true);
    wrapper->dispatchEvent(click);
    EXPECT_EQ(prompts, 1);
}

} // namespace
} // namespace vx::attendee::booth
