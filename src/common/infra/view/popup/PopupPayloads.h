#pragma once

#include <QString>
#include <any>
#include <memory>

namespace vx::infra {

// The body of OPEN_POPUP; defined with the popup command.
struct PopupNotificationPayload;

// The body of OPEN_ALERT_WINDOW and OPEN_INFO_WINDOW. A null text is "none".
struct AlertWindowNotificationPayload {
    AlertWindowNotificationPayload(QString message, QString label = {}, bool icon = true, QString title = {},
                                   bool html = false, std::any alternativeImage = {})
        : message(std::move(message)), label(std::move(label)), icon(icon), title(std::move(title)), html(html),
          alternativeImage(std::move(alternativeImage))
    {
    }

    QString message;
    QString label; // the button's label
    bool icon = true;
    QString title;
    bool html = false; // the message is rich text
    std::any alternativeImage;
};

} // namespace vx::infra
