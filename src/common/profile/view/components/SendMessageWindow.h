#pragma once

#include "common/infra/view/popup/PopableInterfaces.h"
#include "platform/ui/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"

namespace vx::attendee {
class CheckBoxAttendee;
}
namespace vx::common::mobileInput {
class MobileTextArea;
}

namespace vx::common::profile {

struct SendMessageWindowStyle {
    int width = 0;
    int messageHeight = 100; // design pixels of every density: not scaled
    platform::ui::Box body;
    platform::ui::LabelStyle subtitle;

    static const SendMessageWindowStyle& standard();
};

// Writes a message to another attendee, with or without the own business
// card; the one popup button, Send, raises SEND_CLICKED.
class SendMessageWindow : public platform::ui::Component,
                          public infra::PopableComponentI,
                          public infra::MobilePopupInterface {
    Q_OBJECT
public:
    static inline const QString SEND_CLICKED =
        QStringLiteral("send_clicked_com.kestrova.common.profile.view.components.SendMessageWindow");

    explicit SendMessageWindow(QWidget* parent = nullptr,
                               const SendMessageWindowStyle& style = SendMessageWindowStyle::standard());
    ~SendMessageWindow() override;

    // The subtitle: the prompt followed by the name.
    void setUserName(const QString& name);

    platform::ui::Label* messageSubtitle() const { return _subtitle; }
    mobileInput::MobileTextArea* messageText() const { return _messageText; }
    attendee::CheckBoxAttendee* messageChekbox() const { return _checkbox; }

    QList<infra::TitleWindowButtonObject> popupButtons() const override;
    QWidget* getFirstTextInputArea() const override;
    QSize sizeHint() const override;

protected:
    void createChildren() override;

private:
    const SendMessageWindowStyle& _st;
    QString _pendingName;
    platform::ui::Label* _subtitle = nullptr;
    mobileInput::MobileTextArea* _messageText = nullptr;
    attendee::CheckBoxAttendee* _checkbox = nullptr;
};

} // namespace vx::common::profile
