/*
 * Keeps one support address for the whole process and shows a window whose button hands a log over
 * by mail. The log travels by the clipboard, while the mail link carries just the address, a
 * subject and a request to paste. The opener must fill loggerText before the button is pressed,
 * because sendLog reads it at that moment.
 */
#include "common/infra/view/components/EMailLogger.h"

#include "common/infra/utils/NavigateToURL.h"
#include "common/infra/view/components/ComponentsStyle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Scale.h"

#include <QApplication>
#include <QClipboard>
#include <QUrl>
#include <QVBoxLayout>

namespace vx::infra {

using namespace platform::ui;

namespace {
QString& address()
{
    // Made on first use, so the address can be set before any window exists, even during static
    // initialisation.
    static QString value;
    return value;
}
} // namespace

EMailLogger::EMailLogger(QWidget* parent) : TitleWindowAttendee(parent)
{
    setObjectName(QStringLiteral("eMailLogger"));
    setTitle(QStringLiteral("Email Logger"));
}

EMailLogger::~EMailLogger() = default;

void EMailLogger::setSupportAddress(const QString& value)
{
    address() = value;
}

QString EMailLogger::supportAddress()
{
    return address();
}

QString EMailLogger::mailLink()
{
    // Percent-encoding keeps spaces and separators from breaking the link: the subject becomes
    // Logger%20Emailed. Its output is plain ASCII, so fromLatin1 loses nothing.
    return QStringLiteral("mailto:") + address() + QStringLiteral("?subject=")
        + QString::fromLatin1(QUrl::toPercentEncoding(SUBJECT)) + QStringLiteral("&body=")
        + QString::fromLatin1(QUrl::toPercentEncoding(BODY));
}

void EMailLogger::createChildren()
{
    TitleWindowAttendee::createChildren();
    auto* panel = new QWidget;
    auto* column = new QVBoxLayout(panel);
    auto* label = new Label(QStringLiteral("The log goes to the clipboard; paste it into the mail."), panel);
    auto* button = new Button(panel);
    button->setObjectName(QStringLiteral("sendBtn"));
    button->setLabel(QStringLiteral("Email the log"));
    button->addEventListener(QString::fromLatin1(Button::CLICK), this, [this](Event&) { sendLog(); });
    column->addWidget(label);
    column->addWidget(button, 0, Qt::AlignHCenter);
    panel->resize(LogViewerStyle::standard().mailPanel);
    addElement(panel);
}

void EMailLogger::sendLog()
{
    // Filled before the link is opened, so the log is ready to paste when the mail program comes
    // up.
    QApplication::clipboard()->setText(loggerText);
    NavigateToURL::call(mailLink(), QStringLiteral("_self"));
    closeButtonClicked();
}

void EMailLogger::closeButtonClicked()
{
    takeOffScreen();
}

} // namespace vx::infra
