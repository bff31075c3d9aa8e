#include "common/data/FileTypeConstants.h"
#include "common/data/FileTypeToIcon.h"

#include <gtest/gtest.h>

using namespace vx::common::data;

// Types map to their icon exactly as written; other spellings and unknown
// types get the general icon.
TEST(FileTypeToIcon, MatchesTypesExactly)
{
    const QString base = "assets/common/infra/filetype_";
    const std::pair<QString, const char*> cases[] = {
        {FileTypeConstants::GIF_UPPER, "image"}, {FileTypeConstants::JPEG_UPPER, "image"}, {"jpg", "image"},
        {"mp3", "sound"},   {"txt", "doc"},      {"pdf", "pdf"},   {"xlsx", "excel"},
        {"mpeg", "movie"},  {"ppsx", "ppt"},     {"Link", "general"}, {"JPG", "general"},
        {"PNG", "general"}, {"exe", "general"},  {QString(), "general"},
    };
    for (const auto& [type, icon] : cases)
        EXPECT_EQ(FileTypeToIcon::getIconForType(type), base + icon + ".png") << type.toStdString();
}
