#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/view/components/MobileLoggingView.h"
#include "common/infra/view/popup/PopupTestSupport.h"
#include "platform/logging/Log.h"
#include "testsupport/Gallery.h"

#include <QDir>
#include <QFileInfo>
#include <QPixmap>

using namespace vx::infra;
using namespace vx::infra::test;
using Names = InfraControlNotificationNames;

namespace {


class PopupGallery : public PopupFixture {
protected:
    // Renders the widget to NAME.png and checks that it rendered.
    void render(QWidget* widget, const QString& name) { renderToGallery(widget, name, 2600); }
    TitleWindowAttendee* last()
    {
        frames();
        return windows().isEmpty() ? nullptr : windows().last();
    }
};

} // namespace

TEST_F(PopupGallery, AlertWindow)
{
    send(Names::OPEN_ALERT_WINDOW,
         std::make_shared<AlertWindowNotificationPayload>(
             QStringLiteral("The session you tried to join has not started yet. Please come back later."), QString(),
             true, QStringLiteral("Notice")));
    render(last(), QStringLiteral("alert_window"));
}

TEST_F(PopupGallery, InformationWindow)
{
    send(Names::OPEN_INFO_WINDOW,
         std::make_shared<AlertWindowNotificationPayload>(
             QStringLiteral("<b>Welcome!</b><br>Your briefcase now holds 3 documents."), QStringLiteral("OK"), true,
             QString(), true));
    render(last(), QStringLiteral("information_window"));
}

TEST_F(PopupGallery, DialogWindow)
{
    auto payload = std::make_shared<DialogWindowNotificationPayload>(
        QStringLiteral("<b>Ann Example</b> would like to chat with you."), QString(),
        QList<DialogWindowButtonObject>{
            DialogWindowButtonObject(QIcon(), QStringLiteral("Decline"), QStringLiteral("decline")),
            DialogWindowButtonObject(QIcon(), QStringLiteral("Accept"), QStringLiteral("accept"))},
        -1, 190, -1, -1, QString(), QString(), std::any(), QStringLiteral("Chat request"), true, true);
    send(Names::OPEN_DIALOG_WINDOW, payload);
    render(last(), QStringLiteral("dialog_window"));
}

TEST_F(PopupGallery, ConfirmationWindow)
{
    send(Names::OPEN_CONFIRMATION_WINDOW,
         std::make_shared<ConfirmationWindowNotificationPayload>(vx::platform::mvc::Notification(QStringLiteral("go")),
                                                                  EntityPK(QStringLiteral("K")),
                                                                  BaseConfirmationWindowData()));
    render(last(), QStringLiteral("confirmation_window"));
}

TEST_F(PopupGallery, PopupBlockedWindow)
{
    send(Names::OPEN_POPUP_BLOCKER_DIALOG_WINDOW,
         std::make_shared<OpenPopupBlockerDialogPayload>(QStringLiteral("https://example.com/report.pdf"),
                                                         QStringLiteral("The document could not be opened.")));
    render(last(), QStringLiteral("popup_blocked_window"));
}

// The title window in its states: plain, with a control bar, without a
// title, behind another window, disabled, and contracted with its toggle.
TEST_F(PopupGallery, TitleWindowStates)
{
    const auto open = [&](const QString& key, bool withButtons) {
        auto payload = payloadFor(key);
        payload->title = QStringLiteral("Booth: Example Corp");
        payload->data = QSize(420, 160);
        payload->showMinimizeIcon = key != QLatin1String("contracted");
        send(Names::OPEN_POPUP, payload);
        TitleWindowAttendee* window = last();
        if (withButtons)
            window->setButtons({TitleWindowButtonObject(QStringLiteral("Cancel"), QIcon(), {}),
                                TitleWindowButtonObject(QStringLiteral("Send"), QIcon(), {}, {}, {},
                                                        TitleWindowButtonObject::GREEN)});
        return window;
    };
    render(open(QStringLiteral("normal"), false), QStringLiteral("title_window_normal"));
    TitleWindowAttendee* withBar = open(QStringLiteral("bar"), true);
    render(withBar, QStringLiteral("title_window_with_control_bar"));
    TitleWindowAttendee* noTitle = open(QStringLiteral("noTitle"), true);
    noTitle->setIsWithoutTitle(true);
    render(noTitle, QStringLiteral("title_window_without_title"));
    render(withBar, QStringLiteral("title_window_inactive"));
    TitleWindowAttendee* disabled = open(QStringLiteral("disabled"), true);
    disabled->setEnabled(false);
    render(disabled, QStringLiteral("title_window_disabled"));
    TitleWindowAttendee* contracted = open(QStringLiteral("contracted"), false);
    contracted->setMinimized(true);
    render(contracted, QStringLiteral("title_window_contracted"));
}

TEST_F(PopupGallery, LogViewer)
{
    auto* view = new MobileLoggingView;
    vx::platform::ui::PopupManager::of(&frame)->addPopup(view);
    frames();
    const auto logger = vx::platform::logging::Log::getLogger(QStringLiteral("com.kestrova.common.infra.Gallery"));
    logger.info(QStringLiteral("Connected to {0}"), QStringLiteral("https://events.example"));
    logger.warn(QStringLiteral("Slow answer from {0}"), QStringLiteral("LocationServiceInterface"));
    render(view, QStringLiteral("log_viewer"));
}
