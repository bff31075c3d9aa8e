// Exhibitor rows and thumbnail pictures made from hall links.
#include "attendee/exhibition/model/ExhibitorRows.h"

#include "attendee/infra/model/ContentListRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <gtest/gtest.h>

namespace vx::attendee::exhibition {
namespace {

// Completes as the mediators do, against a static address.
QString completed(const QString& address)
{
    // An address that is already complete comes back unchanged. The rows test depends on this,
    // because its logos go through here twice.
    if (address.isEmpty() || address.startsWith(QLatin1String("http")))
        return address;
    // Exactly one slash ends up between host and path, whether the address is "logos/b.png" or
    // "/abs/c.png".
    return QStringLiteral("https://static.example")
           + (address.startsWith(u'/') ? address : QStringLiteral("/") + address);
}

HallLink link(const QString& pk, double node, const QString& name, const QString& logo)
{
    auto l = std::make_shared<flashproxy::location::BoothHallLinkFDTO>();
    l->boothPK = pk;
    l->nodeId = node;
    l->name = std::make_shared<flashproxy::MultilingualTextFDTO>();
    l->name->displayName = name;
    l->boothLogo = logo;
    return l;
}

// A row per link in order, with key, node, type and name; a logo only when
// the link has one, completed once even when the link was completed before.
TEST(ExhibitorRows, RowsKeepTheOrderAndCompleteLogosOnce)
{
    // The keys are out of alphabetical order, so sorting would show, and the null link in second
    // place must give no row: four links, three rows.
    HallLinks links{link("B2", 22, "Second", "logos/b.png"), nullptr, link("B1", 21, "First", {}),
                    link("B3", 23, "Third", "/abs/c.png")};
    // Completing the links first means exhibitorRows below receives full addresses, which is the
    // case where a logo could be completed twice.
    completeLogos(links, completed);
    EXPECT_EQ(links[0]->boothLogo, QStringLiteral("https://static.example/logos/b.png"));
    EXPECT_EQ(links[3]->boothLogo, QStringLiteral("https://static.example/abs/c.png"));
    EXPECT_TRUE(links[2]->boothLogo.isEmpty());
    const auto rows = exhibitorRows(links, completed);
    // An assertion that ends the test here, since the lines below index into the rows.
    ASSERT_EQ(rows.size(), 3);
    QStringList keys;
    for (const auto& row : rows)
        keys << row->booth->boothPK;
    EXPECT_EQ(keys, (QStringList{"B2", "B1", "B3"}));
    EXPECT_EQ(rows[0]->booth->nodeId, 22);
    EXPECT_EQ(rows[0]->booth->locationType, QStringLiteral("BOOTH"));
    EXPECT_EQ(rows[0]->booth->name->displayName, QStringLiteral("Second"));
    // Ends the test on a null logo, which the next line would dereference.
    ASSERT_TRUE(rows[0]->booth->logo);
    EXPECT_EQ(rows[0]->booth->logo->url, QStringLiteral("https://static.example/logos/b.png"));
    // rows[1] comes from links[2], because the null link shifts the later rows down by one.
    EXPECT_FALSE(rows[1]->booth->logo);
    EXPECT_FALSE(rows[0]->isSearchContentAllResults);
}

// The cases cover a plain movie, upper case with a query, "swf" as a folder name, a longer
// extension that only begins with ".swf", and an empty address.
TEST(ExhibitorRows, ThumbnailShowsThePictureOfTheMovie)
{
    const struct {
        const char* address;
        const char* picture;
    } cases[] = {
        {"https://s.example/booths/t1.swf", "https://s.example/booths/t1.jpg"},
        {"https://s.example/booths/T1.SWF?v=2", "https://s.example/booths/T1.jpg?v=2"},
        {"https://s.example/swf/t1.png", "https://s.example/swf/t1.png"},
        {"https://s.example/booths/t1.swfx", "https://s.example/booths/t1.swfx"},
        {"", ""},
    };
    // The address is streamed into the message so that a failure names its case.
    for (const auto& c : cases)
        EXPECT_EQ(thumbnailPicture(QString::fromLatin1(c.address)), QString::fromLatin1(c.picture)) << c.address;
}

} // namespace
} // namespace vx::attendee::exhibition
