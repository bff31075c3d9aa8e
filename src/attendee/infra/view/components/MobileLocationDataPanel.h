#pragma once

#include "attendee/infra/view/components/AttendeeWidgetsStyle.h"
#include "platform/ui/Component.h"

#include <QList>
#include <memory>
#include <optional>

QT_BEGIN_NAMESPACE
class QStringListModel;
QT_END_NAMESPACE

namespace vx::platform::ui {
class List;
}
namespace vx::attendee::mainhall {
struct LocationButtonData;
}

namespace vx::attendee {

// The main hall's menu on tablets: one wide row per hall link. Moving the
// selection to a row raises a bubbling, cancelable LocationClickedEvent
// with that row's link; the panel grows with its rows up to its maximum.
class MobileLocationDataPanel : public platform::ui::Component {
    Q_OBJECT
public:
    using Items = QList<std::shared_ptr<const mainhall::LocationButtonData>>;

    explicit MobileLocationDataPanel(QWidget* parent = nullptr,
                                     const LocationDataPanelStyle& style = LocationDataPanelStyle::standard());
    ~MobileLocationDataPanel() override;

    // None keeps the rows; a list (also empty) replaces them.
    void setDataProvider(const std::optional<Items>& items);
    const Items& items() const { return _items; }
    platform::ui::List* list() const { return _list; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void selectionMoved(int row);

    const LocationDataPanelStyle& _st;
    Items _items;
    QStringListModel* _model;
    platform::ui::List* _list;
};

} // namespace vx::attendee
