/*
 * Pins the exact strings behind the booth's notification, stand and event names, and checks that
 * both event classes hand on the data they were built with. The first test compares constants with
 * spelled-out text; the second builds events and reads them back.
 */
#include "attendee/booth/BoothNotificationNames.h"
#include "attendee/booth/model/BoothMenuButtonEvent.h"
#include "attendee/booth/view/components/BoothComstandTypeConstants.h"
#include "attendee/booth/view/events/BoothEvent.h"

#include <gtest/gtest.h>

using namespace vx::attendee::booth;

// The booth's notification names join short name and class without "_"; the
// stand codes and both events keep the "_".
TEST(BoothNames, ValuesAsTheyTravel)
{
    // The expected strings are written out in full instead of being built from the postfix
    // constants, so a change to a postfix fails here too. The BoothEvent values end in
    // BoothMouseEvent, which differs from the C++ class name and has to stay that way.
    const std::pair<QString, const char*> cases[] = {
        {BoothNotificationNames::START_UP_BOOTH, "start_up_boothcom.kestrova.attendee.booth.BoothNotificationNames"},
        {BoothNotificationNames::UNREGISTER_BOOTH, "unregister_boothcom.kestrova.attendee.booth.BoothNotificationNames"},
        {BoothNotificationNames::REGISTER_MEDIATORS_BOOTH,
         "register_mediators_boothcom.kestrova.attendee.booth.BoothNotificationNames"},
        {BoothNotificationNames::OPEN_BOOTH_WELCOME_MESSAGE,
         "open_booth_welcome_messagecom.kestrova.attendee.booth.BoothNotificationNames"},
        {BoothNotificationNames::WELCOME_MESSAGE_CHAT_WITH_REP,
         "welcome_message_chat_with_repcom.kestrova.attendee.booth.BoothNotificationNames"},
        {BoothNotificationNames::WELCOME_MESSAGE_BOOTH_CHAT,
         "welcome_message_booth_chatcom.kestrova.attendee.booth.BoothNotificationNames"},
        {BoothComstandTypeConstants::INVITE_REP_TO_CHAT,
         "INVITE_REP_TO_CHAT_com.kestrova.attendee.booth.view.components.BoothComstandTypeConstants"},
        {BoothComstandTypeConstants::YAMMER_POSTS,
         "YAMMER_POSTS_com.kestrova.attendee.booth.view.components.BoothComstandTypeConstants"},
        {BoothComstandTypeConstants::POSTFIX, "_com.kestrova.attendee.booth.view.components.BoothComstandTypeConstants"},
        {BoothEvent::CLICK, "click_com.kestrova.attendee.booth.view.events.BoothMouseEvent"},
        {BoothEvent::ROLL_OVER, "roll_over_com.kestrova.attendee.booth.view.events.BoothMouseEvent"},
        {BoothEvent::ROLL_OUT, "roll_out_com.kestrova.attendee.booth.view.events.BoothMouseEvent"},
        {BoothMenuButtonEvent::CLICKED, "clicked_com.kestrova.attendee.booth.model.BoothMenuButtonEvent"},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports every wrong name.
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(value, QString::fromLatin1(expected));
}

// A copy of a menu event carries everything; a stand event made with a type
// and an entry neither bubbles nor can be cancelled.
TEST(BoothNames, EventsCarryTheirEntry)
{
    // The two flags differ on purpose: true for bubbles and false for cancelable, so a clone that
    // swapped them would fail below.
    const BoothMenuButtonEvent event(BoothMenuButtonEvent::CLICKED, QStringLiteral("Forum A"),
                                     BoothComstandTypeConstants::FORUM, true, false, QStringLiteral("F1"));
    const BoothMenuButtonEvent copy = event.clone();
    EXPECT_EQ(copy.type(), event.type());
    EXPECT_EQ(copy.label, QStringLiteral("Forum A"));
    EXPECT_EQ(copy.eventName, BoothComstandTypeConstants::FORUM);
    EXPECT_EQ(copy.dataIdText(), QStringLiteral("F1"));
    EXPECT_TRUE(copy.bubbles());
    EXPECT_FALSE(copy.cancelable());

    // Passes a child list that is present but empty.
    const auto entry = boothMenuEntry(QStringLiteral("Forums"), BoothComstandTypeConstants::FORUMS,
                                      vx::attendee::BoothMenuButtonData::Children{}, {}, QStringLiteral("x"));
    // Only a type and the entry are given, so the name and id read below must come from the entry.
    const BoothEvent click(BoothEvent::CLICK, entry);
    EXPECT_FALSE(click.bubbles());
    EXPECT_FALSE(click.cancelable());
    EXPECT_EQ(click.eventName(), BoothComstandTypeConstants::FORUMS);
    EXPECT_EQ(click.dataId(), QStringLiteral("x"));
    // An empty child list must still count as present, which is different from having no list.
    ASSERT_TRUE(entry->childrenData.has_value());
}
