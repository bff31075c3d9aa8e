#pragma once

#include <QVariantList>
#include <memory>

namespace vx::flashproxy::files {
struct FileCategoryFDTO;
}
namespace vx::flashproxy::video {
struct VideoCategoryFDTO;
}
namespace vx::platform::collections {
class ListCollection;
}

namespace vx::mobile::resourceCenter {

// A file category of the phone resource centre's list; its files stand
// right below it while it is open.
struct FileCategoryFDTOdataWrapper {
    std::shared_ptr<flashproxy::files::FileCategoryFDTO> data;
    bool isOpen = false;
};

// A video category, the same way.
struct VideoCategoryFDTOdataWrapper {
    std::shared_ptr<flashproxy::video::VideoCategoryFDTO> data;
    bool isOpen = false;
};

// The rows of the two mixed lists: category wrappers and the items of the
// open categories, each item as its own record.
struct CategoryRows {
    // One closed wrapper per category, in their order.
    static QVariantList wrap(const QList<std::shared_ptr<flashproxy::files::FileCategoryFDTO>>& categories);
    static QVariantList wrap(const QList<std::shared_ptr<flashproxy::video::VideoCategoryFDTO>>& categories);

    // The category's items as list rows, in their order.
    static QVariantList itemsOf(const FileCategoryFDTOdataWrapper& wrapper);
    static QVariantList itemsOf(const VideoCategoryFDTOdataWrapper& wrapper);

    // Opens a closed category, its items right below its row, or closes an
    // open one, taking exactly its items out; the wrapper's row is then told
    // that it changed, so that it redraws its sign. A wrapper not in the list
    // changes nothing.
    static void toggle(platform::collections::ListCollection& list, const QVariant& wrapperRow);

    // The row's record when it is of that kind; none otherwise.
    template <typename T>
    static std::shared_ptr<T> as(const QVariant& row);
};

} // namespace vx::mobile::resourceCenter
