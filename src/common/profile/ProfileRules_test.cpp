// The profile feature's rules that need no server: the details grid's rows
// and typical row, the text of a refused settings update, the avatar's fit
// and encoding, and the upload's address and form.
#include "common/profile/control/ProfileCommand.h"
#include "common/profile/model/AvatarPictures.h"
#include "common/profile/view/mediators/ProfileViewMediators.h"
#include "common/profile/view/skin/ProfileDataGridSkins.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "proxy/flashproxy/infra/exceptions/ServerExceptions.h"

#include <QBuffer>
#include <QImageReader>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace vx::common::profile {
namespace {

using flashproxy::user::FieldValueFDTO;

QList<std::shared_ptr<FieldValueFDTO>> fields(int count, int labelLength, int valueLength)
{
    QList<std::shared_ptr<FieldValueFDTO>> list;
    for (int i = 0; i < count; ++i) {
        auto f = std::make_shared<FieldValueFDTO>();
        // The first row holds the longest label and value; the others are short.
        f->fieldLabel = QString(i == 0 ? labelLength - 1 : 2, QLatin1Char('n'));
        f->fieldValue = QString(i == 0 ? valueLength : 1, QLatin1Char('v'));
        list << f;
    }
    return list;
}

// The typical row: label and value cut to 35 and 55 when the label is too
// long, otherwise the value cut or filled with "x" to 55 plus what the label
// leaves free; at most six rows ask for one row more.
TEST(ProfileDetailsGrid, TypicalRowAndRequestedHeight)
{
    struct Case {
        const char* what;
        int count, label, value; // label counts its colon
        int typicalName, typicalValue, requested;
        bool filled;
    };
    const Case cases[] = {
        {"label of 40 cut, value of 60 cut", 1, 40, 60, 35, 55, 2, false},
        {"label of 40 cut, value of 20 kept", 1, 40, 20, 35, 20, 2, false},
        {"label of 10, value of 30 filled to 80", 1, 10, 30, 10, 80, 2, true},
        {"label of 10, value of 90 cut to 80", 1, 10, 90, 10, 80, 2, false},
        {"six fields ask for seven rows", 6, 10, 80, 10, 80, 7, false},
        {"seven fields scroll", 7, 10, 80, 10, 80, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DetailsGridRows grid = detailsGridRowsOf(fields(c.count, c.label, c.value));
        ASSERT_EQ(grid.rows.size(), c.count);
        EXPECT_TRUE(grid.rows.first().name.endsWith(QLatin1Char(':')));
        ASSERT_TRUE(grid.typical);
        EXPECT_EQ(grid.typical->name.size(), c.typicalName);
        EXPECT_EQ(grid.typical->value.size(), c.typicalValue);
        EXPECT_EQ(grid.typical->value.endsWith(QLatin1Char('x')), c.filled);
        EXPECT_EQ(grid.requestedRowCount, c.requested);
    }
    const DetailsGridRows none = detailsGridRowsOf({});
    EXPECT_TRUE(none.rows.isEmpty());
    EXPECT_FALSE(none.typical);
}

// The longest label and value may come from different rows; a missing value is empty.
TEST(ProfileDetailsGrid, LongestLabelAndValueComeFromAnyRow)
{
    auto a = std::make_shared<FieldValueFDTO>();
    a->fieldLabel = QStringLiteral("Company name");
    a->fieldValue = QStringLiteral("Ab");
    auto b = std::make_shared<FieldValueFDTO>();
    b->fieldLabel = QStringLiteral("City");
    b->fieldValue = QStringLiteral("Stockholm");
    auto c = std::make_shared<FieldValueFDTO>();
    c->fieldLabel = QStringLiteral("Fax");
    const DetailsGridRows grid = detailsGridRowsOf({a, b, c});
    ASSERT_TRUE(grid.typical);
    EXPECT_EQ(grid.typical->name, QStringLiteral("Company name:"));
    EXPECT_TRUE(grid.typical->value.startsWith(QStringLiteral("Stockholm")));
    EXPECT_EQ(grid.rows.at(2), ProfileAttendeeData(QStringLiteral("Fax:"), QString()));
}

// Row backgrounds: the alternating colours by row, names as their numbers, white without any.
TEST(ProfileGridSkins, AlternatingRowColours)
{
    QVariantList two{QVariant(0x112233u), QVariant(QStringLiteral("red"))};
    EXPECT_EQ(MobileProfileDataGridSkin::rowBackgroundFillColor(two, 0), QColor(0x112233));
    EXPECT_EQ(MobileProfileDataGridSkin::rowBackgroundFillColor(two, 1), QColor(Qt::red));
    EXPECT_EQ(MobileProfileDataGridSkin::rowBackgroundFillColor(two, 4), QColor(0x112233));
    EXPECT_EQ(MobileProfileDataGridSkin::rowBackgroundFillColor(two, 3), QColor(Qt::red));
    EXPECT_EQ(two.at(1).toUInt(), 0xFF0000u); // the name became its number in place
    QVariantList none;
    EXPECT_EQ(MobileProfileDataGridSkin::rowBackgroundFillColor(none, 2), QColor(Qt::white));
}

// One item reads without its number; more are numbered lines; none at all is empty.
TEST(ProfileUpdateErrors, AlertText)
{
    EXPECT_EQ(ProfileCommand::updateErrorText(nullptr, false), QStringLiteral("Settings contain errors"));
    auto one = std::make_shared<flashproxy::UserSettingsUpdateException>();
    auto field = std::make_shared<flashproxy::ErrorField>();
    field->fieldName = QStringLiteral("Company");
    field->errorMessage = QStringLiteral("is required");
    one->errorFields << field;
    EXPECT_EQ(ProfileCommand::updateErrorText(one, true), QStringLiteral("Company - is required\n"));
    auto two = std::make_shared<flashproxy::UserSettingsUpdateException>(*one);
    two->passwordUpdateError = true;
    two->passwordUpdateErrorMessage = QStringLiteral("Wrong password");
    two->userAlreadyExistsErrorMessage = QStringLiteral("not shown: its flag is off");
    EXPECT_EQ(ProfileCommand::updateErrorText(two, true), QStringLiteral("1. Company - is required\n2. Wrong password\n"));
    EXPECT_EQ(ProfileCommand::updateErrorText(std::make_shared<flashproxy::UserSettingsUpdateException>(), true), QString());
}

// The fit into the 100-pixel box: small pictures grow, sides are cut to whole
// pixels and never fall below one, and a picture without pixels is refused.
TEST(AvatarFit, SizesInTheBox)
{
    struct Case {
        QSize in;
        QSize out;
    };
    const Case cases[] = {
        {{2592, 1936}, {100, 74}}, {{40, 30}, {100, 75}}, {{100, 100}, {100, 100}},
        {{30, 40}, {75, 100}},     {{5000, 10}, {100, 1}}, {{10, 20000}, {1, 100}},
    };
    for (const Case& c : cases) {
        QImage picture(c.in, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        const auto fitted = fitAvatar(picture, false);
        ASSERT_TRUE(fitted);
        EXPECT_EQ(fitted->size(), c.out) << c.in.width() << "x" << c.in.height();
    }
    EXPECT_FALSE(fitAvatar(QImage(), false));
    EXPECT_FALSE(fitAvatar(QImage::fromData(QByteArrayLiteral("not a picture")), false));
}

// A camera picture taken on a stage turned right is turned over: its red left half lands on the right.
TEST(AvatarFit, TurnedOverForARotatedCamera)
{
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            picture.setPixel(x, y, qRgb(255, 0, 0));
    const auto straight = fitAvatar(picture, false);
    const auto turned = fitAvatar(picture, true);
    ASSERT_TRUE(straight && turned);
    EXPECT_EQ(QColor(straight->pixel(10, 25)).red(), 255);
    EXPECT_GT(QColor(straight->pixel(90, 25)).blue(), 200);
    EXPECT_GT(QColor(turned->pixel(10, 25)).blue(), 200);
    EXPECT_EQ(QColor(turned->pixel(90, 25)).red(), 255);
}

// The JPEG keeps the fitted size; the form carries its Base64 and the
// ticket, each percent-encoded; the address inserts its values as given.
TEST(AvatarUpload, JpegFormAndAddress)
{
    QImage picture(100, 74, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    const QByteArray jpeg = encodeAvatar(picture);
    ASSERT_TRUE(jpeg.startsWith("\xFF\xD8"));
    QBuffer buffer;
    buffer.setData(jpeg);
    QImageReader reader(&buffer);
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    EXPECT_EQ(reader.size(), QSize(100, 74));

    const QByteArray body = AvatarUploader::formBody(QByteArray("\xFB\xFF\xFE", 3), QStringLiteral("T+1&2"));
    EXPECT_EQ(body, QByteArray("data=%2B%2F%2F%2B&KestrovaTicket=T%2B1%262"));

    const AvatarUploadAddress address{QStringLiteral("http://host/dyn"), 12, 345, QStringLiteral("en"), QStringLiteral("US")};
    EXPECT_EQ(address.toString(), QStringLiteral("http://host/dyn/UserFilesServlet?eid=12&seid=345&language-code=en"
                                                 "&country-code=US&command=userUploadImage"));
}

} // namespace
} // namespace vx::common::profile
