#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace vx::attendee {

// One action of a booth's menu: what it says and shows, the event its owner
// raises for it and, for an action that opens a sub-menu, its children.
struct BoothMenuButtonData {
    using Children = QList<std::shared_ptr<const BoothMenuButtonData>>;

    QString label;
    QString imageUrl; // an icon built into the client, not an address
    QString eventName;
    QString dataId;
    std::optional<Children> childrenData; // present (even empty): the action opens a sub-menu
};

} // namespace vx::attendee
