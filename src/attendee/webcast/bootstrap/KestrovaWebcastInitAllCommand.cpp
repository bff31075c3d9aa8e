#include "attendee/webcast/bootstrap/KestrovaWebcastInitAllCommand.h"

#include "attendee/webcast/bootstrap/KestrovaWebcastCommand.h"
#include "mobile/infra/MobileAccessLayer.h"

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

void KestrovaWebcastInitAllCommand::initializeMacroCommand()
{
    for (const auto& commandClass : sequence()) addSubCommand(commandClass);
}

} // namespace vx::attendee::webcast
