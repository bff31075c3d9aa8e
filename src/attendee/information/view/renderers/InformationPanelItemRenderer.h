#pragma once

#include "attendee/information/model/InformationPanelTreeDataObject.h"
#include "attendee/information/view/components/InformationPanelStyle.h"
#include "platform/ui/List.h"

#include <QPointer>

namespace vx::attendee::information {

// A row of the kiosk form's resource tree: an indentation of six design
// pixels a level, the disclosure mark of a node with children (open or
// closed as the flat list has it), the videos folder's picture, the label
// and the roll-over ground, shown while the pointer is over an unselected row.
class InformationPanelItemRenderer : public platform::ui::ItemRenderer {
public:

    enum class Disclosure { None, Open, Closed };
    // What a row shows for its node.
    struct Content {
        QString label;
        int indent = 0;
        Disclosure disclosure = Disclosure::None;
        bool videoIcon = false;
    };
    static Content contentFor(const InformationPanelTreeDataObject::Ptr& node, const infra::FlatTreeArrayList& list,
                              const InformationPanelRowStyle& style = InformationPanelStyle::standard().row);

    explicit InformationPanelItemRenderer(infra::FlatTreeArrayList* list,
                                          const InformationPanelRowStyle& style = InformationPanelStyle::standard().row);

    void paint(QPainter& painter, const platform::ui::ItemState& state, const QModelIndex& index) const override;
    int heightForWidth(const QModelIndex& index, int width) const override;

    // The disclosure mark's area in a row of that rectangle; empty without one.
    QRect disclosureRect(const QRect& row, const Content& content) const;

private:
    QPointer<infra::FlatTreeArrayList> _list;
    const InformationPanelRowStyle& _st;
};

} // namespace vx::attendee::information
