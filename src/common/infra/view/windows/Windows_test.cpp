#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "common/infra/view/popup/PopupTestSupport.h"
#include "common/infra/view/windows/AlertWindow.h"
#include "common/infra/view/windows/BaseConfirmationWindow.h"
#include "common/infra/view/windows/DialogWindow.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/RichTextView.h"

#include <QTextDocument>

using namespace vx::infra;
using namespace vx::infra::test;
using Names = InfraControlNotificationNames;
using vx::platform::ui::Button;

namespace {

class WindowsTest : public PopupFixture {
protected:
    TitleWindowAttendee* openAlert(std::shared_ptr<AlertWindowNotificationPayload> payload)
    {
        send(Names::OPEN_ALERT_WINDOW, std::move(payload));
        frames();
        return windows().isEmpty() ? nullptr : windows().last();
    }
    TitleWindowAttendee* openDialog(std::shared_ptr<DialogWindowNotificationPayload> payload)
    {
        send(Names::OPEN_DIALOG_WINDOW, std::move(payload));
        frames();
        return windows().isEmpty() ? nullptr : windows().last();
    }
};

} // namespace

// The alert's one green button reads "Close" unless a label is given; a
// click closes the window and its mediator.
TEST_F(WindowsTest, AlertButtonLabel)
{
    struct Case {
        QString label, expected;
    };
    const Case cases[] = {{QString(), QStringLiteral("Close")},
                          {QStringLiteral("Confirm"), QStringLiteral("Confirm")},
                          {QStringLiteral(""), QStringLiteral("Close")}};
    for (const Case& c : cases) {
        TitleWindowAttendee* window =
            openAlert(std::make_shared<AlertWindowNotificationPayload>(QStringLiteral("Message"), c.label));
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->buttons().size(), 1);
        auto* button = qobject_cast<Button*>(window->buttons().first());
        EXPECT_EQ(button->label(), c.expected);
        EXPECT_EQ(button->objectName(), QStringLiteral("closeBtn"));
        button->click();
        EXPECT_TRUE(windows().isEmpty());
        EXPECT_TRUE(facade->mediatorList().isEmpty());
    }
}

// HTML alerts show formatted text; plain ones show the tags as text; the
// title goes on the window; the view is laid out for a tablet.
TEST_F(WindowsTest, AlertMessageTitleAndLayout)
{
    TitleWindowAttendee* html = openAlert(std::make_shared<AlertWindowNotificationPayload>(
        QStringLiteral("<b>Bold</b><br>next"), QString(), true, QStringLiteral("Notice"), true));
    auto* alert = qobject_cast<AlertWindow*>(html->content());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->alertText()->toPlainText(), QStringLiteral("Bold\nnext"));
    EXPECT_EQ(html->title(), QStringLiteral("Notice"));
    EXPECT_EQ(alert->alertText()->width(), 500);
    EXPECT_TRUE(alert->phoneUI()->isHidden());

    TitleWindowAttendee* plain =
        openAlert(std::make_shared<AlertWindowNotificationPayload>(QStringLiteral("<b>Bold</b>")));
    EXPECT_EQ(qobject_cast<AlertWindow*>(plain->content())->alertText()->toPlainText(), QStringLiteral("<b>Bold</b>"));
    EXPECT_EQ(plain->title(), QString());
}

// An alternative picture replaces the warning picture.
TEST_F(WindowsTest, AlertAlternativeImage)
{
    QImage square(10, 10, QImage::Format_ARGB32);
    square.fill(Qt::red);
    TitleWindowAttendee* window = openAlert(std::make_shared<AlertWindowNotificationPayload>(
        QStringLiteral("m"), QString(), true, QString(), false, square));
    auto* alert = qobject_cast<AlertWindow*>(window->content());
    EXPECT_EQ(alert->image()->currentFrame().size(), QSize(10, 10));
    TitleWindowAttendee* plain = openAlert(std::make_shared<AlertWindowNotificationPayload>(QStringLiteral("n")));
    EXPECT_EQ(qobject_cast<AlertWindow*>(plain->content())->image()->currentFrame(), AlertWindow::warningImage());
}

// On a tablet a dialog is 900 wide whatever width it was given; its height
// and the picture's size stay as given.
TEST_F(WindowsTest, DialogSizesOnTablets)
{
    auto payload = std::make_shared<DialogWindowNotificationPayload>(
        QStringLiteral("Line<br><b>bold</b>"), QStringLiteral(":/missing.png"), QList<DialogWindowButtonObject>{},
        600, 190);
    payload->imageWidth = 90;
    payload->imageHeight = 90;
    TitleWindowAttendee* window = openDialog(payload);
    auto* dialog = qobject_cast<DialogWindow*>(window->content());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->width(), 900);
    EXPECT_EQ(dialog->height(), 190);
    EXPECT_EQ(dialog->imageDisplay()->size(), QSize(90, 90));
    EXPECT_EQ(dialog->contentText(), QStringLiteral("Line\nbold"));
}

// On a phone the alert's message stands below the picture in one column,
// bold, size 36, at most 400 wide.
TEST_F(WindowsTest, AlertOnPhones)
{
    vx::mobile::DeviceFacts::setIsPhone(true);
    auto* alert = new AlertWindow;
    alert->resize(800, 600);
    alert->setMessage(QStringLiteral("Hello"), false);
    alert->setParent(&frame);
    alert->show();
    frames();
    EXPECT_FALSE(alert->phoneUI()->isHidden());
    EXPECT_EQ(alert->alertText()->parentWidget(), alert->contentGroup());
    EXPECT_LE(alert->alertText()->width(), 400);
    EXPECT_GT(alert->alertText()->y(), alert->image()->y());
    EXPECT_EQ(alert->alertText()->toPlainText(), QStringLiteral("Hello"));
}

// The confirmation's buttons come from the data at once, before drawing.
TEST_F(WindowsTest, ConfirmationButtonsFromDataAtOnce)
{
    BaseConfirmationWindow view;
    view.setData(BaseConfirmationWindowData(QStringLiteral("T"), QStringLiteral("D"), QStringLiteral("Go"),
                                            QString(), true));
    const auto buttons = view.popupButtons();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons[0].label, QStringLiteral("Go"));
    EXPECT_EQ(buttons[0].skinConstant, TitleWindowButtonObject::GREEN);
    EXPECT_EQ(buttons[1].id, QStringLiteral("denyBtn")); // offered whatever its label
    EXPECT_EQ(buttons[1].skinConstant, TitleWindowButtonObject::WHITE);
}

// A long text (a chat request's 367 characters, as the inviter typed them)
// wraps at the dialog's width: the window is as tall as the text and its
// buttons, which show under it, not a pillar as tall as the text is long.
TEST_F(WindowsTest, ALongDialogTextWrapsAtTheDialogsWidth)
{
    QString message;
    while (message.size() < 367)
        message += QStringLiteral("Would you like to talk about the keynote's demo? ");
    message.truncate(367);
    auto payload = std::make_shared<DialogWindowNotificationPayload>(
        QStringLiteral("You received a chat request from:<BR/><B>Ann Lee</B><BR/><BR/>") + message, QString(),
        QList<DialogWindowButtonObject>{{QIcon(), QStringLiteral("Decline"), QStringLiteral("decline"), {}},
                                        {QIcon(), QStringLiteral("Accept"), QStringLiteral("accept"), {}}},
        300, -1);
    TitleWindowAttendee* window = openDialog(payload);
    ASSERT_TRUE(window);
    auto* dialog = qobject_cast<DialogWindow*>(window->content());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->height(), dialog->sizeHint().height());
    EXPECT_LT(window->widget()->height(), 2 * dialog->sizeHint().height());
    const QRect shown = window->widget()->rect();
    for (QWidget* button : window->buttons()) {
        EXPECT_TRUE(button->isVisible());
        EXPECT_TRUE(shown.contains(QRect(button->mapTo(window->widget(), QPoint(0, 0)), button->size())));
        EXPECT_GT(button->mapTo(window->widget(), QPoint(0, 0)).y(), dialog->mapTo(window->widget(), QPoint(0, 0)).y());
    }
    EXPECT_TRUE(dialog->contentText().contains(message.left(40)));
}
