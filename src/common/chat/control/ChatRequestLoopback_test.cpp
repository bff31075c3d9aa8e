// A chat request pushed to the client as it runs on a desktop, its stage
// drawn scaled in the window: the request's window shows its text and its
// buttons, and the Escape key typed to the window closes it.
#include "common/chat/control/ChatCommand.h"
#include "common/infra/view/popup/TitleWindowAttendee.h"
#include "common/infra/view/windows/DialogWindow.h"
#include "testsupport/VenueLoopback.h"

#include <QTest>

namespace vx::common::chat::test {
namespace {

class ChatRequestVenueLoopback : public vx::test::VenueLoopback {
protected:
    void registerFeatures(platform::mvc::ClientContext& context) override { registerChat(context); }

    infra::DialogWindow* request() const
    {
        for (auto* dialog : application->findChildren<infra::DialogWindow*>()) {
            if (dialog->isVisible() && dialog->contentText().contains(QStringLiteral("Nora")))
                return dialog;
        }
        return nullptr;
    }
};

TEST_F(ChatRequestVenueLoopback, EscapeTypedToTheDesktopsWindowClosesTheRequest)
{
    open();
    if (HasFatalFailure())
        return;
    const auto host = showOnDesktop();

    ASSERT_GT(server.pushNamed(QStringLiteral("chatRequestPending")), 0);
    ASSERT_TRUE(pump([&] { return request() != nullptr; }));
    auto* window = qobject_cast<infra::TitleWindowAttendee*>(request()->parentWidget());
    for (QWidget* w = request(); w && !window; w = w->parentWidget())
        window = qobject_cast<infra::TitleWindowAttendee*>(w);
    ASSERT_TRUE(window);
    for (QWidget* button : window->buttons())
        EXPECT_TRUE(button->isVisible());

    server.clearLog();
    QTest::keyClick(host->window()->windowHandle(), Qt::Key_Escape);
    EXPECT_TRUE(pump([&] { return request() == nullptr; }));
    // Escape closes it as a dialog button would, without the close icon's decline.
    EXPECT_TRUE(callsTo(QStringLiteral("declineChatRequest")).isEmpty());
}

} // namespace
} // namespace vx::common::chat::test
