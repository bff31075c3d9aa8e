/*
 * Compares the exact markup returned by linkify for short texts, using link targets on fixed test
 * addresses. A table of cases runs through one parameterized test, and a separate test empties one
 * target to see that kind left as text. Whole strings are compared, so a change in escaping or in
 * where a link ends fails a case.
 */
#include "platform/ui/TextLinkifier.h"

#include <gtest/gtest.h>

namespace vx::platform::ui {
namespace {

TextLinkifier::Targets tweetTargets()
{
    TextLinkifier::Targets t;
    t.prefix = QStringLiteral("event:");
    t.web = [](const QString& a) { return a.contains(QStringLiteral("://")) ? a : QStringLiteral("http://") + a; };
    t.email = [](const QString& a) { return QStringLiteral("mailto:") + a; };
    t.mention = [](const QString& n) { return QStringLiteral("http://web.test/") + n; };
    // %23 is an encoded '#', which keeps the tag in the query instead of starting a fragment:
    // "event" gives q=%23event.
    t.hashtag = [](const QString& n) { return QStringLiteral("http://web.test/search?q=%23") + n; };
    return t;
}

struct LinkCase {
    // Ends up in the GoogleTest name, so it must be unique and hold no spaces or punctuation.
    const char* name;
    const char* text;
    const char* markup;
};

class TextLinkifierTable : public ::testing::TestWithParam<LinkCase> {};

TEST_P(TextLinkifierTable, LinksEachKindAndEscapesTheRest)
{
    const LinkCase& c = GetParam();
    // Both sides are decoded from UTF-8, so "#café" is compared as characters, not bytes.
    EXPECT_EQ(TextLinkifier::linkify(QString::fromUtf8(c.text), tweetTargets()), QString::fromUtf8(c.markup));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TextLinkifierTable,
    ::testing::Values(
        LinkCase{"plain", "no links here", "no links here"},
        LinkCase{"address", "see https://ex.test/a?b=1&c=2.",
                 "see <a href=\"event:https://ex.test/a?b=1&amp;c=2\">https://ex.test/a?b=1&amp;c=2</a>."},
        LinkCase{"addressWithoutScheme", "at www.ex.test now",
                 "at <a href=\"event:http://www.ex.test\">www.ex.test</a> now"},
        LinkCase{"email", "mail ann.lee@ex.test!",
                 "mail <a href=\"event:mailto:ann.lee@ex.test\">ann.lee@ex.test</a>!"},
        LinkCase{"mention", "@ann hi", "<a href=\"event:http://web.test/ann\">@ann</a> hi"},
        LinkCase{"hashtag", "go #event", "go <a href=\"event:http://web.test/search?q=%23event\">#event</a>"},
        LinkCase{"unicodeHashtag", "#café", "<a href=\"event:http://web.test/search?q=%23café\">#café</a>"},
        LinkCase{"afterNonBlank", "a#b x@y", "a#b x@y"},
        LinkCase{"entitiesDecodedThenEscaped", "&lt;b&gt;bold&lt;/b&gt; &amp; <i>", "&lt;b&gt;bold&lt;/b&gt; &amp; &lt;i&gt;"},
        LinkCase{"scriptInAddress", "http://ex.test/\"><script>",
                 "<a href=\"event:http://ex.test/\">http://ex.test/</a>&quot;&gt;&lt;script&gt;"},
        LinkCase{"hashInAddressStaysInAddress", "http://ex.test/#top",
                 "<a href=\"event:http://ex.test/#top\">http://ex.test/#top</a>"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextLinkifier, KindWithoutTargetStaysText)
{
    TextLinkifier::Targets t = tweetTargets();
    // An empty function turns off mentions alone; the hashtag after it must still become a link.
    t.mention = {};
    EXPECT_EQ(TextLinkifier::linkify(QStringLiteral("@ann #x"), t),
              QStringLiteral("@ann <a href=\"event:http://web.test/search?q=%23x\">#x</a>"));
}

} // namespace
} // namespace vx::platform::ui
