#include "attendee/infra/model/ContentListRecords.h"
#include "attendee/infra/view/renderers/FileViewItemRenderer.h"
#include "platform/ui/ImageView.h"
#include "proxy/flashproxy/features/files/pub/FileRecords.h"

#include <gtest/gtest.h>

#include <QImage>

namespace vx::attendee {
namespace {

// What a file row of that type draws as its picture.
QImage pictureOf(const QString& type)
{
    auto file = std::make_shared<flashproxy::files::FileFDTO>();
    file->type = type;
    FileViewItemRenderer row;
    row.initialize();
    row.setListData(std::make_shared<FileWrapperData>(file));
    row.resize(400, 60);
    return row.icon()->grab().toImage();
}

bool drawsSomething(const QImage& image)
{
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first)
                return true;
    return false;
}

// Each kind of file shows a picture of its own, and a type no kind names
// the general one: the row never stands without a picture.
TEST(FileTypePictures, EachKindDrawsItsOwn)
{
    const QStringList kinds{QStringLiteral("pdf"), QStringLiteral("doc"), QStringLiteral("xls"),
                            QStringLiteral("ppt"), QStringLiteral("png"), QStringLiteral("mp3"),
                            QStringLiteral("mov"), QStringLiteral("zip")};
    QList<QImage> pictures;
    for (const QString& kind : kinds) {
        pictures << pictureOf(kind);
        EXPECT_TRUE(drawsSomething(pictures.last())) << kind.toStdString();
    }
    for (int a = 0; a < kinds.size(); ++a)
        for (int b = a + 1; b < kinds.size(); ++b)
            EXPECT_NE(pictures[a], pictures[b]) << kinds[a].toStdString() << " and " << kinds[b].toStdString();
    EXPECT_EQ(pictureOf(QStringLiteral("Link")), pictureOf(QStringLiteral("zip"))) << "both are general files";
}

} // namespace
} // namespace vx::attendee
