#pragma once

// The records the attendee's notifications carry, declared for their names.

#include <QList>

#include <memory>

namespace vx::infra {
struct ChangeLocationPayload;
}

namespace vx::flashproxy {
struct AccessNotAllowedException;
}

namespace vx::flashproxy::webcastsummary {
struct WebcastHallLinkFDTO;
}

namespace vx::flashproxy::location {
struct CourseHallLinkFDTO;
}

namespace vx::flashproxy::course {
struct CourseCreditTypeFDTO;
}

namespace vx::attendee {
struct MobileLocationChangedPayload;
struct ShowVideoItemNotificationPayload;
struct StageClickEvent;
} // namespace vx::attendee
