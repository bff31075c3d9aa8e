/*
 * Runs the optional factories held in the booth's slots, with a fallback for an empty one: null
 * where an object is made, an immediate callback where a movie is loaded.
 */
#include "attendee/booth/view/BoothParts.h"

#include "attendee/booth/view/BoothAdapterI.h"

namespace vx::attendee::booth {

std::unique_ptr<BoothAdapterI> BoothParts::createScripted(QWidget* movie) const
{
    return _scriptedFactory && movie ? _scriptedFactory(movie) : nullptr;
}

void BoothParts::loadScripted(const QString& movieAddress, QWidget* background, Done done) const
{
    // Without done the loader is not run either, so nothing is loaded.
    if (!done)
        return;
    if (!_scriptedLoader || !background) {
        done();
        return;
    }
    _scriptedLoader(movieAddress, background, std::move(done));
}

InformationPanelWrapperI* BoothParts::createKioskHolder(QWidget* parent) const
{
    return _kioskHolders ? _kioskHolders(parent) : nullptr;
}

} // namespace vx::attendee::booth
