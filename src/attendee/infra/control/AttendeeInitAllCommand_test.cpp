#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/control/AttendeeInitAllCommand.h"
#include "attendee/infra/features/AboutWindowCommand.h"
#include "attendee/infra/features/FeatureCommands.h"
#include "attendee/infra/mobileNotificationNames/MobileSponsorsNotificationNames.h"
#include "common/infra/ApplicationFacade.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "platform/mvc/ClientContext.h"
#include "testsupport/TestContext.h"
#include "testsupport/ScopedDevice.h"

#include <gtest/gtest.h>

#include <QSet>

namespace vx::attendee {
namespace {

QStringList shortNames(const QStringList& qualifiedNames)
{
    QStringList names;
    for (const auto& name : qualifiedNames)
        names << name.section(QLatin1Char('.'), -1);
    return names;
}

QStringList shortNames(const QList<platform::mvc::CommandClass>& commands)
{
    QStringList names;
    for (const auto& command : commands)
        names << command.name();
    return shortNames(names);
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

// Each device kind and launch kind has its feature commands in the one fixed order, leaving out only its exceptions.
TEST_P(InitAllOrder, RunsTheFeatureCommandsInTheFixedOrder)
{
    const OrderCase& c = GetParam();
    const QStringList names = shortNames(AttendeeInitAllCommand::featureOrder(c.isPhone, c.isStandalone));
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

class InitAllPass : public ::testing::Test {
protected:
    vx::test::ScopedDevice device; // the device the test sets, put back when it ends
    void SetUp() override
    {
        mobile::MobileAccessLayer::manager().reset();
        mobile::DeviceFacts::setIsPhone(false);
        facade = infra::ApplicationFacade::getInstance();
    }
    void TearDown() override
    {
        facade->resetFacade();
        mobile::MobileAccessLayer::manager().reset();
    }
    std::shared_ptr<infra::ApplicationFacade> facade;
};

// The commands pass run through the facade binds the main command's and the About window's notifications; a second pass is refused per command and does not stop the others.
TEST_F(InitAllPass, CommandsPassBindsEveryFeatureAndSurvivesARepeat)
{
    const auto initAll = platform::mvc::CommandClass::of<AttendeeInitAllCommand>();
    facade->registerCommand(infra::InfraControlNotificationNames::REGISTER_COMMANDS, initAll);
    facade->sendNotification(infra::InfraControlNotificationNames::REGISTER_COMMANDS);
    EXPECT_TRUE(facade->commandList().contains(AttendeeNotificationNames::LOCATION_CHANGED));
    EXPECT_TRUE(facade->commandList().contains(AttendeeNotificationNames::SHOW_MULTI_CREDITS_POPUP));
    EXPECT_TRUE(facade->commandList().contains(AboutWindowNotificationNames::SHOW_ABOUT_WINDOW));
    // The main command comes first, so its bindings are the first ones after the pass's own.
    const QStringList& bound = facade->commandList();
    EXPECT_EQ(bound.indexOf(AttendeeNotificationNames::LOCATION_CHANGED),
              bound.indexOf(infra::InfraControlNotificationNames::REGISTER_COMMANDS) + 1);

    const qsizetype before = facade->commandList().size();
    EXPECT_NO_THROW(facade->sendNotification(infra::InfraControlNotificationNames::REGISTER_COMMANDS));
    EXPECT_EQ(facade->commandList().size(), before);
}

// After the commands pass, asking for the About window opens it as a popup under the global key, titled by its caption.
TEST_F(InitAllPass, AboutRequestOpensTheAboutPopup)
{
    facade->registerCommand(infra::InfraControlNotificationNames::REGISTER_COMMANDS,
                            platform::mvc::CommandClass::of<AttendeeInitAllCommand>());
    facade->sendNotification(infra::InfraControlNotificationNames::REGISTER_COMMANDS);
    std::shared_ptr<infra::PopupNotificationPayload> opened;
    facade->registerObserver(infra::InfraControlNotificationNames::OPEN_POPUP, this,
                             [&](const platform::mvc::Notification& n) {
                                 opened = n.bodyAs<std::shared_ptr<infra::PopupNotificationPayload>>();
                             });
    facade->sendNotification(AboutWindowNotificationNames::SHOW_ABOUT_WINDOW);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->mediatorClassName, infra::CommonInfraMediatorNames::ABOUT_WINDOW_MEDIATOR);
    EXPECT_EQ(opened->mediatorClass.name(), infra::CommonInfraMediatorNames::ABOUT_WINDOW_MEDIATOR);
    ASSERT_TRUE(opened->pk);
    EXPECT_EQ(opened->pk->toString(), infra::FlashVarsProxyI::GLOBAL_PK);
    EXPECT_EQ(opened->title, QStringLiteral("About"));
    EXPECT_FALSE(opened->hasTitleSeparatorLine);
    EXPECT_FALSE(opened->isDominant);
}

// Of the order, the commands of this library's own floor run; a feature
// command runs in its place where its library declared it and is left out
// where it did not; on phones a location whose feature is not built gets the
// plain screen in its place.
TEST(InitAllBuiltCommands, DeclaredFeaturesRunInTheirPlaceAndAbsentOnesAreLeftOut)
{
    const QStringList own{"MainAttendeeCommand",   "NowLiveAttendeeCommand",  "TopBarAttendeeCommand",
                          "SystemLanguageCommand", "PromotionAttendeeCommand", "SpeakerCommand",
                          "MonitoringAttendeeCommand", "AgendaAttendeeCommand", "AnnouncementCommand",
                          "WarningsCommand",       "SupportCommand",          "PersonalMapCommand",
                          "HelpScreenCommand",     "AboutWindowCommand"};
    QStringList ownOnPhone = own;
    ownOnPhone.insert(1, "PhoneMainTopBarAttendeeCommand");
    for (int location = 0; location < 3; ++location)
        ownOnPhone.insert(1, "PlainLocationScreenCommand");
    const FeatureCommands none;
    EXPECT_EQ(shortNames(AttendeeInitAllCommand::featureCommands(none, false, false)), own);
    EXPECT_EQ(shortNames(AttendeeInitAllCommand::featureCommands(none, true, false)), ownOnPhone);

    struct Fake : platform::mvc::SimpleCommand {
        QString qualifiedClassName() const override { return QStringLiteral("Fake"); }
    };
    const auto fake = [](const char* name) {
        return platform::mvc::CommandClass(QString::fromLatin1(name), [] { return std::make_shared<Fake>(); });
    };
    const char* hall = "com.kestrova.attendee.mainhall.control.MainHallAttendeeCommand";
    const char* directory = "com.kestrova.attendee.directory.control.DirectoryAttendeeCommand";
    FeatureCommands declared;
    declared.declare(fake(hall));
    declared.declare(fake(directory));

    QStringList phone = ownOnPhone;
    phone[1] = "MainHallAttendeeCommand";
    phone.insert(phone.indexOf("TopBarAttendeeCommand") + 1, "DirectoryAttendeeCommand");
    const auto commands = AttendeeInitAllCommand::featureCommands(declared, true, false);
    EXPECT_EQ(shortNames(commands), phone);
    EXPECT_TRUE(std::dynamic_pointer_cast<Fake>(commands.at(1).create()));
    // The hall runs on phones only, the directory not in a standalone location.
    QStringList tablet = own;
    tablet.insert(tablet.indexOf("TopBarAttendeeCommand") + 1, "DirectoryAttendeeCommand");
    EXPECT_EQ(shortNames(AttendeeInitAllCommand::featureCommands(declared, false, false)), tablet);
    EXPECT_EQ(shortNames(AttendeeInitAllCommand::featureCommands(declared, false, true)),
              without(own, {"TopBarAttendeeCommand"}));

    FeatureCommands directoryOnly;
    directoryOnly.declare(fake(directory));
    EXPECT_EQ(shortNames(AttendeeInitAllCommand::featureCommands(directoryOnly, true, false)).at(1),
              "PlainLocationScreenCommand");
}

// The commands pass runs the feature commands declared into its facade's
// context, and none declared into another context: two clients' contexts do
// not mix.
TEST_F(InitAllPass, CommandsPassRunsTheFeaturesOfItsFacadesContext)
{
    struct Counted : platform::mvc::SimpleCommand {
        Counted(QString name, std::shared_ptr<QStringList> ran) : _name(std::move(name)), _ran(std::move(ran)) {}
        QString qualifiedClassName() const override { return _name; }
        void execute(const platform::mvc::Notification&) override { *_ran << _name; }
        QString _name;
        std::shared_ptr<QStringList> _ran;
    };
    const auto ran = std::make_shared<QStringList>();
    const auto counted = [ran](const char* name) {
        const QString qualified = QString::fromLatin1(name);
        return platform::mvc::CommandClass(qualified, [qualified, ran] { return std::make_shared<Counted>(qualified, ran); });
    };
    const char* directory = "com.kestrova.attendee.directory.control.DirectoryAttendeeCommand";
    const char* files = "com.kestrova.attendee.files.control.FilesAttendeeCommand";
    testsupport::TestContext context;
    context->get<FeatureCommands>().declare(counted(directory));
    platform::mvc::ClientContext other;
    other.get<FeatureCommands>().declare(counted(files));

    facade->registerCommand(infra::InfraControlNotificationNames::REGISTER_COMMANDS,
                            platform::mvc::CommandClass::of<AttendeeInitAllCommand>());
    facade->sendNotification(infra::InfraControlNotificationNames::REGISTER_COMMANDS);
    EXPECT_EQ(*ran, QStringList{QString::fromLatin1(directory)});
}

// Every attendee notification name and every mediator name is distinct, and each notification carries its class's suffix.
TEST(AttendeeNames, ValuesAreDistinctAndFollowTheNamingRule)
{
    using N = AttendeeNotificationNames;
    const QStringList notifications{
        N::MAIN_APPLICATION_PROXY_INITIALIZED, N::CHANGE_LOCATION, N::CHANGE_LOCATION_AFTER_CONFIRMATION,
        N::CHANGE_LOCATION_CANCELLED, N::LOCATION_CHANGED, N::LOCATION_ERROR, N::SHOW_LOCATION_NO_ALLOWED_ALERT,
        N::CHANGE_LOCATION_EFFECT_ENDED, N::SHOW_BACKGROUND_SHADOW, N::HIDE_BACKGROUND_SHADOW,
        N::SHOW_WEBCAST_MORE_DETAILS, N::UPDATE_WEBCAST_DATA, N::SHOW_VIDEO_ITEM, N::SHOW_COURSE_NOT_IN_VENUE_ALERT,
        N::COURSE_SHOW_MORE_DETAILS, N::SHOW_MULTI_CREDITS_POPUP, N::FULL_WINDOW, N::PLAY_INTROE,
        N::OPEN_CLOSE_DIRECTORY, N::STAGE_CLICK, N::NETWORKING_POSITION_CHANGED, N::TRACK_SOCIAL_MEDIA,
        N::GREETING_EFFECT_START, N::GREETING_EFFECT_END, N::SHOW_INACTIVITY_ALERT, N::SHOW_HELP,
        N::LOCATION_CHANGE_PENDING, N::SHOW_MENU, N::HIDE_MENU, N::OPEN_PHONE_SETTINGS,
        N::PHONE_SHOW_BACKGROUND_SHADOW, N::PHONE_HIDE_BACKGROUND_SHADOW, N::MUTE_BACKGROUND_VIDEO,
        N::PHONE_MENU_BUTTON_CLICK, N::CALCULATE_ROTATION_STATUS, N::CLOSE_FILES_POPUP_ON_VIDEO,
        MobileSponsorsNotificationNames::SHOW_SPONSORS};
    EXPECT_EQ(QSet<QString>(notifications.begin(), notifications.end()).size(), 37);
    for (const QString& name : notifications.mid(0, 36))
        EXPECT_TRUE(name.endsWith(N::POSTFIX)) << name.toStdString();

    // The irregular short names.
    EXPECT_EQ(N::PLAY_INTROE, "play_intro" + N::POSTFIX);
    EXPECT_EQ(N::SHOW_VIDEO_ITEM, "showVideoItem" + N::POSTFIX);
    EXPECT_EQ(N::FULL_WINDOW, "fullWindow" + N::POSTFIX);
    EXPECT_EQ(N::SHOW_HELP, "SHOW_HELP" + N::POSTFIX);
    EXPECT_EQ(N::CHANGE_LOCATION, "change_location" + N::POSTFIX);
    EXPECT_EQ(MobileSponsorsNotificationNames::SHOW_SPONSORS,
              "SHOW_SPONSORScom.kestrova.attendee.infra.mobileNotificationNames.MobileSponsorsNotificationNames");
    EXPECT_EQ(AttendeeMediatorNames::EXHIBITITORS_LIST_MEDIATOR,
              "com.kestrova.attendee.exhibition.view.mediators.ExhibitorsListViewMediator");
    EXPECT_NE(AttendeeMediatorNames::SPONSORS_COMPONENT_MEDIATOR, AttendeeMediatorNames::MOBILE_SPONSORS_COMPONENT_MEDIATOR);
}

} // namespace
} // namespace vx::attendee
