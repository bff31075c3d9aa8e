#include "attendee/infra/control/AttendeeInitAllCommand.h"

#include "attendee/agenda/control/AgendaAttendeeCommand.h"
#include "attendee/infra/control/MainAttendeeCommand.h"
#include "attendee/infra/features/AboutWindowCommand.h"
#include "attendee/infra/features/FeatureCommands.h"
#include "attendee/infra/view/AttendeeInterface.h"
#include "attendee/infra/view/mediators/PhoneLocationPlaceholderMediator.h"
#include "attendee/monitoring/control/MonitoringAttendeeCommand.h"
#include "attendee/nowLive/control/NowLiveAttendeeCommand.h"
#include "attendee/personalMap/control/PersonalMapCommand.h"
#include "attendee/promotion/control/PromotionAttendeeCommand.h"
#include "attendee/speakerView/control/SpeakerCommand.h"
#include "attendee/topbar/control/TopBarAttendeeCommand.h"
#include "common/announcements/control/AnnouncementCommand.h"
#include "common/helpScreen/control/HelpScreenCommand.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/support/control/SupportCommand.h"
#include "common/systemlang/control/SystemLanguageCommand.h"
#include "common/warnings/control/WarningsCommand.h"
#include "mobile/phone/attendee/control/PhoneMainTopBarAttendeeCommand.h"
#include "platform/mvc/Facade.h"
#include "platform/runtime/RunningDevice.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"

#include <QHash>

namespace vx::attendee {

using platform::mvc::CommandClass;

namespace {

enum Only : unsigned { EVERYWHERE = 0, ON_PHONES = 1, NOT_STANDALONE = 2 };

struct Step {
    QString command;
    unsigned only = EVERYWHERE;
    // On phones, the location type whose plain screen stands in while the
    // feature is not built.
    QString plainScreen = {};
};

template <typename Command>
QString nameOf()
{
    return QString::fromLatin1(Command::QUALIFIED_NAME);
}

// The order of the passes. The main command comes first: its proxies and its
// LOCATION_CHANGED binding must exist before any other feature registers
// anything. The now-live command registers the venue-structure stub the
// phone navigation calls at start.
const QList<Step>& order()
{
    using flashproxy::LocationTypeConstants;
    static const QList<Step> steps{
        {nameOf<MainAttendeeCommand>()},
        {QStringLiteral("com.kestrova.common.mobileStageWebView.control.MobileStageWebViewCommand")},
        {QStringLiteral("com.kestrova.attendee.mainhall.control.MainHallAttendeeCommand"), ON_PHONES,
         LocationTypeConstants::MAIN_HALL},
        {QStringLiteral("com.kestrova.attendee.conferenceHall.control.ConferenceHallAttendeeCommand"), ON_PHONES,
         LocationTypeConstants::CONFERENCE_HALL},
        {QStringLiteral("com.kestrova.attendee.resourceJobCenter.control.ResourceJobCenterAttendeeCommand"), ON_PHONES,
         LocationTypeConstants::RESOURCE_CENTER},
        {nameOf<mobile::PhoneMainTopBarAttendeeCommand>(), ON_PHONES},
        {nameOf<nowLive::NowLiveAttendeeCommand>()},
        {nameOf<topbar::TopBarAttendeeCommand>(), NOT_STANDALONE},
        {QStringLiteral("com.kestrova.attendee.directory.control.DirectoryAttendeeCommand"), NOT_STANDALONE},
        {nameOf<common::systemlang::SystemLanguageCommand>()},
        {QStringLiteral("com.kestrova.attendee.files.control.FilesAttendeeCommand")},
        {QStringLiteral("com.kestrova.attendee.networking.control.NetworkingAttendeeCommand"), NOT_STANDALONE},
        {QStringLiteral("com.kestrova.common.profile.control.ProfileCommand")},
        {nameOf<promotion::PromotionAttendeeCommand>()},
        {QStringLiteral("com.kestrova.common.chat.control.ChatCommand")},
        {nameOf<speakerView::SpeakerCommand>()},
        {nameOf<monitoring::MonitoringAttendeeCommand>()},
        {nameOf<agenda::AgendaAttendeeCommand>()},
        {QStringLiteral("com.kestrova.attendee.briefcase.control.BriefcaseAttendeeCommand")},
        {QStringLiteral("com.kestrova.attendee.forum.control.ForumAttendeeCommand")},
        {nameOf<common::announcements::AnnouncementCommand>()},
        {nameOf<common::warnings::WarningsCommand>()},
        {QStringLiteral("com.kestrova.attendee.twitter.control.TwitterAttendeeCommand")},
        {nameOf<common::support::SupportCommand>()},
        {QStringLiteral("com.kestrova.attendee.whatsNew.control.WhatsNewAttendeeCommand")},
        {nameOf<personalMap::PersonalMapCommand>()},
        {QStringLiteral("com.kestrova.attendee.quizSurvey.control.QuizSurveyCommand")},
        {nameOf<common::helpScreen::HelpScreenCommand>()},
        {nameOf<AboutWindowCommand>()},
        {QStringLiteral("com.kestrova.attendee.yammer.control.YammerAttendeeCommand")},
        {QStringLiteral("com.kestrova.attendee.searchUserSuggestions.control.SearchUserSuggestionsCommand")},
    };
    return steps;
}

// The commands of the libraries this one links, always built.
const QHash<QString, CommandClass>& ownCommands()
{
    static const QHash<QString, CommandClass> commands = [] {
        QHash<QString, CommandClass> table;
        for (const CommandClass& command :
             {CommandClass::of<MainAttendeeCommand>(), CommandClass::of<mobile::PhoneMainTopBarAttendeeCommand>(),
              CommandClass::of<nowLive::NowLiveAttendeeCommand>(), CommandClass::of<topbar::TopBarAttendeeCommand>(),
              CommandClass::of<common::systemlang::SystemLanguageCommand>(),
              CommandClass::of<promotion::PromotionAttendeeCommand>(), CommandClass::of<speakerView::SpeakerCommand>(),
              CommandClass::of<monitoring::MonitoringAttendeeCommand>(),
              CommandClass::of<agenda::AgendaAttendeeCommand>(),
              CommandClass::of<common::announcements::AnnouncementCommand>(),
              CommandClass::of<common::warnings::WarningsCommand>(), CommandClass::of<common::support::SupportCommand>(),
              CommandClass::of<personalMap::PersonalMapCommand>(),
              CommandClass::of<common::helpScreen::HelpScreenCommand>(), CommandClass::of<AboutWindowCommand>()})
            table.insert(command.name(), command);
        return table;
    }();
    return commands;
}

// Stands for a phone location whose feature is not built: its mediators
// pass puts the plain screen naming the location in the frame.
class PlainLocationScreenCommand : public infra::BaseSimpleCommand {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.infra.control.PlainLocationScreenCommand")
public:
    explicit PlainLocationScreenCommand(QString locationType) : _locationType(std::move(locationType)) {}

    void registerProxies() override {}
    void registerCommands() override {}
    void registerMediators(QWidget* applicationFrame) override
    {
        auto* frame = dynamic_cast<AttendeeInterface*>(applicationFrame);
        if (!frame || !platform::runtime::RunningDevice::isPhone())
            return;
        const auto vars = flashVarsProxy();
        const QString key = vars ? vars->globalPK() : infra::FlashVarsProxyI::GLOBAL_PK;
        PhoneLocationPlaceholderMediator::createUsingComponent(infra::EntityPK(key), _locationType, frame);
    }

private:
    QString _locationType;
};

CommandClass plainScreenFor(const QString& locationType)
{
    return CommandClass(nameOf<PlainLocationScreenCommand>(), [locationType] {
        return std::static_pointer_cast<platform::mvc::ICommand>(
            std::make_shared<PlainLocationScreenCommand>(locationType));
    });
}

QList<const Step*> stepsFor(bool isPhone, bool isStandaloneLocation)
{
    QList<const Step*> steps;
    for (const Step& step : order()) {
        if (((step.only & ON_PHONES) && !isPhone) || ((step.only & NOT_STANDALONE) && isStandaloneLocation))
            continue;
        steps << &step;
    }
    return steps;
}

} // namespace

QStringList AttendeeInitAllCommand::featureOrder(bool isPhone, bool isStandaloneLocation)
{
    QStringList names;
    for (const Step* step : stepsFor(isPhone, isStandaloneLocation))
        names << step->command;
    return names;
}

QList<CommandClass> AttendeeInitAllCommand::featureCommands(bool isPhone, bool isStandaloneLocation)
{
    QList<CommandClass> list;
    for (const Step* step : stepsFor(isPhone, isStandaloneLocation)) {
        CommandClass command = ownCommands().value(step->command);
        if (command.isNull())
            command = FeatureCommands::find(step->command);
        if (command.isNull() && !step->plainScreen.isEmpty())
            command = plainScreenFor(step->plainScreen);
        if (!command.isNull())
            list << command;
    }
    return list;
}

void AttendeeInitAllCommand::initializeMacroCommand()
{
    const auto vars = facade()->retrieveProxyAs<infra::FlashVarsProxyI>(infra::InfraModelProxiesNames::FLASH_VARS_PROXY);
    const bool standalone = vars && vars->isStandaloneLocation();
    for (const CommandClass& command : featureCommands(platform::runtime::RunningDevice::isPhone(), standalone))
        addSubCommand(command);
}

} // namespace vx::attendee
