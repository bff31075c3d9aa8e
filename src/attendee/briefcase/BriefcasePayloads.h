#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

namespace vx::flashproxy::office {
struct ConversationFDTO;
}

namespace vx::flashproxy::job {
struct JobFDTO;
}

namespace vx::attendee {
struct ShowJobViewNotificationPayload;
}

namespace vx::attendee::briefcase {

// The body of VIEW_MESSAGE: the conversation to show and the view its popup
// belongs to (none: the popup stands alone and closes only by itself).
struct ViewMessageNotificationPayload {
    std::shared_ptr<flashproxy::office::ConversationFDTO> message;
    QPointer<QWidget> parentContainer;
};

} // namespace vx::attendee::briefcase
