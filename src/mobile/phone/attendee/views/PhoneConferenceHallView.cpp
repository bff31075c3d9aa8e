/*
 * Shows a conference hall on the phone as a filter above a list of webcast rows. The view keeps
 * the items and gives the base class only their names; rows are then made or reused by index and
 * filled from the kept items, so names and items must stay in step. A row reports taps as events,
 * one for the tick and one for the rest of the row, and leaves the webcast's data unchanged.
 */
#include "mobile/phone/attendee/views/PhoneConferenceHallView.h"

#include "attendee/conferenceHall/model/WebcastHallLinkWrapper.h"
#include "attendee/conferenceHall/model/WebcastStatusLine.h"
#include "attendee/conferenceHall/view/components/WebcastTypeButton.h"
#include "attendee/conferenceHall/view/events/WebcastHallLinkSelectedEvent.h"
#include "attendee/infra/view/components/CheckBoxAttendee.h"
#include "attendee/infra/view/components/DropDownListAttendee.h"
#include "common/infra/model/CaptionDictionary.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Scale.h"
#include "platform/ui/WidgetList.h"
#include "proxy/flashproxy/features/webcastsummary/pub/WebcastSummaryRecords.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QAbstractItemModel>
#include <QBoxLayout>
#include <QMouseEvent>

namespace vx::mobile {

namespace ui = platform::ui;
using attendee::conferenceHall::WebcastStatusLine;
using flashproxy::LocationVisitStatusConstants;

namespace {

// The parent owns the label. Font and colour go in through a skin class, which is also how
// setData() recolours the status later.
ui::Label* label(QWidget* parent, const QFont& font, QColor colour, const char* name)
{
    ui::LabelStyle style;
    style.font = font;
    style.color = colour;
    auto* l = new ui::Label(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setSkinClass(ui::SkinClass::of<ui::LabelSkin>(style));
    return l;
}

// Lets the layout close the gap of a hidden widget. With a policy that retains the size, a webcast
// without a date would keep a blank line in its row.
void showIn(QWidget* widget, bool visible)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(false);
    widget->setSizePolicy(policy);
    widget->setVisible(visible);
}

using vx::infra::caption;

} // namespace

PhoneConferenceHallWebcastItemRenderer::PhoneConferenceHallWebcastItemRenderer(QWidget* parent,
                                                                               const PhoneHallStyle& style)
    : PhoneLocationRow(parent, style)
{
    _typeButton = new attendee::conferenceHall::WebcastTypeButton(this);
    _typeButton->setObjectName(QStringLiteral("typeButton"));
    _typeButton->setFixedSize(_st.rowIcon);
    _title = label(this, _st.webcastTitleFont, _st.text, "title");
    _webcastStatus = label(this, _st.webcastStatusFont, QColor(COLOR_ON_DEMAND), "webcastStatus");
    _date = label(this, _st.webcastDateFont, _st.text, "date");
    _visitedInd = new attendee::CheckBoxAttendee(this);
    _visitedInd->setObjectName(QStringLiteral("visitedInd"));
    ui::Stack row = ui::Stack::row(this, {.padding = _st.rowPadding, .spacing = _st.rowSpacing});
    row.add(_typeButton, Qt::AlignVCenter);
    row.column({.padding = _st.rowTexts}).add(_title).add(_webcastStatus).add(_date);
    // Index 1 is the text column, between the badge at 0 and the tick. It takes the spare width
    // and so keeps the tick at the far edge; an item added before it would shift the index.
    row.layout()->setStretch(1, 1);
    row.add(_visitedInd, Qt::AlignVCenter);
    // The button's own click stops here and the row's event replaces it. The button has already
    // flipped its selection by then, so flipping it once more restores the state that setData()
    // gave it.
    _visitedInd->addEventListener(QString::fromLatin1(ui::Button::CLICK), this, [this](ui::Event& e) {
        e.stopPropagation();
        // The tick follows the server's visit state only.
        _visitedInd->setSelected(!_visitedInd->isSelected());
        ui::Event clicked(VISITED_CHECKBOX_CLICKED, true);
        dispatchEvent(clicked);
    });
    setCursor(Qt::PointingHandCursor);
}

// Also runs on rows that showed another webcast before, so texts, visibility, colour and tick are
// each set for both outcomes. A null item or webcast changes nothing.
void PhoneConferenceHallWebcastItemRenderer::setData(
    const std::shared_ptr<attendee::conferenceHall::WebcastHallLinkWrapper>& item)
{
    if (!item || !item->webcast)
        return;
    _item = item;
    const auto& webcast = *item->webcast;
    _title->setText(webcast.name ? webcast.name->displayName : QString());
    const WebcastStatusLine line = WebcastStatusLine::of(webcast);
    _webcastStatus->setText(line.status);
    _date->setText(line.date);
    showIn(_webcastStatus, line.statusShown);
    showIn(_date, line.dateShown);
    _statusColor = line.live ? COLOR_LIVE : COLOR_ON_DEMAND;
    // The colour is part of the skin's style, so a change between live and on demand needs a whole
    // new skin class, with the font given again.
    ui::LabelStyle status;
    status.font = _st.webcastStatusFont;
    status.color = QColor(_statusColor);
    _webcastStatus->setSkinClass(ui::SkinClass::of<ui::LabelSkin>(status));
    _typeButton->setType(webcast.locationType, webcast.webcastStatus);
    _typeButton->setToolTip(line.toolTip(webcast));
    // Three cases follow from one field: marked as viewed gives a ticked, enabled box, visited an
    // enabled box without a tick, and any other status a disabled one with the plain arrow cursor.
    const bool viewed = webcast.visitStatus == LocationVisitStatusConstants::MARKED_AS_VIEWED;
    const bool visited = webcast.visitStatus == LocationVisitStatusConstants::VISITED;
    _visitedInd->setSelected(viewed);
    _visitedInd->setCursor(viewed || visited ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // Only a visited webcast can be marked viewed or unmarked: before a
    // visit the box is a mark to read, not one to press.
    _visitedInd->setEnabled(viewed || visited);
    _visitedInd->setToolTip(
        viewed    ? caption("conference.visited.checkbox.tooltip.attended", "Viewed")
        : visited ? caption("conference.visited.checkbox.tooltip.attended.unviewed", "Partially Viewed")
                  : caption("conference.visited.checkbox.tooltip.notAttended", "Not Viewed"));
}

// The style's height is a lower bound. With a rowHeight of 100, a layout that needs 130 gets 130
// and one that needs 80 gets 100; without a layout the style's height stands.
QSize PhoneConferenceHallWebcastItemRenderer::sizeHint() const
{
    return {_st.rowMinimumWidth, std::max(_st.rowHeight, layout() ? layout()->sizeHint().height() : 0)};
}

// Qt sends the release to the widget that took the press, even when the pointer has left it. The
// position check therefore lets a user cancel a tap by sliding off the row.
void PhoneConferenceHallWebcastItemRenderer::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()) || !_item)
        return;
    attendee::conferenceHall::WebcastHallLinkSelectedEvent selected(
        attendee::conferenceHall::WebcastHallLinkSelectedEvent::EVENT_SELECTED, _item->webcast);
    dispatchEvent(selected);
}

PhoneConferenceHallView::PhoneConferenceHallView(QWidget* parent, const PhoneHallStyle& style)
    : PhoneLocationView(parent, style, QStringLiteral("PhoneConferenceHallView"))
{
    _showTitle = label(this, _st.rowFont, _st.text, "showTitle");
    _showTitle->setText(caption("mobile.conferenceHall.show", "Show:"));
    _filterDropDown = new attendee::DropDownListAttendee(this);
    _filterDropDown->setObjectName(QStringLiteral("filterDropDown"));
    ui::Stack column = ui::Stack::column(this, {.padding = _st.padding, .spacing = _st.spacing});
    column.add(title());
    column.row({.spacing = _st.rowSpacing, .align = Qt::AlignVCenter}).add(_showTitle).fill(_filterDropDown);
    column.fill(datagroup());
}

PhoneConferenceHallView::~PhoneConferenceHallView() = default;

// The items are stored before the names go to the base class, because itemRow() reads them by
// index. Each item adds one name, empty if the item, webcast or name is null: X, null, Y gives
// "X", "", "Y", and Y keeps index 2.
void PhoneConferenceHallView::setItems(const Items& items)
{
    _items = items;
    QStringList names;
    for (const auto& item : items)
        names << (item && item->webcast && item->webcast->name ? item->webcast->name->displayName : QString());
    setItemNames(names);
}

// The search compares pointers, so it takes the same object that was given to setItems(), not an
// equal copy. For an item not in the list, refreshRow() gets -1.
void PhoneConferenceHallView::refresh(const std::shared_ptr<attendee::conferenceHall::WebcastHallLinkWrapper>& item)
{
    refreshRow(int(_items.indexOf(item)));
}

// Reuses the given row, or makes one without a parent when widget is null. A widget of another
// type fails the cast, and null is returned.
QWidget* PhoneConferenceHallView::itemRow(QWidget* widget, int index, int count)
{
    auto* row = widget ? qobject_cast<PhoneConferenceHallWebcastItemRenderer*>(widget)
                       : new PhoneConferenceHallWebcastItemRenderer(nullptr, _st);
    if (row) {
        row->setRow(index, count);
        // value() gives a null pointer for an index outside the list, where at() would assert, and
        // setData() accepts null.
        row->setData(_items.value(index));
    }
    return row;
}

} // namespace vx::mobile
