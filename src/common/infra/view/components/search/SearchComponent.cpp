#include "common/infra/view/components/search/SearchComponent.h"

#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/components/SparkClickableImage.h"
#include "common/infra/view/components/search/SearchConstants.h"
#include "common/infra/view/components/search/SearchInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonSkin.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"
#include "platform/ui/Scale.h"

#include <QComboBox>
#include <QPainter>

namespace vx::infra {

namespace {

using platform::ui::scaled;

// The advanced-search icon: a magnifier.
QImage advancedSearchPicture(const SearchComponentStyle& st)
{
    return st.advancedSearch.image(QSize(st.iconSize, st.iconSize));
}

using vx::infra::caption;

} // namespace

SearchComponent::SearchComponent(QWidget* parent, const SearchComponentStyle& style)
    : Component(parent), _st(style), _input(new SearchInput(this))
{
    addState(platform::ui::State(VISITORS_STATE, {VISITOR_STATES_GROUP}));
    addState(platform::ui::State(VISITORS_RESULTS_STATE, {VISITOR_STATES_GROUP, RESULTS_STATES_GROUP}));
    addState(platform::ui::State(CONTENT_STATE, {CONTENT_STATES_GROUP}));
    addState(platform::ui::State(CONTENT_RESULTS_STATE, {CONTENT_STATES_GROUP, RESULTS_STATES_GROUP}));

    // The box's events pass here before they reach the owners, so the owners
    // already see the new state.
    addEventListener(SearchConstants::SEARCH_CLICKED, this, [this](platform::ui::Event&) {
        setCurrentState(isCurrentStateIn(VISITOR_STATES_GROUP) ? VISITORS_RESULTS_STATE : CONTENT_RESULTS_STATE);
    });
    addEventListener(SearchConstants::CLEAR_CLICKED, this, [this](platform::ui::Event&) {
        setCurrentState(isCurrentStateIn(VISITOR_STATES_GROUP) ? VISITORS_STATE : CONTENT_STATE);
    });
    connect(_input, &SearchInput::keyReleased, this, [this](int key) {
        if (_eachCharacter && key != Qt::Key_Return && key != Qt::Key_Enter)
            dispatchEvent(SearchConstants::SEARCH_USER_SUGGESTIONS_EVENT, true);
    });
    setCurrentState(VISITORS_STATE);
}

SearchComponent::~SearchComponent() = default;

void SearchComponent::createAdvancedGroup()
{
    if (_advancedGroup)
        return;
    _advancedGroup = new platform::ui::Component(this);
    _advancedImage = new SparkClickableImage(_advancedGroup);
    _advancedImage->setImage(advancedSearchPicture(_st));
    _advancedLink = new platform::ui::Button(_advancedGroup);
    _advancedLink->setSkinClass(platform::ui::SkinClass::of<platform::ui::ButtonSkin>(_st.link));
    _advancedLink->setLabel(caption("search.advancedSearch", "Advanced search"));
    const auto advanced = [this](platform::ui::Event& event) {
        event.stopPropagation();
        dispatchEvent(SearchConstants::ADVANCED_SEARCH, true);
    };
    _advancedImage->addEventListener(QString::fromLatin1(platform::ui::Button::CLICK), this, advanced);
    _advancedLink->addEventListener(QString::fromLatin1(platform::ui::Button::CLICK), this, advanced);
}

void SearchComponent::createSortGroup()
{
    if (_sortGroup)
        return;
    _sortGroup = new platform::ui::Component(this);
    _sortLabel = new platform::ui::Label(caption("search.sortBy", "Sort by:"), _sortGroup);
    _sortList = new QComboBox(_sortGroup);
    _sortList->setFont(_st.sortFont);
    fillSortList();
    connect(_sortList, &QComboBox::activated, this, &SearchComponent::sortChosen);
}

void SearchComponent::createMoreLabel()
{
    if (_moreLabel)
        return;
    _moreLabel = new platform::ui::Label(
        caption("search.hasMoreResults", "There are more results. Please refine your search."), this);
}

void SearchComponent::fillSortList()
{
    if (!_sortList)
        return;
    const QSignalBlocker blocker(_sortList);
    _sortList->clear();
    int selected = -1;
    for (int i = 0; i < _sortOptions.size(); ++i) {
        _sortList->addItem(_sortOptions[i].label);
        if (_sortOptions[i].type == _sortType && selected < 0)
            selected = i;
    }
    _sortList->setCurrentIndex(selected);
}

void SearchComponent::setSortOptions(const QList<SearchContentOptionData>& options)
{
    _sortOptions = options;
    _sortType.clear();
    fillSortList();
    if (!options.isEmpty()) {
        if (_sortList) {
            const QSignalBlocker blocker(_sortList);
            _sortList->setCurrentIndex(0);
        }
        sortChosen(0);
    }
}

void SearchComponent::sortChosen(int index)
{
    if (index < 0 || index >= _sortOptions.size())
        return;
    _sortType = _sortOptions[index].type;
    dispatchEvent(SearchConstants::SORT_CHANGED, true);
}

void SearchComponent::setAdvancedSearchVisibility(bool visible)
{
    _advancedVisible = visible;
    updateParts();
}

void SearchComponent::changeHasMoreResultsLabelVisibility(bool visible)
{
    _moreVisible = visible;
    updateParts();
}

void SearchComponent::switchToClearState()
{
    setCurrentState(isCurrentStateIn(VISITOR_STATES_GROUP) ? VISITORS_STATE : CONTENT_STATE);
    _input->switchToClearState();
}

void SearchComponent::switchToSearchState()
{
    setCurrentState(isCurrentStateIn(VISITOR_STATES_GROUP) ? VISITORS_RESULTS_STATE : CONTENT_RESULTS_STATE);
    _input->switchToSearchState();
}

void SearchComponent::stateChanged(const QString&, const QString&)
{
    if (isCurrentStateIn(VISITOR_STATES_GROUP))
        createAdvancedGroup();
    if (currentState() == CONTENT_RESULTS_STATE)
        createSortGroup();
    if (isCurrentStateIn(RESULTS_STATES_GROUP))
        createMoreLabel();
    updateParts();
}

void SearchComponent::updateParts()
{
    if (_advancedGroup)
        _advancedGroup->setVisible(isCurrentStateIn(VISITOR_STATES_GROUP) && _advancedVisible);
    if (_sortGroup)
        _sortGroup->setVisible(currentState() == CONTENT_RESULTS_STATE);
    if (_moreLabel)
        _moreLabel->setVisible(isCurrentStateIn(RESULTS_STATES_GROUP) && _moreVisible);
    layoutParts();
    updateGeometry();
}

int SearchComponent::heightForWidth(int width) const
{
    int height = _input->sizeHint().height();
    if (_moreLabel && !_moreLabel->isHidden())
        height += _st.moreResultsPadding + _moreLabel->heightForWidth(width);
    return height;
}

QSize SearchComponent::sizeHint() const
{
    const int width = _st.preferredWidth;
    return {width, heightForWidth(width)};
}

void SearchComponent::resizeEvent(QResizeEvent* event)
{
    layoutParts();
    Component::resizeEvent(event);
}

void SearchComponent::layoutParts()
{
    const SearchComponentStyle& st = _st;
    const int rowHeight = _input->sizeHint().height();
    int right = width();
    if (_advancedGroup && !_advancedGroup->isHidden()) {
        const QSize link = _advancedLink->sizeHint();
        const int groupWidth = st.iconSize + st.spacing + link.width();
        right -= groupWidth;
        _advancedGroup->setGeometry(right, 0, groupWidth, rowHeight);
        _advancedImage->setGeometry(0, (rowHeight - st.iconSize) / 2, st.iconSize, st.iconSize);
        _advancedLink->setGeometry(st.iconSize + st.spacing, (rowHeight - link.height()) / 2, link.width(), link.height());
        right -= st.spacing;
    } else if (_sortGroup && !_sortGroup->isHidden()) {
        const QSize label = _sortLabel->sizeHint();
        const int listHeight = _sortList->sizeHint().height();
        const int groupWidth = label.width() + st.spacing + st.sortWidth;
        right -= groupWidth;
        _sortGroup->setGeometry(right, 0, groupWidth, rowHeight);
        _sortLabel->setGeometry(0, (rowHeight - label.height()) / 2, label.width(), label.height());
        _sortList->setGeometry(label.width() + st.spacing, (rowHeight - listHeight) / 2, st.sortWidth, listHeight);
        right -= st.spacing;
    }
    _input->setGeometry(0, 0, std::max(0, right), rowHeight);
    if (_moreLabel && !_moreLabel->isHidden()) {
        // Shown with its padding above.
        const int top = rowHeight + st.moreResultsPadding;
        _moreLabel->setGeometry(0, top, width(), _moreLabel->heightForWidth(width()));
    }
}

} // namespace vx::infra
