/*
 * Builds and runs the people search panel: a search title, an optional LinkedIn row, a no-results
 * line and a paged grid between two arrows. The child widgets exist only after createChildren has
 * run, so calls made earlier are either stored (data, renderer) or retried each frame through
 * whenCreated. User actions leave as events for the owner, which answers by setting data, state or
 * the no-results line. Whatever changes the visible parts ends in layoutParts, which places them
 * from top to bottom. The arrows follow the list's scroll position, together with the result of
 * the last end-of-list check.
 */
#include "attendee/networking/view/components/search/SearchVisitorsView.h"

#include "attendee/infra/view/components/DropDownListAttendee.h"
#include "attendee/networking/view/skins/LinkedInLogOutDropDown.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/CheckArrayCollection.h"
#include "common/infra/view/components/SparkClickableImage.h"
#include "common/infra/view/components/search/SearchComponent.h"
#include "common/infra/view/components/search/SearchConstants.h"
#include "common/infra/view/components/search/SearchInput.h"
#include "common/infra/view/components/search/SearchTitle.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Button.h"
#include "platform/ui/Effect.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/Derive.h"
#include "platform/ui/style/TextRamp.h"

#include <QListView>
#include <QResizeEvent>

namespace vx::attendee::networking {

using namespace platform::ui;

namespace {

QString caption(const QString& key, const QString& text)
{
    return infra::CaptionDictionary::instance().translate(key, text);
}

constexpr int FADE_MS = 250;

} // namespace

const SearchVisitorsViewStyle& SearchVisitorsViewStyle::standard()
{
    const infra::AttendeePalette& p = infra::attendeePalette();
    // The link style is derived from the finished text style, so it keeps that font and alignment
    // and differs only in colour and underline.
    static const SearchVisitorsViewStyle style = [&] {
        LabelStyle noResults = LabelStyle::text(textRamp().title(), p.noResults, false, Qt::AlignCenter);
        LabelStyle text = LabelStyle::text(textRamp().subtitle(), p.peopleName);
        const LabelStyle link = derive(text, [&](LabelStyle& st) { st.color = p.link; st.font.setUnderline(true); });
        return SearchVisitorsViewStyle{
            .padding = scaled(QMargins(10, 0, 10, 10)),
            .spacing = scaled(6),
            .linkedInTop = scaled(10),
            .linkedInSpacing = scaled(6),
            .linkedInIconSize = scaled(QSize(18, 18)),
            .arrow = scaled(QSize(16, 28)),
            .tileHeight = scaled(64),
            .tileGap = scaled(6),
            .columns = 4,
            // Four tiles wide enough for a whole name and company.
            .preferredWidth = scaled(860),
            .titleHeight = scaled(60),
            .bottomRoom = scaled(40),
            .suggestionsMaxHeight = scaled(385),
            .suggestionsWidth = scaled(410),
            .noResults = noResults,
            .linkedInText = text,
            .linkedInLink = link,
            .linkedInIcon = Icon(QStringLiteral(":/assets/attendee/networking/people/linkedin_mark.svg"), p.shareLinkedIn),
            .previous = Icon(QStringLiteral(":/assets/attendee/networking/people/arrow_left.svg"), p.peopleArrow),
            .next = Icon(QStringLiteral(":/assets/attendee/networking/people/arrow_right.svg"), p.peopleArrow),
        };
    }();
    return style;
}

// The states are registered before the first one is chosen. Both LinkedIn states belong to one
// group, so they can be addressed together. The style is kept by reference and must outlive the
// view.
SearchVisitorsView::SearchVisitorsView(QWidget* parent, const SearchVisitorsViewStyle& style)
    : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("searchVisitorsView"));
    setProperty("styleName", QStringLiteral("wideListPopup alternativeTitlePopup"));
    addState(State(NORMAL_STATE));
    addState(State(PRE_LOGIN_STATE, {LINKED_IN_STATES}));
    addState(State(LOGGED_IN_STATE, {LINKED_IN_STATES}));
    setCurrentState(NORMAL_STATE);
}

SearchVisitorsView::~SearchVisitorsView() = default;

// Runs the call at once when the view is complete; otherwise it queues itself again and again
// until that is so. A call on a view that is never created therefore stays pending and has no
// effect.
void SearchVisitorsView::whenCreated(std::function<void()> call)
{
    if (isCreationComplete()) {
        call();
        return;
    }
    callLater([this, call = std::move(call)]() mutable { whenCreated(std::move(call)); });
}

// The order matters: handlers and the data hand-over at the end use widgets made earlier, so
// pending data is applied only when the list, the fade and both arrows exist.
void SearchVisitorsView::createChildren()
{
    _searchTitle = new infra::SearchTitle(this);
    _searchTitle->setObjectName(QStringLiteral("searchTitle"));
    _searchTitle->initialize();

    _list = new PeopleGrid(this);
    PeopleTileLayout& layout = _list->tileLayout();
    layout.requestedColumnCount = _st.columns;
    layout.requestedRowCount = 5;
    layout.rowHeight = _st.tileHeight;
    layout.horizontalGap = _st.tileGap;
    layout.verticalGap = _st.tileGap;
    // The first row's edge clear of the search title's rule above it.
    layout.paddingTop = _st.tileGap;
    // A renderer given before creation was only remembered, and reaches the list here.
    if (_renderer)
        _list->setItemRenderer(_renderer);
    // The flag is read this once, so it must be set before the view is created; changing it later
    // does nothing.
    _list->setSelectionDisabled(isListSelectionDisabled);
    // The grid's own click event stops here and goes out again from the list under the name the
    // search owners listen for, with the same data.
    _list->addEventListener(PeopleGrid::TILE_CLICK, this, [this](Event& event) {
        event.stopPropagation();
        Event clicked(infra::SearchConstants::PROFILE_IMAGE_CLICKED, true, event.data());
        _list->dispatchEvent(clicked);
    });
    // Scrolling only refreshes the arrows. The end of the list is reported by
    // setNextPrevVisibility, which the owner has to call.
    _list->addEventListener(PeopleGrid::SCROLL_CHANGE, this, [this](Event&) { updateArrows(); });
    _fade = Effect::fade(_list, 0.3, 1.0, FADE_MS, this);

    _prevBtn = new infra::SparkClickableImage(this);
    _prevBtn->setObjectName(QStringLiteral("prevBtn"));
    // The arrows are rendered at twice their laid-out size, 32 x 56 for 16 x 28, which leaves
    // detail for dense displays.
    _prevBtn->setImage(_st.previous.image(_st.arrow * 2));
    _nextBtn = new infra::SparkClickableImage(this);
    _nextBtn->setObjectName(QStringLiteral("nextBtn"));
    _nextBtn->setImage(_st.next.image(_st.arrow * 2));
    _prevBtn->addEventListener(QString::fromLatin1(Button::CLICK), this, [this](Event& e) {
        e.stopPropagation();
        _list->pageBack();
    });
    _nextBtn->addEventListener(QString::fromLatin1(Button::CLICK), this, [this](Event& e) {
        e.stopPropagation();
        _list->pageForward();
    });
    _prevBtn->hide();
    _nextBtn->hide();

    _noResultsLabel = new Label(caption(QStringLiteral("attendee.networking.search.no.results"),
                                        QStringLiteral("No people match your search")),
                                this);
    _noResultsLabel->setObjectName(QStringLiteral("noResultsLabel"));
    _noResultsLabel->setStyle(_st.noResults);
    // Hidden before the event filter goes on: the hide event would otherwise run layoutParts,
    // which reads the LinkedIn group and other parts that do not exist yet.
    _noResultsLabel->hide();
    // Shown or hidden by whoever, it takes room or gives it back.
    _noResultsLabel->installEventFilter(this);

    _linkedInGroup = new Component(this);
    _linkedInGroup->setObjectName(QStringLiteral("linkedInGroup"));
    _linkedInText = new Label(caption(QStringLiteral("attendee.networking.linkedin.connect"),
                                      QStringLiteral("See your connections on")),
                              _linkedInGroup);
    _linkedInText->setStyle(_st.linkedInText);
    _linkedInPicture = new ImageView(_linkedInGroup);
    _linkedInPicture->setObjectName(QStringLiteral("linkedinLoginIcon"));
    _linkedInPicture->setImage(_st.linkedInIcon.image(_st.linkedInIcon.designSize() * 4));
    _loginLabel = new Label(caption(QStringLiteral("attendee.networking.linkedin.login"), QStringLiteral("Sign in")),
                            _linkedInGroup);
    _loginLabel->setObjectName(QStringLiteral("linkedInLoginLabel"));
    _loginLabel->setStyle(_st.linkedInLink);
    _loginLabel->setCursor(Qt::PointingHandCursor);
    _loginLabel->installEventFilter(this);
    _linkedInLogOut = createLinkedInLogOutDropDown(_linkedInGroup, true);
    _linkedInLogOut->setObjectName(QStringLiteral("linkedInLogOut"));
    _linkedInLogOut->addEventListener(QString::fromLatin1(DropDownListAttendee::CHANGE), this, [this](Event&) {
        // Resetting the index below may raise another change event; with the index at -1 it ends
        // here instead of reporting a second log-out.
        if (_linkedInLogOut->selectedIndex() < 0)
            return;
        dispatchEvent(LOG_OUT_CLICKED, true);
        // Clearing the selection lets the same entry be chosen again later.
        _linkedInLogOut->setSelectedIndex(-1);
    });
    _linkedInGroup->hide();

    addEventListener(infra::SearchConstants::SEARCH_CLICKED, this, [this](Event&) { setNoResultsVisible(false); });
    // Clearing also leaves the LinkedIn states, so the LinkedIn row disappears with the results
    // line.
    addEventListener(infra::SearchConstants::CLEAR_CLICKED, this, [this](Event&) {
        setNoResultsVisible(false);
        setCurrentState(NORMAL_STATE);
    });
    // The separate flag tells "set to null" apart from "never set", which the pointer alone cannot
    // do.
    if (_hasPendingData)
        setDataProvider(_pendingData);
    // State changes before this point found no LinkedIn group and were skipped, so the current
    // state is applied by hand.
    stateChanged({}, currentState());
    layoutParts();
}

bool SearchVisitorsView::eventFilter(QObject* watched, QEvent* event)
{
    // These two events follow the label's own show and hide calls even while the view itself is
    // hidden, so the room is right when the view appears.
    if (watched == _noResultsLabel && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        layoutParts();
    if (watched == _loginLabel && event->type() == QEvent::MouseButtonRelease) {
        dispatchEvent(LOGIN_CLICKED, true);
        // The release is consumed here and does not reach the label; other events go on to the
        // base class.
        return true;
    }
    return Component::eventFilter(watched, event);
}

// Shows the row in both LinkedIn states, with the sign-in link in one and the log-out list in the
// other. It returns early until the row exists, and createChildren repeats the call then.
void SearchVisitorsView::stateChanged(const QString&, const QString& newState)
{
    if (!_linkedInGroup)
        return;
    const bool linkedIn = newState == PRE_LOGIN_STATE || newState == LOGGED_IN_STATE;
    _linkedInGroup->setVisible(linkedIn);
    _loginLabel->setVisible(newState == PRE_LOGIN_STATE);
    _linkedInLogOut->setVisible(newState == LOGGED_IN_STATE);
    layoutParts();
}

void SearchVisitorsView::setLabel(const QString& label)
{
    whenCreated([this, label] { _searchTitle->setLabel(label); });
}

void SearchVisitorsView::setSearchText(const QString& text)
{
    whenCreated([this, text] { _searchTitle->setSearchText(text); });
}

// Empty until the title exists, even if setSearchText has already been called and is still
// waiting.
QString SearchVisitorsView::searchText() const
{
    return _searchTitle ? _searchTitle->searchText() : QString();
}

void SearchVisitorsView::triggerSearch()
{
    whenCreated([this] { _searchTitle->searchComponent()->attendeeSearchInput()->triggerSearch(); });
}

void SearchVisitorsView::triggerClear()
{
    whenCreated([this] { _searchTitle->searchComponent()->attendeeSearchInput()->triggerClear(); });
}

void SearchVisitorsView::switchToClearState()
{
    whenCreated([this] { _searchTitle->searchComponent()->switchToClearState(); });
}

void SearchVisitorsView::switchToSearchState()
{
    whenCreated([this] { _searchTitle->searchComponent()->switchToSearchState(); });
}

// Before creation only the last list given counts. It is held by a guarded pointer, so a
// collection deleted in the meantime arrives as null rather than dangling.
void SearchVisitorsView::setDataProvider(infra::CheckArrayCollection* people)
{
    if (!_list) {
        _pendingData = people;
        _hasPendingData = true;
        return;
    }
    _hasPendingData = false;
    _list->setDataProvider(people);
    // A hidden view skips the fade, since nobody would see it.
    if (_fade && isVisible())
        _fade->play();
    updateArrows();
}

infra::CheckArrayCollection* SearchVisitorsView::dataProvider() const
{
    return _list ? _list->dataProvider() : _pendingData.data();
}

void SearchVisitorsView::setItemRenderer(std::shared_ptr<const PeopleTileRenderer> renderer)
{
    _renderer = std::move(renderer);
    if (_list)
        _list->setItemRenderer(_renderer);
}

void SearchVisitorsView::setNoResultsVisible(bool visible)
{
    whenCreated([this, visible] { _noResultsLabel->setVisible(visible); });
}

// Recomputes both flags from the scroll position, then shows the arrows by them. With a maximum of
// 900 the end is reported from position 600 on, and with a maximum of 0 it is reported straight
// away. Nothing remembers an earlier report, so each call past the threshold sends the event
// again, and the owner must cope with repeats.
void SearchVisitorsView::setNextPrevVisibility(bool showNextWhenLong)
{
    if (!_list)
        return;
    const int position = _list->horizontalScrollPosition();
    const int maximum = _list->maxHorizontalScrollPosition();
    _prevVisible = position > 0;
    _nextVisible = position < maximum;
    // Nothing disables the next arrow, so past two thirds (and on a list
    // that does not scroll) the owner is asked for more.
    if (position >= REACHING_END_THRESHOLD * maximum && _nextBtn->isEnabled())
        dispatchEvent(REACHING_END_OF_LIST, true);
    // Covers a list that holds more than a page while its scroll range does not show it yet: if a
    // page takes 20 tiles, 21 people bring the arrow up.
    if (!_nextVisible && showNextWhenLong)
        _nextVisible = _list->itemCount() > _list->tileLayout().pageSize();
    _prevBtn->setVisible(_prevVisible);
    _nextBtn->setVisible(_nextVisible);
}

void SearchVisitorsView::listChangeHandler(bool collectionChange)
{
    // After a change of contents the check waits a frame, so that it reads the scroll range once
    // the grid has had time to take the change in.
    if (collectionChange)
        callLater([this] { setNextPrevVisibility(); });
    else
        setNextPrevVisibility();
}

// Leaves the two stored flags alone, so isPrevVisible and isNextVisible keep telling the result of
// the last full check, not necessarily what is on screen.
void SearchVisitorsView::updateArrows()
{
    if (!_list)
        return;
    const int position = _list->horizontalScrollPosition();
    _prevBtn->setVisible(position > 0);
    // A next arrow granted by the last check is kept only at the very start; once the list has
    // moved, the scroll range alone decides.
    _nextBtn->setVisible(position < _list->maxHorizontalScrollPosition() || (_nextVisible && position == 0));
}

QList<infra::TitleWindowButtonObject> SearchVisitorsView::popupButtons() const
{
    if (!isInviteButtonDisplayed)
        return {};
    // Dispatching needs a non-const view, while this method is const by its interface. The handler
    // keeps a plain pointer, so the button must not be clicked after the view is gone.
    auto* self = const_cast<SearchVisitorsView*>(this);
    return {infra::TitleWindowButtonObject(caption(QStringLiteral("inviteToChat.inviteBtn"), QStringLiteral("Invite")),
                                           QIcon(), [self](Event&) { self->dispatchEvent(INVITE_CLICKED); })};
}

// Works before creation too, with the style's title height and five bare rows. At scale 1 the grid
// then counts 5 x 64 = 320; once the list exists its top padding and gaps are added, 6 + 320 + 4 x
// 6 = 350.
QSize SearchVisitorsView::sizeHint() const
{
    const PeopleTileLayout* l = _list ? &_list->tileLayout() : nullptr;
    const int grid = l ? l->paddingTop + l->requestedRowCount * l->rowHeight + (l->requestedRowCount - 1) * l->verticalGap
                       : 5 * _st.tileHeight;
    const int title = _searchTitle ? _searchTitle->heightForWidth(_st.preferredWidth) : _st.titleHeight;
    return {_st.preferredWidth, title + grid + _st.padding.bottom() + _st.bottomRoom};
}

void SearchVisitorsView::resizeEvent(QResizeEvent*)
{
    layoutParts();
}

// Walks down the view with y, each visible part pushing the next one lower, and gives the grid
// what is left. Hidden parts take no room.
void SearchVisitorsView::layoutParts()
{
    if (!_searchTitle)
        return;
    const int w = width();
    int y = 0;
    const int titleHeight = _searchTitle->heightForWidth(w);
    _searchTitle->setGeometry(0, 0, w, titleHeight);
    y += titleHeight;
    const QRect inner = QRect(0, y, w, height() - y).marginsRemoved(_st.padding);
    y = inner.top();
    // Asks whether the row would show if the view did, so the layout is also right while the view
    // is still hidden.
    if (_linkedInGroup->isVisibleTo(this)) {
        y += _st.linkedInTop;
        int x = 0;
        // The log-out list counts here even when hidden, so the row keeps its height when the
        // state changes between signed out and signed in.
        const int rowHeight = std::max({_linkedInText->sizeHint().height(), _st.linkedInIconSize.height(),
                                        _linkedInLogOut->sizeHint().height()});
        for (QWidget* part : {static_cast<QWidget*>(_linkedInText), static_cast<QWidget*>(_linkedInPicture),
                              static_cast<QWidget*>(_loginLabel), static_cast<QWidget*>(_linkedInLogOut)}) {
            if (!part->isVisibleTo(_linkedInGroup))
                continue;
            // The picture was rendered at four times its design size, so its size comes from the
            // style and not from its own hint.
            const QSize size = part == _linkedInPicture ? _st.linkedInIconSize : part->sizeHint();
            part->setGeometry(x, (rowHeight - size.height()) / 2, size.width(), size.height());
            x += size.width() + _st.linkedInSpacing;
        }
        // Each part adds a spacing after itself; the last one is taken off again, and a row
        // without parts stays at width 0.
        _linkedInGroup->setGeometry(inner.left(), y, std::max(0, x - _st.linkedInSpacing), rowHeight);
        y += rowHeight + _st.spacing;
    }
    // QRect's bottom is inclusive, so + 1 gives the edge just below, from which the remaining
    // height is a plain difference.
    int bottom = inner.bottom() + 1;
    if (_noResultsLabel->isVisibleTo(this)) {
        const int h = _noResultsLabel->sizeHint().height();
        _noResultsLabel->setGeometry(inner.left(), y, inner.width(), h);
        y += h + _st.spacing;
    }
    // Room for both arrows is set aside whether or not they show, so the tiles do not shift as
    // arrows come and go. At scale 1 a view 860 wide has 840 inside its padding and 808 for the
    // grid.
    const QRect grid(inner.left() + _st.arrow.width(), y, std::max(0, inner.width() - 2 * _st.arrow.width()),
                     std::max(0, bottom - y));
    _list->setGeometry(grid);
    _prevBtn->setGeometry(inner.left(), grid.center().y() - _st.arrow.height() / 2, _st.arrow.width(),
                          _st.arrow.height());
    _nextBtn->setGeometry(grid.right() + 1, grid.center().y() - _st.arrow.height() / 2, _st.arrow.width(),
                          _st.arrow.height());
}

} // namespace vx::attendee::networking
