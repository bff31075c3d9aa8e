#include "common/infra/utils/StringUtils.h"

#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

using vx::infra::StringUtils;

// The last comma of the joined text takes the conjunction, even inside the
// last item.
TEST(StringUtils, FormElementsSentenceReplacesTheLastComma)
{
    EXPECT_EQ(StringUtils::formElementsSentence({"a", "b", "c"}), "a, b and c");
    EXPECT_EQ(StringUtils::formElementsSentence({"a", "b"}, "or"), "a or b");
    EXPECT_EQ(StringUtils::formElementsSentence({"a"}), "a");
    EXPECT_EQ(StringUtils::formElementsSentence({}), "");
    EXPECT_EQ(StringUtils::formElementsSentence({"a", "b, c"}), "a, b and c");
}

// Prefix tests ignore case, refuse empty texts and accept empty prefixes;
// any word of the text may carry the prefix.
TEST(StringUtils, BeginsWithAndAnyWordBeginsWith)
{
    EXPECT_TRUE(StringUtils::beginsWith("Hello world", "hELLO"));
    EXPECT_FALSE(StringUtils::beginsWith("He", "Hello"));
    EXPECT_FALSE(StringUtils::beginsWith("", ""));
    EXPECT_TRUE(StringUtils::beginsWith("x", ""));
    EXPECT_TRUE(StringUtils::anyWordBeginsWith("John Smith", "smi"));
    EXPECT_FALSE(StringUtils::anyWordBeginsWith("John Smith", "ith"));
    EXPECT_FALSE(StringUtils::anyWordBeginsWith("", "a"));
}

// The first "name=" wins, also at the end of a longer name, without regard to
// case; the value ends at "&" or "#" and stays encoded.
TEST(StringUtils, GetParamValueFindsTheFirstMatchingName)
{
    const QString url = "index.jsp?eid=777&seid=2149";
    EXPECT_EQ(StringUtils::getParamValue(url, "seid"), "2149");
    EXPECT_EQ(StringUtils::getParamValue(url, "eid"), "777");
    EXPECT_EQ(StringUtils::getParamValue(url, "id"), "777");
    EXPECT_EQ(StringUtils::getParamValue(url, "EID"), "777");
    EXPECT_EQ(StringUtils::getParamValue(url, "absent"), "");
    EXPECT_EQ(StringUtils::getParamValue(QString(), "eid"), "");
    EXPECT_EQ(StringUtils::getParamValue("p?a=x%20y#top", "a"), "x%20y");
}

// Names and patterns with expression characters match only themselves.
TEST(StringUtils, PatternCharactersAreLiteral)
{
    EXPECT_EQ(StringUtils::getParamValue("p?a.b=1&axb=2", "a.b"), "1");
    EXPECT_EQ(StringUtils::getParamValue("p?axb=2", "a.b"), "");
    EXPECT_EQ(StringUtils::getParamValue("p?x=1", "(x"), "");
    EXPECT_TRUE(StringUtils::contains("price: $5 (net)", "$5 (NET)"));
    EXPECT_FALSE(StringUtils::contains("abc", "a.c"));
    EXPECT_TRUE(StringUtils::contains("line one\nline two", "\n"));
    EXPECT_FALSE(StringUtils::contains("abc", "[a"));
}

// Replacement is literal and without overlap; an empty search changes nothing.
TEST(StringUtils, ReplaceIsLiteral)
{
    EXPECT_EQ(StringUtils::replace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(StringUtils::replace("a.c abc", ".", "-"), "a-c abc");
    EXPECT_EQ(StringUtils::replace("abc", "", "x"), "abc");
    EXPECT_EQ(StringUtils::replace("AbA", "a", "x"), "AbA");
}

// Names read as words split before capitals; properties become lines.
TEST(StringUtils, ReadableNamesAndDataObjects)
{
    EXPECT_EQ(StringUtils::variableNameToReadableString("camelCaseName"), "Camel Case Name");
    EXPECT_EQ(StringUtils::variableNameToReadableString("URLValue"), "U R L Value");
    EXPECT_EQ(StringUtils::variableNameToReadableString(""), "");
    EXPECT_EQ(StringUtils::dataObjectToString({{"userName", "ann"}, {"age", 3}}), "User Name: ann\nAge: 3\n");
}

// Addresses and mail addresses become links; a sentence's full stop stays out
// of the link; text that already holds links is left alone.
TEST(StringUtils, ConvertUrlsToLinks)
{
    EXPECT_EQ(StringUtils::convertUrlsToLinks("See http://a.com/x?y=1."),
              "See <a href='http://a.com/x?y=1' >http://a.com/x?y=1</a>.");
    EXPECT_EQ(StringUtils::convertUrlsToLinks("Go to www.site.org, now", true),
              "Go to <a href='http://www.site.org' target='_new'>www.site.org</a>, now");
    EXPECT_EQ(StringUtils::convertUrlsToLinks("Mail bob.s@mail.example.com!"),
              "Mail <a href='mailto:bob.s@mail.example.com'>bob.s@mail.example.com</a>!");
    const QString linked = "a <A HREF='x'>b</a> http://c.com";
    EXPECT_EQ(StringUtils::convertUrlsToLinks(linked), linked);
    EXPECT_EQ(StringUtils::convertUrlsToLinks("HTTPS://UP.COM"), "<a href='HTTPS://UP.COM' >HTTPS://UP.COM</a>");
}

// Durations read in whole minutes or hours with the default captions.
TEST(StringUtils, CalculateDurationString)
{
    const std::pair<double, const char*> cases[] = {
        {0, "1 minute"},       {119, "1 minute"},     {120, "2 minutes"},   {3599, "59 minutes"},
        {3600, "1:00 hour"},   {3660, "1:01 hours"},  {7200, "2:00 hours"}, {36000 + 540, "10:09 hours"},
    };
    for (const auto& [seconds, expected] : cases)
        EXPECT_EQ(StringUtils::calculateDurationString(seconds), expected) << seconds;
}

// A flow exports as the plain-field HTML subset: line breaks become line
// feeds, two-character sizes drop out, markup in the text stays text.
TEST(StringUtils, ExtractTextFlowExportsTheHtmlSubset)
{
    QTextDocument flow;
    QFont font("Arial");
    font.setPixelSize(12);
    flow.setDefaultFont(font);
    QTextCursor cursor(&flow);
    cursor.insertText(QStringLiteral("Why <b>?"));
    cursor.insertText(QString(QChar::LineSeparator));
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    bold.setProperty(QTextFormat::FontPixelSize, 8);
    cursor.insertText(QStringLiteral("Now"), bold);

    EXPECT_EQ(StringUtils::extractTextFlow(flow),
              "<P ALIGN=\"LEFT\"><FONT FACE=\"Arial\"  COLOR=\"#000000\">Why &lt;b&gt;?\n</FONT>"
              "<FONT FACE=\"Arial\" SIZE=\"8\" COLOR=\"#000000\"><B>Now</B></FONT></P>");
}

// Importing the subset gives its plain text, paragraphs on their own lines.
TEST(StringUtils, ExtractTextFromHtmlGivesPlainText)
{
    EXPECT_EQ(StringUtils::extractTextFromHTML("<P><FONT SIZE=\"12\">A &amp; <B>b</B></FONT></P><P>c</P>"),
              "A & b\nc");
}
