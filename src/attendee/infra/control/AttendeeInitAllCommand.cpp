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
#include "platform/mvc/ClientContext.h"
#include "platform/mvc/Facade.h"
#include "platform/runtime/RunningDevice.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"

namespace vx::attendee {

using platform::mvc::CommandClass;

namespace {

enum Only : unsigned { EVERYWHERE = 0, ON_PHONES = 1, NOT_STANDALONE = 2 };

struct Step {
    QString command;
    unsigned only = EVERYWHERE;
    // On phones, the location type whose plain screen stands for the feature
    // while it is not built.
    QString plainScreen = {};
    // The command itself when this library links its feature.
    CommandClass own = {};
};

template <typename Command>
Step own(unsigned only = EVERYWHERE)
{
    const auto command = CommandClass::of<Command>();
    return Step{command.name(), only, {}, command};
}

Step declared(const char* command, unsigned only = EVERYWHERE, const QString& plainScreen = {})
{
    return Step{QString::fromLatin1(command), only, plainScreen};
}

// The order of the passes. The main command comes first: its proxies and its
// LOCATION_CHANGED binding must exist before any other feature registers
// anything. The now-live command registers the venue-structure stub the
// phone navigation calls at start.
const QList<Step>& order()
{
    using flashproxy::LocationTypeConstants;
    static const QList<Step> steps{
        own<MainAttendeeCommand>(),
        declared("com.kestrova.common.mobileStageWebView.control.MobileStageWebViewCommand"),
        declared("com.kestrova.attendee.mainhall.control.MainHallAttendeeCommand", ON_PHONES,
                 LocationTypeConstants::MAIN_HALL),
        declared("com.kestrova.attendee.conferenceHall.control.ConferenceHallAttendeeCommand", ON_PHONES,
                 LocationTypeConstants::CONFERENCE_HALL),
        declared("com.kestrova.attendee.resourceJobCenter.control.ResourceJobCenterAttendeeCommand", ON_PHONES,
                 LocationTypeConstants::RESOURCE_CENTER),
        own<mobile::PhoneMainTopBarAttendeeCommand>(ON_PHONES),
        own<nowLive::NowLiveAttendeeCommand>(),
        own<topbar::TopBarAttendeeCommand>(NOT_STANDALONE),
        // The top bar's content search opens the search window, which the top bar cannot name.
        declared("com.kestrova.attendee.searchContent.control.SearchContentWindowCommand", NOT_STANDALONE),
        declared("com.kestrova.attendee.directory.control.DirectoryAttendeeCommand", NOT_STANDALONE),
        own<common::systemlang::SystemLanguageCommand>(),
        declared("com.kestrova.attendee.files.control.FilesAttendeeCommand"),
        declared("com.kestrova.attendee.networking.control.NetworkingAttendeeCommand", NOT_STANDALONE),
        declared("com.kestrova.common.profile.control.ProfileCommand"),
        own<promotion::PromotionAttendeeCommand>(),
        declared("com.kestrova.common.chat.control.ChatCommand"),
        own<speakerView::SpeakerCommand>(),
        own<monitoring::MonitoringAttendeeCommand>(),
        own<agenda::AgendaAttendeeCommand>(),
        declared("com.kestrova.attendee.briefcase.control.BriefcaseAttendeeCommand"),
        declared("com.kestrova.attendee.forum.control.ForumAttendeeCommand"),
        own<common::announcements::AnnouncementCommand>(),
        own<common::warnings::WarningsCommand>(),
        declared("com.kestrova.attendee.twitter.control.TwitterAttendeeCommand"),
        own<common::support::SupportCommand>(),
        declared("com.kestrova.attendee.whatsNew.control.WhatsNewAttendeeCommand"),
        own<personalMap::PersonalMapCommand>(),
        declared("com.kestrova.attendee.quizSurvey.control.QuizSurveyCommand"),
        own<common::helpScreen::HelpScreenCommand>(),
        own<AboutWindowCommand>(),
        declared("com.kestrova.attendee.yammer.control.YammerAttendeeCommand"),
        declared("com.kestrova.attendee.searchUserSuggestions.control.SearchUserSuggestionsCommand"),
    };
    return steps;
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
    return CommandClass(QString::fromLatin1(PlainLocationScreenCommand::QUALIFIED_NAME), [locationType] {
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

QList<CommandClass> AttendeeInitAllCommand::featureCommands(const FeatureCommands& declared, bool isPhone,
                                                            bool isStandaloneLocation)
{
    QList<CommandClass> list;
    for (const Step* step : stepsFor(isPhone, isStandaloneLocation)) {
        CommandClass command = step->own.isNull() ? declared.find(step->command) : step->own;
        if (command.isNull() && !step->plainScreen.isEmpty())
            command = plainScreenFor(step->plainScreen);
        if (!command.isNull())
            list << command;
    }
    return list;
}

void AttendeeInitAllCommand::initializeMacroCommand()
{
    const auto own = facade();
    const auto vars = own->retrieveProxyAs<infra::FlashVarsProxyI>(infra::InfraModelProxiesNames::FLASH_VARS_PROXY);
    const bool standalone = vars && vars->isStandaloneLocation();
    const FeatureCommands& declared = own->context().get<FeatureCommands>();
    for (const CommandClass& command : featureCommands(declared, platform::runtime::RunningDevice::isPhone(), standalone))
        addSubCommand(command);
}

} // namespace vx::attendee
