#pragma once

#include "common/infra/view/popup/PopableInterfaces.h"
#include "platform/ui/Component.h"
#include "platform/ui/Label.h"

#include <QMargins>

namespace vx::attendee {
class DropDownListAttendee;
}

namespace vx::attendee::networking {

struct InviteFriendViewStyle {
    int width = 0;
    QMargins padding;
    int spacing = 0;
    platform::ui::LabelStyle text;
    int titlePixelSize = 0; // the popup's title, set as rich text

    static const InviteFriendViewStyle& standard();
};

// Invite a friend by e-mail: a line of text and the choice between the
// current location and the entire event; the window's Send button
// dispatches SEND_CLICKED.
class InviteFriendView : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    static inline const QString SEND_CLICKED =
        QStringLiteral("send_clicked_com.kestrova.attendee.networking.view.components.InviteFriendView");

    explicit InviteFriendView(QWidget* parent = nullptr,
                              const InviteFriendViewStyle& style = InviteFriendViewStyle::standard());
    ~InviteFriendView() override;

    DropDownListAttendee* locationsDropDown() const { return _locationsDropDown; }
    platform::ui::Label* sendLabel() const { return _sendLabel; }

    QList<infra::TitleWindowButtonObject> popupButtons() const override;
    QSize sizeHint() const override;

protected:
    void createChildren() override;

private:
    const InviteFriendViewStyle& _st;
    DropDownListAttendee* _locationsDropDown = nullptr;
    platform::ui::Label* _sendLabel = nullptr;
};

} // namespace vx::attendee::networking
