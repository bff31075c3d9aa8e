/*
 * Enters the lucky-draw command in the sub-commands that the given client context keeps for its
 * webcasts.
 */
#include "common/luckyDraw/webcast/LuckyDrawWebcast.h"

#include "attendee/webcast/bootstrap/WebcastSubCommands.h"
#include "common/luckyDraw/control/LuckyDrawPresentationCommand.h"
#include "platform/mvc/ClientContext.h"

namespace vx::common::luckyDraw {

void registerLuckyDrawPresentation(platform::mvc::ClientContext& context)
{
    using attendee::webcast::WebcastSubCommands;
    // Hands over the command's class, not an instance, under the LuckyDrawPresentation key.
    context.get<WebcastSubCommands>().set(WebcastSubCommands::LuckyDrawPresentation,
                                          platform::mvc::CommandClass::of<LuckyDrawPresentationCommand>());
}

} // namespace vx::common::luckyDraw
