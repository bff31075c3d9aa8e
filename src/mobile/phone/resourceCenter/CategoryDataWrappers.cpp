/*
 * Builds and changes the rows of a flat list in which categories and their items are mixed. wrap()
 * makes the closed category rows, toggle() finds out which kind of wrapper a row holds and puts
 * that category's items in below it or takes them out, and as() gets the typed record back from a
 * row. The open state lives in the wrapper, which the row shares, so it has to change together
 * with the list.
 */
#include "mobile/phone/resourceCenter/CategoryDataWrappers.h"

#include "platform/collections/ListCollection.h"
#include "platform/collections/ObjectRef.h"
#include "proxy/flashproxy/features/files/pub/FileRecords.h"
#include "proxy/flashproxy/features/video/pub/VideoRecords.h"

namespace vx::mobile::resourceCenter {

using platform::collections::ListCollection;
using platform::collections::ObjectRef;
using platform::collections::objectItem;

namespace {

template <typename Wrapper, typename Category>
QVariantList wrapAll(const QList<std::shared_ptr<Category>>& categories)
{
    QVariantList rows;
    for (const auto& category : categories) {
        // Null categories are skipped, so three entries with one null give two rows.
        if (category)
            rows << objectItem(std::make_shared<Wrapper>(Wrapper{category, false}));
    }
    return rows;
}

template <typename Item>
QVariantList rowsOf(const QList<std::shared_ptr<Item>>& items)
{
    QVariantList rows;
    for (const auto& item : items) {
        if (item)
            rows << objectItem(item);
    }
    return rows;
}

template <typename Wrapper>
void toggleWrapper(ListCollection& list, const QVariant& row, Wrapper& wrapper)
{
    // The position is looked up at each toggle, as opening or closing other categories moves the
    // rows.
    const int index = list.getItemIndex(row);
    if (index < 0)
        return;
    const QVariantList items = CategoryRows::itemsOf(wrapper);
    if (!wrapper.isOpen) {
        // With the category at index 2 and three items, they go in at 3, 4 and 5.
        int at = index + 1;
        for (const QVariant& item : items)
            list.addItemAt(item, at++);
    } else {
        // Each item is looked up afresh, because every removal shifts the rows after it; one no
        // longer in the list is passed over.
        for (const QVariant& item : items) {
            const int found = list.getItemIndex(item);
            if (found >= 0)
                list.removeItemAt(found);
        }
    }
    wrapper.isOpen = !wrapper.isOpen;
    // The flag has just been flipped, so its negation is the old value: opening reports false,
    // then true.
    list.itemUpdated(row, QStringLiteral("isOpen"), !wrapper.isOpen, wrapper.isOpen);
}

} // namespace

template <typename T>
std::shared_ptr<T> CategoryRows::as(const QVariant& row)
{
    // QVariant::value() would give a default ObjectRef for a foreign type, so the type is checked
    // first.
    if (row.metaType() != QMetaType::fromType<ObjectRef>())
        return nullptr;
    try {
        return row.value<ObjectRef>().as<T>();
    } catch (const std::bad_any_cast&) {
        return nullptr;
    }
}

// The template's body is in this source file, so any further record type used elsewhere needs its
// own line here to link.
template std::shared_ptr<FileCategoryFDTOdataWrapper> CategoryRows::as(const QVariant&);
template std::shared_ptr<VideoCategoryFDTOdataWrapper> CategoryRows::as(const QVariant&);
template std::shared_ptr<flashproxy::files::FileFDTO> CategoryRows::as(const QVariant&);
template std::shared_ptr<flashproxy::video::VideoFDTO> CategoryRows::as(const QVariant&);

QVariantList CategoryRows::wrap(const QList<std::shared_ptr<flashproxy::files::FileCategoryFDTO>>& categories)
{
    return wrapAll<FileCategoryFDTOdataWrapper>(categories);
}

QVariantList CategoryRows::wrap(const QList<std::shared_ptr<flashproxy::video::VideoCategoryFDTO>>& categories)
{
    return wrapAll<VideoCategoryFDTOdataWrapper>(categories);
}

QVariantList CategoryRows::itemsOf(const FileCategoryFDTOdataWrapper& wrapper)
{
    return wrapper.data ? rowsOf(wrapper.data->categoryFiles) : QVariantList();
}

QVariantList CategoryRows::itemsOf(const VideoCategoryFDTOdataWrapper& wrapper)
{
    return wrapper.data ? rowsOf(wrapper.data->categoryVideos) : QVariantList();
}

void CategoryRows::toggle(ListCollection& list, const QVariant& wrapperRow)
{
    if (const auto files = as<FileCategoryFDTOdataWrapper>(wrapperRow))
        toggleWrapper(list, wrapperRow, *files);
    else if (const auto videos = as<VideoCategoryFDTOdataWrapper>(wrapperRow))
        toggleWrapper(list, wrapperRow, *videos);
}

} // namespace vx::mobile::resourceCenter
