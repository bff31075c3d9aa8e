/*
 * Checks that BoothMenu builds one button per entry, fills a sub-menu when the pointer enters and
 * passes the sub-menu's clicks on to the outer menu, and that BoothInformationMenu sends the
 * record of a tapped row. stand() supplies the entries, and Heard collects what a menu sends in
 * two lists that grow side by side. The widgets are driven by direct calls and sent events, so
 * nothing has to be shown on a screen.
 */
#include "attendee/booth/view/components/BoothMenu.h"

#include "attendee/booth/model/BoothMenuButtonEvent.h"
#include "attendee/booth/view/components/BoothComstandTypeConstants.h"
#include "attendee/booth/view/components/BoothInformationMenu.h"
#include "platform/runtime/Scheduler.h"
#include "proxy/flashproxy/features/booth/pub/BoothRecords.h"
#include "testsupport/ScopedVirtualClock.h"

#include <QEnterEvent>
#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace vx::attendee::booth;
using Codes = BoothComstandTypeConstants;

namespace {

BoothMenu::Entries stand()
{
    // Both forums have the same code, so their different keys are what lets a test tell which of
    // them was tapped.
    const BoothMenu::Entries forums{
        boothMenuEntry(QStringLiteral("Forum A"), Codes::FORUM, std::nullopt, {}, QStringLiteral("F1")),
        boothMenuEntry(QStringLiteral("Forum B"), Codes::FORUM, std::nullopt, {}, QStringLiteral("F2"))};
    return {boothMenuEntry(QStringLiteral("Invite rep to chat"), Codes::INVITE_REP_TO_CHAT),
            boothMenuEntry(QStringLiteral("Booth Chat"), Codes::BOOTH_CHAT),
            boothMenuEntry(QStringLiteral("Forums"), Codes::FORUMS, forums)};
}

struct Heard {
    explicit Heard(BoothMenu& menu)
    {
        // The listener keeps a pointer to this object, so a Heard must not be copied or moved
        // elsewhere, and the menu must send nothing once it is gone.
        menu.addEventListener(BoothMenuButtonEvent::CLICKED, nullptr, [this](vx::platform::ui::Event& e) {
            auto& clicked = static_cast<BoothMenuButtonEvent&>(e);
            codes << clicked.eventName;
            values << clicked.dataIdText();
        });
    }
    QStringList codes;
    QStringList values;
};

} // namespace

// A stand of three entries: only the one with sub-entries has no hand
// cursor; entering it fills its sub-menu once; a forum's tap is heard on the
// outer menu with its key; the parent's own tap sends its code.
TEST(BoothMenu, StandWithForumsSubMenu)
{
    vx::test::ScopedVirtualClock clock;
    // Declared before the menu, so that the menu is destroyed first; the other way round the
    // window would delete a child that lives on the stack.
    QWidget window;
    BoothMenu menu(&window);
    menu.setBoothButtonMenuData(stand());
    Heard heard(menu);
    const auto buttons = menu.buttons();
    ASSERT_EQ(buttons.size(), 3);
    EXPECT_EQ(buttons.at(0)->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_NE(buttons.at(2)->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(buttons.at(2)->subMenu());
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    // sendEvent returns after the event has been handled, so the sub-menu can be checked on the
    // next line without running the event loop.
    QCoreApplication::sendEvent(buttons.at(2), &enter);
    ASSERT_TRUE(buttons.at(2)->subMenu());
    ASSERT_EQ(buttons.at(2)->subMenu()->buttons().size(), 2);
    buttons.at(2)->subMenu()->buttons().at(1)->click();
    EXPECT_EQ(heard.codes, QStringList{Codes::FORUM});
    EXPECT_EQ(heard.values, QStringList{"F2"});
    buttons.at(2)->click();
    // The forum's code from the earlier tap is still in the list, so the parent's tap shows as a
    // second item.
    EXPECT_EQ(heard.codes, (QStringList{Codes::FORUM, Codes::FORUMS}));
}

// Refilling with fewer entries leaves exactly the new buttons; an entry
// without a code sends nothing.
TEST(BoothMenu, RefillAndSilentEntries)
{
    BoothMenu menu;
    menu.setBoothButtonMenuData(stand());
    menu.setBoothButtonMenuData({boothMenuEntry(QStringLiteral("Quiet"), QString())});
    Heard heard(menu);
    ASSERT_EQ(menu.buttons().size(), 1);
    menu.buttons().first()->click();
    EXPECT_TRUE(heard.codes.isEmpty());
    menu.setBoothButtonMenuData({});
    EXPECT_TRUE(menu.buttons().isEmpty());
}

// An information row shows its label and sends the text, the type and the record.
TEST(BoothMenu, InformationRowSendsItsLabel)
{
    auto label = std::make_shared<vx::flashproxy::booth::BoothLabelFDTO>();
    label->labelType = QStringLiteral("ABOUT_US");
    label->labelText = QStringLiteral("About us");
    BoothInformationMenu menu;
    menu.setDataProvider({label});
    ASSERT_EQ(menu.rows().size(), 1);
    EXPECT_EQ(menu.rows().first()->text(), QStringLiteral("About us"));
    std::shared_ptr<vx::flashproxy::booth::BoothLabelFDTO> sent;
    QString text;
    QString type;
    menu.addEventListener(BoothMenuButtonEvent::CLICKED, nullptr, [&](vx::platform::ui::Event& e) {
        auto& clicked = static_cast<BoothMenuButtonEvent&>(e);
        text = clicked.label;
        type = clicked.eventName;
        // A value of another type gives null here, which leaves sent empty and makes the
        // comparison below fail.
        if (const auto* record = clicked.dataIdAs<std::shared_ptr<vx::flashproxy::booth::BoothLabelFDTO>>())
            sent = *record;
    });
    menu.rows().first()->tap();
    EXPECT_EQ(text, QStringLiteral("About us"));
    EXPECT_EQ(type, QStringLiteral("ABOUT_US"));
    // Compares the pointers: the event has to carry the very record given to the menu, not an
    // equal copy.
    EXPECT_EQ(sent, label);
    BoothInformationMenuItemRenderer empty;
    EXPECT_TRUE(empty.text().isEmpty());
}
