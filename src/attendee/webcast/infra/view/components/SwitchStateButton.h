#pragma once

#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/infra/view/components/WebcastScreenStyle.h"
#include "platform/ui/Component.h"

namespace vx::attendee::webcast {

// The area of a template that swaps slides and video in the centre: the
// whole area is the control, and it raises USER_SWITCH (on itself, not
// bubbling) each time it is clicked. The layout mediator does the swap.
class SwitchStateButton : public platform::ui::Component {
    Q_OBJECT
public:
    static inline const QString& USER_SWITCH = UserEvent::USER_SWITCH;
    static inline const QString VISIBLE_STATE = QStringLiteral("visibleState");
    static inline const QString HIDDEN_STATE = QStringLiteral("hiddenState");

    explicit SwitchStateButton(QWidget* parent = nullptr,
                               const SwitchButtonStyle& style = SwitchButtonStyle::standard());
    ~SwitchStateButton() override;

    // The thin separator line shows while it is true.
    bool seperator() const { return _seperator; }
    void setSeperator(bool shown);

    // The swap picture; it shows only in the visible state, which nothing enters.
    QWidget* switchBtn() const { return _switchBtn; }

    QSize sizeHint() const override { return _st.preferred; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const SwitchButtonStyle _st;
    bool _seperator = true;
    bool _pressed = false;
    QWidget* _switchBtn;
};

} // namespace vx::attendee::webcast
