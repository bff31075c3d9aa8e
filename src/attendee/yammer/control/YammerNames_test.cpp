/*
 * Compares the string constants behind Yammer's notifications, views and mediators with
 * spelled-out text, or with a constant of another header that has to hold the same value. One
 * table holds the pairs and one loop checks them, so a new name needs just a new row.
 */
#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/webcast/infra/model/WebcastPeers.h"
#include "attendee/yammer/YammerNotificationNames.h"
#include "attendee/yammer/view/YammerViews.h"
#include "attendee/yammer/view/mediators/YammerViewMediator.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"

#include <gtest/gtest.h>

namespace vx::attendee::yammer {
namespace {

// The names other screens and the server's pages rely on, as the system
// spells them: the notification names join without "_", the view names
// with it; the webcast's hidden notice is the same one name.
TEST(YammerNames, ValuesAsTheSystemSpellsThem)
{
    // This suffix follows the short name directly: "posts_updated" is expected to run on as
    // "posts_updatedcom" and so forth.
    const QString n = QStringLiteral("com.kestrova.attendee.yammer.YammerNotificationNames");
    // The leading "_" belongs to this suffix, so "close_view" is expected to begin
    // "close_view_com".
    const QString v = QStringLiteral("_com.kestrova.attendee.yammer.view.YammerConstants");
    // Each pair holds the constant first and its expected value second. The last two rows compare
    // constants with constants, so they prove that both declarations agree and not what the text
    // is.
    const QList<std::pair<QString, QString>> cases{
        {YammerNotificationNames::YAMMER_TOKEN, "yammer_token" + n},
        {YammerNotificationNames::YAMMER_HIDDEN, "yammer_hidden" + n},
        {YammerNotificationNames::SHOW_YAMMER_POPUP, "show_yammer_popup" + n},
        {YammerNotificationNames::POSTS_UPDATED, "posts_updated" + n},
        {YammerNotificationNames::NO_POSTS_FOR_USER, "no_posts_for_user" + n},
        {YammerNotificationNames::CREATE_YAMMER, "create_yammer" + n},
        {YammerNotificationNames::YAMMER_CONNECTION_PROBLEM, "yammer_connection_problem" + n},
        {YammerNotificationNames::YAMMER_WRONG_NETWORK, "yammer_wrong_network" + n},
        {YammerNotificationNames::OPEN_YAMMER_POPUP_FOR_MOBILE, "OPEN_YAMMER_POPUP_FOR_MOBILE" + n},
        {YammerNotificationNames::YAMMER_MESSAGE_FROM_POPUP_MOBILE, "YAMMER_MESSAGE_FROM_POPUP_MOBILE" + n},
        {webcast::WebcastPeerNames::YAMMER_HIDDEN, "yammer_hidden" + n},
        {YammerConstants::POST, "yammer" + v},
        {YammerConstants::CLOSE_VIEW, "close_view" + v},
        {YammerConstants::OPEN_TEXT_INPUT, "open_text_input" + v},
        {YammerItemRenderer::REPLY, "reply_com.kestrova.attendee.yammer.view.renderers.YammerItemRenderer"},
        {YammerViewMediator::NAME, AttendeeMediatorNames::YAMMER_MEDIATOR},
        {YammerTextAreaForMobileMediator::NAME, infra::CommonInfraMediatorNames::YAMMER_TEXT_AREA_FOR_MOBILE_MEDIATOR},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports each name that differs.
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(value, expected);
}

} // namespace
} // namespace vx::attendee::yammer
