/*
 * Lays out the contents of two popups: a list of file and video records, and a block of rich text.
 * Both views take their sizes and margins from a style and build their children in createChildren,
 * so the child pointers are null before that has run. Records handed to setDataProvider are
 * wrapped in a model, and the list's row factory then picks the row widget from the record's type.
 */
#include "attendee/files/view/components/FilesViews.h"

#include "attendee/information/model/InformationPanelListRecords.h"
#include "attendee/information/view/renderers/VideoItemRenderer.h"
#include "attendee/infra/model/ContentListRecords.h"
#include "attendee/infra/view/renderers/FileViewItemRenderer.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "platform/collections/ListCollection.h"
#include "platform/collections/ListCollectionModel.h"
#include "platform/collections/ObjectRef.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Scale.h"
#include "platform/ui/WidgetList.h"

#include <QModelIndex>

namespace vx::attendee::files {

using namespace platform::ui;
using platform::collections::ListCollectionModel;

const FilesViewStyle& FilesViewStyle::standard()
{
    // Built on the first call and shared from then on. The views keep only a reference, so a style
    // passed in its place must outlive the view.
    static const FilesViewStyle style{.files = scaled(QSize(640, 420)), .description = scaled(QSize(460, 300)),
                                      .padding = scaled(QMargins(8, 6, 8, 6)), .rightGap = 5};
    return style;
}

FilesView::FilesView(QWidget* parent, const FilesViewStyle& style) : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("wideListPopup"));
    setAutoFillBackground(true);
}

FilesView::~FilesView() = default;

QSize FilesView::sizeHint() const { return _st.files; }

QWidget* FilesView::filesVideosItemRendererFunction(const QVariant& item)
{
    const auto record = platform::collections::itemObject<ContentListRecord>(item);
    ContentListRow* row = nullptr;
    // The dynamic type decides, so a null record fails the cast and gets a file row.
    if (std::dynamic_pointer_cast<VideoWrapperData>(record))
        row = new VideoItemRenderer;
    else
        row = new FileViewItemRenderer;
    row->initialize();
    row->setListData(record);
    return row;
}

void FilesView::createChildren()
{
    _list = new WidgetList(this);
    _list->setObjectName(QStringLiteral("filesList"));
    // Without an updater a changed record gets a new row, of its own kind.
    _list->setRowFactory([](const QModelIndex& index) {
        return filesVideosItemRendererFunction(index.data(ListCollectionModel::ItemRole));
    });
    // The right margin is rightGap, a plain 5, in place of the padding's right side, which is 8
    // before scaling.
    Stack::column(this, {.padding = QMargins(_st.padding.left(), _st.padding.top(), _st.rightGap, _st.padding.bottom()),
                         .spacing = 0, .align = {}})
        .fill(_list);
}

void FilesView::setDataProvider(platform::collections::ListCollection* collection)
{
    initialize();
    // The list takes over the model, but the model is given the collection as a raw pointer, so
    // the collection stays the caller's to keep and free.
    _list->setOwnedModel(collection ? std::make_unique<ListCollectionModel>(collection) : nullptr);
}

FileDescriptionView::FileDescriptionView(QWidget* parent, const FilesViewStyle& style) : Component(parent), _st(style)
{
    setAutoFillBackground(true);
}

QSize FileDescriptionView::sizeHint() const { return _st.description; }

void FileDescriptionView::createChildren()
{
    _text = new infra::BaseHTMLText(this);
    _text->setObjectName(QStringLiteral("fileDescription"));
    // The rich-text view draws its text and offers no selection.
    Stack::column(this, {.padding = _st.padding, .spacing = 0, .align = {}}).fill(_text);
}

} // namespace vx::attendee::files
