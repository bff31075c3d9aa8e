#include "attendee/infra/view/components/RatingComponent.h"

#include "attendee/infra/view/components/RatingEvent.h"
#include "attendee/infra/view/components/RatingStar.h"
#include "common/infra/model/CaptionDictionary.h"
#include "platform/ui/StageHost.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/Effect.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace vx::attendee {

using platform::ui::Label;
using platform::ui::LabelSkin;
using platform::ui::SkinClass;
using platform::ui::Stack;

// The pop-up's background: a rounded fill in the owner's colour over a
// plain offset shadow (the group's opacity is what the fades move, so the
// shadow cannot be a second graphics effect).
class RatingComponent::PopupGroup : public platform::ui::Component {
public:
    PopupGroup(const RatingStyle& style, QWidget* parent) : Component(parent), _st(style) {}
    QColor fill;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (currentState() == WAITING_STATE)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const QRectF body = QRectF(rect()).adjusted(0, 0, -_st.shadowOffset, -_st.shadowOffset);
        painter.setBrush(_st.shadow);
        painter.drawRoundedRect(body.translated(_st.shadowOffset, _st.shadowOffset), _st.radius, _st.radius);
        painter.setBrush(fill);
        painter.drawRoundedRect(body, _st.radius, _st.radius);
    }
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }

private:
    const RatingStyle& _st;
};

RatingComponent::RatingComponent(QWidget* parent, const RatingStyle& style)
    : Component(parent),
      _st(style),
      _rollOverTimer(platform::runtime::scheduler().createTimer([this] { rollOverFired(); }))
{
    for (const QString& name : {WAITING_STATE, WAITING_ACTIVE_STATE, VOTED_STATE})
        addState(platform::ui::State(name));
    setCurrentState(WAITING_STATE);
    leaveLayout();
}

RatingComponent::~RatingComponent()
{
    listenToStage(false);
    delete _popupGroup.data();
}

double RatingComponent::shownValue(double r)
{
    if (!(r > 0))
        return r;
    const double fraction = std::fmod(r, 1.0);
    if (fraction > 0.25 && fraction < 0.75)
        return std::ceil(r) - 0.5;
    if (fraction > 0)
        return std::round(r);
    return r;
}

QString RatingComponent::starState(int i, double v)
{
    if (i <= v)
        return RatingStar::FULL_STATE;
    if (std::fmod(v, 1.0) != 0 && i == std::ceil(v))
        return RatingStar::HALF_STATE;
    return RatingStar::EMPTY_STATE;
}

void RatingComponent::createChildren()
{
    _starsContainerSmall = new QWidget(this);
    _starsContainerSmall->setObjectName("starsContainerSmall");
    auto stars = Stack::row(_starsContainerSmall, _st.smallRow);
    for (int i = 1; i <= 5; ++i) {
        auto* star = new RatingStar(_st.smallStar, _starsContainerSmall);
        star->setObjectName(QStringLiteral("star%1Small").arg(i));
        stars.add(star);
        _smallStars << star;
    }
    _starsContainerSmall->installEventFilter(this);
    _waitingVotesLabel = new Label(this);
    _waitingVotesLabel->setObjectName("waitingVotesLabel");
    _waitingVotesLabel->setSkinClass(SkinClass::of<LabelSkin>(_st.votes));
    _waitingVotesLabel->setVisible(displayVotes);
    Stack::row(this).add(_starsContainerSmall).gap(_st.votesGap).add(_waitingVotesLabel).rest();

    // The pop-up hangs in the window, above every other view, while it is up.
    _popupGroup = new PopupGroup(_st, this);
    _popupGroup->setObjectName("popupGroup");
    _popupGroup->setVisible(false);
    _popupGroup->installEventFilter(this);
    _starsContainer = new QWidget(_popupGroup);
    _starsContainer->setObjectName("starsContainer");
    auto bigRow = Stack::row(_starsContainer, _st.smallRow);
    for (int i = 1; i <= 5; ++i) {
        auto* star = new RatingStar(_st.bigStar, _starsContainer);
        star->setObjectName(QStringLiteral("star%1").arg(i));
        star->setCursor(Qt::PointingHandCursor);
        star->installEventFilter(this);
        bigRow.add(star);
        _bigStars << star;
    }
    _votesLabel = new Label(_popupGroup);
    _votesLabel->setObjectName("votesLabel");
    _thankYouLabel = new Label(_popupGroup);
    _thankYouLabel->setObjectName("thankYouLabel");
    Stack::column(_popupGroup, _st.popup).centred(_starsContainer).centred(_votesLabel).centred(_thankYouLabel);
    for (const QString& name : {WAITING_STATE, WAITING_ACTIVE_STATE, VOTED_STATE}) {
        platform::ui::State state(name);
        state.set(_starsContainer, "visible", name == WAITING_ACTIVE_STATE)
            .set(_votesLabel, "visible", name == WAITING_ACTIVE_STATE)
            .set(_thankYouLabel, "visible", name == VOTED_STATE);
        _popupGroup->addState(std::move(state));
    }
    _popupGroup->setCurrentState(WAITING_STATE);

    _fadeIn = platform::ui::Effect::fade(_popupGroup, 0.0, 1.0, _st.fadeInMs, this);
    connect(_fadeIn, &platform::ui::Effect::finished, this, [this] { fadeInEnded(); });
    _fadeOut = platform::ui::Effect::fade(_popupGroup, std::nullopt, 0.0, _st.fadeOutMs, this);
    connect(_fadeOut, &platform::ui::Effect::finished, this, [this] { fadeOutEnded(); });

    auto held = std::move(_heldCalls);
    _heldCalls.clear();
    for (auto& call : held)
        call();
}

void RatingComponent::whenCreated(std::function<void()> call)
{
    if (isCreationComplete())
        call();
    else
        _heldCalls.push_back(std::move(call));
}

void RatingComponent::setRatingValue(const std::shared_ptr<flashproxy::RatingInfoFDTO>& info)
{
    whenCreated([this, info] { applyRatingValue(info); });
}

void RatingComponent::applyRatingValue(const std::shared_ptr<flashproxy::RatingInfoFDTO>& info)
{
    if (!info || !_isVisible) {
        leaveLayout();
        return;
    }
    setVisible(true);
    _actualRating = shownValue(info->rating);
    _votes = std::isnan(info->votesNumber) ? 0 : static_cast<int>(std::trunc(info->votesNumber));
    drawRow(_smallStars, _actualRating);
    _waitingVotesLabel->setVisible(displayVotes);
    if (displayVotes)
        _waitingVotesLabel->setText(votesText());
}

void RatingComponent::disableVoting()
{
    if (_votingOff)
        return;
    _votingOff = true;
    _rollOverTimer->stop();
}

void RatingComponent::hide()
{
    _isVisible = false;
    whenCreated([this] { leaveLayout(); });
}

void RatingComponent::leaveLayout()
{
    setVisible(false);
    QSizePolicy policy = sizePolicy();
    policy.setRetainSizeWhenHidden(false);
    setSizePolicy(policy);
}

void RatingComponent::drawRow(const QList<RatingStar*>& row, double value)
{
    for (int i = 0; i < row.size(); ++i)
        row[i]->setCurrentState(starState(i + 1, value));
}

QString RatingComponent::votesText() const
{
    return QString::number(_votes) + ' ' + infra::CaptionDictionary::instance().translate("contentRating.votes.label", "Votes");
}

bool RatingComponent::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (_listeningToStage && type == QEvent::MouseButtonPress && _popupGroup
        && !platform::ui::StageHost::isHostSurface(watched)) {
        const auto* press = static_cast<QMouseEvent*>(event);
        const QRect bounds(_popupGroup->mapToGlobal(QPoint(0, 0)), _popupGroup->size());
        if (!bounds.contains(press->globalPosition().toPoint()))
            closePopup();
    }
    if (watched == _starsContainerSmall) {
        if (type == QEvent::Enter) {
            _pointerInRollOver = true;
            if (!_votingOff && !_rollOverTimer->isActive())
                _rollOverTimer->start(_st.rollOverDelayMs, false);
        } else if (type == QEvent::Leave) {
            _pointerInRollOver = false;
        }
    } else if (watched == _popupGroup) {
        if (type == QEvent::Leave)
            closePopup();
    } else if (auto* star = qobject_cast<RatingStar*>(watched); star && _bigStars.contains(star)) {
        const int n = static_cast<int>(_bigStars.indexOf(star)) + 1;
        if (type == QEvent::Enter && currentState() == WAITING_ACTIVE_STATE) {
            drawRow(_bigStars, n);
        } else if (type == QEvent::MouseButtonRelease && currentState() == WAITING_ACTIVE_STATE) {
            event->accept();
            vote(n);
            return true;
        }
    }
    return Component::eventFilter(watched, event);
}

void RatingComponent::enterEvent(QEnterEvent* event)
{
    _pointerInWidget = true;
    Component::enterEvent(event);
}

void RatingComponent::leaveEvent(QEvent* event)
{
    _pointerInWidget = false;
    Component::leaveEvent(event);
}

// Taps on the stars never also select or open the row that holds them.
void RatingComponent::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void RatingComponent::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void RatingComponent::rollOverFired()
{
    _rollOverTimer->stop();
    if (_pointerInRollOver && !_votingOff && currentState() == WAITING_STATE)
        openPopup();
}

void RatingComponent::openPopup()
{
    setCurrentState(WAITING_ACTIVE_STATE);
    platform::ui::LabelStyle text = _st.popupText;
    text.color = QColor::fromRgb(textColor);
    _votesLabel->setSkinClass(SkinClass::of<LabelSkin>(text));
    _thankYouLabel->setSkinClass(SkinClass::of<LabelSkin>(text));
    _votesLabel->setText(votesText());
    _thankYouLabel->setText(infra::CaptionDictionary::instance().translate("attendee.infra.rating.thanks", "Thank You"));
    static_cast<PopupGroup*>(_popupGroup.data())->fill = QColor::fromRgb(backgroundColor);
    drawRow(_bigStars, _actualRating);
    placePopup();
    _popupGroup->show();
    _popupGroup->raise();
    listenToStage(true);
    _fadeIn->play();
}

void RatingComponent::placePopup()
{
    QWidget* host = window();
    if (_popupGroup->parentWidget() != host) {
        _popupGroup->setParent(host);
        _popupGroup->installEventFilter(this);
    }
    _popupGroup->adjustSize();
    const QPoint origin = mapTo(host, QPoint(0, 0));
    const int x = std::clamp(origin.x(), 0, std::max(0, host->width() - _popupGroup->width()));
    const int above = origin.y() - _st.popupGap - _popupGroup->height();
    const int y = above >= 0 ? above : origin.y() + height() + _st.popupGap;
    _popupGroup->move(x, y);
}

void RatingComponent::stateChanged(const QString& oldState, const QString& newState)
{
    Component::stateChanged(oldState, newState);
    if (_popupGroup)
        _popupGroup->setCurrentState(newState);
}

void RatingComponent::closePopup()
{
    listenToStage(false);
    const bool fadingIn = _fadeIn && _fadeIn->isPlaying();
    if (!fadingIn && currentState() != WAITING_ACTIVE_STATE)
        return;
    // A fade-in still playing turns back from where it stands.
    if (fadingIn)
        _fadeIn->stop();
    if (!_fadeOut->isPlaying())
        _fadeOut->play();
}

void RatingComponent::fadeInEnded()
{
    if (!_pointerInWidget)
        closePopup();
}

void RatingComponent::fadeOutEnded()
{
    if (_popupGroup)
        _popupGroup->setVisible(false);
    setCurrentState(WAITING_STATE);
    drawRow(_smallStars, _actualRating);
}

void RatingComponent::vote(int stars)
{
    listenToStage(false);
    setCurrentState(VOTED_STATE);
    RatingEvent event(RatingEvent::RATING_EVENT, stars);
    dispatchEvent(event);
    _voteTimer = platform::runtime::scheduler().createTimer([this] {
        _voteTimer->stop();
        _fadeOut->play();
    });
    _voteTimer->start(_st.voteHoldMs, false);
}

void RatingComponent::listenToStage(bool on)
{
    if (on == _listeningToStage)
        return;
    _listeningToStage = on;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

} // namespace vx::attendee
