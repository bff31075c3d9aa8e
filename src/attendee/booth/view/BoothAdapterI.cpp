#include "attendee/booth/view/BoothAdapterI.h"

namespace vx::attendee::booth {

namespace {

BoothAdapterI::ScriptedFactory& scripted()
{
    static BoothAdapterI::ScriptedFactory factory;
    return factory;
}

} // namespace

void BoothAdapterI::setScriptedFactory(ScriptedFactory factory)
{
    scripted() = std::move(factory);
}

std::unique_ptr<BoothAdapterI> BoothAdapterI::createScripted(QWidget* movie)
{
    return scripted() && movie ? scripted()(movie) : nullptr;
}

} // namespace vx::attendee::booth
