#pragma once

#include "common/infra/view/popup/PopableInterfaces.h"
#include "common/infra/view/windows/WindowsStyle.h"
#include "platform/ui/Component.h"

#include <QImage>

namespace vx::platform::ui {
class ImageView;
class RichTextView;
} // namespace vx::platform::ui

namespace vx::infra {

// The alert view: a picture and one message, with one closing button in the
// window's control bar.
class AlertWindow : public platform::ui::Component, public PopableComponentI {
    Q_OBJECT
public:
    // Dispatched by the button; does not bubble.
    static inline const QString CLOSE_EVENT = QStringLiteral("close");

    explicit AlertWindow(QWidget* parent = nullptr, const AlertWindowStyle& style = AlertWindowStyle::standard());
    ~AlertWindow() override;

    // The button's label: "Close" or its translation unless a payload gives one.
    QString btnLabel;

    QList<TitleWindowButtonObject> popupButtons() const override;

    // The message as given; HTML is shown formatted, plain text as it stands.
    void setMessage(const QString& message, bool html);
    const QString& message() const { return _message; }
    // A picture address, or a picture, in place of the warning picture.
    void setAlternativeImage(const AlertPicture& image);

    platform::ui::ImageView* image() const { return _image; }
    platform::ui::RichTextView* alertText() const { return _alertText; }
    QWidget* phoneUI() const { return _phoneUI; }
    QWidget* contentGroup() const { return _contentGroup; }

    // The warning picture shipped with the client.
    static QImage warningImage(const WarningPictureStyle& style = AlertWindowStyle::standard().warning);

protected:
    void createChildren() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showMessage();

    const AlertWindowStyle _st;
    platform::ui::ImageView* _image = nullptr;
    platform::ui::RichTextView* _alertText = nullptr;
    QWidget* _phoneUI = nullptr;
    QWidget* _contentGroup = nullptr;
    QString _message;
    bool _html = false;
};

} // namespace vx::infra
