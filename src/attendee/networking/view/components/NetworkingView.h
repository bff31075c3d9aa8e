#pragma once

#include "attendee/networking/view/skins/NetworkingBarStyle.h"
#include "platform/ui/Component.h"

#include <QPointer>

namespace vx::platform::ui {
class Button;
class Effect;
} // namespace vx::platform::ui
namespace vx::infra {
class TitleWindowAttendee;
}

namespace vx::attendee::networking {

class AdvancedSearchView;
class AttendeeBarContainer;
class NetworkingBarList;
class SearchVisitorsView;
class ShareList;
class SharePopupAnchor;
class SparkBaseBorderContainer;

// The networking area of the tablet frame: the attendee bar under a content
// area that shows one thing at a time: nothing (closed), the strip of online
// visitors (bar), the strip of the booth's representatives (reps), the
// people search view (open) or the advanced search window (advanced). The
// view owns the states and the animated changes between them and the bar's
// selection; its owner fills it and answers its events. The strip, the
// search view and the advanced window are made the first time a state shows
// them.
class NetworkingView : public platform::ui::Component {
    Q_OBJECT
public:
    static inline const QString NETWORKING_BUTTON_CLICKED =
        QStringLiteral("networking_button_clicked_com.kestrova.attendee.networking.view.components.NetworkingView");
    static inline const QString TRANSITION_COMPLETE_EVENT =
        QStringLiteral("transition_complete_event_com.kestrova.attendee.networking.view.components.NetworkingView");
    static inline const QString NETWORKING_STATE_CLOSED = QStringLiteral("closed");
    static inline const QString NETWORKING_STATE_BAR = QStringLiteral("bar");
    static inline const QString NETWORKING_STATE_REPS = QStringLiteral("reps");
    static inline const QString NETWORKING_STATE_OPEN = QStringLiteral("open");
    static inline const QString NETWORKING_STATE_ADVANCED = QStringLiteral("advanced");
    // A strip longer than this shows its next arrow when asked to.
    static constexpr int LONG_STRIP_ITEMS = 13;

    explicit NetworkingView(const NetworkingViewStyle& style = NetworkingViewStyle::standard(),
                            QWidget* parent = nullptr);
    ~NetworkingView() override;

    // Settings, false until the owner sets them from the venue.
    bool isShareFacebookEnabled = false;
    bool isShareTwitterEnabled = false;
    bool isShareLinkedInEnabled = false;
    bool isShareGooglePlusInEnabled = false;
    bool isShareWeiboEnabled = false;
    bool isShareMailButtonEnabled = false;
    bool isShareWechatEnabled = false; // nothing reads it
    bool isAdvancedSearchEnabled = false;
    bool isLinkedFeatureInEnabled = false;

    // The owner's change of state (open, advanced or closed); animated, and
    // announced by TRANSITION_COMPLETE_EVENT at its end.
    void setState(const QString& state);

    // Shows the search view's no-results label; before the label exists,
    // once it does.
    void setNoResultsVisibility(bool visible);
    // False closes the area and forgets the state to return to; then the bar.
    void setRepsButtonVisibility(bool visible);
    // The strip's arrows: previous while scrolled, next until the end; with
    // the flag, a hidden next arrow shows for a strip of more than 13.
    void setNextPrevVisibility(bool showNextWhenLong = false);
    // Hooked by the owner to changes of the strip's contents.
    void hScrollerChangeHandler(platform::ui::Event& event);

    AttendeeBarContainer* attendeeBar() const { return _attendeeBar; }
    SparkBaseBorderContainer* attendeeContainer() const { return _attendeeContainer; }
    QWidget* attendeeGroup() const { return _attendeeGroup; }
    QWidget* contentGroup() const { return _contentGroup; }
    QWidget* bottomGroup() const { return _bottomGroup; }
    QWidget* barComponent() const { return _barComponent; }
    NetworkingBarList* barList() const { return _barList; }
    platform::ui::Button* prevBtn() const { return _prevBtn; }
    platform::ui::Button* nextBtn() const { return _nextBtn; }
    // The arrows are out of the display; these are their computed visibilities.
    bool isPrevBtnVisible() const { return _prevVisible; }
    bool isNextBtnVisible() const { return _nextVisible; }
    // The people search view; none before the first open.
    SearchVisitorsView* openComponent() const { return _openComponent; }
    infra::TitleWindowAttendee* advancedSearchViewTitleWindow() const { return _advancedWindow; }
    AdvancedSearchView* advancedSearchView() const { return _advancedSearchView; }
    // The share popup: its anchor by the share button, the panel and the list.
    SharePopupAnchor* sharePopup() const { return _sharePopup; }
    SparkBaseBorderContainer* innerSharePopup() const { return _innerSharePopup; }
    ShareList* shareList() const { return _shareList; }

    bool isTransitioning() const { return _isTransitioning; }
    const QString& previousBarState() const { return _previousBarState; }
    // The box's height now (it moves while a change animates).
    int boxHeight() const { return _boxHeight; }
    // The box's height in a state.
    int boxHeightOf(const QString& state) const;

    // Whether the area needs the frame's whole width: while its box or
    // window shows (or opens); closed, only the bar's width.
    bool wantsFullWidth() const;
    // What the area covers at its present size: the bar and, while it shows,
    // the box or window; the rest lets taps through to the location.
    QRegion occupiedRegion() const;
    QSize sizeHint() const override;
    void finishAnimating() override;

protected:
    void createChildren() override;
    void stateChanged(const QString& oldState, const QString& newState) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void barButton(const QString& which);
    void networkingButton();
    void goTo(const QString& state);
    void ensureStrip();
    void ensureOpen();
    void ensureAdvanced();
    void transitionEnded();
    void relayout();
    void selectOnly(QWidget* button);
    void shareButtonClicked();

    NetworkingViewStyle _st;
    AttendeeBarContainer* _attendeeBar = nullptr;
    SparkBaseBorderContainer* _attendeeContainer = nullptr;
    QWidget* _attendeeGroup = nullptr;
    QWidget* _contentGroup = nullptr;
    QWidget* _bottomGroup = nullptr;
    QWidget* _barComponent = nullptr;
    NetworkingBarList* _barList = nullptr;
    platform::ui::Button* _prevBtn = nullptr;
    platform::ui::Button* _nextBtn = nullptr;
    SearchVisitorsView* _openComponent = nullptr;
    infra::TitleWindowAttendee* _advancedWindow = nullptr;
    AdvancedSearchView* _advancedSearchView = nullptr;
    SharePopupAnchor* _sharePopup = nullptr;
    SparkBaseBorderContainer* _innerSharePopup = nullptr;
    ShareList* _shareList = nullptr;
    QPointer<platform::ui::Effect> _transition;
    bool _isTransitioning = false;
    QString _previousBarState;
    int _boxHeight = 0;
    bool _prevVisible = false;
    bool _nextVisible = false;
};

} // namespace vx::attendee::networking
