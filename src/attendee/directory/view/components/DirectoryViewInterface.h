#pragma once

#include "common/infra/view/components/TreeList.h"
#include "platform/ui/Component.h"

#include <memory>

namespace vx::platform::ui {
class Button;
class Effect;
class ImageView;
class Label;
} // namespace vx::platform::ui

namespace vx::attendee::directory {

class DirectoryMobileItemRenderer;
struct DirectoryRowSources;
class RelatedEventsButtonsGroup;

// What the directory's mediator drives: the venue list and, on tablets, the
// panel's buttons and its two states. A part a view does not have is none.
// A press on a row's disclosure toggle opens or closes its branch and neither
// selects the row nor moves the attendee.
class DirectoryViewInterface : public platform::ui::Component {
    Q_OBJECT
public:
    static inline const QString TABLET_NORMAL = QStringLiteral("tabletNormal");
    static inline const QString TABLET_MINIMIZED = QStringLiteral("tabletMinimized");

    explicit DirectoryViewInterface(QWidget* parent = nullptr);
    ~DirectoryViewInterface() override;

    infra::TreeList* tree() const { return _tree; }
    // The tree's data, or none before the venue arrived.
    infra::FlatTreeArrayList* flatList() const;
    // Shows the list with the rows of the view's device kind, which read the sources.
    void setFlatList(infra::FlatTreeArrayList* list, const DirectoryRowSources& sources);
    // The rows' renderer, or none before the venue arrived.
    const std::shared_ptr<DirectoryMobileItemRenderer>& renderer() const { return _renderer; }
    bool dfs(const QVariant& value, const QString& key, const infra::TreeNodePtr& node,
             const infra::TreeNodePtr& parent, const infra::TreeList::DfsCallback& callback,
             bool callOnAncestors = false, bool visitAll = false) const
    {
        return infra::TreeList::dfs(value, key, node, parent, callback, callOnAncestors, visitAll);
    }

    virtual platform::ui::Button* backBtn() const { return nullptr; }
    virtual platform::ui::Button* homeBtn() const { return nullptr; }
    virtual QWidget* personalMapButtonGroup() const { return nullptr; }
    virtual platform::ui::Button* personalMapButton() const { return nullptr; }

    // The related-events carousel (tablets).
    virtual QWidget* relatedEventsGroup() const { return nullptr; }
    virtual QWidget* relatedEventGroup() const { return nullptr; }
    virtual platform::ui::Label* relatedEventName() const { return nullptr; }
    virtual platform::ui::ImageView* relatedEventImage() const { return nullptr; }
    virtual platform::ui::Button* relatedEventsPreviousBtn() const { return nullptr; }
    virtual platform::ui::Button* relatedEventsNextBtn() const { return nullptr; }
    // The row of dots; a dot added to its layout joins the row.
    virtual QWidget* relatedEventsRadioButtonsGroup() const { return nullptr; }
    virtual RelatedEventsButtonsGroup* relatedEventsButtonsGroup() const { return nullptr; }
    virtual platform::ui::Effect* fadeIn() const { return nullptr; }
    virtual platform::ui::Effect* fadeOut() const { return nullptr; }

signals:
    // A tap on the shown related event, and a swipe over it: its horizontal
    // offset is -1 leftwards, 1 rightwards, 0 with no horizontal part.
    void relatedEventTapped();
    void relatedEventSwiped(int offsetX);
    // A tap on the row already chosen (the location the attendee is in),
    // which changes no selection.
    void selectedRowTapped();

protected:
    virtual std::shared_ptr<DirectoryMobileItemRenderer> makeRenderer(infra::FlatTreeArrayList* list,
                                                                      const DirectoryRowSources& sources) const = 0;
    bool eventFilter(QObject* watched, QEvent* event) override;

    infra::TreeList* _tree;
    std::shared_ptr<DirectoryMobileItemRenderer> _renderer;

private:
    int _pressedSelectedRow = -1;
};

} // namespace vx::attendee::directory
