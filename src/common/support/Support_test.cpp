#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "common/infra/view/popup/PopupTestSupport.h"
#include "common/support/control/SupportCommand.h"
#include "common/support/SupportNotificationNames.h"
#include "common/support/view/components/SupportView.h"
#include "common/support/view/mediators/SupportViewMediator.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/Button.h"
#include "proxy/flashproxy/features/exhibition/impl/ExhibitionServiceProxy.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "testsupport/GalleryContent.h"
#include "testsupport/ScopedDevice.h"

#include <QMouseEvent>

using namespace vx::common::support;
using namespace vx::infra;
using namespace vx::infra::test;
using vx::flashproxy::exhibition::SupportDialogFDTO;

namespace {

// The exhibition service, answering when the test says.
class RecordingExhibition : public vx::flashproxy::exhibition::ExhibitionServiceProxy {
public:
    void openSupportDialog(
        const std::shared_ptr<vx::flashproxy::exhibition::OpenSupportDialogHandlerInterface>& handler) override
    {
        handlers << handler;
    }
    QList<std::shared_ptr<vx::flashproxy::exhibition::OpenSupportDialogHandlerInterface>> handlers;
};

std::shared_ptr<SupportDialogFDTO> answer(const QString& message, const QString& faq = QStringLiteral("help/faq.html"),
                                          const QString& openCase = QStringLiteral("/support/case.jsp"))
{
    auto a = std::make_shared<SupportDialogFDTO>();
    a->customMessage = message;
    a->faqLink = faq;
    a->openCaseLink = openCase;
    return a;
}

class SupportTest : public PopupFixture {
protected:
    vx::test::ScopedDevice device; // put back when the test ends
    SupportTest()
    {
        vx::platform::runtime::RunningDevice::setIsPhone(false);
        registerSession(QStringLiteral("Attendee"), false);
        exhibition = std::make_shared<RecordingExhibition>();
        facade->registerProxy(exhibition);
        auto command = std::make_shared<SupportCommand>();
        command->registerProxies();
        command->registerCommands();
    }

    SupportView* request(const std::shared_ptr<SupportDialogFDTO>& content)
    {
        send(SupportNotificationNames::SHOW_SUPPORT_DIALOG_WINDOW);
        if (exhibition->handlers.isEmpty())
            return nullptr;
        exhibition->handlers.takeFirst()->openSupportDialogHandleReturn(content);
        frames();
        return windows().isEmpty() ? nullptr : qobject_cast<SupportView*>(windows().last()->content());
    }
    void tap(QWidget* target)
    {
        const QPointF at(2, 2);
        QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(target, &release);
    }

    std::shared_ptr<RecordingExhibition> exhibition;
};

} // namespace

// Two quick requests, both answered: one dialog.
TEST_F(SupportTest, TwoQuickRequestsOneDialog)
{
    send(SupportNotificationNames::SHOW_SUPPORT_DIALOG_WINDOW);
    send(SupportNotificationNames::SHOW_SUPPORT_DIALOG_WINDOW);
    ASSERT_EQ(exhibition->handlers.size(), 2);
    for (const auto& handler : exhibition->handlers)
        handler->openSupportDialogHandleReturn(answer({}));
    frames();
    EXPECT_EQ(windows().size(), 1);
    EXPECT_EQ(windows().first()->title(), QStringLiteral("Support"));
}

// The message group shows only for a non-empty message.
TEST_F(SupportTest, CustomMessage)
{
    for (const QString& message : {QStringLiteral("<b>Call us</b> at 555"), QString()}) {
        SupportView* view = request(answer(message));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->customMessageGroup()->isVisibleTo(view), !message.isEmpty());
        if (!message.isEmpty()) {
            EXPECT_EQ(view->customMessage()->text(), QStringLiteral("Call us at 555"));
        }
        mediator<SupportViewMediator>(SupportViewMediator::NAME + QStringLiteral("GLOBAL_PK"))->closePopupHandler();
        frames();
        EXPECT_TRUE(windows().isEmpty());
    }
}

// The links open through the gate, completed with the dynamic content
// address; the dialog stays open; the tablet's one button closes it.
TEST_F(SupportTest, LinksAndClose)
{
    struct Case {
        QString link, opened;
    };
    const Case cases[] = {
        {"help/faq.html", "https://dyn.example/help/faq.html"},
        {"/help/faq.html", "https://dyn.example/help/faq.html"},
        {"https://help.example.org/faq", "https://help.example.org/faq"},
        {"MAILTO:help@example.org", "MAILTO:help@example.org"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link.toStdString());
        browser.opened.clear();
        SupportView* view = request(answer({}, c.link, c.link));
        ASSERT_NE(view, nullptr);
        tap(view->faqLabel());
        view->openCaseBtn()->click();
        ASSERT_EQ(browser.opened.size(), 2);
        EXPECT_EQ(browser.opened.first().url, c.opened);
        EXPECT_EQ(windows().size(), 1);
        ASSERT_EQ(windows().first()->buttons().size(), 1);
        auto* close = qobject_cast<vx::platform::ui::Button*>(windows().first()->buttons().first());
        EXPECT_EQ(close->label(), QStringLiteral("Close"));
        close->click();
        frames();
        EXPECT_TRUE(windows().isEmpty());
    }
}

// On phones the dialog has no buttons of its own.
TEST_F(SupportTest, PhoneHasNoButtons)
{
    vx::platform::runtime::RunningDevice::setIsPhone(true);
    SupportView view;
    EXPECT_TRUE(view.popupButtons().isEmpty());
}

TEST_F(SupportTest, Gallery)
{
    SupportView* view = request(answer(QStringLiteral("Our help desk is open <b>9:00 to 18:00</b>.")));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(vx::test::shownTexts(windows().first()).contains(QStringLiteral("Open a case")));
    renderToGallery(windows().first(), QStringLiteral("support_dialog"));
}
