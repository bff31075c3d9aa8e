#pragma once

#include "attendee/networking/view/skins/NetworkingBarStyle.h"
#include "platform/ui/Component.h"

#include <optional>

namespace vx::platform::ui {
class ToggleButton;
}

namespace vx::attendee::networking {

class AttendeeBarToggleButton;

// The thin stroke beside the representatives button: one rectangle the
// full height of the bar.
class BarSeparatorNetworking : public platform::ui::Component {
    Q_OBJECT
public:
    explicit BarSeparatorNetworking(const NetworkingViewStyle& style = NetworkingViewStyle::standard(),
                                    QWidget* parent = nullptr);
    QSize sizeHint() const override { return QSize(_st.separatorWidth, _st.barHeight); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    NetworkingViewStyle _st;
};

// The attendee bar: the visitors, representatives and networking toggle
// buttons in one group (at most one of them selected), and outside it the
// share button, so that hiding the group leaves sharing. The visitors
// button shows the counts of the location and of the venue.
class AttendeeBarContainer : public platform::ui::Component {
    Q_OBJECT
public:
    static inline const QString CLICK_VISITORS_BUTTON = QStringLiteral(
        "click_visitors_button_com.kestrova.attendee.networking.view.components.AttendeeBarContainer");
    static inline const QString CLICK_REPS_BUTTON =
        QStringLiteral("click_reps_button_com.kestrova.attendee.networking.view.components.AttendeeBarContainer");
    static inline const QString CLICK_NETWORKING_BUTTON = QStringLiteral(
        "click_networking_button_com.kestrova.attendee.networking.view.components.AttendeeBarContainer");
    static inline const QString CLICK_SHARE_BUTTON =
        QStringLiteral("click_share_button_com.kestrova.attendee.networking.view.components.AttendeeBarContainer");

    explicit AttendeeBarContainer(const NetworkingViewStyle& style = NetworkingViewStyle::standard(),
                                  QWidget* parent = nullptr);
    ~AttendeeBarContainer() override;

    // 0 or not-a-number is ignored; the rest is kept and shown on the
    // visitors button (one frame later when the bar is not created yet).
    void setAmount(double amount);
    // The buttons' captions, read again: the bar is made with the frame,
    // before the event's dictionary comes.
    void showCaptions();
    void setTotal(double total);
    std::optional<double> visitorsAmount() const { return _visitorsAmount; }
    std::optional<double> visitorsTotal() const { return _visitorsTotal; }

    // Shows or hides the representatives button with its separator; hiding
    // deselects it.
    void setRepsButtonVisibility(bool visible);
    // Nothing when the button is not selected; else it alone of the three
    // stays selected.
    void clearSelection(platform::ui::ToggleButton* button);

    QWidget* attendeeThinBar() const { return _thinBar; }
    QWidget* networkingButtonsGroup() const { return _buttonsGroup; }
    AttendeeBarToggleButton* visitorsButton() const { return _visitorsButton; }
    AttendeeBarToggleButton* repsButton() const { return _repsButton; }
    AttendeeBarToggleButton* networkingButton() const { return _networkingButton; }
    platform::ui::ToggleButton* shareButton() const { return _shareButton; }
    BarSeparatorNetworking* repsButtonSeperator() const { return _repsButtonSeperator; }

    QSize sizeHint() const override;

protected:
    void createChildren() override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void relayout();
    void tapped(AttendeeBarToggleButton* button, const QString& event);
    void showCounts();

    NetworkingViewStyle _st;
    QWidget* _thinBar = nullptr;
    QWidget* _buttonsGroup = nullptr;
    AttendeeBarToggleButton* _visitorsButton = nullptr;
    AttendeeBarToggleButton* _repsButton = nullptr;
    AttendeeBarToggleButton* _networkingButton = nullptr;
    BarSeparatorNetworking* _repsButtonSeperator = nullptr;
    platform::ui::ToggleButton* _shareButton = nullptr;
    std::optional<double> _visitorsAmount;
    std::optional<double> _visitorsTotal;
};

} // namespace vx::attendee::networking
