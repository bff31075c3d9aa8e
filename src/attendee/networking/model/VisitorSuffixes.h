#pragma once

#include "common/infra/model/CheckArrayCollection.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/features/visit/pub/VisitRecords.h"

#include <QVariant>

#include <memory>

// The visitor repository's lists hold people by session suffix, a number.
namespace vx::attendee::networking::suffixes {

inline QVariant item(double suffix)
{
    return QVariant(suffix);
}

inline double suffixOf(const std::shared_ptr<flashproxy::visit::RuntimeOnlineVisitorFDTO>& visitor)
{
    return visitor && visitor->userSession ? visitor->userSession->sessionSuffix : qQNaN();
}

// Marks the person's row changed, so that views redraw it.
inline void refresh(infra::CheckArrayCollection& list, double suffix)
{
    list.itemUpdated(item(suffix));
}

} // namespace vx::attendee::networking::suffixes
