#include "app/BuiltFeatures.h"
#include "attendee/booth/view/BoothAdapterI.h"
#include "attendee/booth/view/BoothParts.h"
#include "attendee/infra/control/AttendeeInitAllCommand.h"
#include "attendee/infra/features/FeatureCommands.h"
#include "attendee/infra/view/LocationNavigation.h"
#include "attendee/infra/view/LocationPlaceholderModule.h"
#include "attendee/webcast/bootstrap/KestrovaWebcastInitAllCommand.h"
#include "common/infra/view/components/SmartModuleLoader.h"
#include "platform/mvc/ClientContext.h"
#include "platform/runtime/RunningDevice.h"
#include "testsupport/ScopedDevice.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace vx::app {
namespace {

QStringList shortNames(const QList<platform::mvc::CommandClass>& commands)
{
    QStringList names;
    for (const auto& command : commands)
        names << command.name().section(QLatin1Char('.'), -1);
    return names;
}

const QStringList ALL_ON_PHONE{
    "MainAttendeeCommand", "MobileStageWebViewCommand", "MainHallAttendeeCommand", "ConferenceHallAttendeeCommand",
    "ResourceJobCenterAttendeeCommand", "PhoneMainTopBarAttendeeCommand", "NowLiveAttendeeCommand",
    "TopBarAttendeeCommand", "SearchContentWindowCommand", "DirectoryAttendeeCommand", "SystemLanguageCommand",
    "FilesAttendeeCommand",
    "NetworkingAttendeeCommand", "ProfileCommand", "PromotionAttendeeCommand", "ChatCommand", "SpeakerCommand",
    "MonitoringAttendeeCommand", "AgendaAttendeeCommand", "BriefcaseAttendeeCommand", "ForumAttendeeCommand",
    "AnnouncementCommand", "WarningsCommand", "TwitterAttendeeCommand", "SupportCommand", "WhatsNewAttendeeCommand",
    "PersonalMapCommand", "QuizSurveyCommand", "HelpScreenCommand", "AboutWindowCommand", "YammerAttendeeCommand",
    "SearchUserSuggestionsCommand"};
const QStringList PHONE_ONLY{"MainHallAttendeeCommand", "ConferenceHallAttendeeCommand",
                             "ResourceJobCenterAttendeeCommand", "PhoneMainTopBarAttendeeCommand"};
const QStringList NOT_STANDALONE{"TopBarAttendeeCommand", "SearchContentWindowCommand", "DirectoryAttendeeCommand",
                                 "NetworkingAttendeeCommand"};

QStringList without(QStringList list, const QStringList& removed)
{
    for (const QString& name : removed)
        list.removeAll(name);
    return list;
}

struct OrderCase {
    const char* scenario;
    bool isPhone;
    bool isStandalone;
    int count;
    QStringList expected;
};

class InitAllOrder : public ::testing::TestWithParam<OrderCase> {};

// The features as main() registers them give each device kind and launch
// kind its feature commands in the one fixed order, leaving out only its
// exceptions, and their declarations hold no fault.
TEST_P(InitAllOrder, RunsTheFeatureCommandsInTheFixedOrder)
{
    const OrderCase& c = GetParam();
    platform::mvc::ClientContext context;
    registerBuiltFeatures(context);
    const auto& declared = context.get<attendee::FeatureCommands>();
    EXPECT_EQ(attendee::AttendeeInitAllCommand::order(declared).faults, QStringList());
    const QStringList names =
        shortNames(attendee::AttendeeInitAllCommand::featureCommands(declared, c.isPhone, c.isStandalone));
    EXPECT_EQ(names.size(), c.count);
    EXPECT_EQ(names, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    ByDeviceAndLaunch, InitAllOrder,
    ::testing::Values(OrderCase{"phone", true, false, 32, ALL_ON_PHONE},
                      OrderCase{"phoneStandalone", true, true, 28, without(ALL_ON_PHONE, NOT_STANDALONE)},
                      OrderCase{"tablet", false, false, 28, without(ALL_ON_PHONE, PHONE_ONLY)},
                      OrderCase{"tabletStandalone", false, true, 24,
                                without(without(ALL_ON_PHONE, PHONE_ONLY), NOT_STANDALONE)}),
    [](const auto& info) { return std::string(info.param.scenario); });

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

// Every location kind the navigation opens has its module in the client, in
// each design variant, and every webcast its phone module: none is left to
// the placeholder.
TEST(BuiltFeatures, EveryLocationKindHasItsModule)
{
    platform::mvc::ClientContext context;
    registerBuiltFeatures(context);
    const auto& modules = context.get<infra::ModuleRegistry>();
    const auto opened = [&modules](const char* kind, const char* subLocation, bool custom, bool phone) {
        return attendee::LocationNavigation::moduleFor(modules, QString::fromLatin1(kind),
                                                       QString::fromLatin1(subLocation), custom, phone);
    };
    const char* kinds[] = {"BOOTH", "MAIN_HALL", "CONFERENCE_HALL", "LOUNGE", "MODERATED_CHAT", "RESOURCE_CENTER",
                           "JOB_CENTER", "LIVE_WEBCAST", "ON_DEMAND_WEBCAST", "EXHIBITION_HALL", "COURSES_HALL", "COURSE"};
    for (const char* kind : kinds)
        for (const bool custom : {false, true}) {
            const infra::ModuleType module = opened(kind, "", custom, false);
            EXPECT_FALSE(module.isNull()) << kind;
            EXPECT_NE(module.name(), attendee::LocationPlaceholderModule::NAME) << kind << (custom ? " customised" : "");
        }
    EXPECT_NE(opened("COURSE", "ACTIVITY", false, false).name(), opened("COURSE", "", false, false).name());
    for (const char* kind : {"LIVE_WEBCAST", "ON_DEMAND_WEBCAST", "COURSE"})
        EXPECT_NE(opened(kind, "ACTIVITY", false, true).name(), attendee::LocationPlaceholderModule::NAME) << kind;
}

} // namespace
} // namespace vx::app
