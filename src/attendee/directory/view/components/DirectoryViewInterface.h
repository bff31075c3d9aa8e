#pragma once

#include "common/infra/view/components/TreeList.h"
#include "platform/ui/Component.h"

#include <memory>

namespace vx::platform::ui {
class Button;
}

namespace vx::attendee::directory {

class DirectoryMobileItemRenderer;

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
    // Shows the list with the rows of the view's device kind.
    void setFlatList(infra::FlatTreeArrayList* list);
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

protected:
    virtual std::shared_ptr<DirectoryMobileItemRenderer> makeRenderer(infra::FlatTreeArrayList* list) const = 0;
    bool eventFilter(QObject* watched, QEvent* event) override;

    infra::TreeList* _tree;
    std::shared_ptr<DirectoryMobileItemRenderer> _renderer;
};

} // namespace vx::attendee::directory
