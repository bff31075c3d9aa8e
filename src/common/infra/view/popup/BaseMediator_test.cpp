#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/InfraModelNotificationNames.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "common/infra/view/popup/AttendeeNames.h"
#include "common/infra/view/popup/PopupTestSupport.h"

#include <type_traits>

using namespace vx::infra;
using namespace vx::infra::test;
using Names = InfraControlNotificationNames;

namespace {

// A mediator that is no popup and sends during its set-up.
class SendingMediator : public BaseMediator {
    VX_QUALIFIED_CLASS("com.kestrova.test.SendingMediator")
public:
    SendingMediator(QWidget* view) : BaseMediator(EntityPK(QStringLiteral("K")), QStringLiteral("sending"), view) {}
    int inits = 0;

protected:
    void init(vx::platform::ui::Event*) override
    {
        ++inits;
        initDone();
    }
    void setupPrivileged() override { sendNotification(QStringLiteral("from_setup")); }
    void setupUnprivileged() override { setupPrivileged(); }
};

// Fails as the base does for whatever a subclass leaves out.
// Supplies only what every mediator must: its start and set-up.
class BareMediator : public BaseMediator {
    VX_QUALIFIED_CLASS("com.kestrova.test.BareMediator")
public:
    using BaseMediator::BaseMediator;

protected:
    void init(vx::platform::ui::Event*) override {}
    void setupPrivileged() override {}
    void setupUnprivileged() override {}
};
// A mediator without its own start and set-up cannot be made at all.
static_assert(std::is_abstract_v<BaseMediator>);

class BaseMediatorTest : public PopupFixture {
protected:
    std::shared_ptr<TestPopupMediator> open(const QString& key, bool fullWindow = false)
    {
        auto payload = payloadFor(key);
        send(Names::OPEN_POPUP, payload);
        auto m = mediator<TestPopupMediator>(TestPopupMediator::NAME + key);
        m->setIsFullWindow(fullWindow);
        frames();
        return m;
    }
};

} // namespace

// A view already created: init and the set-up run inside construction, and
// what they send goes out before the facade holds the mediator.
TEST_F(BaseMediatorTest, SetUpRunsDuringConstructionAndMaySend)
{
    record(QStringLiteral("from_setup"));
    auto* view = new TestPopupView;
    view->setParent(&frame);
    view->initialize();
    auto m = BaseMediator::construct<SendingMediator>(view);
    EXPECT_EQ(m->inits, 1);
    EXPECT_EQ(sent, QStringList{QStringLiteral("from_setup")});
    EXPECT_FALSE(facade->hasMediator(m->getMediatorName()));
    EXPECT_EQ(m->getMediatorName(), QStringLiteral("sendingK"));
}

// A view not yet created: init waits for its creation, and notifications
// that arrive before it are dropped.
TEST_F(BaseMediatorTest, WaitsForTheViewAndDropsEarlyNotifications)
{
    auto* view = new TestPopupView;
    view->setParent(&frame);
    auto m = BaseMediator::registered(BaseMediator::construct<TestPopupMediator>(EntityPK(QStringLiteral("L")), view,
                                                                                 nullptr, true));
    EXPECT_EQ(m->initCount, 0);
    send(Names::REMOVE_DOMINANT_POPUPS);
    EXPECT_TRUE(m->executed.isEmpty());
    view->initialize();
    EXPECT_EQ(m->initCount, 1);
    send(Names::REMOVE_DOMINANT_POPUPS);
    EXPECT_EQ(m->executed, QStringList{Names::REMOVE_DOMINANT_POPUPS});
}

// The 1-pixel clamp, right and bottom last, so that a window larger than
// the application sticks out at the left and top.
TEST_F(BaseMediatorTest, ClampKeepsTheWindowOnePixelInside)
{
    struct Case {
        QRect window;
        QPoint expected;
    };
    // The application is 1200 x 900.
    const Case cases[] = {
        {{-50, -20, 300, 200}, {1, 1}},
        {{1000, 800, 300, 200}, {899, 699}},
        {{100, 100, 1210, 200}, {-11, 100}},
        {{100, 100, 300, 950}, {100, -51}},
        {{400, 300, 300, 200}, {400, 300}},
    };
    auto m = open(QStringLiteral("clamp"));
    QWidget* window = m->titleWindow()->widget();
    for (const Case& c : cases) {
        window->setGeometry(c.window);
        m->checkWindowPosition(m->titleWindow());
        EXPECT_EQ(window->pos(), c.expected) << c.window.x() << "," << c.window.y();
    }
    // Moving the window runs the clamp by itself.
    window->resize(300, 200);
    window->move(-100, -100);
    EXPECT_EQ(window->pos(), QPoint(1, 1));
}

// A full-window popup takes the application's height less 10, centred, and
// closing it sends FULL_WINDOW false and HIDE_BACKGROUND_SHADOW first.
TEST_F(BaseMediatorTest, FullWindowPopup)
{
    record(attendee::FULL_WINDOW);
    record(attendee::HIDE_BACKGROUND_SHADOW);
    record(Names::REMOVE_POPUP);
    auto m = open(QStringLiteral("full"), true);
    // The mediator was made full-window after construction: the deferred
    // resize has run since.
    QWidget* window = m->titleWindow()->widget();
    EXPECT_EQ(window->height(), 890);
    EXPECT_EQ(window->x(), 600 - window->width() / 2);
    frame.resize(1000, 700);
    EXPECT_EQ(window->height(), 690);

    m->closePopupHandler();
    EXPECT_EQ(sent, QStringList({attendee::FULL_WINDOW, attendee::HIDE_BACKGROUND_SHADOW, Names::REMOVE_POPUP}));
}

// Escape closes a popup only while its window shows the close icon.
TEST_F(BaseMediatorTest, EscapeClosesOnlyWithTheCloseIcon)
{
    auto hidden = payloadFor(QStringLiteral("noClose"));
    hidden->showCloseIcon = false;
    send(Names::OPEN_POPUP, hidden);
    send(Names::OPEN_POPUP, payloadFor(QStringLiteral("withClose")));
    frames();
    ASSERT_EQ(windows().size(), 2);
    pressEscape(windows()[0]);
    EXPECT_EQ(windows().size(), 2);
    pressEscape(windows()[1]);
    EXPECT_EQ(windows().size(), 1);
    EXPECT_TRUE(facade->hasMediator(TestPopupMediator::NAME + "noClose"));
}

// A popup removed directly still takes its window with it; once removed
// the mediator sends nothing, so a second close is silent.
TEST_F(BaseMediatorTest, RemovalHookAndSilenceAfterRemoval)
{
    record(Names::REMOVE_POPUP);
    auto m = open(QStringLiteral("direct"));
    facade->removeMediator(m->getMediatorName());
    EXPECT_EQ(sent, QStringList{Names::REMOVE_POPUP});
    EXPECT_TRUE(windows().isEmpty());
    m->closePopupHandler();
    m->sendNotification(Names::REMOVE_POPUP, std::shared_ptr<PopableMediatorI>(m));
    EXPECT_EQ(sent.size(), 1);
}

// A mediator that was replaced under its name sends nothing for the new one.
TEST_F(BaseMediatorTest, ReplacedMediatorCannotCloseItsSuccessor)
{
    auto first = open(QStringLiteral("same"));
    first->closePopupHandler();
    auto second = open(QStringLiteral("same"));
    ASSERT_NE(first, second);
    first->closePopupHandler();
    EXPECT_TRUE(facade->hasMediator(TestPopupMediator::NAME + "same"));
    EXPECT_EQ(windows().size(), 1);
}

// A dominant popup follows the networking bar; others stay; both hear it.
TEST_F(BaseMediatorTest, DominantPopupFollowsTheNetworkingBar)
{
    auto dominant = open(QStringLiteral("dom"));
    dominant->setIsDominant(true);
    auto plain = open(QStringLiteral("plain"));
    const int plainX = plain->titleWindow()->widget()->x();
    const int dominantY = dominant->titleWindow()->widget()->y();
    send(attendee::NETWORKING_POSITION_CHANGED, QPoint(200, 700));
    EXPECT_EQ(dominant->titleWindow()->widget()->pos(), QPoint(205, dominantY));
    EXPECT_EQ(plain->titleWindow()->widget()->x(), plainX);
    EXPECT_EQ(plain->executed, QStringList{attendee::NETWORKING_POSITION_CHANGED});
    EXPECT_EQ(dominant->executed, QStringList{attendee::NETWORKING_POSITION_CHANGED});
}

// Who gets the privileged set-up, by application name.
TEST_F(BaseMediatorTest, PrivilegeByApplicationName)
{
    struct Case {
        QString application;
        bool guest;
        QString role;
        bool privileged;
    };
    const Case cases[] = {
        {QStringLiteral("Attendee"), true, {}, false},
        {QStringLiteral("Attendee"), false, {}, true},
        {QStringLiteral("KestrovaWebcast"), true, {}, false},
        {QStringLiteral("Dromlet"), false, QStringLiteral("PRESENTER"), false},
        {QStringLiteral("Pivrane"), true, QStringLiteral("PRODUCER"), true},
        {QString(), true, {}, true},
    };
    for (const Case& c : cases) {
        facade->removeProxy(InfraModelProxiesNames::FLASH_VARS_PROXY);
        registerSession(c.application, c.guest, c.role);
        auto m = open(QStringLiteral("priv"));
        EXPECT_EQ(m->isPrivileged(), c.privileged) << c.application.toStdString();
        EXPECT_EQ(m->privilegedCount, c.privileged ? 1 : 0);
        EXPECT_EQ(m->unprivilegedCount, c.privileged ? 0 : 1);
        m->closePopupHandler();
    }
}

// Address completion against the content bases.
TEST_F(BaseMediatorTest, AddressHelpers)
{
    registerSession(QStringLiteral("Attendee"), false, {}, QStringLiteral("https://dyn.example"),
                    QStringLiteral("https://static.example"));
    auto m = open(QStringLiteral("urls"));
    struct Case {
        QString address, dynamic, statics;
    };
    const Case cases[] = {
        {QStringLiteral("a/b.png"), QStringLiteral("https://dyn.example/a/b.png"),
         QStringLiteral("https://static.example/a/b.png")},
        {QStringLiteral("/a/b.png"), QStringLiteral("https://dyn.example/a/b.png"),
         QStringLiteral("https://static.example/a/b.png")},
        {QStringLiteral("http://x/y"), QStringLiteral("http://x/y"), QStringLiteral("http://x/y")},
        {QStringLiteral("HTTP://x/y"), QStringLiteral("https://dyn.example/HTTP://x/y"),
         QStringLiteral("https://static.example/HTTP://x/y")},
        {QStringLiteral("MailTo:a@b"), QStringLiteral("MailTo:a@b"), QStringLiteral("MailTo:a@b")},
        {QString(), QString(), QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(m->addDynamicUrl(c.address), c.dynamic) << c.address.toStdString();
        EXPECT_EQ(m->addStaticUrl(c.address), c.statics) << c.address.toStdString();
    }
    EXPECT_EQ(m->updateDesignURL(QString()), QString());
    EXPECT_EQ(m->updateDesignURL(QStringLiteral("design_8_9_5/x.png")),
              QStringLiteral("https://static.example/design_10/x.png"));
}

// What a subclass leaves out fails loudly; a popup is needed for a window.
TEST_F(BaseMediatorTest, MissingMembersFail)
{
    auto* view = new TestPopupView;
    view->setParent(&frame);
    auto bare = std::make_shared<BareMediator>(EntityPK(QStringLiteral("x")), QStringLiteral("bare"), view);
    EXPECT_THROW(bare->execute(vx::platform::mvc::Notification(QStringLiteral("n"))), std::logic_error);
    try {
        bare->titleWindow();
        FAIL();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "not fully implemented as a popup");
    }
}

// A mediator's confirmation request opens a window under its own key, with
// the default texts; a guest's refused action sends NOT_AUTHORIZED_ERROR.
TEST_F(BaseMediatorTest, ConfirmationRequestAndNotAuthorized)
{
    record(InfraModelNotificationNames::NOT_AUTHORIZED_ERROR);
    auto m = open(QStringLiteral("asker"));
    m->sendConfirmNotification(QStringLiteral("delete_thread"));
    frames();
    EXPECT_TRUE(facade->hasMediator(CommonInfraMediatorNames::CONFIRMATION_WINDOW + "asker"));
    ASSERT_EQ(windows().size(), 2);
    EXPECT_EQ(windows().last()->title(), QStringLiteral("Confirmation"));

    m->notAuthorizedHandler();
    EXPECT_EQ(sent, QStringList{InfraModelNotificationNames::NOT_AUTHORIZED_ERROR});
}
