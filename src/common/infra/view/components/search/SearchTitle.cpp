#include "common/infra/view/components/search/SearchTitle.h"

#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/components/SparkClickableImage.h"
#include "common/infra/view/components/search/SearchComponent.h"
#include "common/infra/view/components/search/SearchInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"
#include "platform/ui/Scale.h"

#include <QLineEdit>
#include <QPainter>

namespace vx::infra {

namespace {


// The close button's picture: a cross.
QImage closePicture(const SearchTitleStyle& st)
{
    return st.close.image(QSize(st.closeSize, st.closeSize));
}

} // namespace

SearchTitle::SearchTitle(QWidget* parent, const SearchTitleStyle& style) : Component(parent), _st(style)
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

SearchTitle::~SearchTitle() = default;

void SearchTitle::createChildren()
{
    _titleLabel = new platform::ui::Label(this);
    _moveArea = new platform::ui::Component(this);
    _closeButton = new SparkClickableImage(this);
    _closeButton->setImage(closePicture(_st));
    _closeButton->setToolTip(CaptionDictionary::instance().translate(QStringLiteral("search.close"), QStringLiteral("Close")));
    _closeButton->addEventListener(QString::fromLatin1(platform::ui::Button::CLICK), this,
                                   [this](platform::ui::Event& event) {
                                       event.stopPropagation();
                                       dispatchEvent(QString::fromLatin1(CLOSE));
                                   });
    _search = new SearchComponent(this);
    if (_hasMoreResults)
        _search->changeHasMoreResultsLabelVisibility(*_hasMoreResults);
    // Kept for layouts that place a show-on-map link; hidden by default.
    _showOnMapGroup = new platform::ui::Component(this);
    new platform::ui::Label(
        CaptionDictionary::instance().translate(QStringLiteral("search.showOnMap"), QStringLiteral("Show on map")),
        _showOnMapGroup);
    _showOnMapGroup->hide();
    _titleLabel->setText(_label);
    layoutParts();
}

void SearchTitle::setLabel(const QString& label)
{
    _label = label;
    if (isCreationComplete())
        applyLabel();
    else
        callLater([this] { applyLabel(); });
}

void SearchTitle::applyLabel()
{
    if (_titleLabel)
        _titleLabel->setText(_label);
}

void SearchTitle::setSearchText(const QString& text)
{
    _searchText = text;
    if (isCreationComplete())
        applySearchText();
    else
        callLater([this] { applySearchText(); });
}

void SearchTitle::applySearchText()
{
    if (_search)
        _search->attendeeSearchInput()->setSearchText(_searchText);
}

QString SearchTitle::searchText() const
{
    return _search ? _search->attendeeSearchInput()->searchInput()->text() : _searchText;
}

void SearchTitle::setHasMoreResults(bool hasMore)
{
    _hasMoreResults = hasMore;
    // Before creation it waits for the component.
    if (_search)
        _search->changeHasMoreResultsLabelVisibility(hasMore);
}

int SearchTitle::heightForWidth(int width) const
{
    const SearchTitleStyle& st = _st;
    const int inner = std::max(0, width - 2 * st.padding);
    const int search = _search ? _search->heightForWidth(inner) : 0;
    return st.componentTop + search + st.padding + st.separator;
}

QSize SearchTitle::sizeHint() const
{
    const int width = parentWidget() ? parentWidget()->width() : _st.widthWithoutParent;
    return {width, heightForWidth(width)};
}

void SearchTitle::resizeEvent(QResizeEvent* event)
{
    layoutParts();
    Component::resizeEvent(event);
}

void SearchTitle::layoutParts()
{
    if (!_search)
        return;
    const SearchTitleStyle& st = _st;
    _titleLabel->setGeometry(st.padding, st.padding / 2, width() - 3 * st.padding - st.closeSize, st.titleHeight);
    // The cross ends where the component begins: lying over the search
    // field's top, a press on its lower edge went to the field.
    const int closeTop = std::max(0, std::min(st.padding / 2, st.componentTop - st.closeSize));
    _closeButton->setGeometry(width() - st.padding - st.closeSize, closeTop, st.closeSize, st.closeSize);
    _moveArea->setGeometry(0, 0, std::max(0, width() - 2 * st.padding - st.closeSize), st.componentTop);
    // The component sits 25 design pixels from the top, under the title.
    const int top = st.componentTop;
    const int inner = std::max(0, width() - 2 * st.padding);
    _search->setGeometry(st.padding, top, inner, _search->heightForWidth(inner));
}

void SearchTitle::paintEvent(QPaintEvent*)
{
    const SearchTitleStyle& st = _st;
    QPainter p(this);
    p.fillRect(rect(), st.background);
    p.fillRect(QRect(0, height() - st.separator, width(), st.separator), st.separatorColour);
}

} // namespace vx::infra
