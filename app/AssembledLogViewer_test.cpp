// The on-device log viewer in the assembled client: the features registered
// by the generated list main() calls, the stage drawn scaled in its desktop
// window as main() draws it, against the sample server on loopback. The
// viewer opens on a double tap on the About window's logo and is used and
// closed with presses where its controls show.
#include "testsupport/VenueLoopback.h"

#include "app/BuiltFeatures.h"
#include "app/ClientSetup.h"
#include "attendee/infra/features/AboutWindowCommand.h"
#include "common/infra/view/components/MobileLoggingView.h"
#include "mobile/infra/view/components/AboutWindowBase.h"
#include "platform/logging/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/StageHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace vx::app {
namespace {

using infra::MobileLoggingView;

class AssembledLogViewer : public vx::test::VenueLoopback, public ::testing::WithParamInterface<bool> {
protected:
    void registerFeatures(platform::mvc::ClientContext& context) override { registerBuiltFeatures(context); }

    bool phone() const { return GetParam(); }

    // The client's window as main() shows it, the stage at the device's size.
    void showOnTheDesktop()
    {
        host = std::make_unique<platform::ui::StageHost>(application.get(), stageSize(phone()));
        host->setTurnsWithWindow(phone());
        host->window()->resize(windowSize(phone(), nullptr));
        host->window()->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        // The stage goes back to the application before the application goes.
        host.reset();
        VenueLoopback::TearDown();
    }

    mobile::AboutWindowBase* shownAbout() const
    {
        for (auto* about : application->findChildren<mobile::AboutWindowBase*>())
            if (about->isVisible())
                return about;
        return nullptr;
    }
    // Where the widget lies on the stage, in words.
    std::string placeOf(const QWidget* w) const
    {
        const QRect r(w->mapTo(application.get(), QPoint(0, 0)), w->size());
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
    }
    QPoint onWindow(const QWidget* control) const
    {
        return host->toWindow(control, QRectF(control->rect()).center()).toPoint();
    }
    void doubleTap(const QWidget* control)
    {
        QTest::mouseDClick(host->window()->windowHandle(), Qt::LeftButton, {}, onWindow(control));
        QCoreApplication::processEvents();
    }
    void press(const QWidget* control)
    {
        QTest::mouseClick(host->window()->windowHandle(), Qt::LeftButton, {}, onWindow(control));
        QCoreApplication::processEvents();
    }

    // The part of the control that shows: its rectangle cut by every widget
    // that holds it, up to the stage, in the stage's coordinates.
    QRect shownPart(const QWidget* control) const
    {
        QRect part(control->mapTo(application.get(), QPoint(0, 0)), control->size());
        for (const QWidget* w = control->parentWidget(); w && w != application.get(); w = w->parentWidget())
            part &= QRect(w->mapTo(application.get(), QPoint(0, 0)), w->size());
        return part & application->rect();
    }
    // Whole and inside the stage, or what lies where instead.
    ::testing::AssertionResult wholeOnTheStage(const QWidget* control) const
    {
        const QRect whole(control->mapTo(application.get(), QPoint(0, 0)), control->size());
        if (control->isVisible() && shownPart(control) == whole && !whole.isEmpty())
            return ::testing::AssertionSuccess();
        const QRect shown = shownPart(control);
        return ::testing::AssertionFailure()
               << qPrintable(control->objectName()) << " at " << placeOf(control) << " shows " << shown.width() << "x"
               << shown.height() << " of the " << application->width() << "x" << application->height() << " stage";
    }
    // A control with words of its own (a button, a tab, a box's label, the
    // chooser's level, the typed filter) as wide as they need: squeezed,
    // they are cut short.
    static ::testing::AssertionResult wordsWhole(const QWidget* control)
    {
        if (control->width() >= control->sizeHint().width())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << qPrintable(control->objectName()) << " is " << control->width()
                                             << " wide for words " << control->sizeHint().width() << " wide";
    }

    // Opens the About window as its settings entry does, and the viewer by a
    // double tap where the logo shows.
    MobileLoggingView* openTheViewer()
    {
        facade()->sendNotification(attendee::AboutWindowNotificationNames::SHOW_ABOUT_WINDOW);
        if (!pump([&] { return shownAbout() && reachable(shownAbout()->appLogo()); })) {
            ADD_FAILURE() << "no About window";
            return nullptr;
        }
        doubleTap(shownAbout()->appLogo());
        MobileLoggingView* viewer = application->loggingView();
        // Placed a frame after it shows.
        clock.advance(mobile::MobileAttendee::FRAME_MS);
        QCoreApplication::processEvents();
        platform::ui::Effect::finishAll();
        if (!viewer->isVisible())
            ADD_FAILURE() << "the double tap on the logo opened no log viewer";
        return viewer;
    }

    std::unique_ptr<platform::ui::StageHost> host;
};

// The viewer takes the whole stage on a phone and the stage's left half, at
// full height, on a tablet; every control of both pages lies whole inside
// it and works where it shows, and its close control takes it off the
// screen. Opened again, it is back at its place with the lines logged
// while it was closed.
TEST_P(AssembledLogViewer, OpensFromTheLogoInsideTheStageAndClosesWithItsCloseControl)
{
    open(phone());
    ASSERT_FALSE(HasFatalFailure());
    showOnTheDesktop();
    MobileLoggingView* viewer = openTheViewer();
    ASSERT_TRUE(viewer && viewer->isVisible());

    const QRect stage = application->rect();
    const std::string expected = QStringLiteral("0,0 %1x%2")
                                     .arg(phone() ? stage.width() : stage.width() / 2)
                                     .arg(stage.height())
                                     .toStdString();
    EXPECT_EQ(placeOf(viewer), expected);
    auto* close = viewer->findPart<QWidget>(QStringLiteral("closeButton"));
    ASSERT_TRUE(close);
    for (const QWidget* control :
         {close, static_cast<QWidget*>(viewer->normalTab), static_cast<QWidget*>(viewer->objectsTab),
          static_cast<QWidget*>(viewer->_levelChooserWeb), static_cast<QWidget*>(viewer->categoryFilter),
          static_cast<QWidget*>(viewer->changeCategoryBtn), static_cast<QWidget*>(viewer->copyToClipboardBtn),
          static_cast<QWidget*>(viewer->clearLogBtn), static_cast<QWidget*>(viewer->loggerText)})
        EXPECT_TRUE(wholeOnTheStage(control));
    for (const QWidget* control : {static_cast<QWidget*>(viewer->normalTab), static_cast<QWidget*>(viewer->objectsTab),
                                   static_cast<QWidget*>(viewer->_levelChooserWeb),
                                   static_cast<QWidget*>(viewer->categoryFilter),
                                   static_cast<QWidget*>(viewer->changeCategoryBtn),
                                   static_cast<QWidget*>(viewer->copyToClipboardBtn),
                                   static_cast<QWidget*>(viewer->clearLogBtn)})
        EXPECT_TRUE(wordsWhole(control));
    const auto logger = platform::logging::Log::getLogger(QStringLiteral("com.kestrova.app.AssembledLogViewer"));
    logger.error(QStringLiteral("while open"));
    EXPECT_TRUE(viewer->loggerText->toPlainText().contains(QStringLiteral("while open")));

    // The log's Clear, pressed where it shows, empties the log.
    press(viewer->clearLogBtn);
    EXPECT_FALSE(viewer->loggerText->toPlainText().contains(QStringLiteral("while open")));

    press(viewer->objectsTab);
    ASSERT_EQ(viewer->currentState(), MobileLoggingView::OBJECTS_STATE);
    for (const QWidget* control :
         {static_cast<QWidget*>(viewer->rpcCapture), static_cast<QWidget*>(viewer->notificationsCapture),
          static_cast<QWidget*>(viewer->clearObjectsBtn), static_cast<QWidget*>(viewer->copyObjectsBtn),
          static_cast<QWidget*>(viewer->objectsText)})
        EXPECT_TRUE(wholeOnTheStage(control));
    for (const QWidget* control :
         {static_cast<QWidget*>(viewer->rpcCapture), static_cast<QWidget*>(viewer->notificationsCapture),
          static_cast<QWidget*>(viewer->clearObjectsBtn), static_cast<QWidget*>(viewer->copyObjectsBtn)})
        EXPECT_TRUE(wordsWhole(control));
    press(viewer->normalTab);
    EXPECT_EQ(viewer->currentState(), MobileLoggingView::NORMAL_STATE);

    press(close);
    EXPECT_FALSE(viewer->isVisible()) << "the close control left the log viewer on the screen";
    EXPECT_TRUE(shownAbout()) << "closing the viewer closed what lay beneath";

    logger.error(QStringLiteral("while closed"));
    ASSERT_EQ(openTheViewer(), viewer);
    EXPECT_EQ(placeOf(viewer), expected);
    EXPECT_TRUE(wholeOnTheStage(close));
    EXPECT_TRUE(viewer->loggerText->toPlainText().contains(QStringLiteral("while closed")));
}

INSTANTIATE_TEST_SUITE_P(DeviceKinds, AssembledLogViewer, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Phone" : "Tablet"; });

} // namespace
} // namespace vx::app
