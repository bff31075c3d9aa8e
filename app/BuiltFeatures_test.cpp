#include "app/BuiltFeatures.h"
#include "attendee/infra/control/AttendeeInitAllCommand.h"
#include "attendee/infra/features/FeatureCommands.h"

#include <gtest/gtest.h>

namespace vx::app {
namespace {

QStringList names(const QList<platform::mvc::CommandClass>& commands)
{
    QStringList out;
    for (const auto& command : commands)
        out << command.name();
    return out;
}

// A command a library declares in its vx_feature line is the one its
// registration function declares, and it runs in its place of the init-all
// order on every device kind it belongs to.
TEST(BuiltFeatures, EveryDeclaredCommandRunsInItsPlaceOfTheOrder)
{
    registerBuiltFeatures();
    const QStringList declared = builtFeatureCommands();
    ASSERT_FALSE(declared.isEmpty());
    for (const bool phone : {true, false}) {
        const QStringList order = attendee::AttendeeInitAllCommand::featureOrder(phone, false);
        const QStringList running = names(attendee::AttendeeInitAllCommand::featureCommands(phone, false));
        for (const QString& command : declared) {
            EXPECT_FALSE(attendee::FeatureCommands::find(command).isNull()) << qPrintable(command);
            if (!order.contains(command)) {
                EXPECT_TRUE(phone || attendee::AttendeeInitAllCommand::featureOrder(true, false).contains(command))
                    << qPrintable(command) << " is in no order";
                continue;
            }
            EXPECT_TRUE(running.contains(command)) << qPrintable(command) << (phone ? " on phones" : " on tablets");
        }
    }
}

} // namespace
} // namespace vx::app
