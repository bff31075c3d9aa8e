#include "app/BuiltFeatures.h"
#include "attendee/booth/view/BoothAdapterI.h"
#include "attendee/booth/view/BoothParts.h"
#include "attendee/infra/control/AttendeeInitAllCommand.h"
#include "attendee/infra/features/FeatureCommands.h"
#include "attendee/infra/view/LocationNavigation.h"
#include "attendee/webcast/bootstrap/KestrovaWebcastInitAllCommand.h"
#include "common/infra/view/components/SmartModuleLoader.h"
#include "platform/mvc/ClientContext.h"
#include "platform/runtime/RunningDevice.h"
#include "testsupport/ScopedDevice.h"

#include <QWidget>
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
    platform::mvc::ClientContext context;
    registerBuiltFeatures(context);
    const QStringList declared = builtFeatureCommands();
    ASSERT_FALSE(declared.isEmpty());
    for (const bool phone : {true, false}) {
        const QStringList order = attendee::AttendeeInitAllCommand::featureOrder(phone, false);
        const auto& built = context.get<attendee::FeatureCommands>();
        const QStringList running = names(attendee::AttendeeInitAllCommand::featureCommands(built, phone, false));
        for (const QString& command : declared) {
            EXPECT_FALSE(built.find(command).isNull()) << qPrintable(command);
            if (!order.contains(command)) {
                EXPECT_TRUE(phone || attendee::AttendeeInitAllCommand::featureOrder(true, false).contains(command))
                    << qPrintable(command) << " is in no order";
                continue;
            }
            EXPECT_TRUE(running.contains(command)) << qPrintable(command) << (phone ? " on phones" : " on tablets");
        }
    }
}

// Every webcast the assembled client opens runs a command in each slot of
// its start-up on the device in force: a slot that no built feature fills
// is a feature the person never meets.
TEST(BuiltFeatures, EveryWebcastSlotOfTheDeviceIsFilled)
{
    vx::test::ScopedDevice device;
    using attendee::webcast::KestrovaWebcastInitAllCommand;
    using attendee::webcast::WebcastSubCommands;
    platform::mvc::ClientContext context;
    registerBuiltFeatures(context);
    const auto& declared = context.get<WebcastSubCommands>();
    for (const bool phone : {true, false}) {
        platform::runtime::RunningDevice::setIsPhone(phone);
        for (const auto slot : KestrovaWebcastInitAllCommand::emptySlots(declared))
            ADD_FAILURE() << qPrintable(WebcastSubCommands::slotName(slot)) << " is empty"
                          << (phone ? " on phones" : " on tablets");
    }
}

// The booths of the assembled client hold the kiosk, draw the background
// template on its background and read a scripted background's movie: a kind
// whose library is built but puts nothing into the context is missing here.
TEST(BuiltFeatures, TheBoothsGetTheirParts)
{
    platform::mvc::ClientContext context;
    registerBuiltFeatures(context);
    const auto& parts = context.get<attendee::booth::BoothParts>();
    QWidget module;
    EXPECT_NE(parts.createKioskHolder(&module), nullptr);
    EXPECT_TRUE(parts.isBackgroundTemplate(1500));
    EXPECT_FALSE(parts.isBackgroundTemplate(601));
    QWidget background;
    EXPECT_NE(parts.createScripted(&background), nullptr);
}

// Every location kind the navigation opens has its module in the client.
TEST(BuiltFeatures, EveryLocationKindHasItsModule)
{
    platform::mvc::ClientContext context;
    registerBuiltFeatures(context);
    const char* kinds[] = {"BOOTH", "MAIN_HALL", "CONFERENCE_HALL", "LOUNGE", "MODERATED_CHAT", "RESOURCE_CENTER",
                           "JOB_CENTER", "LIVE_WEBCAST", "ON_DEMAND_WEBCAST", "EXHIBITION_HALL", "COURSES_HALL", "COURSE"};
    for (const char* kind : kinds)
        for (const bool custom : {false, true}) {
            const QString name = attendee::LocationNavigation::moduleNameFor(QString::fromLatin1(kind), {}, custom);
            EXPECT_FALSE(name.isEmpty()) << kind;
            EXPECT_FALSE(context.get<infra::ModuleRegistry>().find(name).isNull()) << kind << ": " << qPrintable(name);
        }
    EXPECT_FALSE(context.get<infra::ModuleRegistry>().find(QStringLiteral("PhoneWebcastModule")).isNull());
}

} // namespace
} // namespace vx::app
