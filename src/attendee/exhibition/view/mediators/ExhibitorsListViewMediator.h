#pragma once

#include "attendee/exhibition/model/ExhibitorRows.h"
#include "attendee/exhibition/view/components/ExhibitorsList.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "common/infra/view/popup/PopupMediator.h"

namespace vx::attendee::exhibition {

// The exhibitors popup of a hall: one row per hall link in the hall's
// order; a tapped row opens that booth.
class ExhibitorsListViewMediator
    : public infra::PopupMediator<ExhibitorsListViewMediator, ExhibitorsListView, ExhibitorsListData> {
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::EXHIBITITORS_LIST_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);

    using PopupMediator::PopupMediator;

    ExhibitorsListView* listView() const { return typedView(); }
    const QList<std::shared_ptr<BasicBoothData>>& rows() const { return _rows; }

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupUnprivileged() override;

private:
    QList<std::shared_ptr<BasicBoothData>> _rows;
    bool _listening = false;
};

} // namespace vx::attendee::exhibition
