#include "attendee/infra/view/components/DropDownListAttendee.h"
#include "attendee/networking/view/skins/LinkedInLogOutDropDown.h"
#include "platform/ui/List.h"
#include "testsupport/Gallery.h"
#include "testsupport/ScopedVirtualClock.h"

#include <QItemSelectionModel>
#include <QListView>
#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace vx::attendee::networking;
using vx::attendee::DropDownListAttendee;

namespace {

void press(QWidget* target, QPoint at, QEvent::Type type)
{
    QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

void tap(QWidget* target, QPoint at)
{
    press(target, at, QEvent::MouseButtonPress);
    press(target, at, QEvent::MouseButtonRelease);
}

} // namespace

// Both looks: one entry, the prompt shown closed, a hand over the whole
// control; a tap opens the list with nothing marked while nothing is chosen,
// and a tap on the face of the open list closes it for good.
TEST(LinkedInLogOutDropDown, OpensAndClosesLikeOneButton)
{
    vx::test::ScopedVirtualClock clock;
    for (const bool mobile : {false, true}) {
        SCOPED_TRACE(mobile ? "mobile" : "tablet");
        QWidget frame;
        frame.resize(520, 200);
        DropDownListAttendee* list = createLinkedInLogOutDropDown(&frame, mobile);
        list->setPrompt(QStringLiteral("Sam Sample"));
        list->setGeometry(QRect(QPoint(20, 20), list->sizeHint()));
        frame.show();
        EXPECT_EQ(list->items().size(), 1);
        EXPECT_EQ(list->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_EQ(list->selectedIndex(), -1);
        const QPixmap closed = frame.grab();
        EXPECT_TRUE(closed.save(QDir(vx::test::galleryDirectory())
                                    .filePath(mobile ? "linkedin_logout_mobile.png" : "linkedin_logout.png")));

        tap(list, QPoint(5, 5));
        clock.runPending();
        ASSERT_TRUE(list->isOpen());
        EXPECT_FALSE(list->list()->view()->selectionModel()->hasSelection()) << "nothing chosen, nothing marked";

        // The press on the face closes; the tap that ends it opens nothing.
        press(list, QPoint(5, 5), QEvent::MouseButtonPress);
        clock.runPending();
        press(list, QPoint(5, 5), QEvent::MouseButtonRelease);
        clock.runPending();
        EXPECT_FALSE(list->isOpen());
    }
}
