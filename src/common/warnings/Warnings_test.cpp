#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/startup/MobileStartupCommand.h"
#include "common/infra/model/InfraModelNotificationNames.h"
#include "common/infra/view/popup/PopupTestSupport.h"
#include "common/infra/view/windows/AlertWindow.h"
#include "common/warnings/WarningsEnabledApplicationI.h"
#include "common/warnings/WarningsNotificationNames.h"
#include "common/warnings/control/WarningsCommand.h"
#include "common/warnings/view/WarningsView.h"
#include "common/warnings/view/mediators/WarningsViewMediator.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/RichTextView.h"
#include "testsupport/GalleryContent.h"

#include <QMouseEvent>

using namespace vx::infra;
using namespace vx::infra::test;
using namespace vx::common::warnings;
using Control = InfraControlNotificationNames;
using Model = InfraModelNotificationNames;
using Warnings = WarningsNotificationNames;

namespace {

// A frame that places the icon; a restartable one can restart itself.
class WarningsFrame : public QWidget, public WarningsEnabledApplicationI {
public:
    explicit WarningsFrame(QWidget* parent) : QWidget(parent), icon(new WarningsView(this))
    {
        icon->initialize();
    }
    QWidget* warningsView() const override { return icon; }
    WarningsView* icon;
};

class RestartableFrame : public WarningsFrame, public RestartableApplicationI {
public:
    using WarningsFrame::WarningsFrame;
    void restartApplication() override {}
};

class WarningsTest : public PopupFixture {
protected:
    WarningsTest() { fresh(); }
    ~WarningsTest() override { delete appFrame; }

    // A new run of the client: no windows, no icon, the session given.
    void fresh(const QString& applicationName = QStringLiteral("Attendee"), bool guest = false)
    {
        facade->resetFacade();
        facade = ApplicationFacade::getInstance();
        for (TitleWindowAttendee* window : windows())
            delete window;
        delete appFrame;
        sent.clear();
        dialogs.clear();
        std::make_shared<TestPopupCommand>()->registerCommands();
        registerSession(applicationName, guest);
        std::make_shared<WarningsCommand>()->registerCommands();
        // The start-up command's restart dialog, as the running client has it.
        facade->registerCommand(Model::QUEUE_DOES_NOT_PING,
                                vx::platform::mvc::CommandClass::of<MobileStartupCommand>());
        record(Model::QUEUE_DOES_NOT_PING);
        record(Control::RESTART_APPLICATION);
        facade->registerObserver(Control::OPEN_DIALOG_WINDOW, this,
                                 [this](const std::shared_ptr<DialogWindowNotificationPayload>& dialog) { dialogs << dialog; });
    }

    template <typename Frame = WarningsFrame>
    WarningsView* start()
    {
        appFrame = new Frame(&frame);
        std::make_shared<WarningsCommand>()->registerMediators(appFrame);
        return appFrame->icon;
    }
    void tap()
    {
        WarningsView* icon = appFrame->icon;
        const QPointF at(icon->width() / 2.0, icon->height() / 2.0);
        QMouseEvent press(QEvent::MouseButtonPress, at, icon->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, icon->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(icon, &press);
        QCoreApplication::sendEvent(icon, &release);
        frames();
    }
    int restartDialogs() { return int(sent.count(Model::QUEUE_DOES_NOT_PING)); }
    // The windows whose text names the start-up command's restart request.
    int openRestartDialogs()
    {
        int open = 0;
        for (TitleWindowAttendee* window : windows()) {
            if (vx::test::shownTexts(window).join(u' ').contains(QStringLiteral("please restart the application")))
                ++open;
        }
        return open;
    }

    QPointer<WarningsFrame> appFrame;
    QList<std::shared_ptr<DialogWindowNotificationPayload>> dialogs;
};

} // namespace

// The level follows the notifications as the table of levels says: high
// always sends the restart request first, and nothing goes back to none.
TEST_F(WarningsTest, LevelFollowsTheWarnings)
{
    struct Case {
        const char* what;
        QList<QString> sequence;
        QString level;
        int restartRequests;
    };
    const Case cases[] = {
        {"nothing yet", {}, WarningsView::NONE, 0},
        {"revert while nothing shows", {Warnings::REVERT_TO_MEDIUM_WARNING}, WarningsView::NONE, 0},
        {"partial reconnect", {Warnings::SHOW_MEDIUM_WARNING}, WarningsView::MEDIUM, 0},
        {"high twice", {Warnings::SHOW_HIGH_WARNING, Warnings::SHOW_HIGH_WARNING}, WarningsView::HIGH, 1},
        {"high, revert, high",
         {Warnings::SHOW_HIGH_WARNING, Warnings::REVERT_TO_MEDIUM_WARNING, Warnings::SHOW_HIGH_WARNING},
         WarningsView::HIGH,
         2},
        {"high then revert", {Warnings::SHOW_HIGH_WARNING, Warnings::REVERT_TO_MEDIUM_WARNING}, WarningsView::MEDIUM, 1},
        {"medium while red", {Warnings::SHOW_HIGH_WARNING, Warnings::SHOW_MEDIUM_WARNING}, WarningsView::MEDIUM, 1},
        {"revert while yellow", {Warnings::SHOW_MEDIUM_WARNING, Warnings::REVERT_TO_MEDIUM_WARNING},
         WarningsView::MEDIUM, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        WarningsView* icon = start();
        for (const QString& name : c.sequence)
            send(name);
        frames();
        EXPECT_EQ(icon->currentState(), c.level);
        EXPECT_EQ(restartDialogs(), c.restartRequests);
        EXPECT_EQ(openRestartDialogs(), c.restartRequests);
        EXPECT_EQ(icon->image()->hasContent(), c.level != WarningsView::NONE);
        EXPECT_EQ(icon->toolTip().isEmpty(), c.level == WarningsView::NONE);
    }
}

// The restart dialog opens before the icon turns red.
TEST_F(WarningsTest, RestartDialogBeforeRed)
{
    WarningsView* icon = start();
    QString levelWhenAsked;
    facade->registerObserver(Model::QUEUE_DOES_NOT_PING, icon, [&] { levelWhenAsked = icon->currentState(); });
    send(Warnings::SHOW_HIGH_WARNING);
    EXPECT_EQ(levelWhenAsked, WarningsView::NONE);
    EXPECT_EQ(icon->currentState(), WarningsView::HIGH);
}

// A warning that comes before the icon is made changes nothing.
TEST_F(WarningsTest, WarningBeforeTheIconIsMadeIsIgnored)
{
    struct LateFrame : QWidget, WarningsEnabledApplicationI {
        explicit LateFrame(QWidget* parent) : QWidget(parent), icon(new WarningsView(this)) {}
        QWidget* warningsView() const override { return icon; }
        WarningsView* icon;
    } late(&frame);
    std::make_shared<WarningsCommand>()->registerMediators(&late);
    send(Warnings::SHOW_HIGH_WARNING);
    EXPECT_EQ(restartDialogs(), 0);
    late.icon->initialize();
    EXPECT_EQ(late.icon->currentState(), WarningsView::NONE);
    send(Warnings::SHOW_MEDIUM_WARNING);
    EXPECT_EQ(late.icon->currentState(), WarningsView::MEDIUM);
}

// Taps: none does nothing; yellow opens the medium alert in a client that
// cannot restart itself; red asks for one restart dialog and no more while
// that dialog is open.
TEST_F(WarningsTest, Taps)
{
    WarningsView* icon = start();
    tap();
    EXPECT_TRUE(windows().isEmpty());
    EXPECT_TRUE(sent.isEmpty());

    send(Warnings::SHOW_MEDIUM_WARNING);
    tap();
    ASSERT_EQ(windows().size(), 1);
    auto* alert = qobject_cast<AlertWindow*>(windows().first()->content());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->alertText()->toPlainText(),
              QStringLiteral("Your browser is having trouble staying connected to the servers.\nWe re-connected "
                             "successfully but please check your internet connection."));

    // A fresh run, red at once.
    fresh();
    icon = start();
    send(Warnings::SHOW_HIGH_WARNING);
    ASSERT_EQ(openRestartDialogs(), 1);
    tap();
    EXPECT_EQ(openRestartDialogs(), 2);
    tap();
    tap();
    EXPECT_EQ(openRestartDialogs(), 2) << "a tap while its dialog is open adds none";
    EXPECT_EQ(restartDialogs(), 2);

    // Closing the tap's dialog (its Restart button) lets the next tap open one.
    TitleWindowAttendee* last = windows().last();
    ASSERT_EQ(last->buttons().size(), 1);
    qobject_cast<vx::platform::ui::Button*>(last->buttons().first())->click();
    frames();
    EXPECT_EQ(sent.count(Control::RESTART_APPLICATION), 1);
    EXPECT_EQ(openRestartDialogs(), 1);
    tap();
    EXPECT_EQ(openRestartDialogs(), 2);
    EXPECT_EQ(icon->currentState(), WarningsView::HIGH);
}

// A client that can restart itself gets the "Partial Reconnect" dialog for
// the yellow icon; both detail dialogs share one window; Refresh restarts;
// the webcasting tool's dialog has no minimise control.
TEST_F(WarningsTest, DetailDialogs)
{
    start<RestartableFrame>();
    send(Warnings::SHOW_MEDIUM_WARNING);
    tap();
    ASSERT_EQ(windows().size(), 1);
    TitleWindowAttendee* window = windows().first();
    EXPECT_EQ(window->title(), QStringLiteral("Partial Reconnect"));
    EXPECT_TRUE(vx::test::shownTexts(window).join(u' ').contains(QStringLiteral("Application partially recovered.")));
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs.first()->uniqueMediatorIdentifier, QStringLiteral("GLOBAL_PK_Restart_"));
    EXPECT_EQ(dialogs.first()->image, WarningsCommand::YELLOW_WARNING_PICTURE);
    EXPECT_EQ(dialogs.first()->imageHeight, 40);
    EXPECT_LT(dialogs.first()->imageWidth, 0);
    EXPECT_TRUE(dialogs.first()->showMinimizeIcon);

    send(Warnings::OPEN_HIGH_WARNING_DETAILS);
    frames();
    EXPECT_EQ(windows().size(), 1) << "the open dialog answers the second request";

    ASSERT_EQ(window->buttons().size(), 1);
    auto* refresh = qobject_cast<vx::platform::ui::Button*>(window->buttons().first());
    EXPECT_EQ(refresh->label(), QStringLiteral("Refresh"));
    refresh->click();
    frames();
    EXPECT_EQ(sent.count(Control::RESTART_APPLICATION), 1);
    EXPECT_TRUE(windows().isEmpty());

    fresh(QStringLiteral("Dromlet"));
    send(Warnings::OPEN_HIGH_WARNING_DETAILS);
    frames();
    ASSERT_EQ(windows().size(), 1);
    EXPECT_EQ(windows().first()->title(), QStringLiteral("Failed to Reconnect"));
    EXPECT_TRUE(vx::test::shownTexts(windows().first()).join(u' ').contains(QStringLiteral("Failed to reconnect to server.")));
    EXPECT_FALSE(dialogs.last()->showMinimizeIcon);
    EXPECT_EQ(dialogs.last()->image, WarningsCommand::RED_WARNING_PICTURE);
}

// A guest gets the same icon and reactions.
TEST_F(WarningsTest, GuestLikeAttendee)
{
    fresh(QStringLiteral("Attendee"), true);
    WarningsView* icon = start();
    send(Warnings::SHOW_MEDIUM_WARNING);
    tap();
    EXPECT_EQ(icon->currentState(), WarningsView::MEDIUM);
    EXPECT_EQ(windows().size(), 1);
}

// A frame without the icon gets no warnings mediator.
TEST_F(WarningsTest, FrameWithoutIcon)
{
    QWidget plain(&frame);
    std::make_shared<WarningsCommand>()->registerMediators(&plain);
    EXPECT_FALSE(facade->hasMediator(WarningsViewMediator::NAME + QStringLiteral("GLOBAL_PK")));
    start();
    EXPECT_TRUE(facade->hasMediator(WarningsViewMediator::NAME + QStringLiteral("GLOBAL_PK")));
}

// The gallery: the icon at each level and the windows behind it.
TEST_F(WarningsTest, Gallery)
{
    WarningsView* icon = start<RestartableFrame>();
    icon->resize(icon->sizeHint());
    for (const QString& level : {WarningsView::MEDIUM, WarningsView::HIGH}) {
        send(level == WarningsView::MEDIUM ? Warnings::SHOW_MEDIUM_WARNING : Warnings::SHOW_HIGH_WARNING);
        const QImage picture = icon->grab().toImage();
        ASSERT_FALSE(picture.isNull());
        const QColor centre = picture.pixelColor(picture.width() / 2, picture.height() * 3 / 4);
        EXPECT_GT(centre.alpha(), 0) << level.toStdString();
        EXPECT_TRUE(picture.save(QDir(vx::test::galleryDirectory()).filePath(QStringLiteral("warnings_icon_") + level +
                                                                             QStringLiteral(".png"))));
    }
    ASSERT_GE(windows().size(), 1);
    renderToGallery(windows().last(), QStringLiteral("warnings_restart_dialog"));
    send(Warnings::OPEN_HIGH_WARNING_DETAILS);
    frames();
    renderToGallery(windows().last(), QStringLiteral("warnings_high_details"));
    fresh();
    start<RestartableFrame>();
    send(Warnings::OPEN_MEDIUM_WARNING_DETAILS);
    frames();
    renderToGallery(windows().last(), QStringLiteral("warnings_medium_details"));

    fresh();
    start();
    send(Warnings::SHOW_MEDIUM_WARNING);
    tap();
    renderToGallery(windows().last(), QStringLiteral("warnings_medium_alert"));
}
