/*
 * Checks the resource centre's lists from the model up to the widgets. Small builders make records
 * with just the fields the rows read, and CategoryRows wraps them into the collections that the
 * tests toggle. The first tests look at the collection alone: the order of its rows and the
 * changes it announces. The later ones check a video's preview address, a file row's icon and
 * finally a whole view whose rows must follow both collections.
 */
#include "attendee/infra/model/VideoSiteSettings.h"
#include "common/data/FileTypeToIcon.h"
#include "mobile/phone/resourceCenter/PhoneResourceCenterView.h"
#include "mobile/phone/resourceCenter/ResourceCenterItemRenderers.h"
#include "mobile/phone/resourceCenter/CategoryDataWrappers.h"
#include "platform/collections/ListCollection.h"
#include "platform/collections/ObjectRef.h"
#include "platform/ui/Label.h"
#include "proxy/flashproxy/features/files/pub/FileRecords.h"
#include "proxy/flashproxy/features/video/pub/VideoRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <gtest/gtest.h>

namespace vx::mobile::resourceCenter {
namespace {

using flashproxy::files::FileCategoryFDTO;
using flashproxy::files::FileFDTO;
using flashproxy::video::VideoCategoryFDTO;
using flashproxy::video::VideoFDTO;
using platform::collections::ListCollection;
using platform::collections::objectItem;

std::shared_ptr<flashproxy::MultilingualTextFDTO> text(const QString& value)
{
    auto t = std::make_shared<flashproxy::MultilingualTextFDTO>();
    t->displayName = value;
    return t;
}

// The type defaults to pdf, so a test names it only where the icon matters.
std::shared_ptr<FileFDTO> file(const QString& title, const QString& type = QStringLiteral("pdf"))
{
    auto f = std::make_shared<FileFDTO>();
    f->title = text(title);
    f->type = type;
    return f;
}

// Files are given by title alone and keep their order, which is the order the rows are expected in
// once the category is open.
std::shared_ptr<FileCategoryFDTO> fileCategory(const QString& name, const QStringList& files)
{
    auto c = std::make_shared<FileCategoryFDTO>();
    c->categoryName = text(name);
    for (const QString& f : files)
        c->categoryFiles << file(f);
    return c;
}

// What each row of the list names: a category as "+name" (open) or "-name", an item by its title.
QStringList rowsOf(const ListCollection& list)
{
    QStringList rows;
    for (const QVariant& row : list.toList()) {
        // The wrapper is tried first because it alone carries the open state. A row that is
        // neither a wrapper nor a file adds nothing, so it would show up as a missing entry in the
        // comparison.
        if (const auto w = CategoryRows::as<FileCategoryFDTOdataWrapper>(row))
            rows << (w->isOpen ? u'+' : u'-') + w->data->categoryName->displayName;
        else if (const auto f = CategoryRows::as<FileFDTO>(row))
            rows << f->title->displayName;
    }
    return rows;
}

// Finds a category's present row by its name, passing over file rows, for which the cast gives
// null. The result is -1 for a name not in the list, so the taps of a case have to name existing
// categories.
int indexOf(const ListCollection& list, const QString& category)
{
    for (int i = 0; i < list.length(); ++i) {
        const auto w = CategoryRows::as<FileCategoryFDTOdataWrapper>(list.getItemAt(i));
        if (w && w->data->categoryName->displayName == category)
            return i;
    }
    return -1;
}

// Categories open with their items right below their own row and close
// taking exactly their items, whatever else is open.
TEST(PhoneResourceCenterCategories, OpenAndCloseKeepEachCategorysItemsBelowIt)
{
    struct Case {
        const char* scenario;
        QStringList taps; // category names, in order
        QStringList rows;
    };
    // The case B, A shows why position matters: after B the list is -A, +B, b1, -C, and A's files
    // must then go in at 1 and 2, ahead of B, not at the end. Category C has no files, so opening
    // it changes its sign and nothing else.
    const QList<Case> cases{
        {"nothing tapped: all closed", {}, {"-A", "-B", "-C"}},
        {"one opened", {"A"}, {"+A", "a1", "a2", "-B", "-C"}},
        {"the second opened below itself, not below the first's items", {"A", "B"}, {"+A", "a1", "a2", "+B", "b1", "-C"}},
        {"the last opened first, then the first", {"B", "A"}, {"+A", "a1", "a2", "+B", "b1", "-C"}},
        {"closing one leaves the other open", {"A", "B", "A"}, {"-A", "+B", "b1", "-C"}},
        {"closing the later one leaves the earlier's items", {"A", "B", "B"}, {"+A", "a1", "a2", "-B", "-C"}},
        {"an empty category opens and closes without rows", {"C", "C"}, {"-A", "-B", "-C"}},
        {"an empty category opened", {"C"}, {"-A", "-B", "+C"}},
        {"reopened", {"A", "A", "A"}, {"+A", "a1", "a2", "-B", "-C"}},
    };
    for (const Case& c : cases) {
        // Each case starts from new records and wrappers, because the open state lives in the
        // wrapper and would otherwise carry over from the case before.
        ListCollection list(CategoryRows::wrap(QList<std::shared_ptr<FileCategoryFDTO>>{
            fileCategory(QStringLiteral("A"), {QStringLiteral("a1"), QStringLiteral("a2")}),
            fileCategory(QStringLiteral("B"), {QStringLiteral("b1")}), fileCategory(QStringLiteral("C"), {})}));
        // The index is looked up again for each tap since earlier taps move the rows: B stands at
        // 1 at first, but at 3 once A has opened with a1 and a2.
        for (const QString& tap : c.taps)
            CategoryRows::toggle(list, list.getItemAt(indexOf(list, tap)));
        EXPECT_EQ(rowsOf(list), c.rows) << c.scenario;
    }
}

// A change of a wrapper is announced as an update of its row, so that the row redraws its sign.
TEST(PhoneResourceCenterCategories, ToggleAnnouncesTheWrapperAsChanged)
{
    ListCollection list(CategoryRows::wrap(
        QList<std::shared_ptr<FileCategoryFDTO>>{fileCategory(QStringLiteral("A"), {QStringLiteral("a1")})}));
    QList<platform::collections::ChangeKind> kinds;
    // Connected after the list has been filled, so only the toggle's own changes are recorded.
    QObject::connect(&list, &ListCollection::collectionChanged,
                     [&](const platform::collections::CollectionChange& change) { kinds << change.kind; });
    CategoryRows::toggle(list, list.getItemAt(0));
    using platform::collections::ChangeKind;
    // Order and number both count: the file's row comes in first, then the wrapper's row is
    // refreshed. A reset in their place would make the view rebuild its rows instead of keeping
    // them.
    EXPECT_EQ(kinds, (QList<ChangeKind>{ChangeKind::Add, ChangeKind::Update}));
}

// The preview of a video row: the video site's still for a site video without
// a picture of its own, the static base and the path for every other video.
TEST(PhoneResourceCenterRows, VideoPreviewAddress)
{
    attendee::VideoSiteSettings site;
    site.imageHost = QStringLiteral("http://images.test");
    struct Case {
        const char* scenario;
        QString type;
        QString url;
        QString thumbnail;
        QString preview;
    };
    const QString base = QStringLiteral("http://static.test/s");
    // An id has eleven characters, so "dQw4w9WgXcQ&t=42" is cut before the "&", while "short" with
    // its five gives no address at all. The default picture counts as no picture for a site video
    // only; under INTERNAL the same file name is joined to the base like any other path. The base
    // ends without a slash and the thumbnails start without one, so the join has to supply it.
    const QList<Case> cases{
        {"site video without a thumbnail", "YOUTUBE", "dQw4w9WgXcQ", "", "http://images.test/vi/dQw4w9WgXcQ/1.jpg"},
        {"site video with the default picture", "YOUTUBE", "dQw4w9WgXcQ", "img/default_video_icon.png",
         "http://images.test/vi/dQw4w9WgXcQ/1.jpg"},
        {"only the first eleven characters are the id", "YOUTUBE", "dQw4w9WgXcQ&t=42", "",
         "http://images.test/vi/dQw4w9WgXcQ/1.jpg"},
        {"site video with its own picture", "YOUTUBE", "dQw4w9WgXcQ", "halls/own.png", base + "/halls/own.png"},
        {"platform video", "INTERNAL", "webcasts/ondemand.mp4", "halls/tile6.png", base + "/halls/tile6.png"},
        {"platform video named like the default picture", "INTERNAL", "v.mp4", "default_video_icon.png",
         base + "/default_video_icon.png"},
        {"platform video without a thumbnail shows none", "INTERNAL", "v.mp4", "", ""},
        {"site address too short for an id shows none", "YOUTUBE", "short", "", ""},
    };
    for (const Case& c : cases) {
        VideoFDTO video;
        video.videoType = c.type;
        video.videoUrl = c.url;
        video.thumbnailUrl = c.thumbnail;
        EXPECT_EQ(VideoItemRenderer::previewAddress(video, base, site), c.preview) << c.scenario;
    }
}

// A file that carries a video is a movie: its record takes the type "mpeg"
// and its row the movie icon; any other file keeps its type's icon.
TEST(PhoneResourceCenterRows, FileRowIconFollowsTheFilesKind)
{
    const PhoneResourceCenterStyle& st = PhoneResourceCenterStyle::standard();
    const auto plain = file(QStringLiteral("Brochure"), QStringLiteral("pdf"));
    auto movie = file(QStringLiteral("Unboxing"), QStringLiteral("pdf"));
    // Both files start as pdf, so the attached video is the one thing that can make their icons
    // differ. It is set before setData, which is where the row reads the record.
    movie->videoDTO = std::make_shared<VideoFDTO>();
    FileItemRenderer plainRow(st), movieRow(st);
    plainRow.setData(objectItem(plain));
    movieRow.setData(objectItem(movie));
    EXPECT_EQ(plainRow.iconSource(), common::data::FileTypeToIcon::getIconForType(QStringLiteral("pdf")));
    // The row writes the type into the shared record itself, so whoever else holds this file sees
    // "mpeg" from now on too.
    EXPECT_EQ(movie->type, QStringLiteral("mpeg"));
    EXPECT_EQ(movieRow.iconSource(), common::data::FileTypeToIcon::getIconForType(QStringLiteral("mpeg")));
    // Guards the two checks above: if both types shared one icon, they would pass without proving
    // that the movie got its own.
    EXPECT_NE(movieRow.iconSource(), plainRow.iconSource());
    EXPECT_EQ(movieRow.label()->text(), QStringLiteral("Unboxing"));
    // An empty record keeps what the row shows.
    movieRow.setData(QVariant());
    EXPECT_EQ(movieRow.label()->text(), QStringLiteral("Unboxing"));
    // The row also keeps its record, not just its text. The two references compare equal although
    // objectItem is called anew, so equality goes by the object held; the list's update search
    // depends on this to find a row.
    EXPECT_EQ(movieRow.data().value<platform::collections::ObjectRef>(), objectItem(movie).value<platform::collections::ObjectRef>());
}

// The lists follow their models: rows of the right kind, their places
// flagged, a category's sign following its state.
TEST(PhoneResourceCenterView, ListsFollowTheirModels)
{
    PhoneResourceCenterView view;
    // Declared after the view, so the collection is destroyed first. The group copes with that: it
    // holds the list through a QPointer, and Qt drops the connection along with its sender.
    ListCollection files(CategoryRows::wrap(QList<std::shared_ptr<FileCategoryFDTO>>{
        fileCategory(QStringLiteral("A"), {QStringLiteral("a1"), QStringLiteral("a2")}),
        fileCategory(QStringLiteral("B"), {QStringLiteral("b1")})}));
    view.filesDatagroup()->setDataProvider(&files);
    ASSERT_EQ(view.filesDatagroup()->rowCount(), 2);
    // This pointer is used again after the toggle, so the test also relies on the category's row
    // surviving it: the change must arrive as an addition and an update, not as a rebuild, which
    // would delete the row.
    auto* first = qobject_cast<FileCategoryItemRenderer*>(view.filesDatagroup()->rowAt(0));
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->isOpenSign());
    CategoryRows::toggle(files, files.getItemAt(0));
    // Two category rows plus the two files of A.
    ASSERT_EQ(view.filesDatagroup()->rowCount(), 4);
    EXPECT_TRUE(first->isOpenSign());
    EXPECT_NE(first->signSource(), QString());
    QStringList kinds;
    QList<std::pair<bool, bool>> places;
    for (int i = 0; i < view.filesDatagroup()->rowCount(); ++i) {
        auto* row = view.filesDatagroup()->rowAt(i);
        // The meta-object gives the name with its namespaces; the part after the last colon is the
        // bare class name.
        kinds << QString::fromLatin1(row->metaObject()->className()).section(u':', -1);
        places << std::pair{row->isFirst, row->isLast};
        EXPECT_EQ(row->itemIndex(), i);
    }
    EXPECT_EQ(kinds, (QStringList{"FileCategoryItemRenderer", "FileItemRenderer", "FileItemRenderer",
                                  "FileCategoryItemRenderer"}));
    // B was the last row at index 1 and must be so again at index 3, while a1 and a2 are neither
    // first nor last. This holds only if the places are set again for the whole list after an
    // insertion.
    EXPECT_EQ(places, (QList<std::pair<bool, bool>>{{true, false}, {false, false}, {false, false}, {false, true}}));

    auto videoCategory = std::make_shared<VideoCategoryFDTO>();
    videoCategory->categoryName = text(QStringLiteral("Demos"));
    auto video = std::make_shared<VideoFDTO>();
    video->title = text(QStringLiteral("Field test"));
    videoCategory->categoryVideos << video;
    ListCollection videos(CategoryRows::wrap(QList<std::shared_ptr<VideoCategoryFDTO>>{videoCategory}));
    view.videoDatagroup()->setDataProvider(&videos);
    // Toggled after the list is bound, so the video's row comes in through the followed change and
    // not through the first fill.
    CategoryRows::toggle(videos, videos.getItemAt(0));
    ASSERT_EQ(view.videoDatagroup()->rowCount(), 2);
    EXPECT_TRUE(qobject_cast<VideoCategoryItemRenderer*>(view.videoDatagroup()->rowAt(0)));
    auto* videoRow = qobject_cast<VideoItemRenderer*>(view.videoDatagroup()->rowAt(1));
    // Stops the test here if the row is of another kind, since the next line would go through a
    // null pointer.
    ASSERT_TRUE(videoRow);
    EXPECT_EQ(videoRow->label()->text(), QStringLiteral("Field test"));
}

} // namespace
} // namespace vx::mobile::resourceCenter
