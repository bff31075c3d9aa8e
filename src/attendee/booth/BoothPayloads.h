#pragma once

// What the booth's notifications carry, declared for their names.

#include <QString>

namespace vx::attendee::booth {

// The body of OPEN_BOOTH_WELCOME_MESSAGE: the booth's welcome text (HTML),
// which chat buttons it offers, and the booth it belongs to, so that its
// buttons act on that booth only.
struct WelcomeMessagePayload {
    QString message;
    bool isBoothChatEnabled = false;
    bool isRepChatEnabled = false;
    QString boothPK;
};

} // namespace vx::attendee::booth
