#include "attendee/booth/scripted/ScriptedBoothLocation.h"

#include "attendee/booth/scripted/BoothFullyCustomizedScriptedAdapter.h"
#include "attendee/booth/scripted/ScriptedMovie.h"

namespace vx::attendee::booth {

void registerScriptedBooth()
{
    BoothAdapterI::setScriptedFactory([](QWidget* background) -> std::unique_ptr<BoothAdapterI> {
        if (!background)
            return nullptr;
        // The movie the background holds, with the record read for it; a
        // movie whose record never came counts as one without parts.
        auto* movie = qobject_cast<ScriptedMovie*>(background);
        if (!movie)
            movie = background->findChild<ScriptedMovie*>(QString(), Qt::FindDirectChildrenOnly);
        if (!movie)
            movie = new ScriptedMovie(background);
        return std::make_unique<BoothFullyCustomizedScriptedAdapter>(movie);
    });
}

} // namespace vx::attendee::booth
