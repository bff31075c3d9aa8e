/*
 * Builds the ordered list of sub commands that a registration pass runs for the attendee. The
 * library's own steps form a chain, and a declared command either takes over a location's slot in
 * that chain or hangs on the main command plus whatever it follows. order() sorts this graph and
 * collects the faults, featureCommands() then drops the steps that do not fit the device or launch
 * kind, and initializeMacroCommand() logs the faults and adds what is left. Because sorting comes
 * before dropping, a command keeps its place even when a step it follows is left out on this
 * device.
 */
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
#include "platform/logging/Log.h"
#include "platform/mvc/Facade.h"
#include "platform/runtime/RunningDevice.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"

namespace vx::attendee {

using platform::mvc::CommandClass;

namespace {

template <typename Command>
FeatureCommand own(unsigned only = FeatureCommand::EVERYWHERE)
{
    // The follows and screenOf fields stay empty here: an own step gets its position from the
    // chain built in nodesOf(), not from a declaration.
    return FeatureCommand{.command = CommandClass::of<Command>(), .only = only};
}

// Declared ahead of its definition because screen() needs it, while the command it creates is
// defined further down.
CommandClass plainScreenFor(const QString& locationType);

// The place of a phone location's screen, which the location's feature
// fills when it is built.
FeatureCommand screen(const QString& locationType)
{
    return FeatureCommand{.command = plainScreenFor(locationType), .only = FeatureCommand::ON_PHONES,
                          .screenOf = locationType};
}

// The base's own steps, in their order. The main command comes first, and
// every feature command after it: its proxies and its LOCATION_CHANGED
// binding must exist before any other feature registers anything. The
// now-live command registers the venue-structure stub the phone navigation
// calls at start.
const QList<FeatureCommand>& ownSteps()
{
    using flashproxy::LocationTypeConstants;
    // Built once, on the first call, and shared by later ones. The position in this list is the
    // run order, and index 0 has a fixed meaning: nodesOf() makes declared commands depend on it,
    // so the main command must stay first.
    static const QList<FeatureCommand> steps{
        own<MainAttendeeCommand>(),
        screen(LocationTypeConstants::MAIN_HALL),
        screen(LocationTypeConstants::CONFERENCE_HALL),
        screen(LocationTypeConstants::RESOURCE_CENTER),
        own<mobile::PhoneMainTopBarAttendeeCommand>(FeatureCommand::ON_PHONES),
        own<nowLive::NowLiveAttendeeCommand>(),
        own<topbar::TopBarAttendeeCommand>(FeatureCommand::NOT_STANDALONE),
        own<common::systemlang::SystemLanguageCommand>(),
        own<promotion::PromotionAttendeeCommand>(),
        own<speakerView::SpeakerCommand>(),
        own<monitoring::MonitoringAttendeeCommand>(),
        own<agenda::AgendaAttendeeCommand>(),
        own<common::announcements::AnnouncementCommand>(),
        own<common::warnings::WarningsCommand>(),
        own<common::support::SupportCommand>(),
        own<personalMap::PersonalMapCommand>(),
        own<common::helpScreen::HelpScreenCommand>(),
        own<AboutWindowCommand>(),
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
        // Both checks are needed: the frame may be of another type, and only a phone shows this
        // screen. Without flash vars the screen falls back to the constant global key.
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
    // The class is built by hand because the command needs its location at construction. The
    // lambda keeps its own copy of the location type. Every plain screen carries the same class
    // name, so the name alone does not tell the locations apart.
    return CommandClass(QString::fromLatin1(PlainLocationScreenCommand::QUALIFIED_NAME), [locationType] {
        return std::static_pointer_cast<platform::mvc::ICommand>(
            std::make_shared<PlainLocationScreenCommand>(locationType));
    });
}

// A step of the order being computed: the base's own run in their order,
// each feature as soon as what it follows has run.
struct Node {
    FeatureCommand step;
    bool own = false;
    // Indexes into the node list of the steps that must run before this one. They stay valid
    // because nodes are appended or changed in place, never removed or moved.
    QList<int> after;
};

bool isPlainScreen(const FeatureCommand& step)
{
    // Compares the registered name, so it turns false for a slot as soon as a declared command has
    // replaced the plain one.
    return step.command.name() == QString::fromLatin1(PlainLocationScreenCommand::QUALIFIED_NAME);
}

QString nameOf(const FeatureCommand& step)
{
    return isPlainScreen(step) ? QStringLiteral("the plain screen of ") + step.screenOf : step.command.name();
}

// Turns own steps and declarations into one graph, own steps first and then the declared ones in
// declaration order. Names are resolved last, so a command can follow one that is declared after
// it.
QList<Node> nodesOf(const FeatureCommands& declared, QStringList& faults)
{
    QList<Node> nodes;
    for (const FeatureCommand& step : ownSteps()) {
        Node node{step, true, {}};
        // Each own step waits for the one before it, which makes the own steps a single chain:
        // node 4 waits for node 3, node 0 for nothing.
        if (!nodes.isEmpty())
            node.after << int(nodes.size()) - 1;
        nodes << node;
    }
    for (const FeatureCommand& step : declared.ordered()) {
        const auto place = std::find_if(nodes.begin(), nodes.end(), [&](const Node& n) {
            return n.own && !step.screenOf.isEmpty() && n.step.screenOf == step.screenOf;
        });
        if (place != nodes.end() && isPlainScreen(place->step)) {
            // Only the step is swapped; the slot keeps its index, its own flag and its link to the
            // previous own step. The new command's follows are added below, so naming a later own
            // step there closes a cycle.
            place->step = step;
            continue;
        }
        if (!step.screenOf.isEmpty())
            faults << QStringLiteral("%1 makes the screen of %2, which has no place or has one already")
                          .arg(step.command.name(), step.screenOf);
        // A command whose screen could not be placed is still added as an ordinary one. Index 0 is
        // the main command, so nothing declared can run ahead of it.
        nodes << Node{step, false, {0}};
    }
    QHash<QString, int> byName;
    // Where a name occurs more than once, as with the plain screens, the last index wins.
    for (int i = 0; i < nodes.size(); ++i)
        byName.insert(nodes[i].step.command.name(), i);
    for (Node& node : nodes)
        for (const QString& name : node.step.follows) {
            if (const auto it = byName.constFind(name); it != byName.cend())
                node.after << *it;
            else
                faults << QStringLiteral("%1 follows %2, which nobody declared").arg(node.step.command.name(), name);
        }
    return nodes;
}

} // namespace

AttendeeInitAllCommand::Order AttendeeInitAllCommand::order(const FeatureCommands& declared)
{
    Order result;
    const QList<Node> nodes = nodesOf(declared, result.faults);
    QList<bool> placed(nodes.size(), false);
    const auto ready = [&](const Node& n) {
        return std::all_of(n.after.begin(), n.after.end(), [&](int i) { return placed[i]; });
    };
    // Each round places exactly one step or ends the loop, so it cannot run longer than there are
    // nodes.
    for (qsizetype left = nodes.size(); left > 0; --left) {
        // Of the steps free to run, a feature before the base's next own
        // step, and features in the order they were declared.
        int next = -1;
        // The scan restarts at index 0 each round, so the lowest free index wins. With B and A
        // both following the top bar and declared in that order, the round after the top bar takes
        // B, the next A, and only then the next own step.
        for (const bool own : {false, true}) {
            for (int i = 0; i < nodes.size() && next < 0; ++i)
                if (!placed[i] && nodes[i].own == own && ready(nodes[i]))
                    next = i;
            if (next >= 0)
                break;
        }
        // Nothing is free although steps remain, so they wait on each other. The list also names
        // steps that merely wait for a member of the cycle.
        if (next < 0) {
            QStringList cycle;
            for (int i = 0; i < nodes.size(); ++i)
                if (!placed[i]) {
                    cycle << nameOf(nodes[i].step);
                    result.steps << nodes[i].step;
                }
            result.faults << QStringLiteral("these follow each other in a cycle: ") + cycle.join(QStringLiteral(", "));
            break;
        }
        placed[next] = true;
        result.steps << nodes[next].step;
    }
    return result;
}

QList<CommandClass> AttendeeInitAllCommand::featureCommands(const FeatureCommands& declared, bool isPhone,
                                                            bool isStandaloneLocation)
{
    QList<CommandClass> list;
    for (const FeatureCommand& step : order(declared).steps) {
        // Each flag is tested as a bit of its own; a step is dropped as soon as one of its
        // restrictions is not met.
        if (((step.only & FeatureCommand::ON_PHONES) && !isPhone)
            || ((step.only & FeatureCommand::NOT_STANDALONE) && isStandaloneLocation))
            continue;
        list << step.command;
    }
    return list;
}

void AttendeeInitAllCommand::initializeMacroCommand()
{
    const auto own = facade();
    const auto vars = own->retrieveProxyAs<infra::FlashVarsProxyI>(infra::InfraModelProxiesNames::FLASH_VARS_PROXY);
    // Without the flash vars proxy the launch counts as not standalone.
    const bool standalone = vars && vars->isStandaloneLocation();
    const FeatureCommands& declared = own->context().get<FeatureCommands>();
    // The order still runs: a follow nobody declared is left out, a cycle
    // runs in declaration order.
    for (const QString& fault : order(declared).faults)
        platform::logging::Log::getLogger(QString::fromLatin1(QUALIFIED_NAME))
            .error(QStringLiteral("The init-all order: {0}"), fault);
    for (const CommandClass& command : featureCommands(declared, platform::runtime::RunningDevice::isPhone(), standalone))
        addSubCommand(command);
}

} // namespace vx::attendee
