#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/control/AttendeeInitAllCommand.h"
#include "attendee/infra/features/AboutWindowCommand.h"
#include "attendee/infra/features/FeatureCommands.h"
#include "attendee/infra/mobileNotificationNames/MobileSponsorsNotificationNames.h"
#include "attendee/topbar/control/TopBarAttendeeCommand.h"
#include "common/infra/ApplicationFacade.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "common/systemlang/SystemLanguageCommandNames.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "platform/mvc/ClientContext.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "testsupport/TestContext.h"
#include "testsupport/ScopedDevice.h"

#include <gtest/gtest.h>

#include <QSet>

namespace vx::attendee {
namespace {

// Keeps what follows the last dot, so "t.A" becomes "A" and a name without a dot stays whole. Two
// classes of the same name in different packages would look alike in the comparisons.
QStringList shortNames(const QStringList& qualifiedNames)
{
    QStringList names;
    for (const auto& name : qualifiedNames)
        names << name.section(QLatin1Char('.'), -1);
    return names;
}

// Reads the name the command class was registered under and creates no command.
QStringList shortNames(const QList<platform::mvc::CommandClass>& commands)
{
    QStringList names;
    for (const auto& command : commands)
        names << command.name();
    return shortNames(names);
}

// Takes the list by value, so the caller's expected order stays untouched and can serve the next
// comparison.
QStringList without(QStringList list, const QStringList& removed)
{
    for (const QString& name : removed)
        list.removeAll(name);
    return list;
}

// Does nothing when run. Its own class name is the same for every instance; the tests tell the
// commands apart by the name given to the command class.
struct Fake : platform::mvc::SimpleCommand {
    QString qualifiedClassName() const override { return QStringLiteral("Fake"); }
};

// Pairs a free choice of name with a factory for Fake, so a declaration can use the name of a
// feature command without that feature being linked in.
platform::mvc::CommandClass fake(const char* name)
{
    return platform::mvc::CommandClass(QString::fromLatin1(name), [] { return std::make_shared<Fake>(); });
}

QString ownName(const char* qualifiedName)
{
    return QString::fromLatin1(qualifiedName);
}

// Faults do not depend on the device, since order() works on the steps before they are filtered.
QStringList faultsOf(const FeatureCommands& declared)
{
    return AttendeeInitAllCommand::order(declared).faults;
}

// Gives each test a facade in a known state on a device that is not a phone. The device member is
// constructed before SetUp() and destroyed after TearDown(), so it surrounds whatever the fixture
// changes.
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
        // The facade is a shared instance, so what one test bound would still be there in the next
        // without this reset.
        facade->resetFacade();
        mobile::MobileAccessLayer::manager().reset();
    }
    std::shared_ptr<infra::ApplicationFacade> facade;
};

// The commands pass run through the facade binds the main command's and the About window's notifications; a second pass is refused per command and does not stop the others.
TEST_F(InitAllPass, CommandsPassBindsEveryFeatureAndSurvivesARepeat)
{
    // Registered under the pass's notification, the command is created and run when that
    // notification is sent, which is the path the three registration passes take.
    const auto initAll = platform::mvc::CommandClass::of<AttendeeInitAllCommand>();
    facade->registerCommand(infra::InfraControlNotificationNames::REGISTER_COMMANDS, initAll);
    facade->sendNotification(infra::InfraControlNotificationNames::REGISTER_COMMANDS);
    EXPECT_TRUE(facade->commandList().contains(AttendeeNotificationNames::LOCATION_CHANGED));
    EXPECT_TRUE(facade->commandList().contains(AttendeeNotificationNames::SHOW_MULTI_CREDITS_POPUP));
    EXPECT_TRUE(facade->commandList().contains(AboutWindowNotificationNames::SHOW_ABOUT_WINDOW));
    // The main command comes first, so its bindings are the first ones after the pass's own.
    const QStringList& bound = facade->commandList();
    // This relies on commandList() giving the names in the order they were bound.
    EXPECT_EQ(bound.indexOf(AttendeeNotificationNames::LOCATION_CHANGED),
              bound.indexOf(infra::InfraControlNotificationNames::REGISTER_COMMANDS) + 1);

    // The count is taken after the first pass, so the comparison shows that the repeat added no
    // binding and lost none.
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
    // The observer stands in for the code that would open the popup and just keeps the payload. It
    // has to be in place before the request is sent, as the payload is checked right after.
    facade->registerObserver(infra::InfraControlNotificationNames::OPEN_POPUP, this,
                             [&](const std::shared_ptr<infra::PopupNotificationPayload>& popup) {
                                 opened = popup;
                             });
    facade->sendNotification(AboutWindowNotificationNames::SHOW_ABOUT_WINDOW);
    // Stops the test here if no popup was asked for, since the lines below dereference the
    // payload.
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
    // The fourteen own steps that run on a device that is not a phone. The three location screens
    // and the phone top bar are missing because they are marked for phones only.
    const QStringList own{"MainAttendeeCommand",   "NowLiveAttendeeCommand",  "TopBarAttendeeCommand",
                          "SystemLanguageCommand", "PromotionAttendeeCommand", "SpeakerCommand",
                          "MonitoringAttendeeCommand", "AgendaAttendeeCommand", "AnnouncementCommand",
                          "WarningsCommand",       "SupportCommand",          "PersonalMapCommand",
                          "HelpScreenCommand",     "AboutWindowCommand"};
    QStringList ownOnPhone = own;
    ownOnPhone.insert(1, "PhoneMainTopBarAttendeeCommand");
    // Inserting at 1 pushes the phone top bar back each time, so it ends at index 4: the main
    // command, three plain screens, the phone top bar, then the now-live command.
    for (int location = 0; location < 3; ++location)
        ownOnPhone.insert(1, "PlainLocationScreenCommand");
    const FeatureCommands none;
    EXPECT_EQ(shortNames(AttendeeInitAllCommand::featureCommands(none, false, false)), own);
    EXPECT_EQ(shortNames(AttendeeInitAllCommand::featureCommands(none, true, false)), ownOnPhone);

    const char* hall = "com.kestrova.attendee.mainhall.control.MainHallAttendeeCommand";
    const char* directory = "com.kestrova.attendee.directory.control.DirectoryAttendeeCommand";
    // Declares a screen for the main hall and follows nothing: its place comes from the location
    // alone.
    const FeatureCommand hallScreen{.command = fake(hall),
                                    .only = FeatureCommand::ON_PHONES,
                                    .screenOf = flashproxy::LocationTypeConstants::MAIN_HALL};
    // Has the same launch restriction as the top bar it follows, so in a standalone location the
    // two disappear together.
    const FeatureCommand directoryPanel{.command = fake(directory),
                                        .only = FeatureCommand::NOT_STANDALONE,
                                        .follows = {ownName(topbar::TopBarAttendeeCommand::QUALIFIED_NAME)}};
    FeatureCommands declared;
    declared.declare(hallScreen);
    declared.declare(directoryPanel);
    EXPECT_EQ(faultsOf(declared), QStringList());

    QStringList phone = ownOnPhone;
    // Index 1 is the main hall's slot, the first of the three locations. The other two keep their
    // plain screens.
    phone[1] = "MainHallAttendeeCommand";
    phone.insert(phone.indexOf("TopBarAttendeeCommand") + 1, "DirectoryAttendeeCommand");
    const auto commands = AttendeeInitAllCommand::featureCommands(declared, true, false);
    EXPECT_EQ(shortNames(commands), phone);
    // The name alone would not prove which factory came with it; creating the command shows that
    // the declared one took the slot, not a renamed plain screen.
    EXPECT_TRUE(std::dynamic_pointer_cast<Fake>(commands.at(1).create()));
    // The hall runs on phones only, the directory not in a standalone location.
    QStringList tablet = own;
    tablet.insert(tablet.indexOf("TopBarAttendeeCommand") + 1, "DirectoryAttendeeCommand");
    EXPECT_EQ(shortNames(AttendeeInitAllCommand::featureCommands(declared, false, false)), tablet);
    // Neither declared command is left: the hall needs a phone, and the directory is barred from a
    // standalone location. What remains is the own list less the top bar.
    EXPECT_EQ(shortNames(AttendeeInitAllCommand::featureCommands(declared, false, true)),
              without(own, {"TopBarAttendeeCommand"}));

    FeatureCommands directoryOnly;
    directoryOnly.declare(directoryPanel);
    // Declaring some other feature does not take the main hall's slot, so its plain screen stays.
    EXPECT_EQ(shortNames(AttendeeInitAllCommand::featureCommands(directoryOnly, true, false)).at(1),
              "PlainLocationScreenCommand");
}

// A short form of a feature command for the table below. Only the name is required, and the empty
// defaults mean that it follows nothing and is no location's screen.
struct Declared {
    const char* name;
    QStringList follows = {};
    QString screenOf = {};
};

// One row of the sort table. The order is read as on a phone because the location screens are left
// out elsewhere.
struct SortCase {
    const char* scenario;
    QList<Declared> declared;
    // The declared commands in the order they run on phones, and the step
    // just before the first of them.
    QStringList expected;
    // Given as a short name, the form in which the order is compared.
    const char* after;
    // A piece of the one fault the declarations hold, if any.
    const char* fault = nullptr;
};

class InitAllSort : public ::testing::TestWithParam<SortCase> {};

// The order follows what the features declare: each runs as soon as what it
// follows has run, before the base's next own step; ties keep declaration
// order; a follow nobody declared or a cycle is a fault, and the commands
// still run.
TEST_P(InitAllSort, OrdersTheDeclaredCommands)
{
    const SortCase& c = GetParam();
    FeatureCommands declared;
    QStringList fakes;
    for (const Declared& d : c.declared) {
        // No device or launch restriction is given, so filtering removes none of the declared
        // commands and the result shows the sorting alone.
        declared.declare(FeatureCommand{.command = fake(d.name), .follows = d.follows, .screenOf = d.screenOf});
        fakes << shortNames(QStringList{QString::fromLatin1(d.name)});
    }
    const QStringList order = shortNames(AttendeeInitAllCommand::featureCommands(declared, true, false));
    QStringList ran;
    // Picks the declared commands out of the full order, leaving the own steps aside. A name is
    // taken at its first occurrence only.
    for (const QString& name : order)
        if (fakes.contains(name) && !ran.contains(name))
            ran << name;
    EXPECT_EQ(ran, c.expected);
    // The next line takes the first element and would fail on an empty list.
    ASSERT_FALSE(ran.isEmpty());
    // The step before it exists because the main command holds index 0 and every declared command
    // runs after it.
    EXPECT_EQ(order.at(order.indexOf(ran.first()) - 1), QString::fromLatin1(c.after));
    const QStringList faults = faultsOf(declared);
    if (!c.fault) {
        EXPECT_EQ(faults, QStringList());
        return;
    }
    // Exactly one fault is expected, so a bad declaration must not set off further messages.
    ASSERT_EQ(faults.size(), 1) << qPrintable(faults.join(u'\n'));
    EXPECT_TRUE(faults.first().contains(QString::fromLatin1(c.fault))) << qPrintable(faults.first());
}

const QString SYSTEM_LANGUAGE = common::systemlang::SystemLanguageCommandNames::SYSTEM_LANGUAGE_COMMAND;
const QString TOP_BAR = ownName(topbar::TopBarAttendeeCommand::QUALIFIED_NAME);
const QString ABOUT = ownName(AboutWindowCommand::QUALIFIED_NAME);

// In the cycle case A and B wait for each other, so all own steps run first and the two follow the
// About window's command, the last of them. In the second-screen case A takes the main hall's slot
// at index 1, while B becomes an ordinary command that is free right after the main one; it
// therefore runs before A although it was declared later. The scenario text becomes the test name,
// so it must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Declarations, InitAllSort,
    ::testing::Values(
        SortCase{"rightAfterWhatItFollows", {{"t.A", {SYSTEM_LANGUAGE}}}, {"A"}, "SystemLanguageCommand"},
        SortCase{"rightAfterTheMainCommandWhenItFollowsNothing", {{"t.A"}}, {"A"}, "MainAttendeeCommand"},
        SortCase{"tiesInDeclarationOrder", {{"t.B", {TOP_BAR}}, {"t.A", {TOP_BAR}}}, {"B", "A"}, "TopBarAttendeeCommand"},
        SortCase{"afterALaterDeclaredFeature", {{"t.A", {TOP_BAR, "t.B"}}, {"t.B", {TOP_BAR}}}, {"B", "A"},
                 "TopBarAttendeeCommand"},
        SortCase{"afterTheLatestOfWhatItFollows", {{"t.A", {ABOUT, TOP_BAR}}}, {"A"}, "AboutWindowCommand"},
        SortCase{"inThePlaceOfItsLocationsScreen", {{"t.A", {}, flashproxy::LocationTypeConstants::CONFERENCE_HALL}},
                 {"A"}, "PlainLocationScreenCommand"},
        SortCase{"unknownFollowIsAFault", {{"t.A", {TOP_BAR, "t.Missing"}}}, {"A"}, "TopBarAttendeeCommand",
                 "t.Missing"},
        SortCase{"cycleIsAFaultAndRunsAtTheEnd", {{"t.A", {"t.B"}}, {"t.B", {"t.A"}}}, {"A", "B"},
                 "AboutWindowCommand", "cycle"},
        SortCase{"secondScreenOfALocationIsAFault",
                 {{"t.A", {}, flashproxy::LocationTypeConstants::MAIN_HALL},
                  {"t.B", {}, flashproxy::LocationTypeConstants::MAIN_HALL}},
                 {"B", "A"}, "MainAttendeeCommand", "t.B"}),
    [](const auto& info) { return std::string(info.param.scenario); });

// A second declaration of a command replaces the first in its place; a
// command declared to be found by name leaves the order.
TEST(InitAllSortDeclarations, ARedeclarationReplacesTheFirstInItsPlace)
{
    FeatureCommands declared;
    // All three declarations follow the top bar, so only their declaration order decides between
    // them. Had the repeat of A been appended, the result would be B, A.
    declared.declare(FeatureCommand{.command = fake("t.A"), .follows = {TOP_BAR}});
    declared.declare(FeatureCommand{.command = fake("t.B"), .follows = {TOP_BAR}});
    declared.declare(FeatureCommand{.command = fake("t.A"), .follows = {TOP_BAR}});
    QStringList order = shortNames(AttendeeInitAllCommand::featureCommands(declared, false, false));
    EXPECT_EQ(order.mid(order.indexOf("TopBarAttendeeCommand") + 1, 2), (QStringList{"A", "B"}));
    // Passing a bare command class instead of a feature command is what takes A out of the order;
    // find() still has to return it.
    declared.declare(fake("t.A"));
    order = shortNames(AttendeeInitAllCommand::featureCommands(declared, false, false));
    EXPECT_FALSE(order.contains("A"));
    EXPECT_FALSE(declared.find(QStringLiteral("t.A")).isNull());
}

// The commands pass runs the feature commands declared into its facade's
// context, and none declared into another context: two clients' contexts do
// not mix.
TEST_F(InitAllPass, CommandsPassRunsTheFeaturesOfItsFacadesContext)
{
    // Writes its name into a shared list when it runs, so the test sees what was executed and not
    // only what was listed.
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
        // The factory holds its own reference to the list and its own copy of the name, so both
        // outlive this lambda's call.
        return platform::mvc::CommandClass(qualified, [qualified, ran] { return std::make_shared<Counted>(qualified, ran); });
    };
    const char* directory = "com.kestrova.attendee.directory.control.DirectoryAttendeeCommand";
    const char* files = "com.kestrova.attendee.files.control.FilesAttendeeCommand";
    testsupport::TestContext context;
    context->get<FeatureCommands>().declare(FeatureCommand{.command = counted(directory)});
    platform::mvc::ClientContext other;
    // This declaration must leave no trace: the pass reads the feature commands of its facade's
    // context, and this context belongs to no facade here.
    other.get<FeatureCommands>().declare(FeatureCommand{.command = counted(files)});

    facade->registerCommand(infra::InfraControlNotificationNames::REGISTER_COMMANDS,
                            platform::mvc::CommandClass::of<AttendeeInitAllCommand>());
    facade->sendNotification(infra::InfraControlNotificationNames::REGISTER_COMMANDS);
    // Comparing the whole list also shows that the directory command ran once, and not again for
    // the second time the order is computed within a pass.
    EXPECT_EQ(*ran, QStringList{QString::fromLatin1(directory)});
}

// Every attendee notification name and every mediator name is distinct, and each notification carries its class's suffix.
TEST(AttendeeNames, ValuesAreDistinctAndFollowTheNamingRule)
{
    using N = AttendeeNotificationNames;
    const QStringList notifications{
        N::MAIN_APPLICATION_PROXY_INITIALIZED, N::CHANGE_LOCATION, N::CHANGE_LOCATION_AFTER_CONFIRMATION,
        N::CHANGE_LOCATION_CANCELLED, N::LOCATION_CHANGED, N::ENTER_LOCATION, N::LOCATION_ERROR, N::SHOW_LOCATION_NO_ALLOWED_ALERT,
        N::CHANGE_LOCATION_EFFECT_ENDED, N::SHOW_BACKGROUND_SHADOW, N::HIDE_BACKGROUND_SHADOW,
        N::SHOW_WEBCAST_MORE_DETAILS, N::UPDATE_WEBCAST_DATA, N::SHOW_VIDEO_ITEM, N::SHOW_COURSE_NOT_IN_VENUE_ALERT,
        N::COURSE_SHOW_MORE_DETAILS, N::SHOW_MULTI_CREDITS_POPUP, N::FULL_WINDOW, N::PLAY_INTROE,
        N::OPEN_CLOSE_DIRECTORY, N::STAGE_CLICK, N::NETWORKING_POSITION_CHANGED, N::TRACK_SOCIAL_MEDIA,
        N::GREETING_EFFECT_START, N::GREETING_EFFECT_END, N::SHOW_INACTIVITY_ALERT, N::SHOW_HELP,
        N::LOCATION_CHANGE_PENDING, N::SHOW_MENU, N::HIDE_MENU, N::OPEN_PHONE_SETTINGS,
        N::PHONE_SHOW_BACKGROUND_SHADOW, N::PHONE_HIDE_BACKGROUND_SHADOW, N::MUTE_BACKGROUND_VIDEO,
        N::PHONE_MENU_BUTTON_CLICK, N::CALCULATE_ROTATION_STATUS, N::CLOSE_FILES_POPUP_ON_VIDEO,
        MobileSponsorsNotificationNames::SHOW_SPONSORS};
    // A set drops repeats, so a value shared by two names would make the size fall below 38. A new
    // name in the list needs this count and the one below raised.
    EXPECT_EQ(QSet<QString>(notifications.begin(), notifications.end()).size(), 38);
    // Covers the first 37 names. The sponsors name stays last in the list because it ends in the
    // suffix of its own class, which is checked further down.
    for (const QString& name : notifications.mid(0, 37))
        EXPECT_TRUE(name.endsWith(N::POSTFIX)) << name.toStdString();

    // The irregular short names.
    EXPECT_EQ(N::PLAY_INTROE.name(), "play_intro" + N::POSTFIX);
    EXPECT_EQ(N::SHOW_VIDEO_ITEM.name(), "showVideoItem" + N::POSTFIX);
    EXPECT_EQ(N::FULL_WINDOW.name(), "fullWindow" + N::POSTFIX);
    EXPECT_EQ(N::SHOW_HELP.name(), "SHOW_HELP" + N::POSTFIX);
    EXPECT_EQ(N::CHANGE_LOCATION.name(), "change_location" + N::POSTFIX);
    EXPECT_EQ(MobileSponsorsNotificationNames::SHOW_SPONSORS.name(),
              "SHOW_SPONSORScom.kestrova.attendee.infra.mobileNotificationNames.MobileSponsorsNotificationNames");
    EXPECT_EQ(AttendeeMediatorNames::EXHIBITITORS_LIST_MEDIATOR.name(),
              "com.kestrova.attendee.exhibition.view.mediators.ExhibitorsListViewMediator");
    EXPECT_NE(AttendeeMediatorNames::SPONSORS_COMPONENT_MEDIATOR.name(),
              AttendeeMediatorNames::MOBILE_SPONSORS_COMPONENT_MEDIATOR.name());
}

} // namespace
} // namespace vx::attendee
