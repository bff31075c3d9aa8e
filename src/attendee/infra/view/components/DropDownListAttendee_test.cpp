// The drop-down's own opening and closing in both looks: which row the list
// marks a frame after it opens, when a pick or an outside press closes it,
// and a second tap on the face of the open list.
#include "attendee/infra/view/components/DropDownListAttendee.h"

#include "testsupport/Gallery.h"
#include "platform/ui/List.h"
#include "testsupport/ScopedVirtualClock.h"

#include <QDir>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace vx::attendee {
namespace {

struct Look {
    const char* name;
    const DropDownStyle& style;
};

class DropDownListAttendeeTest : public ::testing::Test {
protected:
    DropDownListAttendee* make(const DropDownStyle& style)
    {
        window.resize(440, 440);
        auto* list = new DropDownListAttendee(&window, style);
        list->setGeometry(10, 10, 200, 30);
        list->setItems({"a", "b", "c", "d", "e", "f"});
        window.show();
        list->show();
        return list;
    }
    void pick(DropDownListAttendee* list, int row)
    {
        list->open();
        frame();
        platform::ui::ListEvent click(QString::fromLatin1(platform::ui::List::ITEM_CLICK), row);
        list->list()->dispatchEvent(click);
        frame();
    }
    void frame() { clock.advance(16); }
    static void press(QWidget* target, QPoint at)
    {
        QMouseEvent e(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(target, &e);
    }
    static void release(QWidget* target, QPoint at)
    {
        QMouseEvent e(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(target, &e);
    }

    vx::test::ScopedVirtualClock clock;
    QWidget window;
    const QList<Look> looks = {{"standard", DropDownStyle::standard()}, {"mobile", DropDownStyle::mobile()}};
};

// Scenario: the user moves the selection; later openings mark the chosen row
// one frame after the list appears, never the row it left; a selection set in
// code is no change and leaves the marks of the last change.
TEST_F(DropDownListAttendeeTest, EachOpeningMarksTheRowOfTheLastChange)
{
    struct Case {
        const char* what;
        QList<int> picks;
        int codeSelection; // -2: none
        int marked;
    };
    const QList<Case> cases = {
        {"before any change", {}, -2, -1},
        {"from row 2 to row 5", {2, 5}, -2, 5},
        {"a selection in code", {2, 5}, 1, 5},
    };
    for (const Look& look : looks) {
        for (const Case& c : cases) {
            DropDownListAttendee* list = make(look.style);
            for (int row : c.picks)
                pick(list, row);
            if (c.codeSelection != -2)
                list->setSelectedIndex(c.codeSelection);
            list->open();
            EXPECT_EQ(list->list()->selectedIndex(), -1) << look.name << ", " << c.what << ": fresh rows";
            frame();
            EXPECT_EQ(list->list()->selectedIndex(), c.marked) << look.name << ", " << c.what;
            list->close();
            delete list;
        }
    }
}

// Scenario: a pick closes the standard list at once and the mobile one a
// frame later; a press outside does the same; a press inside the list does not.
TEST_F(DropDownListAttendeeTest, PicksAndOutsidePressesClose)
{
    for (const Look& look : looks) {
        const bool later = look.style.closesNextFrame;
        DropDownListAttendee* list = make(look.style);
        list->open();
        frame();
        platform::ui::ListEvent click(QString::fromLatin1(platform::ui::List::ITEM_CLICK), 3);
        list->list()->dispatchEvent(click);
        EXPECT_EQ(list->isOpen(), later) << look.name;
        frame();
        EXPECT_FALSE(list->isOpen()) << look.name;
        EXPECT_EQ(list->selectedIndex(), 3);

        list->open();
        frame();
        press(list->list(), QPoint(5, 5));
        frame();
        EXPECT_TRUE(list->isOpen()) << look.name << ": a press in the list keeps it";
        press(&window, QPoint(390, 390));
        EXPECT_EQ(list->isOpen(), later) << look.name;
        frame();
        EXPECT_FALSE(list->isOpen()) << look.name;
        delete list;
    }
}

// Scenario: two taps on the face open the list, then close it for good: the
// second tap's click opens nothing, and a third tap opens it again.
TEST_F(DropDownListAttendeeTest, ASecondTapOnTheFaceCloses)
{
    for (const Look& look : looks) {
        DropDownListAttendee* list = make(look.style);
        const QPoint centre = list->rect().center();
        press(list, centre);
        release(list, centre);
        frame();
        ASSERT_TRUE(list->isOpen()) << look.name;
        press(list, centre);
        release(list, centre);
        frame();
        EXPECT_FALSE(list->isOpen()) << look.name;
        press(list, centre);
        release(list, centre);
        frame();
        EXPECT_TRUE(list->isOpen()) << look.name << ": the flag was cleared";
        list->close();
        delete list;
    }
}

// Gallery: both looks open, the last chosen row marked.
TEST_F(DropDownListAttendeeTest, GalleryOfBothLooks)
{
    for (const Look& look : looks) {
        DropDownListAttendee* list = make(look.style);
        pick(list, 2);
        list->open();
        frame();
        window.grab().save(QDir(vx::test::galleryDirectory()).filePath(QStringLiteral("dropdown-%1.png").arg(look.name)));
        EXPECT_EQ(list->list()->selectedIndex(), 2) << look.name;
        list->close();
        delete list;
    }
}

} // namespace
} // namespace vx::attendee
