#pragma once

#include "attendee/infra/view/templates/BaseAdapter.h"
#include "attendee/infra/view/templates/TemplateRecords.h"

#include <QPointF>

namespace vx::attendee::lounge {

// The lounge's template: the shared placeholders of every location; the
// lounge's own two are not read.
class LoungeAdapter : public BaseAdapter {
    Q_OBJECT
public:
    using BaseAdapter::BaseAdapter;

    std::shared_ptr<LoungeRefData> refData() const { return std::dynamic_pointer_cast<LoungeRefData>(BaseAdapter::refData()); }

    QStringList brandingPrimaryColorObjects() const;
    QStringList brandingSecondaryColorObjects() const;
    QPointF sponsorsPH() const;
    qreal sponsorsWidth() const;
    qreal sponsorsHeight() const;
};

} // namespace vx::attendee::lounge
