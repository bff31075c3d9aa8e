#pragma once

#include "common/infra/view/popup/PopableInterfaces.h"
#include "platform/ui/Component.h"

#include <memory>

namespace vx::infra {
class TreeList;
class FlatTreeArrayList;
}

namespace vx::attendee::personalMap {

class PersonalMapViewItemRenderer;
struct PersonalMapRowSources;

// The personal map's content: one tree list of the venue. A press on a row's
// disclosure toggle opens or closes its branch and neither selects the row
// nor moves the attendee.
class PersonalMapView : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    explicit PersonalMapView(QWidget* parent = nullptr);
    ~PersonalMapView() override;

    QList<infra::TitleWindowButtonObject> popupButtons() const override { return {}; }

    infra::TreeList* tree() const { return _tree; }
    // The tree's data, or none before the list is built.
    infra::FlatTreeArrayList* flatList() const;
    // Shows the list with its rows, which read the sources.
    void setFlatList(infra::FlatTreeArrayList* list, const PersonalMapRowSources& sources);
    // The rows' renderer, or none before the list is built.
    const std::shared_ptr<PersonalMapViewItemRenderer>& renderer() const { return _renderer; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    infra::TreeList* _tree;
    std::shared_ptr<PersonalMapViewItemRenderer> _renderer;
};

} // namespace vx::attendee::personalMap
