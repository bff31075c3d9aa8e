#pragma once

#include "common/infra/view/popup/PopableInterfaces.h"
#include "common/infra/view/windows/WindowsStyle.h"
#include "platform/ui/Component.h"

namespace vx::platform::ui {
class RichTextView;
}

namespace vx::infra {

// Tells the user that an address failed to open and offers to open it.
class OpenPopUpFailed : public platform::ui::Component, public PopableComponentI {
    Q_OBJECT
public:
    static inline const QString OPEN_CLICKED =
        QStringLiteral("open_clicked_com.kestrova.common.infra.view.popup.OpenPopUpFailed");

    explicit OpenPopUpFailed(QWidget* parent = nullptr, const PopupBlockedStyle& style = PopupBlockedStyle::standard());
    ~OpenPopUpFailed() override;

    QList<TitleWindowButtonObject> popupButtons() const override;

    platform::ui::RichTextView* messageText() const { return _messageText; }
    void setMessage(const QString& message);

    QSize sizeHint() const override;

protected:
    void createChildren() override;

private:
    const PopupBlockedStyle _st;
    platform::ui::RichTextView* _messageText = nullptr;
    QString _message;
};

} // namespace vx::infra
