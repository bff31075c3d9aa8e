#include "attendee/booth/scripted/ScriptedBoothLocation.h"

#include "attendee/booth/scripted/BoothFullyCustomizedScriptedAdapter.h"
#include "attendee/booth/scripted/ScriptedMovie.h"
#include "attendee/booth/view/BoothParts.h"
#include "platform/mvc/ClientContext.h"

#include <QPointer>

namespace vx::attendee::booth {

void registerScriptedBooth(platform::mvc::ClientContext& context)
{
    auto& parts = context.get<BoothParts>();
    parts.setScriptedFactory([](QWidget* background) -> std::unique_ptr<BoothAdapterI> {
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
    parts.setScriptedLoader([](const QString& address, QWidget* background, BoothParts::Done done) {
        // One load per background, owned by it: a background that goes takes
        // its load (and the call back) with it.
        auto* loader = background->findChild<ScriptedMovieLoader*>(QString(), Qt::FindDirectChildrenOnly);
        if (!loader)
            loader = new ScriptedMovieLoader(background);
        QPointer<QWidget> held(background);
        loader->load(address, background, [held, done = std::move(done)](ScriptedMovie* movie) {
            if (movie && held) {
                // The movie's parts stand in the background's coordinates.
                movie->setGeometry(held->rect());
                movie->show();
                movie->raise();
            }
            done();
        });
    });
}

} // namespace vx::attendee::booth
