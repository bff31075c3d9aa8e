/*
 * Runs the attendee networking area: a button bar at the bottom and, above it, a box that holds a
 * strip, the visitor search or the advanced search. Taps and the owner's setState() meet in
 * goTo(), which creates the parts a state needs before switching to it; stateChanged() then shows
 * the right parts and animates _boxHeight, from which relayout() places everything.
 * _isTransitioning blocks taps on the bar's visitors, reps and networking buttons from the tap
 * until transitionEnded().
 */
#include "attendee/networking/view/components/NetworkingView.h"

#include "attendee/networking/view/components/AttendeeBarContainer.h"
#include "attendee/networking/view/components/AttendeeBarToggleButton.h"
#include "attendee/networking/view/components/NetworkingBarList.h"
#include "attendee/networking/view/components/SparkBaseBorderContainer.h"
#include "attendee/networking/view/components/search/AdvancedSearchView.h"
#include "attendee/networking/view/components/search/SearchVisitorsView.h"
#include "attendee/networking/view/components/share/ShareList.h"
#include "common/infra/view/components/search/SearchComponent.h"
#include "common/infra/view/components/search/SearchTitle.h"
#include "attendee/networking/view/skins/NetworkingBarSkins.h"
#include "common/infra/view/popup/AttendeeNames.h"
#include "common/infra/view/popup/TitleWindowAttendee.h"
#include "platform/ui/Button.h"
#include "platform/ui/Effect.h"
#include "platform/ui/Label.h"

#include <QEasingCurve>
#include <QEvent>
#include <QRegion>
#include <QScrollBar>

namespace vx::attendee::networking {

using namespace platform::ui;

namespace {

// The bar and reps states share this group because both show the same strip; stateChanged() tests
// the group, not the two states.
const QString BAR_GROUP = QStringLiteral("barGroup");
const QString OPEN_GROUP = QStringLiteral("openGroup");
// The share of the view's width the content takes, centred.
constexpr qreal CONTENT_SHARE = 0.96;

} // namespace

NetworkingView::NetworkingView(const NetworkingViewStyle& style, QWidget* parent) : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("networkingView"));
    addState(State(NETWORKING_STATE_CLOSED));
    addState(State(NETWORKING_STATE_BAR, {BAR_GROUP}));
    addState(State(NETWORKING_STATE_REPS, {BAR_GROUP}));
    addState(State(NETWORKING_STATE_OPEN, {OPEN_GROUP}));
    addState(State(NETWORKING_STATE_ADVANCED, {OPEN_GROUP}));
}

NetworkingView::~NetworkingView() = default;

void NetworkingView::createChildren()
{
    _contentGroup = new QWidget(this);
    _contentGroup->setObjectName(QStringLiteral("contentGroup"));
    _attendeeContainer = new SparkBaseBorderContainer(_contentGroup);
    _attendeeContainer->setObjectName(QStringLiteral("attendeeContainer"));
    BorderContainerStyles panel;
    panel.backgroundColor = BorderContainerStyle::standard().stroke.lighter(140);
    panel.cornerRadius = _st.barRadius * 2;
    _attendeeContainer->setStyles(panel);
    // Initialized before its contentGroup() is used as the parent of the next widget.
    _attendeeContainer->initialize();
    _attendeeGroup = new QWidget(_attendeeContainer->contentGroup());
    _attendeeGroup->setObjectName(QStringLiteral("attendeeGroup"));
    _bottomGroup = new QWidget(this);
    _bottomGroup->setObjectName(QStringLiteral("bottomGroup"));
    _attendeeBar = new AttendeeBarContainer(_st, _bottomGroup);
    _attendeeBar->setObjectName(QStringLiteral("attendeeBar"));
    _attendeeBar->initialize();
    // The bar asks its holder for room when one of its buttons shows or
    // hides (the representatives' toggle comes and goes with them).
    _bottomGroup->installEventFilter(this);
    _attendeeContainer->hide();
    // stateChanged() returns early for this first state, so nothing is animated here.
    setCurrentState(NETWORKING_STATE_CLOSED);

    _attendeeBar->addEventListener(AttendeeBarContainer::CLICK_VISITORS_BUTTON, this,
                                   [this](Event&) { barButton(NETWORKING_STATE_BAR); });
    _attendeeBar->addEventListener(AttendeeBarContainer::CLICK_REPS_BUTTON, this,
                                   [this](Event&) { barButton(NETWORKING_STATE_REPS); });
    _attendeeBar->addEventListener(AttendeeBarContainer::CLICK_NETWORKING_BUTTON, this,
                                   [this](Event&) { networkingButton(); });

    // The share popup: a panel holding the share list, shown above the share
    // button while it is selected; the rows' events come out of this view.
    _innerSharePopup = new SparkBaseBorderContainer;
    _innerSharePopup->setObjectName(QStringLiteral("innerSharePopup"));
    BorderContainerStyles sharePanel;
    sharePanel.backgroundColor = BorderContainerStyle::standard().stroke;
    sharePanel.cornerRadius = _st.barRadius * 3;
    _innerSharePopup->setStyles(sharePanel);
    _innerSharePopup->initialize();
    _shareList = new ShareList(_innerSharePopup->contentGroup());
    _shareList->setObjectName(QStringLiteral("shareList"));
    _sharePopup = new SharePopupAnchor(_innerSharePopup, _shareList, _attendeeBar->shareButton(), this);
    _attendeeBar->addEventListener(AttendeeBarContainer::CLICK_SHARE_BUTTON, this,
                                   [this](Event&) { shareButtonClicked(); });
    relayout();
}

void NetworkingView::shareButtonClicked()
{
    // The flags are read at each click, so a change to them takes effect with the next click.
    ShareSettings settings;
    settings.isShareFacebookEnabled = isShareFacebookEnabled;
    settings.isShareTwitterEnabled = isShareTwitterEnabled;
    settings.isShareLinkedInEnabled = isShareLinkedInEnabled;
    settings.isShareGooglePlusInEnabled = isShareGooglePlusInEnabled;
    settings.isShareWeiboEnabled = isShareWeiboEnabled;
    settings.isShareMailButtonEnabled = isShareMailButtonEnabled;
    settings.isShareWechatEnabled = isShareWechatEnabled;
    _sharePopup->setSettings(settings);
    _sharePopup->shareButtonClicked();
    // The panel fits its rows.
    const QSize rows = _shareList->sizeHint();
    // The order matters: the panel is sized from the rows, the list then fills the panel's inner
    // group, and the popup is placed last, when its size is known.
    _innerSharePopup->resize(rows.width(), rows.height() + int(BorderContainerStyle::standard().contentTop));
    _shareList->setGeometry(_innerSharePopup->contentGroup()->rect());
    _sharePopup->placePopup();
}

int NetworkingView::boxHeightOf(const QString& state) const
{
    if (state == NETWORKING_STATE_BAR || state == NETWORKING_STATE_REPS)
        return _st.stripHeight;
    if (state == NETWORKING_STATE_OPEN)
        return infra::attendee::DOMINANT_WINDOW_HEIGHT - _st.openHeightGap;
    if (state == NETWORKING_STATE_ADVANCED)
        return _st.advancedHeight;
    // Closed, like an unknown state, has no box.
    return 0;
}

void NetworkingView::setState(const QString& state)
{
    // The parts that goTo() creates need the groups made in createChildren(). Unlike the button
    // handlers, this does not look at _isTransitioning, so the owner can change the state in the
    // middle of an animation.
    if (!isCreationComplete())
        initialize();
    goTo(state);
}

void NetworkingView::goTo(const QString& state)
{
    // The parts must exist before setCurrentState(), because stateChanged() only shows and hides
    // those already made.
    if (state == NETWORKING_STATE_BAR || state == NETWORKING_STATE_REPS)
        ensureStrip();
    else if (state == NETWORKING_STATE_OPEN)
        ensureOpen();
    else if (state == NETWORKING_STATE_ADVANCED)
        ensureAdvanced();
    setCurrentState(state);
}

// Toggles a strip: from closed, a tap on the visitors button opens the bar state, a tap on the
// reps button then switches to reps, and a second tap there closes the area. The contents stay
// hidden while the box resizes; transitionEnded() shows them again and lets the next tap through.
void NetworkingView::barButton(const QString& which)
{
    if (_isTransitioning)
        return;
    _isTransitioning = true;
    _attendeeGroup->hide();
    if (currentState() != which) {
        goTo(which);
        // A strip opens at its start.
        if (_barList)
            _barList->setHorizontalScrollPosition(0);
        return;
    }
    // Closing by hand forgets the strip, so leaving the search later does not bring it back.
    _previousBarState.clear();
    goTo(NETWORKING_STATE_CLOSED);
}

// Switches between the search and whatever was shown before it. From the bar state it stores that
// state and only raises an event; the next call, made in the open state, returns to the strip and
// presses its button again. Close in the search title and in the advanced window come here too.
void NetworkingView::networkingButton()
{
    if (_isTransitioning)
        return;
    _isTransitioning = true;
    _attendeeGroup->hide();
    if (currentState() == NETWORKING_STATE_ADVANCED) {
        // Leaves the form and the search view in one go: the state passes
        // open without an animation of its own.
        setCurrentState(NETWORKING_STATE_OPEN);
        if (_transition)
            _transition->stop();
    }
    // A view that came from the advanced state is open by now, so it skips this branch and goes
    // back to the strip or closes.
    if (currentState() != NETWORKING_STATE_OPEN) {
        // Stored before the event goes out, since a listener may change the state while it is
        // being dispatched. The listener has to change it at some point: only the end of an
        // animation clears _isTransitioning and shows the contents again.
        _previousBarState = currentState();
        // The owner's change to open ends this change's animation.
        dispatchEvent(NETWORKING_BUTTON_CLICKED);
        return;
    }
    if (_previousBarState == NETWORKING_STATE_BAR) {
        goTo(NETWORKING_STATE_BAR);
        selectOnly(_attendeeBar->visitorsButton());
    } else if (_previousBarState == NETWORKING_STATE_REPS) {
        goTo(NETWORKING_STATE_REPS);
        selectOnly(_attendeeBar->repsButton());
    } else {
        _previousBarState.clear();
        selectOnly(nullptr);
        goTo(NETWORKING_STATE_CLOSED);
    }
}

// Null releases all three buttons. The share button is not among them and keeps its own state.
void NetworkingView::selectOnly(QWidget* button)
{
    for (AttendeeBarToggleButton* each :
         {_attendeeBar->visitorsButton(), _attendeeBar->repsButton(), _attendeeBar->networkingButton()})
        each->setSelected(each == button);
}

void NetworkingView::stateChanged(const QString& oldState, const QString& newState)
{
    // Parts are switched first and the box is animated afterwards. Each of them may still be null,
    // as it is made on first use.
    Component::stateChanged(oldState, newState);
    // The first state is where the area starts, not a change.
    if (!_contentGroup || oldState.isEmpty())
        return;
    const bool advanced = newState == NETWORKING_STATE_ADVANCED;
    // Closed by the owner (a location change, the last representative gone)
    // as much as by a tap: no toggle may stay pressed over a closed area.
    if (newState == NETWORKING_STATE_CLOSED && _attendeeBar)
        selectOnly(nullptr);
    if (_barComponent)
        _barComponent->setVisible(isCurrentStateIn(BAR_GROUP));
    if (_openComponent)
        _openComponent->setVisible(newState == NETWORKING_STATE_OPEN);
    if (_advancedWindow)
        _advancedWindow->setVisible(advanced);
    // The advanced window stands beside this container in the content group, so the container
    // gives way to it.
    _attendeeContainer->setVisible(newState != NETWORKING_STATE_CLOSED && !advanced);
    if (_transition) {
        // It may be the one whose end is being told right now.
        _transition->stop();
        // Cut off from this view, the replaced effect can no longer report an end that would
        // unlock the buttons too early. It is deleted later because its own signal may still be
        // running.
        _transition->disconnect(this);
        _transition->deleteLater();
    }
    // The box resizes from its height now to the new state's.
    const int from = _boxHeight;
    // Starting from the present height avoids a jump: a box stopped at 40 on its way to 100 closes
    // from 40 to 0. Between bar and reps both heights are equal, but the effect is still needed,
    // as its end runs transitionEnded().
    const int to = boxHeightOf(newState);
    _transition = Effect::value(from, to, _st.transitionMs, [this](qreal value) {
        _boxHeight = int(value);
        relayout();
    }, this);
    _transition->setEasing(QEasingCurve(QEasingCurve::InOutQuad));
    connect(_transition, &Effect::finished, this, [this] { transitionEnded(); });
    _transition->play();
}

void NetworkingView::transitionEnded()
{
    // The animated values were cut to whole pixels, so the exact height is set once more.
    _boxHeight = boxHeightOf(currentState());
    relayout();
    _attendeeGroup->show();
    _isTransitioning = false;
    // Sent last, so that listeners find the final layout and may start another change at once.
    dispatchEvent(TRANSITION_COMPLETE_EVENT);
}

void NetworkingView::finishAnimating()
{
    if (_transition && _transition->isPlaying())
        _transition->end();
    Component::finishAnimating();
}

// Creates the strip on first use and keeps it; later calls return at once. The bar and reps states
// share this one strip.
void NetworkingView::ensureStrip()
{
    if (_barComponent)
        return;
    _barComponent = new QWidget(_attendeeGroup);
    _barComponent->setObjectName(QStringLiteral("barComponent"));
    // The arrows are out of the display; their visibility is still worked out.
    _prevBtn = new Button(this);
    _prevBtn->setObjectName(QStringLiteral("prevBtn"));
    _prevBtn->setSkinClass(SkinClass::of<NetworkingBarLeftArrowButtonSkin>());
    _prevBtn->hide();
    // The list is created further down, so the handler reads _barList at the click and does not
    // capture it here.
    _prevBtn->addEventListener(QString::fromLatin1(Button::CLICK), this, [this](Event&) { _barList->pageBack(); });
    _nextBtn = new Button(this);
    _nextBtn->setObjectName(QStringLiteral("nextBtn"));
    _nextBtn->setSkinClass(SkinClass::of<NetworkingBarRightArrowButtonSkin>());
    _nextBtn->hide();
    _nextBtn->addEventListener(QString::fromLatin1(Button::CLICK), this, [this](Event&) { _barList->pageForward(); });
    _barList = new NetworkingBarList(_st, _barComponent);
    _barList->setObjectName(QStringLiteral("barList"));
    _barList->show();
    // Qt leaves a child hidden when it is added to a parent already visible, so it is shown
    // explicitly.
    _barComponent->show();
    // The new parts missed the earlier layouts and have no geometry yet.
    relayout();
}

// Creates the search view once. isAdvancedSearchEnabled and isLinkedFeatureInEnabled are read only
// at this point, so they must be set before the view first opens; this method does not apply later
// changes.
void NetworkingView::ensureOpen()
{
    if (_openComponent)
        return;
    _openComponent = new SearchVisitorsView(_attendeeGroup);
    _openComponent->setObjectName(QStringLiteral("openComponent"));
    // In the area the view stands in no window: no Invite button.
    _openComponent->isInviteButtonDisplayed = false;
    _openComponent->initialize();
    if (infra::SearchTitle* title = _openComponent->searchTitle()) {
        // Closing the search title acts as the networking button.
        title->addEventListener(QString::fromLatin1(infra::SearchTitle::CLOSE), this,
                                [this](Event&) { networkingButton(); });
        if (infra::SearchComponent* search = title->searchComponent()) {
            search->setAdvancedSearchVisibility(isAdvancedSearchEnabled);
            // Every character but Enter, for the people type-ahead.
            search->enableDispatchEachCharacter(true);
        }
    }
    _openComponent->setCurrentState(isLinkedFeatureInEnabled ? SearchVisitorsView::PRE_LOGIN_STATE
                                                             : SearchVisitorsView::NORMAL_STATE);
    _openComponent->show();
    relayout();
}

void NetworkingView::ensureAdvanced()
{
    if (_advancedWindow)
        return;
    // A child of the content group and not of the attendee container, which is hidden in the
    // advanced state and would hide the window with it. stateChanged() shows the window once the
    // state has switched.
    _advancedWindow = new infra::TitleWindowAttendee(_contentGroup);
    _advancedWindow->setObjectName(QStringLiteral("advancedSearchViewTitleWindow"));
    _advancedWindow->setIsDraggable(false);
    _advancedSearchView = new AdvancedSearchView;
    _advancedSearchView->setObjectName(QStringLiteral("advancedSearchView"));
    _advancedWindow->addElement(_advancedSearchView);
    _advancedWindow->addEventListener(infra::BaseTitleWindowI::CLOSE_EVENT, this, [this](Event&) { networkingButton(); });
    _advancedWindow->initialize();
    _advancedSearchView->initialize();
    // Its Search button goes into the window's control bar.
    _advancedWindow->setButtons(_advancedSearchView->popupButtons());
    relayout();
}

void NetworkingView::setNoResultsVisibility(bool visible)
{
    Label* label = _openComponent ? _openComponent->noResultsLabel() : nullptr;
    if (!label) {
        // The label exists only after the search view has been made; until then the call puts
        // itself off again and again.
        callLater([this, visible] { setNoResultsVisibility(visible); });
        return;
    }
    // Hidden, it takes no room in the layout either.
    label->setVisible(visible);
    _openComponent->updateGeometry();
}

void NetworkingView::setRepsButtonVisibility(bool visible)
{
    // Taking the button away closes the area whatever it shows, the visitors strip and the search
    // included, and forgets the strip to return to.
    if (!visible) {
        _previousBarState.clear();
        if (isCreationComplete() && currentState() != NETWORKING_STATE_CLOSED)
            goTo(NETWORKING_STATE_CLOSED);
    }
    if (_attendeeBar)
        _attendeeBar->setRepsButtonVisibility(visible);
    else
        callLater([this, visible] { setRepsButtonVisibility(visible); });
}

// Works out the two flags only and leaves the buttons untouched. With a scroll range of 0 to 500,
// value 0 gives next alone, 200 gives both and 500 gives previous alone. Without a strip both are
// false.
void NetworkingView::setNextPrevVisibility(bool showNextWhenLong)
{
    QScrollBar* bar = _barList ? _barList->horizontalScrollBar() : nullptr;
    if (bar) {
        _prevVisible = bar->value() > 0;
        _nextVisible = bar->value() < bar->maximum();
    } else {
        _prevVisible = _nextVisible = false;
    }
    // When the scroll bar sees nothing further on, the caller may let the number of items decide
    // instead.
    if (!_nextVisible && showNextWhenLong && _barList)
        _nextVisible = _barList->length() > LONG_STRIP_ITEMS;
}

void NetworkingView::hScrollerChangeHandler(Event& event)
{
    if (event.type() == QLatin1String(NetworkingBarList::COLLECTION_CHANGE))
        callLater([this] { setNextPrevVisibility(); });
    else
        setNextPrevVisibility();
}

bool NetworkingView::wantsFullWidth() const
{
    // While the area closes the state is already closed but the box still has height, so the full
    // width is kept until the animation ends.
    return _boxHeight > 0 || currentState() != NETWORKING_STATE_CLOSED;
}

QSize NetworkingView::sizeHint() const
{
    const int bar = _attendeeBar ? _attendeeBar->sizeHint().height() : _st.barHeight;
    // occupiedRegion() and relayout() compute the bottom height in the same way; the three must
    // agree, or the view asks for a different height than it lays out.
    const int bottom = std::max(bar, _st.bottomGroupHeight);
    return QSize(_attendeeBar ? _attendeeBar->sizeHint().width() : 0, _boxHeight + bottom);
}

void NetworkingView::resizeEvent(QResizeEvent*)
{
    relayout();
}

bool NetworkingView::eventFilter(QObject* watched, QEvent* event)
{
    // Qt posts this event to the parent when a child's size hint changes. The group has no layout
    // of its own, so the bar is placed by hand. The event is still passed on.
    if (watched == _bottomGroup && event->type() == QEvent::LayoutRequest)
        relayout();
    return Component::eventFilter(watched, event);
}

namespace {

// Where the parts lie in a view of that size.
struct Placement {
    QRect content;
    QRect bottom;
    // In the view's coordinates, like the other two, although the bar is a child of the bottom
    // group.
    QRect bar;
};

// A view of 1000 x 600 with a box of 100, a bar of 400 x 40 and a bottom of 50 gives content at
// (20, 450) sized 960 x 100, the bottom at y 550 and the bar at (300, 555). A box of 700 would not
// fit: its top stops at 0 and its height is cut to 550.
Placement place(const QSize& view, int boxHeight, const QSize& bar, int bottomHeight)
{
    const int contentWidth = int(view.width() * CONTENT_SHARE);
    const int left = (view.width() - contentWidth) / 2;
    const int boxTop = std::max(0, view.height() - bottomHeight - boxHeight);
    Placement p;
    p.content = QRect(left, boxTop, contentWidth, std::max(0, view.height() - bottomHeight - boxTop));
    p.bottom = QRect(0, view.height() - bottomHeight, view.width(), bottomHeight);
    p.bar = QRect((view.width() - bar.width()) / 2, p.bottom.top() + (bottomHeight - bar.height()) / 2, bar.width(),
                  bar.height());
    return p;
}

} // namespace

// Covers the bar and the open box but not the empty space beside them. Before the bar exists the
// whole view counts as occupied.
QRegion NetworkingView::occupiedRegion() const
{
    if (!_attendeeBar)
        return QRegion(rect());
    const int bottom = std::max(_attendeeBar->sizeHint().height(), _st.bottomGroupHeight);
    const Placement p = place(size(), _boxHeight, _attendeeBar->sizeHint(), bottom);
    QRegion region(p.bar);
    if (!p.content.isEmpty())
        region += p.content;
    return region;
}

void NetworkingView::relayout()
{
    // A resize may arrive before createChildren() has made the parts.
    if (!_contentGroup)
        return;
    const int bottom = std::max(_attendeeBar->sizeHint().height(), _st.bottomGroupHeight);
    const QSize bar = _attendeeBar->sizeHint();
    const Placement p = place(size(), _boxHeight, bar, bottom);
    // Works from the outside in, as each part takes its size from the rectangle its parent has
    // just been given.
    _contentGroup->setGeometry(p.content);
    _attendeeContainer->setGeometry(_contentGroup->rect());
    if (QWidget* inner = _attendeeContainer->contentGroup()) {
        const int m = _st.boxMargin;
        _attendeeGroup->setGeometry(inner->rect().adjusted(m, m, -m, -m));
    }
    if (_barComponent) {
        _barComponent->setGeometry(_attendeeGroup->rect());
        _barList->setGeometry(_barComponent->rect().adjusted(_st.stripInset, 0, -_st.stripInset, 0));
    }
    if (_openComponent)
        _openComponent->setGeometry(_attendeeGroup->rect());
    if (_advancedWindow)
        _advancedWindow->setGeometry(_contentGroup->rect());
    _bottomGroup->setGeometry(p.bottom);
    // The bar sits centred under the content.
    _attendeeBar->setGeometry(p.bar.translated(0, -p.bottom.top()));
    // sizeHint() contains _boxHeight, so the surrounding layout must ask again at each step of the
    // animation.
    updateGeometry();
}

} // namespace vx::attendee::networking
