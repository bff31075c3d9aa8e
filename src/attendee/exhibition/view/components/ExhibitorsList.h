#pragma once

#include "common/infra/view/popup/PopableInterfaces.h"
#include "platform/ui/Component.h"

#include <QList>
#include <QSize>
#include <memory>

namespace vx::platform::collections {
class ListCollection;
class ListCollectionModel;
} // namespace vx::platform::collections
namespace vx::platform::ui {
class WidgetList;
}
namespace vx::attendee {
struct BasicBoothData;
}

namespace vx::attendee::exhibition {

// A list of exhibitor rows (one BasicBoothItemRenderer each) in the order
// given; no row stays selected. The rows' VISIT_EVENT bubbles out of it.
class ExhibitorsList : public platform::ui::Component {
    Q_OBJECT
public:
    explicit ExhibitorsList(QWidget* parent = nullptr);
    ~ExhibitorsList() override;

    void setRows(const QList<std::shared_ptr<BasicBoothData>>& rows);
    int rowCount() const;
    // The row widget (a BasicBoothItemRenderer), or none.
    QWidget* row(int index) const;

protected:
    void createChildren() override;

private:
    platform::ui::WidgetList* _list = nullptr;
    platform::collections::ListCollection* _collection = nullptr;
    platform::collections::ListCollectionModel* _model = nullptr;
};

// The exhibitors popup's content: one list of the hall's exhibitors. No
// window buttons.
class ExhibitorsListView : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    explicit ExhibitorsListView(QWidget* parent = nullptr);

    ExhibitorsList* itemsList() const { return _itemsList; }

    QList<infra::TitleWindowButtonObject> popupButtons() const override { return {}; }
    QSize sizeHint() const override;

protected:
    void createChildren() override;

private:
    ExhibitorsList* _itemsList = nullptr;
};

} // namespace vx::attendee::exhibition
