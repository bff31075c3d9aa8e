/*
 * Keeps a template's record through shared ownership and makes the hidden holder on first request.
 */
#include "attendee/infra/view/templates/TemplateLayer.h"

#include "attendee/infra/view/templates/TemplateRecords.h"

namespace vx::attendee {

TemplateLayer::TemplateLayer(QWidget* parent) : Component(parent) {}

TemplateLayer::~TemplateLayer() = default;

void TemplateLayer::setRefData(std::shared_ptr<BaseRefData> refData)
{
    _refData = std::move(refData);
}

QWidget* TemplateLayer::offstage()
{
    // Without a parent widget, the holder is deleted by the unique pointer alone.
    if (!_offstage)
        _offstage = std::make_unique<QWidget>();
    return _offstage.get();
}

} // namespace vx::attendee
