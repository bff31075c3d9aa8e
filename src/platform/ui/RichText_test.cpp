#include "platform/ui/RichTextSanitizer.h"
#include "platform/ui/RichTextView.h"
#include "testsupport/SpinUntil.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace vx::platform::ui;

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << text.toStdString();
}
QT_END_NAMESPACE

// What outside HTML is reduced to.
TEST(RichTextSanitizer, AllowListTable)
{
    struct Case {
        const char* name;
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"formatting kept", "<b>b</b><i>i</i><u>u</u>a<br>b", "<b>b</b><i>i</i><u>u</u>a<br />b"},
        {"upper-case tags", "<B>x</B><BR/>", "<b>x</b><br />"},
        {"script removed with its content", "a<script>alert(1)</script>b", "ab"},
        {"script in any case, odd close", "a<SCRIPT type=x>bad()</script >b", "ab"},
        {"unclosed script swallows the rest", "a<script>bad()", "a"},
        {"style and iframe removed", "<style>p{color:red}</style><iframe src=x>in</iframe>t", "t"},
        {"img dropped", "<img src=\"http://127.0.0.1/x.png\">after", "after"},
        {"img with a file source dropped", "<IMG SRC='file:///etc/passwd' />x", "x"},
        {"javascript link refused", "<a href=\"javascript:alert(1)\">x</a>", "x"},
        {"encoded javascript link refused", "<a href=\"javascript&#58;alert(1)\">x</a>", "x"},
        {"file link refused", "<a href=\"file:///etc/passwd\">f</a>", "f"},
        {"relative link refused", "<a href=\"/page\">r</a>", "r"},
        {"mailto allowed", "<a href=\"mailto:someone@example.com\">m</a>", "<a href=\"mailto:someone@example.com\">m</a>"},
        {"https allowed, entities kept", "<a href=\"https://example.com/?a=1&amp;b=2\" target=\"_blank\">l</a>",
         "<a href=\"https://example.com/?a=1&amp;b=2\">l</a>"},
        {"event handlers dropped", "<p onclick=\"x()\" align=\"center\">c</p>", "<p align=\"center\">c</p>"},
        {"font becomes a span", "<font color=\"#FF0000\" size=\"14\" face=\"Arial\">t</font>",
         "<span style=\"color:#FF0000;font-size:14px;font-family:Arial\">t</span>"},
        {"bad font values dropped", "<font color=\"red;background:url(x)\" size=\"font-size:9;x:url(y)\">t</font>",
         "<span>t</span>"},
        {"prefixed font size kept", "<FONT SIZE=\"font-size:18\">t</FONT>", "<span style=\"font-size:18px\">t</span>"},
        {"prefixed font size in pixels kept", "<font size=\"FONT-SIZE: 9px\">t</font>", "<span style=\"font-size:9px\">t</span>"},
        {"styles filtered", "<span style=\"background-image:url(http://x/y.png); color:#00ff00\">t</span>",
         "<span style=\"color:#00ff00\">t</span>"},
        {"flow markup attributes", "<TextFlow fontSize=\"30\"><p><span fontSize=\"40\" fontWeight=\"bold\" color=\"0x336699\">n</span></p></TextFlow>",
         "<p><span style=\"font-size:40px;font-weight:bold;color:#336699\">n</span></p>"},
        {"unknown tags dropped, text kept", "<div><textformat leading=\"2\"><i>x</i></textformat></div>", "<i>x</i>"},
        {"unclosed tags closed", "<b>a<i>b", "<b>a<i>b</i></b>"},
        {"stray close dropped", "a</b>c", "ac"},
        {"close pops the tags inside", "<b>a<i>b</b>c", "<b>a<i>b</i></b>c"},
        {"list items close each other", "<ul><li>a<li>b</ul>", "<ul><li>a</li><li>b</li></ul>"},
        {"paragraphs do not nest", "<p>a<p>b", "<p>a</p><p>b</p>"},
        {"bare brackets and ampersands escaped", "1 < 2 & 3 > 2 &amp; &lt;", "1 &lt; 2 &amp; 3 &gt; 2 &amp; &lt;"},
        {"comments and doctypes dropped", "<!DOCTYPE html><!-- <b>x</b> -->t", "t"},
        {"quote-broken attribute is text", "<a href=\"x>y", "&lt;a href=\"x&gt;y"},
        {"unfinished tag is text up to the next tag", "<a<b>x</b>", "&lt;a<b>x</b>"},
        {"quote running to the end is text", "<a x=\"<b>\"", "&lt;a x=\"&lt;b&gt;\""},
        {"transparent colour dropped", "<span style=\"color:transparent\">t</span><font color=\"Transparent\">u</font>",
         "<span>t</span><span>u</span>"},
        {"unknown colour name dropped", "<font color=\"notacolour\">t</font>", "<span>t</span>"},
        {"known colour name kept", "<font color=\"Navy\">t</font>", "<span style=\"color:navy\">t</span>"},
        {"huge font size brought down", "<span style=\"font-size:999px\">t</span>", "<span style=\"font-size:72px\">t</span>"},
        {"tiny font size brought up", "<font size=\"0\">t</font><span fontSize=\"2\">u</span>",
         "<span style=\"font-size:8px\">t</span><span style=\"font-size:8px\">u</span>"},
        {"link with a user name refused", "<a href=\"https://platform.example@evil.example/\">x</a>", "x"},
        {"link with a password refused", "<a href=\"http://user:pass@example.com/\">x</a>", "x"},
        {"empty tags hold nothing open", "<hr><meta x=1><b>x</b>", "<b>x</b>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RichTextSanitizer::sanitize(c.in), QString(c.out)) << c.name;
}

namespace {

// How deep the tags of sanitized markup nest.
int depthOf(const QString& html)
{
    static const QRegularExpression tag(QStringLiteral("<(/?)([a-z]+)[^>]*?(/?)>"));
    int depth = 0;
    int deepest = 0;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (!m.captured(3).isEmpty())
            continue;
        depth += m.captured(1).isEmpty() ? 1 : -1;
        deepest = std::max(deepest, depth);
    }
    EXPECT_EQ(depth, 0) << "unbalanced";
    return deepest;
}

// The text without the break opportunities the sanitizer gives long words.
QString withoutBreaks(QString text)
{
    return text.remove(QChar(0x200B));
}

} // namespace

// Hostile server text: what is kept of very long, unclosed, unmatched and
// deeply nested markup. (Its cost is measured in bench/richtext_bench.)
TEST(RichTextSanitizer, HostileInputsStayBounded)
{
    // 40 KB of tags that never close are text.
    EXPECT_EQ(withoutBreaks(RichTextSanitizer::sanitize(QStringLiteral("<a").repeated(20'000))),
              QStringLiteral("&lt;a").repeated(20'000));

    // Nesting and list items are kept to a bound, the text all there.
    struct Case {
        const char* name;
        QString in;
        QString text;
    };
    const Case nested[] = {
        {"nested lists", QStringLiteral("<ul><li>x").repeated(10'000), QStringLiteral("x").repeated(10'000)},
        {"nested inline tags", QStringLiteral("<b><i><u><span style=\"color:red\">x").repeated(2'000),
         QStringLiteral("x").repeated(2'000)},
        {"long list", QStringLiteral("<ul>") + QStringLiteral("<li>x").repeated(2'000), QStringLiteral("x").repeated(2'000)},
        {"unmatched closing tags", QStringLiteral("<b>x").repeated(2'000) + QStringLiteral("</i>").repeated(2'000),
         QStringLiteral("x").repeated(2'000)},
    };
    for (const Case& c : nested) {
        const QString out = RichTextSanitizer::sanitize(c.in);
        EXPECT_LE(depthOf(out), 32) << c.name;
        EXPECT_GT(depthOf(out), 1) << c.name;
        // Qt lays out a list in time growing with the square of its items.
        EXPECT_LE(out.count(QStringLiteral("<li>")), 500) << c.name;
        QTextDocument document;
        document.setHtml(out);
        const QString shown = withoutBreaks(document.toPlainText()).remove(QRegularExpression(QStringLiteral("\\s")));
        EXPECT_EQ(shown.size(), c.text.size()) << c.name;
        EXPECT_EQ(shown, c.text) << c.name;
    }

    // Tags left out for depth still pair with their closing tags: what follows
    // is outside them all.
    const QString deep = QStringLiteral("<b><i>").repeated(50) + QStringLiteral("x") + QStringLiteral("</i></b>").repeated(50)
        + QStringLiteral("after");
    EXPECT_EQ(RichTextSanitizer::sanitize(deep), QStringLiteral("<b><i>").repeated(16) + QStringLiteral("x")
                                                     + QStringLiteral("</i></b>").repeated(16) + QStringLiteral("after"));

    // Very long text is cut; a tag left unfinished by the cut is dropped.
    EXPECT_EQ(withoutBreaks(RichTextSanitizer::sanitize(QString(200'000, QLatin1Char('x')))).size(), 100'000);
    EXPECT_EQ(withoutBreaks(RichTextSanitizer::sanitize(QString(99'995, QLatin1Char('x'))
                                                        + QStringLiteral("<span style=\"color:red\">t"))),
              QString(99'995, QLatin1Char('x')));
    // An entity the cut splits is left out whole.
    for (const char* tail : {"&", "&l", "&lt", "&#x10FF"}) {
        EXPECT_EQ(withoutBreaks(RichTextSanitizer::sanitize(QString(100'000 - qstrlen(tail), QLatin1Char('x'))
                                                            + QLatin1String(tail) + QStringLiteral("; more"))),
                  QString(100'000 - qstrlen(tail), QLatin1Char('x')))
            << tail;
    }
}

// Qt lays out a word that must be broken across lines in time growing with
// the square of its length (40 KB of "<a" held the announcement window for
// seconds): a long word gets an invisible break opportunity at least every 64
// characters of its text, never inside an entity or a character, and the
// text reads as it was.
TEST(RichTextSanitizer, LongWordsGetBreakOpportunities)
{
    const QString astral = QString::fromUtf8("\xF0\x9F\x98\x80");
    struct Case {
        const char* name;
        QString in;
        QString text;
    };
    const Case cases[] = {
        {"unclosed tags", QStringLiteral("<a").repeated(20'000), QStringLiteral("<a").repeated(20'000)},
        {"one long word", QString(10'000, QLatin1Char('x')), QString(10'000, QLatin1Char('x'))},
        {"entities", QStringLiteral("&amp;&#x41;").repeated(3'000), QStringLiteral("&A").repeated(3'000)},
        {"a word across inline tags", QStringLiteral("<b>abcdefgh</b>").repeated(1'000), QStringLiteral("abcdefgh").repeated(1'000)},
        {"characters beyond the basic plane", astral.repeated(5'000), astral.repeated(5'000)},
        {"a word and a combining mark", QStringLiteral("e\u0301").repeated(5'000), QStringLiteral("e\u0301").repeated(5'000)},
    };
    for (const Case& c : cases) {
        const QString out = RichTextSanitizer::sanitize(c.in);
        QTextDocument document;
        document.setHtml(out);
        const QString shown = document.toPlainText();
        EXPECT_EQ(withoutBreaks(shown), c.text) << c.name;
        qsizetype run = 0;
        qsizetype longest = 0;
        for (qsizetype i = 0; i < shown.size(); ++i) {
            const QChar ch = shown[i];
            run = ch == QChar(0x200B) || ch.isSpace() ? 0 : run + (ch.isLowSurrogate() ? 0 : 1);
            longest = std::max(longest, run);
            EXPECT_FALSE(ch == QChar(0x200B) && i > 0 && shown[i - 1].isHighSurrogate()) << c.name << " at " << i;
            EXPECT_FALSE(ch == QChar(0x200B) && i + 1 < shown.size() && shown[i + 1].isMark()) << c.name << " at " << i;
        }
        EXPECT_LE(longest, 64) << c.name;
        EXPECT_GT(longest, 16) << c.name;
    }

    // Words of ordinary length, and lines and list items that each start a
    // word, are left as they were.
    const QString words = QStringLiteral("abc defgh ").repeated(1'000);
    EXPECT_EQ(RichTextSanitizer::sanitize(words), words);
    const QString items = QStringLiteral("<ul>") + QStringLiteral("<li>") + QString(60, QLatin1Char('x'));
    EXPECT_FALSE(RichTextSanitizer::sanitize(items.repeated(100)).contains(QChar(0x200B)));
}

// Which link addresses may be opened.
TEST(RichTextSanitizer, LinkSchemes)
{
    EXPECT_TRUE(RichTextSanitizer::isAllowedLink(QUrl("http://example.com/a")));
    EXPECT_TRUE(RichTextSanitizer::isAllowedLink(QUrl("HTTPS://example.com")));
    EXPECT_TRUE(RichTextSanitizer::isAllowedLink(QUrl("mailto:a@example.com")));
    EXPECT_FALSE(RichTextSanitizer::isAllowedLink(QUrl("javascript:alert(1)")));
    EXPECT_FALSE(RichTextSanitizer::isAllowedLink(QUrl("http:///nohost")));
    EXPECT_FALSE(RichTextSanitizer::isAllowedLink(QUrl("data:text/html,<b>x</b>")));
    EXPECT_FALSE(RichTextSanitizer::isAllowedLink(QUrl("file:///etc/passwd")));
    EXPECT_FALSE(RichTextSanitizer::isAllowedLink(QUrl("mailto:")));
    EXPECT_FALSE(RichTextSanitizer::isAllowedLink(QUrl("http://user:pass@example.com/")));
    EXPECT_FALSE(RichTextSanitizer::isAllowedLink(QUrl("https://platform.example@evil.example/")));
}

namespace {

QPoint firstCharacter(const RichTextView& view)
{
    const QTextBlock block = view.document()->begin();
    const QRectF rect = view.document()->documentLayout()->blockBoundingRect(block);
    return QPoint(int(rect.left()) + 3, int(rect.center().y()));
}

} // namespace

// A tap on an allowed link dispatches LINK with the address; text whose link
// was refused dispatches nothing.
TEST(RichTextView, LinksAreReportedNotOpened)
{
    RichTextView view;
    view.resize(400, 100);
    QList<QUrl> links;
    view.addEventListener(RichTextView::LINK, &view, [&](Event& e) { links << e.dataAs<QUrl>(); });

    view.setHtml("<a href=\"https://example.com/x\">xxxxxxxx</a>");
    QTest::mouseClick(&view, Qt::LeftButton, {}, firstCharacter(view));
    view.setHtml("<a href=\"mailto:a@example.com\">xxxxxxxx</a>");
    QTest::mouseClick(&view, Qt::LeftButton, {}, firstCharacter(view));
    view.setHtml("<a href=\"javascript:alert(1)\">xxxxxxxx</a>");
    QTest::mouseClick(&view, Qt::LeftButton, {}, firstCharacter(view));
    EXPECT_EQ(links, QList<QUrl>({QUrl("https://example.com/x"), QUrl("mailto:a@example.com")}));
}

// The document loads nothing that its text points at: not a local file,
// not a picture on a server.
TEST(RichTextView, DocumentLoadsNoResources)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("secret.png");
    QImage(8, 8, QImage::Format_ARGB32).save(path);
    RichTextView view;
    EXPECT_FALSE(view.document()->resource(QTextDocument::ImageResource, QUrl::fromLocalFile(path)).isValid());
    EXPECT_FALSE(view.document()->resource(QTextDocument::StyleSheetResource, QUrl::fromLocalFile(path)).isValid());

    int requests = 0;
    QHttpServer server;
    // A request of the test's own, answered after anything the view sent before it.
    server.route("/barrier", [] { return QHttpServerResponse(QHttpServerResponse::StatusCode::Ok); });
    server.route("/<arg>", [&](const QString&) {
        ++requests;
        return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
    });
    const quint16 port = server.listen(QHostAddress::LocalHost, 0);
    view.setHtml(QStringLiteral("<img src=\"http://127.0.0.1:%1/p.png\"><span style=\"background-image:url(http://127.0.0.1:%1/b.png)\">t</span>")
                     .arg(port));
    view.resize(200, 50);
    view.grab();
    QNetworkAccessManager access;
    QNetworkReply* barrier = access.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/barrier").arg(port))));
    ASSERT_TRUE(vx::test::spinUntil([&] { return barrier->isFinished(); }));
    EXPECT_EQ(barrier->error(), QNetworkReply::NoError);
    EXPECT_EQ(requests, 0);
    EXPECT_EQ(view.toPlainText(), "t");
}

// The view answers a greater height for a smaller width.
TEST(RichTextView, HeightForWidth)
{
    RichTextView view;
    view.setHtml("<p>one two three four five six seven eight nine ten eleven twelve</p>");
    view.resizeToWidth(100);
    const int narrow = view.height();
    view.resizeToWidth(2000);
    EXPECT_GT(narrow, view.height());
    EXPECT_GT(view.height(), 0);

    // Heights already answered follow a change of the text, by either setter,
    // at the width shown and at another.
    const QString longer = QStringLiteral("one two three four five six seven eight nine ten ").repeated(20);
    for (const int width : {2000, 100}) {
        RichTextView changing;
        changing.resizeToWidth(2000);
        changing.setHtml(QStringLiteral("<p>one</p>"));
        const int one = changing.heightForWidth(width);
        changing.setHtml(QStringLiteral("<p>") + longer + QStringLiteral("</p>"));
        const int many = changing.heightForWidth(width);
        EXPECT_GT(many, one) << width;
        changing.setPlainText(QStringLiteral("one"));
        EXPECT_EQ(changing.heightForWidth(width), one) << width;
        changing.setPlainText(longer);
        EXPECT_EQ(changing.heightForWidth(width), many) << width;
    }
}

// The size a view asks for is its widest line and the height of the text laid
// out that wide, whatever width it was laid out at before.
TEST(RichTextView, SizeHintIsTheTextLaidOutAtItsWidestLine)
{
    const QString words = QStringLiteral("one two three four five six seven eight nine ten ").repeated(12);
    struct Case {
        const char* name;
        QString html;
    };
    const QList<Case> cases{
        {"one short line", QStringLiteral("Welcome")},
        {"wrapped words", words},
        {"paragraphs of unequal length", QStringLiteral("<p>a</p><p>") + words + QStringLiteral("</p><p>b c</p>")},
        {"a list", QStringLiteral("<ul><li>first</li><li>") + words + QStringLiteral("</li></ul>")},
        {"a table as wide as the text", QStringLiteral("<table width=\"100%\"><tr><td>") + words
                                            + QStringLiteral("</td><td>x</td></tr></table>")},
    };
    for (const Case& c : cases) {
        for (const int width : {0, 90, 300, 2000}) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(width));
            RichTextView view;
            if (width > 0)
                view.resizeToWidth(width);
            view.setHtml(c.html);
            const QSize hint = view.sizeHint();
            std::unique_ptr<QTextDocument> copy(view.document()->clone());
            copy->setTextWidth(hint.width());
            EXPECT_EQ(hint.height(), int(std::ceil(copy->size().height())));
            EXPECT_GT(hint.width(), 0);
        }
    }
}
