#pragma once

#include "common/infra/control/PopupPayloads.h"
#include "common/infra/view/popup/PopableInterfaces.h"
#include "common/infra/view/windows/WindowsStyle.h"
#include "platform/ui/Component.h"

namespace vx::platform::ui {
class RichTextView;
}

namespace vx::infra {

// The confirmation view: a description, with a confirm and an optional deny
// button in the window's control bar.
class BaseConfirmationWindow : public platform::ui::Component, public PopableComponentI {
    Q_OBJECT
public:
    static inline const QString CONFIRM_EVENT =
        QStringLiteral("confirm_com.kestrova.common.infra.view.windows.BaseConfirmationWindow");
    static inline const QString DENY_EVENT =
        QStringLiteral("deny_com.kestrova.common.infra.view.windows.BaseConfirmationWindow");
    static inline const QString CLOSE_EVENT =
        QStringLiteral("close_com.kestrova.common.infra.view.windows.BaseConfirmationWindow");

    explicit BaseConfirmationWindow(QWidget* parent = nullptr,
                                    const ConfirmationWindowStyle& style = ConfirmationWindowStyle::standard());
    ~BaseConfirmationWindow() override;

    // Kept at once, so that the buttons can be read straight away.
    void setData(const BaseConfirmationWindowData& data);
    const BaseConfirmationWindowData& data() const { return _data; }

    // Made anew from the kept data on each read.
    QList<TitleWindowButtonObject> popupButtons() const override;
    void closeWindow();

    platform::ui::RichTextView* contentText() const { return _contentText; }
    QWidget* phoneUI() const { return _phoneUI; }
    QWidget* textGroup() const { return _textGroup; }

protected:
    void createChildren() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showDescription();

    BaseConfirmationWindowData _data;
    const ConfirmationWindowStyle _st;
    platform::ui::RichTextView* _contentText = nullptr;
    QWidget* _phoneUI = nullptr;
    QWidget* _textGroup = nullptr;
};

} // namespace vx::infra
