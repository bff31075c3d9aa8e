/*
 * Shows exhibitor records as rows of a widget list fed by a collection and its model, and wraps
 * such a list as a popup's content. setRows replaces the collection and model as a whole, and the
 * row factory turns each record into a widget. The inner list exists only after createChildren, so
 * setRows initializes first, while rowCount and row answer 0 and null before that.
 */
#include "attendee/exhibition/view/components/ExhibitorsList.h"

#include "attendee/exhibition/view/ExhibitionHallStyle.h"
#include "attendee/infra/model/ContentListRecords.h"
#include "attendee/infra/view/renderers/SearchResultRows.h"
#include "platform/collections/ListCollection.h"
#include "platform/collections/ListCollectionModel.h"
#include "platform/collections/ObjectRef.h"
#include "platform/ui/Layout.h"
#include "platform/ui/WidgetList.h"

#include <QModelIndex>

namespace vx::attendee::exhibition {

using platform::collections::ListCollection;
using platform::collections::ListCollectionModel;
using platform::ui::Stack;

ExhibitorsList::ExhibitorsList(QWidget* parent) : Component(parent) {}

ExhibitorsList::~ExhibitorsList() = default;

void ExhibitorsList::createChildren()
{
    _list = new platform::ui::WidgetList(this);
    _list->setObjectName(QStringLiteral("rows"));
    _list->setRowFactory([](const QModelIndex& index) -> QWidget* {
        auto* row = new BasicBoothItemRenderer;
        row->initialize();
        // Unwraps the item as ContentListRecord, the type under which setRows wrapped it; the two
        // must stay the same.
        row->setListData(platform::collections::itemObject<ContentListRecord>(index.data(ListCollectionModel::ItemRole)));
        return row;
    });
    Stack::column(this).fill(_list);
}

void ExhibitorsList::setRows(const QList<std::shared_ptr<BasicBoothData>>& rows)
{
    initialize();
    QVariantList items;
    for (const auto& row : rows)
        items << platform::collections::objectItem(std::static_pointer_cast<ContentListRecord>(row));
    // The list lets go of the model before it is deleted, and the model goes before the collection
    // it was built on. On the first call both pointers are null and the deletes do nothing.
    _list->setModel(nullptr);
    delete _model;
    delete _collection;
    _collection = new ListCollection(items, this);
    _model = new ListCollectionModel(_collection, this);
    _list->setModel(_model);
}

int ExhibitorsList::rowCount() const { return _list ? _list->rowCount() : 0; }

QWidget* ExhibitorsList::row(int index) const { return _list ? _list->rowWidget(index) : nullptr; }

ExhibitorsListView::ExhibitorsListView(QWidget* parent) : Component(parent)
{
    setObjectName(QStringLiteral("wideListPopup"));
    setAutoFillBackground(true);
}

QSize ExhibitorsListView::sizeHint() const { return ExhibitionHallStyle::standard().exhibitorsPopup; }

void ExhibitorsListView::createChildren()
{
    _itemsList = new ExhibitorsList(this);
    _itemsList->setObjectName(QStringLiteral("itemsList"));
    const auto& st = ExhibitionHallStyle::standard();
    Stack::column(this, {.padding = st.exhibitorsPopupPadding, .spacing = 0, .align = {}}).fill(_itemsList);
}

} // namespace vx::attendee::exhibition
