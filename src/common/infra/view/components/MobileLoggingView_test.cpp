#include "common/infra/model/utils/logging/ObjectsLogger.h"
#include "common/infra/view/TextLoggingTarget.h"
#include "common/infra/view/components/EMailLogger.h"
#include "common/infra/view/components/MobileLoggingView.h"
#include "common/infra/view/popup/PopupCommand.h"
#include "platform/mvc/ClientContext.h"
#include "platform/runtime/OutsideBrowser.h"
#include "platform/ui/Button.h"
#include "platform/ui/PopupManager.h"
#include "testsupport/ScopedVirtualClock.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace vx::infra;
using vx::platform::logging::Log;

namespace {

// A shown frame with the log viewer on its popup layer.
class LoggingViewTest : public ::testing::Test {
protected:
    LoggingViewTest()
    {
        frame.resize(1000, 800);
        frame.show();
        PopupCommand::setPopupHost(&frame);
        view = new MobileLoggingView(objects());
        vx::platform::ui::PopupManager::of(&frame)->addPopup(view);
        clock.runPending();
    }
    ~LoggingViewTest() override { PopupCommand::setPopupHost(nullptr); }

    bool shows(const QString& text) const { return view->loggerText->toPlainText().contains(text); }
    ObjectsLogger& objects() { return ObjectsLogger::instance(context); }

    // The test's own: its objects logger is the one the viewer is handed.
    vx::platform::mvc::ClientContext context;
    vx::test::ScopedVirtualClock clock;
    QWidget frame;
    MobileLoggingView* view;
};

} // namespace

// The title carries the build number; on a tablet the viewer takes the
// left half of the stage.
TEST_F(LoggingViewTest, TitleAndPlace)
{
    EXPECT_EQ(view->title(), QStringLiteral("Logger     Build Number: 223"));
    EXPECT_EQ(view->geometry(), QRect(0, 0, 500, 800));
}

// A refused filter keeps the previous one and shows the error; an empty
// filter lets every category through.
TEST_F(LoggingViewTest, FilterRefusalKeepsThePreviousFilter)
{
    view->categoryFilter->setText(QStringLiteral("com.kestrova.common.*"));
    ASSERT_TRUE(view->applyCategoryFilter());
    EXPECT_EQ(view->textTarget()->filters(), QStringList{QStringLiteral("com.kestrova.common.*")});

    view->categoryFilter->setText(QStringLiteral("com.kestrova.(bad)"));
    EXPECT_FALSE(view->applyCategoryFilter());
    EXPECT_EQ(view->textTarget()->filters(), QStringList{QStringLiteral("com.kestrova.common.*")});
    EXPECT_EQ(view->categoryFilterError->text(), QStringLiteral("filter has illegal characters"));
    EXPECT_FALSE(view->categoryFilterError->isHidden());

    Log::getLogger(QStringLiteral("com.kestrova.attendee.X")).error(QStringLiteral("attendee line"));
    Log::getLogger(QStringLiteral("com.kestrova.common.Y")).error(QStringLiteral("common line"));
    EXPECT_FALSE(shows(QStringLiteral("attendee line")));
    EXPECT_TRUE(shows(QStringLiteral("common line")));

    view->categoryFilter->setText(QString());
    EXPECT_TRUE(view->applyCategoryFilter());
    Log::getLogger(QStringLiteral("platform.Z")).error(QStringLiteral("platform line"));
    EXPECT_TRUE(shows(QStringLiteral("platform line")));
}

// Choosing error hides the lower levels that arrive afterwards and says so.
TEST_F(LoggingViewTest, LevelChoice)
{
    const auto logger = Log::getLogger(QStringLiteral("com.kestrova.common.W"));
    logger.info(QStringLiteral("before"));
    view->chooseLevel(QStringLiteral("ERROR"));
    logger.warn(QStringLiteral("hidden warning"));
    logger.error(QStringLiteral("shown error"));
    EXPECT_TRUE(shows(QStringLiteral("before")));
    EXPECT_TRUE(shows(QStringLiteral("Logger switched to ERROR level.")));
    EXPECT_FALSE(shows(QStringLiteral("hidden warning")));
    EXPECT_TRUE(shows(QStringLiteral("shown error")));
}

// The objects page copies one XML document; closing only takes the window
// off the screen, and it goes on collecting.
TEST_F(LoggingViewTest, ObjectsCopyAndClose)
{
    view->showObjectsPage();
    EXPECT_EQ(view->currentState(), MobileLoggingView::OBJECTS_STATE);
    EXPECT_EQ(view->objectsClipboardText(), QStringLiteral("<root></root>"));
    emit objects().logEntry(ObjectsLoggerEvent(ObjectsLoggerEvent::LOG_ENTRY, QStringLiteral("<a/>")));
    EXPECT_EQ(view->objectsClipboardText(), QStringLiteral("<root><a/>\n</root>"));

    QPointer<MobileLoggingView> guard(view);
    qobject_cast<vx::platform::ui::Button*>(view->findPart<QWidget>(QStringLiteral("closeButton")))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(guard.isNull());
    EXPECT_TRUE(vx::platform::ui::PopupManager::of(&frame)->popups().isEmpty());
    Log::getLogger(QStringLiteral("com.kestrova.common.V")).error(QStringLiteral("while closed"));
    EXPECT_TRUE(shows(QStringLiteral("while closed")));
    delete view;
}

// The objects page shows the captures of the logger it was handed, not
// those of another context's.
TEST_F(LoggingViewTest, ObjectsPageShowsItsOwnLoggersCaptures)
{
    view->showObjectsPage();
    vx::platform::mvc::ClientContext other;
    emit ObjectsLogger::instance(other).logEntry(
        ObjectsLoggerEvent(ObjectsLoggerEvent::LOG_ENTRY, QStringLiteral("<other/>")));
    ObjectsLogger::isCaptureRPC = true;
    objects().logRPC(QVariantMap{{QStringLiteral("name"), QStringLiteral("own")}}, QStringLiteral("Service"),
                     QStringLiteral("op"));
    ObjectsLogger::isCaptureRPC = false;
    const QString shown = view->objectsText->toPlainText();
    EXPECT_FALSE(shown.contains(QStringLiteral("other"))) << qPrintable(shown);
    EXPECT_TRUE(shown.contains(QStringLiteral("<Service_op>"))) << qPrintable(shown);
    EXPECT_TRUE(shown.contains(QStringLiteral("<name>own</name>"))) << qPrintable(shown);
}

// The e-mail logger puts the text on the clipboard and opens the mail link.
TEST(EMailLoggerTest, MailsTheLog)
{
    vx::platform::runtime::RecordingOutsideBrowser browser;
    vx::platform::runtime::ScopedOutsideBrowser scoped(browser);
    EMailLogger::setSupportAddress(QStringLiteral("support@example.com"));
    EMailLogger logger;
    logger.loggerText = QStringLiteral("the log");
    logger.sendLog();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("the log"));
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened.first().url,
              QStringLiteral("mailto:support@example.com?subject=Logger%20Emailed&body=Please%20erase%20this%20text%20"
                             "and%20press%20CTRL-V%20to%20paste%20the%20logger%20here."));
    EXPECT_EQ(browser.opened.first().window, QStringLiteral("_self"));
    EMailLogger::setSupportAddress(QString());
}
