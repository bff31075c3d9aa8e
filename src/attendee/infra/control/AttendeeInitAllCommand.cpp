#include "attendee/infra/control/AttendeeInitAllCommand.h"

#include "attendee/infra/control/MainAttendeeCommand.h"
#include "attendee/infra/features/AboutWindowCommand.h"
#include "attendee/infra/features/AgendaAttendeeCommand.h"
#include "attendee/infra/features/AnnouncementCommand.h"
#include "attendee/infra/features/BriefcaseAttendeeCommand.h"
#include "attendee/infra/features/ChatCommand.h"
#include "attendee/infra/features/ConferenceHallAttendeeCommand.h"
#include "attendee/infra/features/DirectoryAttendeeCommand.h"
#include "attendee/infra/features/FilesAttendeeCommand.h"
#include "attendee/infra/features/ForumAttendeeCommand.h"
#include "attendee/infra/features/HelpScreenCommand.h"
#include "attendee/infra/features/MainHallAttendeeCommand.h"
#include "attendee/infra/features/MobileStageWebViewCommand.h"
#include "attendee/infra/features/MonitoringAttendeeCommand.h"
#include "attendee/infra/features/NetworkingAttendeeCommand.h"
#include "attendee/infra/features/NowLiveAttendeeCommand.h"
#include "attendee/infra/features/PersonalMapCommand.h"
#include "attendee/infra/features/PhoneMainTopBarAttendeeCommand.h"
#include "attendee/infra/features/ProfileCommand.h"
#include "attendee/infra/features/PromotionAttendeeCommand.h"
#include "attendee/infra/features/QuizSurveyCommand.h"
#include "attendee/infra/features/ResourceJobCenterAttendeeCommand.h"
#include "attendee/infra/features/SearchUserSuggestionsCommand.h"
#include "attendee/infra/features/SpeakerCommand.h"
#include "attendee/infra/features/SupportCommand.h"
#include "attendee/infra/features/SystemLanguageCommand.h"
#include "attendee/infra/features/TopBarAttendeeCommand.h"
#include "attendee/infra/features/TwitterAttendeeCommand.h"
#include "attendee/infra/features/WarningsCommand.h"
#include "attendee/infra/features/WhatsNewAttendeeCommand.h"
#include "attendee/infra/features/YammerAttendeeCommand.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "platform/mvc/Facade.h"
#include "platform/runtime/RunningDevice.h"

#include <QHash>

namespace vx::attendee {

using platform::mvc::CommandClass;

namespace {

QHash<QString, CommandClass>& replacements()
{
    static QHash<QString, CommandClass> table;
    return table;
}

} // namespace

void AttendeeInitAllCommand::replaceFeatureCommand(const QString& qualifiedName, const CommandClass& command)
{
    if (command.isNull())
        replacements().remove(qualifiedName);
    else
        replacements().insert(qualifiedName, command);
}

QList<CommandClass> AttendeeInitAllCommand::featureCommands(bool isPhone, bool isStandaloneLocation)
{
    // The main command comes first: its proxies and its LOCATION_CHANGED
    // binding must exist before any other feature registers anything.
    QList<CommandClass> list{CommandClass::of<MainAttendeeCommand>(), CommandClass::of<MobileStageWebViewCommand>()};
    if (isPhone) {
        list << CommandClass::of<MainHallAttendeeCommand>() << CommandClass::of<ConferenceHallAttendeeCommand>()
             << CommandClass::of<ResourceJobCenterAttendeeCommand>() << CommandClass::of<PhoneMainTopBarAttendeeCommand>();
    }
    // Registers the venue-structure stub that the phone navigation calls at start.
    list << CommandClass::of<NowLiveAttendeeCommand>();
    if (!isStandaloneLocation)
        list << CommandClass::of<TopBarAttendeeCommand>() << CommandClass::of<DirectoryAttendeeCommand>();
    list << CommandClass::of<SystemLanguageCommand>() << CommandClass::of<FilesAttendeeCommand>();
    if (!isStandaloneLocation)
        list << CommandClass::of<NetworkingAttendeeCommand>();
    list << CommandClass::of<ProfileCommand>() << CommandClass::of<PromotionAttendeeCommand>()
         << CommandClass::of<ChatCommand>() << CommandClass::of<SpeakerCommand>()
         << CommandClass::of<MonitoringAttendeeCommand>() << CommandClass::of<AgendaAttendeeCommand>()
         << CommandClass::of<BriefcaseAttendeeCommand>() << CommandClass::of<ForumAttendeeCommand>()
         << CommandClass::of<AnnouncementCommand>() << CommandClass::of<WarningsCommand>()
         << CommandClass::of<TwitterAttendeeCommand>() << CommandClass::of<SupportCommand>()
         << CommandClass::of<WhatsNewAttendeeCommand>() << CommandClass::of<PersonalMapCommand>()
         << CommandClass::of<QuizSurveyCommand>() << CommandClass::of<HelpScreenCommand>()
         << CommandClass::of<AboutWindowCommand>() << CommandClass::of<YammerAttendeeCommand>()
         << CommandClass::of<SearchUserSuggestionsCommand>();
    for (CommandClass& command : list)
        command = replacements().value(command.name(), command);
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
