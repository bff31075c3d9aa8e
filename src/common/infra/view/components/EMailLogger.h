#pragma once

#include "common/infra/view/popup/TitleWindowAttendee.h"

namespace vx::infra {

// Puts a log text on the clipboard and opens a mail to the support address,
// into which the attendee pastes it.
class EMailLogger : public TitleWindowAttendee {
    Q_OBJECT
public:
    static inline const QString SUBJECT = QStringLiteral("Logger Emailed");
    static inline const QString BODY =
        QStringLiteral("Please erase this text and press CTRL-V to paste the logger here.");

    explicit EMailLogger(QWidget* parent = nullptr);
    ~EMailLogger() override;

    // The support address; a setting of the application.
    static void setSupportAddress(const QString& address);
    static QString supportAddress();
    // The mail link the button opens.
    static QString mailLink();

    // The text to mail; its opener fills it.
    QString loggerText;

    // What the button does: clipboard, mail link, close.
    void sendLog();

protected:
    void createChildren() override;
    void closeButtonClicked() override;
};

} // namespace vx::infra
