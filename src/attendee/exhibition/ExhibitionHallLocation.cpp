/*
 * Ties the exhibition hall's location type to its module class and name in the client's module
 * registry, an entry that has to exist before that type is looked up there.
 */
#include "attendee/exhibition/ExhibitionHallLocation.h"

#include "attendee/exhibition/view/ExhibitionHallModule.h"
#include "common/infra/view/components/SmartModuleLoader.h"
#include "platform/mvc/ClientContext.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"

namespace vx::attendee::exhibition {

void registerExhibitionHall(platform::mvc::ClientContext& context)
{
    context.get<infra::ModuleRegistry>().registerModule(
        infra::LocationKey{flashproxy::LocationTypeConstants::EXHIBITION_HALL},
        infra::ModuleType::of<ExhibitionHallModule>(ExhibitionHallModule::NAME));
}

} // namespace vx::attendee::exhibition
