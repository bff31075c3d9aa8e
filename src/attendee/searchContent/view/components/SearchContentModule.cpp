/*
 * Shows the content search: a title, a status line while searching or without results, and in the
 * RESULTS state a section list beside the found rows, with page numbers below. A change in the
 * sections fires SECTIONS_LIST_UPDATED. updateListSettings takes the rows to show, filters them
 * and starts a fade-out; fadeOutEnded then installs the new row view and shows the rows, or builds
 * the page numbers if they exceed one page. selectPage copies one page of records into a list of
 * its own. The _fading flag ties these together: while it is set, the paging bar stays hidden and
 * updateSort puts itself off.
 */
#include "attendee/searchContent/view/components/SearchContentModule.h"

#include "attendee/information/model/InformationPanelListRecords.h"
#include "attendee/infra/view/renderers/SearchResultRows.h"
#include "attendee/searchContent/SearchContentAttendeeNotificationNames.h"
#include "attendee/searchContent/control/SearchContentAttendeeCommand.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/components/SmartModuleLoader.h"
#include "common/infra/view/components/search/SearchTitle.h"
#include "common/infra/view/popup/AttendeeNames.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/collections/ListCollectionModel.h"
#include "platform/collections/ObjectRef.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/Divider.h"
#include "platform/ui/Effect.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/Derive.h"
#include "platform/ui/style/TextRamp.h"
#include "platform/ui/WidgetList.h"

#include <QBoxLayout>
#include <QEvent>
#include <QModelIndex>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace vx::attendee::searchContent {

using namespace platform::ui;
using platform::collections::ListCollection;
using platform::collections::ListCollectionModel;

namespace {

using infra::caption;

// A picture in a label's place: the previous and next arrows.
class ArrowLabel : public Label {
public:
    ArrowLabel(Icon icon, int size, QWidget* parent) : Label(parent), _icon(std::move(icon)) { setFixedSize(size, size); }

protected:
    // The label's own painting is not called, so the disabled look of its style does not reach the
    // picture. The opacity set here takes its place.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (!isEnabled())
            painter.setOpacity(0.35);
        _icon.paint(painter, rect());
    }

private:
    Icon _icon;
};

} // namespace

const SearchContentModuleStyle& SearchContentModuleStyle::standard()
{
    // Built at the first call and kept until the program ends, so the palette and the scale are
    // read once. A later change to either does not show in this style.
    static const SearchContentModuleStyle style = [] {
        const infra::AttendeePalette& p = infra::attendeePalette();
        LabelStyle section = derive(LabelStyle::standard(), [&](LabelStyle& st) {
            st.color = p.text;
            st.font = textRamp().body();
            st.padding = scaled(QMargins(8, 0, 8, 0));
        });
        // Derived from the plain section style, so padding and font size stay equal and a row's
        // text keeps its place when it is selected; only weight and colour differ.
        const LabelStyle selected = derive(section, [&](LabelStyle& st) {
            st.font.setBold(true);
            st.color = p.listTitle;
        });
        LabelStyle status = LabelStyle::text(textRamp().title(), p.listDetail, false, Qt::AlignCenter);
        const LabelStyle paging = derive(section, [&](LabelStyle& st) { st.disabledOpacity = 0.35; });
        return SearchContentModuleStyle{
            .size = QSize(infra::attendee::DOMINANT_WINDOW_WIDTH, infra::attendee::DOMINANT_WINDOW_HEIGHT),
            .padding = scaled(QMargins(10, 6, 10, 10)),
            .spacing = scaled(8),
            .sectionsWidth = scaled(200),
            .sectionHeight = scaled(30),
            .rule = scaled(1),
            .pagingHeight = scaled(34),
            .pageWidth = scaled(24),
            .arrow = scaled(18),
            .fadeMs = 200,
            .disabledOpacity = 0.35,
            .section = section,
            .sectionSelected = selected,
            .status = status,
            .paging = paging,
            .background = p.windowBackground,
            .separator = p.separator,
            .selectedSection = p.dropDownSelectedRow,
            .previous = Icon(QStringLiteral(":/assets/attendee/infra/big_list_arrow_left.svg"), p.listTitle),
            .next = Icon(QStringLiteral(":/assets/attendee/infra/big_list_arrow_right.svg"), p.listTitle),
        };
    }();
    return style;
}

// ---- sections --------------------------------------------------------------

SearchContentSectionsList::SearchContentSectionsList(const SearchContentModuleStyle& style, QWidget* parent)
    : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("sectionsList"));
    setFixedWidth(_st.sectionsWidth);
    setFocusPolicy(Qt::StrongFocus);
    Stack::column(this, {.padding = {}, .spacing = 0, .align = Qt::AlignTop});
}

// Drops the old selection, because its index says nothing about the new sections. onCommit runs
// afterwards with nothing selected, so a listener must be ready for selectedItem() to return null.
void SearchContentSectionsList::setSections(const QList<infra::SearchContentOptionData>& sections)
{
    _sections = sections;
    _selected = -1;
    rebuild();
    if (onCommit)
        onCommit();
}

void SearchContentSectionsList::rebuild()
{
    // Deletes the labels at once, and a deleted widget also leaves its layout, so the column is
    // empty before the new rows go in. No pointer from rowLabel() may be kept across this.
    qDeleteAll(_rows);
    _rows.clear();
    auto* column = static_cast<QBoxLayout*>(layout());
    for (int i = 0; i < _sections.size(); ++i) {
        auto* row = new Label(this);
        row->setObjectName(QStringLiteral("section%1").arg(i));
        row->setStyle(i == _selected ? _st.sectionSelected : _st.section);
        row->setText(_sections[i].label); // plain text
        row->setFixedHeight(_st.sectionHeight);
        row->setCursor(Qt::PointingHandCursor);
        row->installEventFilter(this);
        column->addWidget(row);
        _rows << row;
    }
}

// An index out of range clears the selection: with three sections, 3 and -2 both become -1. The
// existing rows are restyled, not rebuilt. onCommit runs even if the index is the same as before,
// so a click on the selected section reports it again.
void SearchContentSectionsList::setSelectedIndex(int index)
{
    if (index < -1 || index >= _sections.size())
        index = -1;
    _selected = index;
    for (int i = 0; i < _rows.size(); ++i)
        _rows[i]->setStyle(i == _selected ? _st.sectionSelected : _st.section);
    if (onCommit)
        onCommit();
}

// Points into _sections, so the result must not be kept past the next setSections. Without a
// selection it is null.
const infra::SearchContentOptionData* SearchContentSectionsList::selectedItem() const
{
    return _selected >= 0 && _selected < _sections.size() ? &_sections[_selected] : nullptr;
}

Label* SearchContentSectionsList::rowLabel(int index) const { return index >= 0 && index < _rows.size() ? _rows[index] : nullptr; }

bool SearchContentSectionsList::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        // The cast serves only to compare pointers; an object that is not one of the rows gives -1
        // and falls through to the base class.
        const int index = _rows.indexOf(static_cast<Label*>(watched));
        if (index >= 0) {
            setSelectedIndex(index);
            // Must stay true: a listener of onCommit may have set new sections and so deleted the
            // watched row, and Qt requires a filter that deletes its receiver to return true.
            return true;
        }
    }
    return Component::eventFilter(watched, event);
}

// ---- the module ------------------------------------------------------------

SearchContentModule::SearchContentModule(QWidget* parent, const SearchContentModuleStyle& style)
    : BaseModule(parent), _st(style)
{
    setObjectName(QStringLiteral("searchContentModule"));
    // Without this a child widget does not paint the Window colour set below.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, _st.background);
    setPalette(palette);
}

SearchContentModule::~SearchContentModule() = default;

QSize SearchContentModule::sizeHint() const { return _st.size; }

// Setters may be called before the children exist. setLabel and setViewState then only store their
// value, and this method catches up: it passes on a stored label here and calls applyState once
// the widgets are laid out.
void SearchContentModule::createChildren()
{
    _searchTitle = new infra::SearchTitle(this);
    _searchTitle->setObjectName(QStringLiteral("searchTitle"));
    if (!_label.isNull())
        _searchTitle->setLabel(_label);
    _status = new Label(this);
    _status->setObjectName(QStringLiteral("status"));
    _status->setStyle(_st.status);
    _sectionsList = new SearchContentSectionsList(_st, this);
    _sectionsList->onCommit = [this] { dispatchEvent(SECTIONS_LIST_UPDATED); };
    auto* separator = new Divider(_st.separator, this, Qt::Vertical);
    separator->setThickness(_st.rule);
    _sectionsSeparator = separator;
    _sectionsSeparator->setObjectName(QStringLiteral("sectionsSeparator"));
    _itemsList = new WidgetList(this);
    _itemsList->setObjectName(QStringLiteral("itemsList"));
    // The factory asks makeRow for each row, and makeRow reads _rowView and _rowChooser at that
    // moment. Both must therefore be in place before a model is set on the list.
    _itemsList->setRowFactory([this](const QModelIndex& index) { return makeRow(index.data(ListCollectionModel::ItemRole)); });

    _paging = new Component(this);
    _paging->setObjectName(QStringLiteral("itemsPagesNavigation"));
    _paging->setFixedHeight(_st.pagingHeight);
    _previousIcon = new ArrowLabel(_st.previous, _st.arrow, _paging);
    _previousIcon->setObjectName(QStringLiteral("pagesPreviousIcon"));
    _previousLabel = new Label(caption("attendee.search.content.previous", "Previous"), _paging);
    _previousLabel->setObjectName(QStringLiteral("pagesPreviousLabel"));
    _nextLabel = new Label(caption("attendee.search.content.next", "Next"), _paging);
    _nextLabel->setObjectName(QStringLiteral("pagesNextLabel"));
    _nextIcon = new ArrowLabel(_st.next, _st.arrow, _paging);
    _nextIcon->setObjectName(QStringLiteral("pagesNextIcon"));
    for (Label* control : {_previousIcon, _previousLabel, _nextLabel, _nextIcon}) {
        control->setStyle(_st.paging);
        control->setCursor(Qt::PointingHandCursor);
        control->installEventFilter(this);
    }
    _pagesList = new QWidget(_paging);
    _pagesList->setObjectName(QStringLiteral("itemsPagesList"));
    Stack::row(_pagesList, {.padding = {}, .spacing = 0, .align = {}});
    Stack::row(_paging, {.padding = {}, .spacing = _st.spacing, .align = {}})
        .rest()
        .add(_previousIcon, Qt::AlignVCenter)
        .add(_previousLabel, Qt::AlignVCenter)
        .add(_pagesList, Qt::AlignVCenter)
        .add(_nextLabel, Qt::AlignVCenter)
        .add(_nextIcon, Qt::AlignVCenter)
        .rest();

    _fadeOut = Effect::fade(_itemsList, 1.0, 0.0, _st.fadeMs, this);
    _fadeIn = Effect::fade(_itemsList, 0.0, 1.0, _st.fadeMs, this);
    // Only the end of the fade-out has a handler; that is where the pending rows are brought in
    // and the fade-in is started.
    connect(_fadeOut, &Effect::finished, this, [this] { fadeOutEnded(); });

    auto column = Stack::column(this, {.padding = _st.padding, .spacing = _st.spacing, .align = {}});
    column.add(_searchTitle);
    column.fill(_status);
    auto body = column.row({.padding = {}, .spacing = _st.spacing, .align = {}});
    body.add(_sectionsList).add(_sectionsSeparator);
    body.column({.padding = {}, .spacing = _st.spacing, .align = {}}).fill(_itemsList).add(_paging);
    applyState();
    // Comes after the children and their state are set up, because the start-up leads to a
    // mediator for this module, which may use them.
    init(SearchContentAttendeeNotificationNames::START_UP, SearchContentAttendeeNotificationNames::UNREGISTER,
         platform::mvc::CommandClass::of<SearchContentInitAllCommand>(), this);
    // The module fills its loader, whatever size a module takes by default.
    if (parentWidget())
        resize(parentWidget()->size());
}

// Walks up the parents to the nearest loader, however many widgets lie between; null if the module
// is not inside one.
infra::SmartModuleLoader* SearchContentModule::moduleLoader() const
{
    for (QWidget* up = parentWidget(); up; up = up->parentWidget())
        if (auto* loader = qobject_cast<infra::SmartModuleLoader*>(up))
            return loader;
    return nullptr;
}

void SearchContentModule::setLabel(const QString& label)
{
    _label = label;
    if (_searchTitle)
        _searchTitle->setLabel(label);
}

// Setting the current state again does nothing, so it does not touch the selection either. For the
// first section to be chosen on entering RESULTS, the sections must already be set; a selection
// made earlier is kept. Choosing it goes through onCommit and so fires SECTIONS_LIST_UPDATED.
void SearchContentModule::setViewState(const QString& state)
{
    if (state == _state)
        return;
    _state = state;
    applyState();
    // Entering the results selects the first section.
    if (_state == RESULTS && _sectionsList && !_sectionsList->sections().isEmpty() && _sectionsList->selectedIndex() < 0)
        _sectionsList->setSelectedIndex(0);
}

void SearchContentModule::applyState()
{
    // No children yet; createChildren calls this again when they exist.
    if (!_status)
        return;
    const bool results = _state == RESULTS;
    _status->setVisible(_state == SEARCHING || _state == NO_RESULTS);
    _status->setText(_state == SEARCHING ? caption("attendee.search.content.searching", "Searching...")
                                         : caption("attendee.search.content.no.results", "No results found"));
    _sectionsList->setVisible(results);
    _sectionsSeparator->setVisible(results);
    _itemsList->setVisible(results);
    // During a fade the page numbers still belong to the previous rows, so the bar waits for
    // fadeOutEnded, which builds the new ones.
    _paging->setVisible(results && _isPagingResults && !_fading);
}

QWidget* SearchContentModule::makeRow(const QVariant& item) const
{
    const auto record = platform::collections::itemObject<ContentListRecord>(item);
    // The chooser wins if both are set. It picks a view record by record for a mixed list, while
    // _rowView serves a list of one kind.
    const RowView& view = _rowChooser ? _rowChooser : _rowView;
    QWidget* row = record && view ? view(record) : nullptr;
    // A record of no known kind takes no room.
    if (!row) {
        row = new QWidget;
        row->setFixedHeight(0);
    }
    return row;
}

// Prepares a new set of rows but leaves their display to fadeOutEnded. The row view and the
// chooser go into the pending fields; a second call during the fade overwrites them, so the last
// one wins. Null rows are allowed and leave the list empty.
void SearchContentModule::updateListSettings(const RowView& rowView, ListCollection* rows, const RowKind& kind,
                                             const QString& labelType, const RowView& chooser)
{
    // The fades and the paging bar used below are made in createChildren, so the module must be
    // initialized first.
    initialize();
    if (_fadeIn->isPlaying())
        _fadeIn->stop();
    if (rows) {
        if (kind) {
            // Captures kind and labelType by value, because the collection keeps the filter after
            // this call has returned. The filter also changes the records: those it lets through
            // lose their all-results flag.
            rows->setFilterFunction([kind, labelType](const QVariant& item) {
                const auto record = platform::collections::itemObject<ContentListRecord>(item);
                if (!record || !kind(*record))
                    return false;
                if (!labelType.isEmpty()) {
                    const auto* display = dynamic_cast<const InformationPanelDisplayDataObject*>(record.get());
                    if (!display || display->labelType != labelType)
                        return false;
                }
                // Without the kind label of the mixed list.
                record->isSearchContentAllResults = false;
                return true;
            });
        } else {
            // The filter stays on the collection between calls, so one set for a single kind has
            // to be lifted before all records can show.
            rows->setFilterFunction({});
        }
        rows->refresh();
    }
    _currentRows = rows;
    _pendingRowView = rowView;
    _pendingRowChooser = chooser;
    _isShowingAllResults = bool(chooser);
    _paging->setVisible(false);
    // Has to follow the refresh, which applies the filter. Exactly ITEMS_PER_PAGE rows still fit
    // without paging.
    _isPagingResults = rows && rows->length() > ITEMS_PER_PAGE;
    const bool wasFading = _fading;
    _fading = true;
    // Takes the model off the list now, so no row is made from the new records with the old row
    // view, which stays in place until the fade ends.
    showRows(nullptr);
    // A section chosen while the rows fade out is shown when they are gone: the fade is not restarted.
    if (!wasFading)
        _fadeOut->play();
}

// Swaps in what updateListSettings left pending. _rowView is emptied when there is a chooser, so
// only one of the two is in use.
void SearchContentModule::fadeOutEnded()
{
    _rowView = _pendingRowChooser ? RowView() : _pendingRowView;
    _rowChooser = _pendingRowChooser;
    _pendingRowView = {};
    _fading = false;
    // With paging, only the numbers are built here and the list stays empty until selectPage runs.
    // updateSort does that with page 1; its call, if made during the fade, has been waiting for
    // _fading to clear.
    if (_isPagingResults) {
        buildPages();
        _paging->setVisible(_state == RESULTS);
    } else {
        showRows(_currentRows);
    }
    _fadeIn->play();
}

// Makes a new model for each change and deletes the old one; the collection itself is not deleted.
// Null leaves the list without a model.
void SearchContentModule::showRows(ListCollection* rows)
{
    delete _model;
    _model = rows ? new ListCollectionModel(rows, this) : nullptr;
    _itemsList->setModel(_model);
}

int SearchContentModule::pageCount() const
{
    const int rows = _currentRows ? _currentRows->length() : 0;
    // Rounds up so that a part-filled last page counts. If a page held 10 rows, 25 rows would give
    // ceil(2.5) = 3 pages, and no rows give 0.
    return int(std::ceil(double(rows) / ITEMS_PER_PAGE));
}

void SearchContentModule::buildPages()
{
    qDeleteAll(_pages);
    _pages.clear();
    // Zero means that no page is chosen yet. The next arrow then leads to page 1, and the previous
    // arrow asks for -1, which selectPage ignores.
    _page = 0;
    for (int p = 1; p <= pageCount(); ++p) {
        auto* number = new NavigationPageItemRenderer(_pagesList);
        number->setObjectName(QStringLiteral("page%1").arg(p));
        number->setData(p);
        number->setFixedWidth(_st.pageWidth);
        number->setCursor(Qt::PointingHandCursor);
        number->installEventFilter(this);
        _pagesList->layout()->addWidget(number);
        _pages << number;
    }
}

QList<QWidget*> SearchContentModule::pageNumbers() const { return _pages; }

// Pages count from 1. A number outside the range is ignored, so callers can pass _page - 1 or
// _page + 1 without checking the ends.
void SearchContentModule::selectPage(int page)
{
    const int pages = pageCount();
    if (!_isPagingResults || page < 1 || page > pages || !_currentRows)
        return;
    _page = page;
    for (int i = 0; i < _pages.size(); ++i)
        static_cast<NavigationPageItemRenderer*>(_pages[i])->setSelected(i + 1 == page);
    // A new list of the same records, so that a record's update shows on its page.
    QVariantList rows;
    // If a page held 10 rows, page 3 of 25 rows would start at index 20 and stop at min(30, 25),
    // which gives the last five.
    const int first = ITEMS_PER_PAGE * (page - 1);
    for (int i = first; i < std::min(first + ITEMS_PER_PAGE, _currentRows->length()); ++i)
        rows << _currentRows->getItemAt(i);
    // The old model must go before _currentPageRows is replaced, since that destroys the
    // collection the model was made on. _model is set to null because showRows deletes it again.
    delete _model;
    _model = nullptr;
    _currentPageRows = std::make_unique<ListCollection>(rows);
    showRows(_currentPageRows.get());
    _previousIcon->setEnabled(page > 1);
    _previousLabel->setEnabled(page > 1);
    _nextLabel->setEnabled(page < pages);
    _nextIcon->setEnabled(page < pages);
}

// Sorts the collection and returns to the first page. During a fade the call is put off and tries
// again until _fading is clear; otherwise buildPages would reset the page chosen here. The
// QPointer drops the call if the collection is deleted while it waits.
void SearchContentModule::updateSort(ListCollection* rows, ListCollection::CompareFunction sort)
{
    if (_fading) {
        QPointer<ListCollection> guard(rows);
        platform::runtime::scheduler().callLater(
            [this, guard, sort = std::move(sort)] {
                if (guard)
                    updateSort(guard, sort);
            },
            std::weak_ptr<void>());
        return;
    }
    if (!rows)
        return;
    rows->setSort(std::move(sort));
    rows->refresh();
    // The page shown is a separate copy of part of the list and does not follow the new order, so
    // it has to be cut again.
    if (_isPagingResults)
        selectPage(1);
}

bool SearchContentModule::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Swallows the release, so an arrow or its label does nothing while selectPage has it
        // disabled at the first or last page.
        if (widget && !widget->isEnabled())
            return true;
        if (watched == _previousIcon || watched == _previousLabel) {
            selectPage(_page - 1);
            return true;
        }
        if (watched == _nextIcon || watched == _nextLabel) {
            selectPage(_page + 1);
            return true;
        }
        // Positions in _pages count from 0 and pages from 1, so the label at index 0 opens page 1.
        if (const int index = _pages.indexOf(widget); index >= 0) {
            selectPage(index + 1);
            return true;
        }
    }
    return BaseModule::eventFilter(watched, event);
}

// ---- the loader ------------------------------------------------------------

SearchContentModuleLoader::SearchContentModuleLoader(QWidget* parent)
    : Component(parent), _moduleLoader(new infra::SmartModuleLoader(this))
{
    _moduleLoader->setObjectName(QStringLiteral("moduleLoader"));
    Stack::column(this, {.padding = {}, .spacing = 0, .align = {}}).fill(_moduleLoader);
}

// Takes the size from the standard style, not from the module, so the window has its full size
// before a module is loaded.
QSize SearchContentModuleLoader::sizeHint() const { return SearchContentModuleStyle::standard().size; }

} // namespace vx::attendee::searchContent
