#include "common/luckyDraw/webcast/LuckyDrawWebcast.h"

#include "attendee/webcast/bootstrap/KestrovaWebcastInitAllCommand.h"
#include "common/luckyDraw/control/LuckyDrawPresentationCommand.h"

namespace vx::common::luckyDraw {

void registerLuckyDrawPresentation(platform::mvc::ClientContext&)
{
    using attendee::webcast::KestrovaWebcastInitAllCommand;
    KestrovaWebcastInitAllCommand::setSubCommand(KestrovaWebcastInitAllCommand::LuckyDrawPresentation,
                                                 platform::mvc::CommandClass::of<LuckyDrawPresentationCommand>());
}

} // namespace vx::common::luckyDraw
