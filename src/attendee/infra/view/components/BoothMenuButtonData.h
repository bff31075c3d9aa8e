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

// The stand's mouse events on an entry, which the booth and the information
// panel's communication menu both raise. The suffix names a class path that
// is not the event's own; it is kept as it travels.
struct BoothMouseEventNames {
    static inline const QString ROLL_OVER = QStringLiteral("roll_over_com.kestrova.attendee.booth.view.events.BoothMouseEvent");
    static inline const QString ROLL_OUT = QStringLiteral("roll_out_com.kestrova.attendee.booth.view.events.BoothMouseEvent");
    static inline const QString CLICK = QStringLiteral("click_com.kestrova.attendee.booth.view.events.BoothMouseEvent");
};

} // namespace vx::attendee
