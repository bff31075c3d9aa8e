#pragma once

#include "attendee/infra/view/components/AttendeeWidgetsStyle.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Component.h"

#include <QList>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

namespace vx::flashproxy {
struct RatingInfoFDTO;
}
namespace vx::platform::runtime {
class Timer;
}
namespace vx::platform::ui {
class Effect;
class Label;
} // namespace vx::platform::ui

namespace vx::attendee {

class RatingStar;

// The five-star rating of an item: the average in half stars with the vote
// count, and, where voting is on, a pop-up of five big stars opened by
// resting the pointer on the small ones. It never calls the server: a tap
// on the n-th big star dispatches a RatingEvent of n on the widget (not
// bubbling), and the owner hands the new average back with setRatingValue.
class RatingComponent : public platform::ui::Component {
    Q_OBJECT
public:
    static inline const QString WAITING_STATE = QStringLiteral("waiting");
    static inline const QString WAITING_ACTIVE_STATE = QStringLiteral("waitingActive");
    static inline const QString VOTED_STATE = QStringLiteral("voted");

    explicit RatingComponent(QWidget* parent = nullptr, const RatingStyle& style = RatingStyle::standard());
    ~RatingComponent() override;

    // Null hides the widget; a value shows it (unless hidden for good).
    // Before creation the calls wait for it, in their order.
    void setRatingValue(const std::shared_ptr<flashproxy::RatingInfoFDTO>& info);
    // For good: the widget only shows the average.
    void disableVoting();
    // For good: later values leave the widget hidden.
    void hide();

    bool displayVotes = true;
    // the pop-up's fill, taken each time it opens
    quint32 backgroundColor = infra::attendeePalette().ratingPopupFill.rgb() & RGB_MASK;
    // the pop-up's count and thanks
    quint32 textColor = infra::attendeePalette().ratingPopupText.rgb() & RGB_MASK;

    // The value shown after the half-star rule, and the state of star i
    // (1 to 5) of the rule for a value.
    double actualRating() const { return _actualRating; }
    int votes() const { return _votes; }
    static double shownValue(double average);
    static QString starState(int i, double value);

    bool isVotingDisabled() const { return _votingOff; }
    bool isPopupOpen() const { return _popupGroup && !_popupGroup->isHidden(); }

    // The parts, for owners that lay the widget out and for tests.
    QWidget* rollOverArea() const { return _starsContainerSmall; }
    QWidget* popupGroup() const { return _popupGroup; }
    QList<RatingStar*> smallStars() const { return _smallStars; }
    QList<RatingStar*> bigStars() const { return _bigStars; }
    platform::ui::Label* waitingVotesLabel() const { return _waitingVotesLabel; }
    platform::ui::Label* votesLabel() const { return _votesLabel; }
    platform::ui::Label* thankYouLabel() const { return _thankYouLabel; }

protected:
    void createChildren() override;
    void stateChanged(const QString& oldState, const QString& newState) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    class PopupGroup;
    void whenCreated(std::function<void()> call);
    void applyRatingValue(const std::shared_ptr<flashproxy::RatingInfoFDTO>& info);
    void leaveLayout();
    void drawRow(const QList<RatingStar*>& row, double value);
    QString votesText() const;
    void rollOverFired();
    void openPopup();
    void placePopup();
    void closePopup();
    void fadeInEnded();
    void fadeOutEnded();
    void vote(int stars);
    void listenToStage(bool on);

    const RatingStyle _st;
    double _actualRating = 0;
    int _votes = 0;
    bool _isVisible = true;
    bool _votingOff = false;
    bool _pointerInRollOver = false;
    bool _pointerInWidget = false;
    bool _listeningToStage = false;
    std::vector<std::function<void()>> _heldCalls;
    std::unique_ptr<platform::runtime::Timer> _rollOverTimer;
    std::unique_ptr<platform::runtime::Timer> _voteTimer;

    QWidget* _starsContainerSmall = nullptr;
    QList<RatingStar*> _smallStars;
    platform::ui::Label* _waitingVotesLabel = nullptr;
    QPointer<platform::ui::Component> _popupGroup; // a PopupGroup
    QWidget* _starsContainer = nullptr;
    QList<RatingStar*> _bigStars;
    platform::ui::Label* _votesLabel = nullptr;
    platform::ui::Label* _thankYouLabel = nullptr;
    QPointer<platform::ui::Effect> _fadeIn;
    QPointer<platform::ui::Effect> _fadeOut;
};

} // namespace vx::attendee
