/*
 * Turns the command classes that features declared in the client's context into the ordered
 * sub-commands of one run. The initializer first logs the gaps found by emptySlots, then adds what
 * sequence returns. Both helpers walk the slots by their numeric value, so the order of the enum
 * is the order of execution after the core command.
 */
#include "attendee/webcast/bootstrap/KestrovaWebcastInitAllCommand.h"

#include "attendee/webcast/bootstrap/KestrovaWebcastCommand.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "platform/logging/Log.h"
#include "platform/mvc/ClientContext.h"
#include "platform/mvc/Facade.h"

namespace vx::attendee::webcast {

QList<platform::mvc::CommandClass> KestrovaWebcastInitAllCommand::sequence(const WebcastSubCommands& declared)
{
    QList<platform::mvc::CommandClass> order{platform::mvc::CommandClass::of<KestrovaWebcastCommand>()};
    const bool phone = mobile::MobileAccessLayer::manager().isPhone();
    for (int slot = 0; slot < WebcastSubCommands::SlotCount; ++slot) {
        // Skipped on a phone even when a class is declared; emptySlots makes the same exception,
        // and the two must agree or a slot that is never run gets logged as empty.
        if (slot == WebcastSubCommands::WhiteBoardAttendee && phone) continue;
        if (const auto& command = declared.find(Slot(slot)); !command.isNull()) order.append(command);
    }
    return order;
}

QList<KestrovaWebcastInitAllCommand::Slot> KestrovaWebcastInitAllCommand::emptySlots(const WebcastSubCommands& declared)
{
    QList<Slot> empty;
    const bool phone = mobile::MobileAccessLayer::manager().isPhone();
    for (int slot = 0; slot < WebcastSubCommands::SlotCount; ++slot) {
        // Speaker is exempt only from this report: sequence still appends its command when one is
        // declared.
        if ((slot == WebcastSubCommands::WhiteBoardAttendee && phone) || slot == WebcastSubCommands::Speaker) continue;
        if (declared.find(Slot(slot)).isNull()) empty.append(Slot(slot));
    }
    return empty;
}

void KestrovaWebcastInitAllCommand::initializeMacroCommand()
{
    static const platform::logging::Logger log = platform::logging::Log::getLogger(QString::fromLatin1(QUALIFIED_NAME));
    const auto& declared = facade()->context().get<WebcastSubCommands>();
    // A gap is logged but does not stop the run.
    for (const Slot slot : emptySlots(declared))
        log.error(QStringLiteral("the webcast starts without its {0} command: no feature of the client fills the slot"),
                  WebcastSubCommands::slotName(slot));
    for (const auto& commandClass : sequence(declared)) addSubCommand(commandClass);
}

} // namespace vx::attendee::webcast
