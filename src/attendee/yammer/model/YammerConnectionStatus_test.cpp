/*
 * Checks which message and status reach the listener when a connection status is pushed and when
 * it comes with the token. A recording listener stores the arguments of each call, and the tests
 * then read them back in call order.
 */
#include "attendee/yammer/model/YammerConnectionStatus.h"
#include "attendee/yammer/YammerNotificationNames.h"
#include "proxy/flashproxy/features/yammer/pub/YammerRecords.h"
#include "proxy/flashproxy/features/yammer/pub/handlers/YammerServiceInterfaceListeners.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"

#include <gtest/gtest.h>

namespace vx::attendee::yammer {
namespace {

using flashproxy::ServerMessage;
using flashproxy::yammer::YammerConnectionStatusFDTO;

// One callback's arguments; either may be null.
struct Told {
    std::shared_ptr<ServerMessage> message;
    std::shared_ptr<YammerConnectionStatusFDTO> status;
};

// Keeps the calls instead of acting on them, so a test can check their number as well as their
// content.
class Listener : public flashproxy::yammer::YammerConnectionStatusChangedListenerInterface {
public:
    void handleYammerConnectionStatusChangedMessage(const std::shared_ptr<ServerMessage>& message,
                                                    const std::shared_ptr<YammerConnectionStatusFDTO>& status) override
    {
        told.append({message, status});
    }
    QList<Told> told;
};

std::shared_ptr<YammerConnectionStatusFDTO> status(const char* text)
{
    auto s = std::make_shared<YammerConnectionStatusFDTO>();
    s->status = QString::fromLatin1(text);
    return s;
}

// The push carries its status in the message's data object; the listener gets both.
TEST(YammerConnectionStatus, ThePushTellsTheMessageAndItsStatus)
{
    auto message = std::make_shared<ServerMessage>();
    message->flashDTO = platform::amf::Value(status("CONNECTED"));
    Listener listener;
    tellPushedConnectionStatus(listener, message);
    // The assertion ends the test here if nothing was told, before told[0] is read.
    ASSERT_EQ(listener.told.size(), 1);
    EXPECT_EQ(listener.told[0].message, message);
    ASSERT_TRUE(listener.told[0].status);
    EXPECT_EQ(listener.told[0].status->status, QStringLiteral("CONNECTED"));
}

// A push whose data object is not a status, or that has no message, still tells: with no status.
TEST(YammerConnectionStatus, APushWithoutAStatusTellsNone)
{
    auto message = std::make_shared<ServerMessage>();
    // A text value holds no record, so no status can come out of it.
    message->flashDTO = platform::amf::Value(QStringLiteral("not a record"));
    Listener listener;
    tellPushedConnectionStatus(listener, message);
    // The same listener takes both calls: told[0] is the wrong data object, told[1] the null
    // message.
    tellPushedConnectionStatus(listener, nullptr);
    ASSERT_EQ(listener.told.size(), 2);
    EXPECT_EQ(listener.told[0].message, message);
    EXPECT_FALSE(listener.told[0].status);
    EXPECT_FALSE(listener.told[1].message);
    EXPECT_FALSE(listener.told[1].status);
}

// The token's notification passes its status on without a message.
TEST(YammerConnectionStatus, TheTokenTellsItsStatus)
{
    const auto token = status("TOKEN");
    Listener listener;
    tellTokenConnectionStatus(listener, token);
    ASSERT_EQ(listener.told.size(), 1);
    EXPECT_FALSE(listener.told[0].message);
    // Comparing shared pointers compares addresses, so the very same status object must arrive,
    // not an equal copy.
    EXPECT_EQ(listener.told[0].status, token);
}

} // namespace
} // namespace vx::attendee::yammer
