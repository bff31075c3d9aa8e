#pragma once

#include "attendee/infra/view/templates/BaseAdapter.h"

namespace vx::attendee::exhibition {

// The adapter over a hall picture and its record.
class ExhibitionAdapter : public BaseAdapter {
    Q_OBJECT
public:
    explicit ExhibitionAdapter(TemplateLayer* templateLayer, QObject* parent = nullptr);

    // The record's choice of the horizontal strip; false without a record.
    bool isHorizontal() const;
};

} // namespace vx::attendee::exhibition
