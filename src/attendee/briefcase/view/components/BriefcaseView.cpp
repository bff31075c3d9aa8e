/*
 * Builds the briefcase window's content and swaps what its single list shows. createChildren sets
 * out a tab strip, the list and a button area; updateListSettings then takes a collection with a
 * row kind, wraps it in a model parented to this view, and gives the list a factory that has
 * makeRow build the row for an index. The collection stays the caller's, because the view keeps
 * only a bare pointer to it. Methods that need the children either call initialize first or return
 * early while the tab bar is missing.
 */
#include "attendee/briefcase/view/components/BriefcaseView.h"

#include "attendee/briefcase/view/renderers/BriefcaseRows.h"
#include "attendee/infra/model/ContentListRecords.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/infra/view/components/UnreadMessagesCounter.h"
#include "attendee/infra/view/renderers/FileViewItemRenderer.h"
#include "attendee/infra/view/renderers/JobItemRenderer.h"
#include "attendee/infra/view/skins/TabBarAttendeeSkin.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/collections/ListCollection.h"
#include "platform/collections/ListCollectionModel.h"
#include "platform/collections/ObjectRef.h"
#include "platform/ui/ButtonBar.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Scale.h"
#include "platform/ui/WidgetList.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/features/office/pub/OfficeRecords.h"

#include <QModelIndex>

namespace vx::attendee::briefcase {

using namespace platform::ui;
using platform::collections::itemObject;
using platform::collections::ListCollectionModel;

// One shared instance, built at the first call and kept until the program ends, so the sizes stay
// as scaled() gave them at that moment.
const BriefcaseViewStyle& BriefcaseViewStyle::standard()
{
    static const BriefcaseViewStyle style{.size = scaled(QSize(640, 440)), .padding = scaled(QMargins(8, 6, 8, 6)),
                                          .tabBarHeight = scaled(30), .columnWidth = scaled(104),
                                          .counterInset = 20, .buttonAreaHeight = scaled(36),
                                          .tabFill = infra::attendeePalette().informationTabFill,
                                          .titleSize = scaled(20),
                                          .windowIconSource = QStringLiteral(":/assets/attendee/briefcase/briefcase.svg")};
    return style;
}

// Only a reference to the style is kept, so a style passed in place of the standard one must
// outlive the view.
BriefcaseView::BriefcaseView(QWidget* parent, const BriefcaseViewStyle& style) : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("briefcaseView"));
    setAutoFillBackground(true);
    // The getAll button is hidden and out of the layout once the view exists.
    addEventListener(QString::fromLatin1(CREATION_COMPLETE), this, [this](Event&) { _getAllBtn->hide(); });
}

BriefcaseView::~BriefcaseView() = default;

QSize BriefcaseView::sizeHint() const { return _st.size; }

// The item must hold the record type that goes with the kind. Files and jobs are both read as
// ContentListRecord, the base type their wrappers are stored under. A row is initialized before it
// gets its data, and it is returned without a parent, so the caller has to take it over.
QWidget* BriefcaseView::makeRow(RowKind kind, const QVariant& item)
{
    switch (kind) {
    case RowKind::File: {
        auto* row = new FileViewItemRenderer;
        row->initialize();
        row->setListData(itemObject<ContentListRecord>(item));
        return row;
    }
    case RowKind::Job: {
        auto* row = new JobItemRenderer;
        row->initialize();
        row->setListData(itemObject<ContentListRecord>(item));
        return row;
    }
    case RowKind::Contact: {
        auto* row = new ContactItemRenderer;
        row->initialize();
        row->setData(itemObject<ContactWrapperData>(item));
        return row;
    }
    case RowKind::Conversation: {
        auto* row = new ConversationItemRenderer;
        row->initialize();
        row->setData(itemObject<flashproxy::office::ConversationFDTO>(item));
        return row;
    }
    case RowKind::Course: {
        auto* row = new CourseBriefcaseItemRenderer;
        row->initialize();
        row->setData(itemObject<flashproxy::course::BriefcaseCourseFDTO>(item));
        return row;
    }
    case RowKind::None:
        break;
    }
    // RowKind::None still yields an empty widget, so a row factory never returns null.
    return new QWidget;
}

void BriefcaseView::createChildren()
{
    _tabArea = new QWidget(this);
    _tabArea->setObjectName(QStringLiteral("tabBarLayout"));
    _tabArea->setFixedHeight(_st.tabBarHeight);
    // The fill, the tab bar and the counter overlap and are in no layout: resizeEvent and
    // placeCounter set their geometry by hand. The fill is created first, so it lies beneath its
    // later siblings.
    _tbFill = new QWidget(_tabArea);
    _tbFill->setObjectName(QStringLiteral("tbFill"));
    _tbFill->setAutoFillBackground(true);
    QPalette fill = _tbFill->palette();
    fill.setColor(QPalette::Window, _st.tabFill);
    _tbFill->setPalette(fill);
    _tabBar = new ButtonBar(_tabArea);
    _tabBar->setObjectName(QStringLiteral("tabBar"));
    _tabBar->setSkinClass(SkinClass::of<TabBarAttendeeSkin>());
    _counter = new UnreadMessagesCounter(UnreadMessagesCounterStyle::standard(), _tabArea);
    _counter->setObjectName(QStringLiteral("unreadMessagesCounter"));
    _counter->setCount(0);
    _list = new WidgetList(this);
    _list->setObjectName(QStringLiteral("itemsList"));
    _buttonArea = new QWidget(this);
    _buttonArea->setObjectName(QStringLiteral("buttonAreaGroup"));
    _buttonArea->setFixedHeight(_st.buttonAreaHeight);
    _getAllBtn = new ButtonAttendee(_buttonArea);
    _getAllBtn->setObjectName(QStringLiteral("getAllBtn"));
    Stack::row(_buttonArea, {.padding = {}, .spacing = 0, .align = {}}).rest().add(_getAllBtn, Qt::AlignVCenter);
    auto column = Stack::column(this, {.padding = _st.padding, .spacing = _st.padding.top(), .align = {}});
    column.add(_tabArea);
    // The list takes the height the two fixed strips leave. Unscaled, with the button area shown,
    // that is 440 - 12 (padding) - 30 - 36 - 12 (two gaps) = 350.
    column.fill(_list);
    column.add(_buttonArea);
    _buttonArea->hide();
}

void BriefcaseView::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    // A resize can arrive before createChildren has made the tab area.
    if (!_tabArea)
        return;
    _tbFill->setGeometry(_tabArea->rect());
    placeCounter();
}

void BriefcaseView::setCounterX(int x)
{
    _counterX = x;
    placeCounter();
}

void BriefcaseView::placeCounter()
{
    if (!_tabBar)
        return;
    // The bar is as wide as its tabs, so 4 tabs of 104 make 416. The width depends on the current
    // number of tabs, which is why updateListSettings comes back here as well.
    const int tabs = int(_tabBar->items().size());
    _tabBar->setGeometry(0, 0, tabs * _st.columnWidth, _tabArea->height());
    const QSize badge = _counter->sizeHint();
    // Over the tab, so it may stand partly outside its left edge.
    _counter->setGeometry(_counterX, 0, badge.width(), badge.height());
    // The counter and the tab bar are siblings, and the counter has to be the upper one to stay
    // visible.
    _counter->raise();
}

void BriefcaseView::changeButtonAreaVisibility(bool visible)
{
    initialize();
    _buttonArea->setVisible(visible);
}

void BriefcaseView::updateListSettings(platform::collections::ListCollection* items, RowKind kind)
{
    initialize();
    _items = items;
    _rowKind = kind;
    // The old rows go first: the new kind cannot read the old records.
    _list->setModel(nullptr);
    // Without an updater a changed record gets a new row.
    _list->setRowFactory([kind](const QModelIndex& index) {
        return makeRow(kind, index.data(ListCollectionModel::ItemRole));
    });
    // The old model is deleted only after the list has moved to the new one, so the list never
    // points at a deleted model. Passing the same collection again still builds a new model and
    // new rows.
    auto* old = _model;
    _model = items ? new ListCollectionModel(items, this) : nullptr;
    _list->setModel(_model);
    delete old;
    placeCounter();
}

} // namespace vx::attendee::briefcase
