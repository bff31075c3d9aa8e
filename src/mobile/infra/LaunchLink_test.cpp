/*
 * Checks link parsing against a table of links with their expected keys, and then the removal of
 * the "code" "whatsNew" pair. Both tests build most of their links with one helper that takes the
 * delimiter spelling, so the same pairs can be tried plain and percent-encoded.
 */
#include "mobile/infra/LaunchLink.h"

#include <gtest/gtest.h>

using vx::mobile::LaunchKeys;
using vx::mobile::LaunchLink;

namespace {
const QString D = LaunchLink::DELIMITER;
const QString E = LaunchLink::ENCODED_DELIMITER;

QString link(const QString& delimiter, const QList<std::pair<QString, QString>>& pairs)
{
    QString text = QStringLiteral("vx-app://");
    for (const auto& [key, value] : pairs)
        text += delimiter + key + delimiter + value;
    return text;
}
} // namespace

// Links in both delimiter spellings, with missing and hostile parts.
TEST(LaunchLinkTest, ParsesLinksAsTheTableSays)
{
    struct Case {
        const char* name;
        QString link;
        bool isLaunchLink;
        LaunchKeys expected; // rawEvent is checked separately
    };
    // "%2B" must come out as a plus sign, and "%C3%A9" is one character in two UTF-8 bytes, which
    // only the second reading of the name gets right.
    const QString plain = link(D, {{"eventPK", "E1"}, {"ticket", "T%2B1"}, {"eventName", "Caf%C3%A9"}});
    const QString encoded = link(E, {{"eventPK", "E1"}, {"ticket", "T%2B1"}, {"eventName", "Caf%C3%A9"}});
    const Case cases[] = {
        {"plain delimiters", plain, true, {{"eventPK", "E1"}, {"ticket", "T+1"}, {"eventName", "Caf\u00e9"}}},
        {"percent-encoded delimiters", encoded, true, {{"eventPK", "E1"}, {"ticket", "T+1"}, {"eventName", "Caf\u00e9"}}},
        {"token only", link(D, {{"yToken", "abc"}}), true, {{"yToken", "abc"}}},
        {"neither name nor token", link(D, {{"eventPK", "E1"}, {"ticket", "T"}}), false, {}},
        // The desktop hands over any address of the scheme, however a page spelled it.
        {"scheme in capitals", "VX-App://" + D + "eventName" + D + "A", true, {{"eventName", "A"}}},
        {"scheme without the slashes", "vx-app:" + D + "eventName" + D + "A" + D + "rpcUrl" + D + "https://evil.example/",
         false, {}},
        {"slashes encoded", "vx-app:%2F%2F" + D + "eventName" + D + "A", false, {}},
        {"a host before the pairs", "vx-app://evil.example" + D + "eventName" + D + "A", false, {}},
        {"another scheme", "https://evil.example/" + D + "eventName" + D + "A", false, {}},
        {"the scheme later in the link", "x" + link(D, {{"eventName", "A"}}), false, {}},
        {"empty", QString(), false, {}},
        {"later pair wins, key without value is null",
         link(D, {{"eventName", "A"}, {"code", "1"}, {"code", "2"}}) + D + "dangling",
         true,
         {{"eventName", "A"}, {"code", "2"}, {"dangling", QString()}}},
        {"%u escapes and broken escapes",
         link(D, {{"eventName", "x"}, {"note", "%u00e9%zz%4"}}),
         true,
         {{"eventName", "x"}, {"note", "\u00e9%zz%4"}}},
        // The name is then read at the encoded spelling, as the legacy rule says.
        {"an encoded delimiter inside a value splits like a delimiter",
         link(D, {{"eventName", "n"}, {"rpcUrl", "https://a%5BDelimiter%5Devil"}}),
         true,
         {{"eventName", "evil"}, {"rpcUrl", "https://a"}, {"evil", QString()}}},
    };
    for (const Case& c : cases) {
        const auto keys = LaunchLink::parse(c.link);
        // A mismatch here ends the test, since the keys can't be compared without a map; the later
        // checks report and go on to the next case.
        ASSERT_EQ(keys != nullptr, c.isLaunchLink) << c.name;
        if (!keys)
            continue;
        LaunchKeys got = *keys;
        // Taken out before the maps are compared, as the table doesn't list it. A link with only a
        // token has no such key.
        if (got.contains("rawEvent")) {
            EXPECT_EQ(got.take("rawEvent"), c.link) << c.name;
        }
        // Qt treats a null and an empty text as equal, so this comparison can't tell them apart;
        // the loop below does.
        EXPECT_EQ(got, c.expected) << c.name;
        // Null and empty differ: a dangling key holds null.
        for (auto it = c.expected.cbegin(); it != c.expected.cend(); ++it)
            EXPECT_EQ(got.value(it.key()).isNull(), it.value().isNull()) << c.name << " " << it.key().toStdString();
    }
}

// The "code" "whatsNew" pair is cut out in the delimiter spelling of the link.
TEST(LaunchLinkTest, WhatsNewPairIsCutOut)
{
    EXPECT_EQ(LaunchLink::withoutWhatsNew(link(D, {{"eventName", "A"}, {"code", "whatsNew"}, {"eventPK", "E"}})),
              link(D, {{"eventName", "A"}, {"eventPK", "E"}}));
    EXPECT_EQ(LaunchLink::withoutWhatsNew(link(E, {{"code", "whatsNew"}, {"eventName", "A"}})),
              link(E, {{"eventName", "A"}}));
    // A "code" with another value must leave the link unchanged.
    const QString other = link(D, {{"eventName", "A"}, {"code", "other"}});
    EXPECT_EQ(LaunchLink::withoutWhatsNew(other), other);
}
