#include "attendee/webcast/bootstrap/KestrovaWebcastInitAllCommand.h"

#include "attendee/webcast/bootstrap/KestrovaWebcastCommand.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "platform/logging/Log.h"

namespace vx::attendee::webcast {

std::array<platform::mvc::CommandClass, KestrovaWebcastInitAllCommand::SlotCount>& KestrovaWebcastInitAllCommand::subCommandTable()
{
    static std::array<platform::mvc::CommandClass, SlotCount> table;
    return table;
}

void KestrovaWebcastInitAllCommand::setSubCommand(Slot slot, platform::mvc::CommandClass commandClass)
{
    subCommandTable()[slot] = std::move(commandClass);
}

platform::mvc::CommandClass KestrovaWebcastInitAllCommand::subCommand(Slot slot)
{
    return subCommandTable()[slot];
}

QList<platform::mvc::CommandClass> KestrovaWebcastInitAllCommand::sequence()
{
    QList<platform::mvc::CommandClass> order{platform::mvc::CommandClass::of<KestrovaWebcastCommand>()};
    const bool phone = mobile::MobileAccessLayer::manager().isPhone();
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (slot == WhiteBoardAttendee && phone) continue;
        if (!subCommandTable()[slot].isNull()) order.append(subCommandTable()[slot]);
    }
    return order;
}

QList<KestrovaWebcastInitAllCommand::Slot> KestrovaWebcastInitAllCommand::emptySlots()
{
    QList<Slot> empty;
    const bool phone = mobile::MobileAccessLayer::manager().isPhone();
    for (int slot = 0; slot < SlotCount; ++slot) {
        if ((slot == WhiteBoardAttendee && phone) || slot == Speaker) continue;
        if (subCommandTable()[slot].isNull()) empty.append(Slot(slot));
    }
    return empty;
}

QString KestrovaWebcastInitAllCommand::slotName(Slot slot)
{
    static const std::array<const char*, SlotCount> names{"LuckyDrawPresentation", "Slides", "Polls", "Speaker",
                                                          "QandA", "Office", "OperatorAssist", "ControlsBar",
                                                          "OLVDesktopShare", "WhiteBoardAttendee"};
    return QString::fromLatin1(names[slot]);
}

void KestrovaWebcastInitAllCommand::initializeMacroCommand()
{
    static const platform::logging::Logger log = platform::logging::Log::getLogger(QString::fromLatin1(QUALIFIED_NAME));
    for (const Slot slot : emptySlots())
        log.error(QStringLiteral("the webcast starts without its {0} command: no feature of the client fills the slot"),
                  slotName(slot));
    for (const auto& commandClass : sequence()) addSubCommand(commandClass);
}

} // namespace vx::attendee::webcast
