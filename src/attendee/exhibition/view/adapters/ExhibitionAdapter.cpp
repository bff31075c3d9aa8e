/*
 * Reads the strip's orientation from the adapter's record, where a missing record and one of
 * another type both fail the cast and count as not horizontal.
 */
#include "attendee/exhibition/view/adapters/ExhibitionAdapter.h"

#include "attendee/infra/view/templates/TemplateRecords.h"

namespace vx::attendee::exhibition {

ExhibitionAdapter::ExhibitionAdapter(TemplateLayer* templateLayer, QObject* parent)
    : BaseAdapter(templateLayer, parent)
{
}

bool ExhibitionAdapter::isHorizontal() const
{
    const auto record = std::dynamic_pointer_cast<ExhibitionRefData>(refData());
    return record && record->isHorizontal;
}

} // namespace vx::attendee::exhibition
