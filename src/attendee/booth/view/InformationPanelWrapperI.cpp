#include "attendee/booth/view/InformationPanelWrapperI.h"

namespace vx::attendee::booth {

namespace {

InformationPanelWrapperI::Factory& factory()
{
    static InformationPanelWrapperI::Factory made;
    return made;
}

} // namespace

InformationPanelWrapperI::~InformationPanelWrapperI() = default;

void InformationPanelWrapperI::setFactory(Factory made)
{
    factory() = std::move(made);
}

InformationPanelWrapperI* InformationPanelWrapperI::create(QWidget* parent)
{
    return factory() ? factory()(parent) : nullptr;
}

} // namespace vx::attendee::booth
