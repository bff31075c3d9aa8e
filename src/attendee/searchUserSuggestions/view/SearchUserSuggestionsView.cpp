/*
 * Draws the popup: a list with one row per suggested person, sized and coloured from a shared
 * style. setDataProvider() wraps the collection in a model, and the list's row factory builds a
 * row for a model index and hands it the person found there. A left click released inside a row is
 * dispatched as PROFILE_IMAGE_CLICKED for a listener further up. The field typed into is kept as
 * the popup's focus proxy, which both steers the focus and lets isFieldPress() recognise the
 * field.
 */
#include "attendee/searchUserSuggestions/view/SearchUserSuggestionsView.h"

#include "common/infra/view/components/UserImageSmartLoader.h"
#include "common/infra/view/components/search/SearchConstants.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/collections/ListCollection.h"
#include "platform/collections/ListCollectionModel.h"
#include "platform/collections/ObjectRef.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"
#include "platform/ui/WidgetList.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"

#include <QModelIndex>
#include <QMouseEvent>
#include <QPainter>

namespace vx::attendee::searchUserSuggestions {

using namespace platform::ui;
using flashproxy::user::UserQuickSearchResultFDTO;
using platform::collections::ListCollectionModel;

// Built at the first call and then kept, so the scale and the palette colours are those in force
// at that moment. Rows and popups hold a reference to it.
const SearchUserSuggestionsStyle& SearchUserSuggestionsStyle::standard()
{
    static const SearchUserSuggestionsStyle style = [] {
        const infra::AttendeePalette& p = infra::attendeePalette();
        LabelStyle name = LabelStyle::text(textRamp().bold(), p.listTitle);
        LabelStyle company = LabelStyle::text(textRamp().footnote(), p.listDetail);
        return SearchUserSuggestionsStyle{.padding = scaled(QMargins(4, 4, 4, 4)),
                                          .rowPadding = scaled(QMargins(6, 4, 6, 4)),
                                          .picture = scaled(36),
                                          .gap = scaled(8),
                                          .rowHeight = scaled(46),
                                          .minimumWidth = scaled(220),
                                          .name = name,
                                          .company = company,
                                          .background = p.windowBackground,
                                          .rule = p.rowBorder};
    }();
    return style;
}

// Keeps a reference to the style, not a copy, so a style passed in must outlive the row.
SearchVisitorsSuggestionRow::SearchVisitorsSuggestionRow(QWidget* parent, const SearchUserSuggestionsStyle& style)
    : Component(parent), _st(style)
{
    setCursor(Qt::PointingHandCursor);
}

QSize SearchVisitorsSuggestionRow::sizeHint() const { return {_st.minimumWidth, _st.rowHeight}; }

void SearchVisitorsSuggestionRow::createChildren()
{
    _picture = new infra::UserImageSmartLoader(this);
    _picture->setObjectName(QStringLiteral("picture"));
    _picture->setFixedSize(_st.picture, _st.picture);
    // Lets the mouse through to the row, as for the two labels below. The row then gets press and
    // release itself, in its own coordinates, wherever on it the click lands.
    _picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    _name = new Label(this);
    _name->setObjectName(QStringLiteral("name"));
    _name->setStyle(_st.name);
    _company = new Label(this);
    _company->setObjectName(QStringLiteral("company"));
    _company->setStyle(_st.company);
    for (QWidget* part : {static_cast<QWidget*>(_name), static_cast<QWidget*>(_company)})
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto row = Stack::row(this, {.padding = _st.rowPadding, .spacing = _st.gap, .align = {}});
    row.add(_picture, Qt::AlignVCenter);
    row.column({.padding = {}, .spacing = 0, .align = {}}).add(_name).add(_company);
    // Fills in a person that was set before the labels existed.
    apply();
}

void SearchVisitorsSuggestionRow::setPerson(std::shared_ptr<UserQuickSearchResultFDTO> person)
{
    if (!person)
        return;
    _person = std::move(person);
    apply();
}

// Called from both createChildren() and setPerson(), so either may come first: the earlier call
// finds the person or the labels missing and returns, the later one fills the row.
void SearchVisitorsSuggestionRow::apply()
{
    if (!_person || !_name)
        return;
    // Plain-text labels: a name is never read as markup.
    _name->setText(_person->firstName + QLatin1Char(' ') + _person->lastName);
    _company->setText(_person->company);
    _company->setVisible(!_person->company.isEmpty());
    _picture->setSource(_person->avatarUrl);
}

// The event carries no person. It bubbles to the results list, where the mediator takes the row
// from the event's target.
void SearchVisitorsSuggestionRow::tap() { dispatchEvent(infra::SearchConstants::PROFILE_IMAGE_CLICKED, true); }

void SearchVisitorsSuggestionRow::mousePressEvent(QMouseEvent* event)
{
    // The press is the row's: it goes no further up, where the stage would
    // take it for a press beside the search box.
    event->accept();
}

void SearchVisitorsSuggestionRow::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt sends the release to the widget that was pressed, even when the pointer has left it.
    // Dragging off the row therefore cancels the tap: in a row 46 high, a release at y 50 does
    // nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        tap();
}

void SearchVisitorsSuggestionRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(_st.rule);
    // The bottom of a QRect is its top plus its height less one, so in a row 46 high the rule lies
    // at y 45, still inside the row.
    painter.drawLine(rect().bottomLeft(), rect().bottomRight());
}

SearchUserSuggestionsView::SearchUserSuggestionsView(QWidget* parent, const SearchUserSuggestionsStyle& style)
    : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("wideListPopup tallListPopup noBottomPopup"));
    // The search box keeps the keyboard while the popup opens.
    setFocusPolicy(Qt::NoFocus);
    // The automatic fill paints with the palette's Window colour, which is why the background is
    // set there.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, _st.background);
    setPalette(palette);
}

SearchUserSuggestionsView::~SearchUserSuggestionsView() = default;

void SearchUserSuggestionsView::createChildren()
{
    _list = new WidgetList(this);
    _list->setObjectName(QStringLiteral("resultsList"));
    _list->setFocusPolicy(Qt::NoFocus);
    // Rows share the popup's style reference. An item that holds no person still gets a row, but
    // one with empty labels, and a tap on it is ignored by the mediator.
    _list->setRowFactory([this](const QModelIndex& index) -> QWidget* {
        auto* row = new SearchVisitorsSuggestionRow(nullptr, _st);
        row->initialize();
        row->setPerson(platform::collections::itemObject<UserQuickSearchResultFDTO>(
            index.data(ListCollectionModel::ItemRole)));
        return row;
    });
    Stack::column(this, {.padding = _st.padding, .spacing = 0, .align = {}}).fill(_list);
}

void SearchUserSuggestionsView::mousePressEvent(QMouseEvent* event)
{
    // A press between the rows stays in the popup too.
    event->accept();
}

void SearchUserSuggestionsView::setDataProvider(platform::collections::ListCollection* collection)
{
    // Makes sure the children exist, since _list is null before createChildren() has run.
    initialize();
    // The list owns the model, while the collection stays with the type-ahead. A null collection
    // takes the model away, and sizeHint() then counts no rows.
    _list->setOwnedModel(collection ? std::make_unique<ListCollectionModel>(collection) : nullptr);
}

// A limit of zero or less does not apply: the width falls back to the style's minimum and the
// height follows the rows. updateGeometry() tells the layout that sizeHint() has changed.
void SearchUserSuggestionsView::setLimits(int maxHeight, int width)
{
    _maxHeight = maxHeight;
    _width = width;
    updateGeometry();
}

void SearchUserSuggestionsView::setField(QWidget* field)
{
    // A field inside the popup would send the focus back into it, and presses there would count as
    // presses into the field.
    if (field && field != this && !isAncestorOf(field))
        setFocusProxy(field);
}

// Includes presses on widgets inside the field. Without a field or a target the answer is false.
bool SearchUserSuggestionsView::isFieldPress(const QWidget* target) const
{
    const QWidget* field = focusProxy();
    return field && target && (target == field || field->isAncestorOf(target));
}

QSize SearchUserSuggestionsView::sizeHint() const
{
    const int width = _width > 0 ? _width : _st.minimumWidth;
    const int rows = _list && _list->model() ? _list->model()->rowCount(QModelIndex()) : 0;
    // With paddings of 4 and rows of 46, three people give 8 + 3 * 46 = 146, cut to 120 if that is
    // the limit. An empty list still gets the height of one row, 54.
    int height = _st.padding.top() + _st.padding.bottom() + std::max(rows, 1) * _st.rowHeight;
    if (_maxHeight > 0)
        height = std::min(height, _maxHeight);
    return {width, height};
}

} // namespace vx::attendee::searchUserSuggestions
