// The bodies of the profile notifications: plain records with public
// fields, built through their constructors.
#pragma once

#include <QString>
#include <QtNumeric>

#include <memory>

namespace vx::flashproxy {
struct UserSettingsUpdateException;
}
namespace vx::flashproxy::user {
struct UserProfileFDTO;
}
namespace vx::flashproxy::visit {
struct UserSessionFDTO;
struct EventInfoFDTO;
} // namespace vx::flashproxy::visit
namespace vx::attendee {
struct FileWrapperData;
}

namespace vx::common::profile {

using UserSessionPtr = std::shared_ptr<flashproxy::visit::UserSessionFDTO>;
using EventInfoPtr = std::shared_ptr<flashproxy::visit::EventInfoFDTO>;
using UserProfilePtr = std::shared_ptr<flashproxy::user::UserProfileFDTO>;

// Whose profile to show: a session, or a complete profile shown without
// asking the server (the settings' preview), keyed by the session suffix.
struct ShowProfileViewNotificationPayload {
    explicit ShowProfileViewNotificationPayload(UserSessionPtr userSession = nullptr, UserProfilePtr userProfile = nullptr,
                                                double sessionSuffix = qQNaN(), EventInfoPtr eventInfo = nullptr)
        : userSession(std::move(userSession)), userProfile(std::move(userProfile)), eventInfo(std::move(eventInfo)),
          sessionSuffix(sessionSuffix)
    {
    }

    UserSessionPtr userSession;
    UserProfilePtr userProfile;
    EventInfoPtr eventInfo; // passed on when the user is blocked
    double sessionSuffix;
};

// Opens the send-message window; conversation 0 starts a new conversation.
struct ShowMessageWindowNotificationPayload {
    explicit ShowMessageWindowNotificationPayload(UserSessionPtr userSession = nullptr, QString userName = {},
                                                  double conversationId = 0)
        : userSession(std::move(userSession)), userName(std::move(userName)), conversationId(conversationId)
    {
    }

    UserSessionPtr userSession;
    QString userName;
    double conversationId;
};

// A message handed to the profile command to send.
struct SendMessageWindowNotificationPayload {
    explicit SendMessageWindowNotificationPayload(UserSessionPtr userSession = nullptr, QString message = {},
                                                  bool sendBusinessCard = false, double conversationId = 0)
        : userSession(std::move(userSession)), message(std::move(message)), sendBusinessCard(sendBusinessCard),
          conversationId(conversationId)
    {
    }

    UserSessionPtr userSession;
    QString message;
    bool sendBusinessCard;
    double conversationId;
};

struct BlockUserNotificationPayload {
    explicit BlockUserNotificationPayload(UserSessionPtr userSession = nullptr, EventInfoPtr eventInfo = nullptr,
                                          QString comment = {})
        : userSession(std::move(userSession)), eventInfo(std::move(eventInfo)), comment(std::move(comment))
    {
    }

    UserSessionPtr userSession;
    EventInfoPtr eventInfo;
    QString comment;
};

} // namespace vx::common::profile
