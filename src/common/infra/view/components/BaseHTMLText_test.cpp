#include "common/infra/view/components/BaseHTMLText.h"
#include "common/infra/view/components/BaseRichText.h"

#include "platform/runtime/OutsideBrowser.h"
#include "platform/ui/RichTextSanitizer.h"

#include <QCoreApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <gtest/gtest.h>

using namespace vx::infra;
using vx::platform::runtime::RecordingOutsideBrowser;
using vx::platform::runtime::ScopedOutsideBrowser;

namespace {

const QString& dots()
{
    return BaseHTMLText::truncationIndicator();
}

QTextCharFormat formatAt(const QTextDocument* doc, int position)
{
    QTextCursor cursor(const_cast<QTextDocument*>(doc));
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

} // namespace

// The two rewrites of server HTML, letter case ignored.
TEST(BaseHTMLText, RewriteTable)
{
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"<FONT SIZE=\"12\">a</FONT>", "<FONT SIZE=\"font-size:12\">a</FONT>"},
        {"<font size=\"9\" color=\"#fff\"><font Size=\"10\">", "<font size=\"font-size:9\" color=\"#fff\"><font Size=\"font-size:10\">"},
        {"<font size='9'>", "<font size='9'>"},
        {"<font size = \"9\">", "<font size = \"9\">"},
        {"<span style=\"font-size:12px\">", "<span style=\"font-size:12px\">"},
        {"<P STYLE=\"text-align:right;\">r</P>", "<P align=\"right\"\">r</P>"},
        {"<p class=\"x\" style=\"text-align: center;color:red\">c", "<p class=\"x\" align=\"center\"color:red\">c"},
        {"<p style=\"text-align:center\">no semicolon", "<p style=\"text-align:center\">no semicolon"},
        {"<p\nstyle=\"text-align:left;\">", "<p\nstyle=\"text-align:left;\">"},
        {"<pre style=\"text-align:left;\">", "<pre style=\"text-align:left;\">"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BaseHTMLText::rewriteAlignments(BaseHTMLText::rewriteSizes(c.in)), QString(c.out)) << c.in;
}

// What the rewrites look like once shown: alignment and pixel size survive the sanitiser.
TEST(BaseHTMLText, RewrittenAlignmentAndSizeAreShown)
{
    BaseHTMLText view;
    view.setText("<p style=\"text-align:right;\">right</p><p><font size=\"18\">big</font></p>");
    const QTextDocument* doc = view.textView()->document();
    EXPECT_TRUE(doc->firstBlock().blockFormat().alignment() & Qt::AlignRight);
    const QTextBlock second = doc->firstBlock().next();
    ASSERT_TRUE(second.isValid());
    EXPECT_EQ(formatAt(doc, second.position()).font().pixelSize(), 18);
    EXPECT_EQ(view.text(), "right\nbig");
}

// The line rule: what a limited view shows, whether it was cut, and its tooltip.
TEST(BaseHTMLText, LineLimitTable)
{
    struct Case {
        int limit;
        bool tip;
        QString html;
        QString shown;
        bool truncated;
        QString tooltip;
    };
    const Case cases[] = {
        {2, false, "a<br>b<br>c", "a\nb" + dots(), true, ""},
        {2, true, "a<br>b<br>c", "a\nb" + dots(), true, "a\nb\nc"},
        {2, true, "a<br>b", "a\nb", false, "a\nb"},
        {3, false, "a<br>b", "a\nb", false, ""},
        {1, true, "single line", "single line", false, ""},
        {2, false, "<p>a</p><p>b</p><p>c</p>", "a\nb" + dots(), true, ""},
        // A break at the very first character belongs to the first line.
        {2, false, "<br>a<br>b<br>c", "\na\nb" + dots(), true, ""},
        {0, false, "a<br>b<br>c", "a\nb\nc", false, ""},
    };
    for (const Case& c : cases) {
        BaseHTMLText view;
        view.setMaxDisplayedLines(c.limit);
        view.setShowTruncationTip(c.tip);
        view.setText(c.html);
        EXPECT_EQ(view.text(), c.shown) << c.html.toStdString();
        EXPECT_EQ(view.isTruncated(), c.truncated) << c.html.toStdString();
        EXPECT_EQ(view.toolTip(), c.tooltip) << c.html.toStdString();
    }
}

// A cut text followed by a single line, and by nothing, is no longer truncated.
TEST(BaseHTMLText, TruncatedFlagFollowsTheLatestText)
{
    BaseHTMLText view;
    view.setMaxDisplayedLines(2);
    view.setText("a<br>b<br>c");
    ASSERT_TRUE(view.isTruncated());
    view.setText("one line");
    EXPECT_FALSE(view.isTruncated());
    view.setText("a<br>b<br>c");
    view.setText({});
    EXPECT_FALSE(view.isTruncated());
    EXPECT_EQ(view.text(), "");
}

// With a line limit, links and formatting go: only the plain text is shown.
TEST(BaseHTMLText, LimitedViewShowsPlainText)
{
    BaseHTMLText view;
    view.setMaxDisplayedLines(5);
    view.setText("<b>bold</b> <a href=\"https://example.com/\">link</a>");
    EXPECT_EQ(view.text(), "bold link");
    EXPECT_FALSE(view.textView()->document()->toHtml().contains("href"));
}

// HTML that the reader makes nothing of is shown as it came, as plain text.
TEST(BaseHTMLText, UnreadableHtmlShownAsItCame)
{
    BaseHTMLText view;
    view.setText("<script>x()</script>");
    EXPECT_EQ(view.text(), "<script>x()</script>");
    view.setMaxDisplayedLines(1);
    view.setText("<script>a</script>\n<script>b</script>");
    EXPECT_EQ(view.text(), "<script>a</script>" + dots());
    EXPECT_TRUE(view.isTruncated());
}

// Server text that reads as nothing is shown as plain text within the
// reader's bound and with its break opportunities, never as it came: Qt lays
// out a long unbroken run in time growing with its square.
TEST(BaseHTMLText, UnreadableHostileTextStaysBounded)
{
    const qsizetype bound = vx::platform::ui::RichTextSanitizer::INPUT_BOUND;
    struct Case {
        const char* name;
        QString html;
    };
    const QList<Case> cases{
        {"a megabyte of one tag", QStringLiteral("<q>").repeated(350'000)},
        {"deep nesting then closings", QStringLiteral("<b>").repeated(20'000) + QStringLiteral("</q>").repeated(20'000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const int lines : {0, 3}) {
            BaseHTMLText view;
            view.setMaxDisplayedLines(lines);
            view.setText(c.html);
            const QString shown = view.textView()->document()->toPlainText();
            EXPECT_FALSE(shown.isEmpty());
            EXPECT_LE(shown.size(), bound + bound / 64 + dots().size());
            int run = 0;
            int longest = 0;
            for (const QChar ch : shown) {
                run = (ch.isSpace() || ch == QChar(0x200B)) ? 0 : run + 1;
                longest = std::max(longest, run);
            }
            EXPECT_LE(longest, 64);
        }
    }
}

// The text fills the area's width, or the width beside the scroll bar when
// it is taller, whether it was set before the area first showed, while it
// was hidden again, or while it shows.
TEST(BaseHTMLText, TextIsPlacedAtTheWidthItShowsAt)
{
    const QString tall = QStringLiteral("support for everyone ").repeated(200);
    const QString shortText = QStringLiteral("Need help?");
    enum class When { BeforeFirstShow, WhileHidden, WhileShown };
    for (const When when : {When::BeforeFirstShow, When::WhileHidden, When::WhileShown}) {
        SCOPED_TRACE(int(when));
        QWidget window;
        window.resize(400, 200);
        auto* view = new BaseHTMLText(&window);
        view->setGeometry(10, 10, 240, 60);
        auto* area = view->findChild<QScrollArea*>();
        ASSERT_NE(area, nullptr);
        if (when != When::BeforeFirstShow) {
            window.show();
            QCoreApplication::processEvents();
        }
        if (when == When::WhileHidden)
            view->hide();
        view->setText(tall);
        view->show();
        window.show();
        QCoreApplication::processEvents();
        const int bar = area->verticalScrollBar()->sizeHint().width();
        EXPECT_EQ(view->textView()->width(), 240 - bar);
        EXPECT_EQ(view->textView()->height(), view->textView()->heightForWidth(240 - bar));
        EXPECT_GT(area->verticalScrollBar()->maximum(), 0);

        view->setText(shortText);
        QCoreApplication::processEvents();
        EXPECT_EQ(view->textView()->width(), 240);
        EXPECT_LE(view->textView()->height(), 60);
        EXPECT_EQ(view->text(), shortText);
    }
}

// A text given contents margins keeps within them, and its height for a
// width counts them.
TEST(BaseHTMLText, TextKeepsWithinItsContentsMargins)
{
    QWidget window;
    window.resize(400, 300);
    auto* view = new BaseHTMLText(&window);
    view->setContentsMargins(5, 6, 20, 7);
    view->setText(QStringLiteral("support for everyone ").repeated(200));
    view->setGeometry(10, 10, 240, 100);
    window.show();
    QCoreApplication::processEvents();
    auto* area = view->findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->geometry(), QRect(5, 6, 240 - 25, 100 - 13));
    const int bar = area->verticalScrollBar()->sizeHint().width();
    EXPECT_EQ(view->textView()->width(), 240 - 25 - bar);
    EXPECT_EQ(view->heightForWidth(240), view->textView()->heightForWidth(240 - 25) + 13);
}

// Mail links and links asking for the same window open under "_self", others
// under "_new"; the tap goes no further than the text.
TEST(BaseHTMLText, LinksOpenInTheOutsideBrowserByWindowName)
{
    RecordingOutsideBrowser browser;
    ScopedOutsideBrowser scoped(browser);
    vx::platform::ui::Component parent;
    auto* view = new BaseHTMLText(&parent);
    int bubbled = 0;
    parent.addEventListener(QString::fromLatin1(vx::platform::ui::RichTextView::LINK), nullptr,
                            [&](vx::platform::ui::Event&) { ++bubbled; });
    const char* links[] = {"mailto:someone@example.com", "https://example.com/page?openinsamewindow=true",
                           "https://example.com/other"};
    for (const char* link : links)
        view->textView()->dispatchEvent(QString::fromLatin1(vx::platform::ui::RichTextView::LINK), true, QUrl(link));
    ASSERT_EQ(browser.opened.size(), 3);
    EXPECT_EQ(browser.opened[0].window, "_self");
    EXPECT_EQ(browser.opened[0].url, "mailto:someone@example.com");
    EXPECT_EQ(browser.opened[1].window, "_self");
    EXPECT_EQ(browser.opened[2].window, "_new");
    EXPECT_EQ(browser.opened[2].url, "https://example.com/other");
    EXPECT_EQ(bubbled, 0);
}

// Flow markup is read with the root's size handed down; markup that does not
// read, and plain text, are shown unchanged.
TEST(BaseRichText, FlowMarkupTable)
{
    struct Case {
        const char* in;
        const char* shown;
        int pixelSize; // of the first character; 0: not checked
        bool bold;
    };
    const Case cases[] = {
        {"<TextFlow fontSize=\"30\"><p><span fontWeight=\"bold\">Name</span> text</p></TextFlow>", "Name text", 30, true},
        {"<TextFlow fontSize=\"30\"><p fontSize=\"12\">small</p></TextFlow>", "small", 12, false},
        {"<TextFlow><span fontSize=\"20\" color=\"#336699\">run</span></TextFlow>", "run", 20, false},
        {"a < b", "a < b", 0, false},
        {"<TextFlow><p>unclosed</TextFlow>", "<TextFlow><p>unclosed</TextFlow>", 0, false},
        {"plain text", "plain text", 0, false},
    };
    for (const Case& c : cases) {
        BaseRichText view;
        view.setText(c.in);
        EXPECT_EQ(view.toPlainText(), QString(c.shown)) << c.in;
        if (c.pixelSize) {
            const QTextCharFormat format = formatAt(view.document(), 0);
            EXPECT_EQ(format.font().pixelSize(), c.pixelSize) << c.in;
            EXPECT_EQ(format.font().bold(), c.bold) << c.in;
        }
    }
}

// HTML reduced to the view's own formatting; with a line limit only its
// plain text, no taller than the limit.
TEST(BaseRichText, StrippedHtmlWithAndWithoutALimit)
{
    BaseRichText view;
    view.setStrippedHtmlText("<font size=\"24\">big</font>");
    EXPECT_EQ(formatAt(view.document(), 0).font().pixelSize(), 24);
    view.setStrippedHtmlText("<script>x</script>");
    EXPECT_EQ(view.toPlainText(), "");

    view.setMaxDisplayedLines(1);
    view.setStrippedHtmlText("<p>first</p><p><b>second</b></p>");
    EXPECT_EQ(view.toPlainText(), "first\nsecond");
    EXPECT_FALSE(view.document()->toHtml().contains("font-weight:700"));
    view.setMaxDisplayedLines(0);
    const int full = view.heightForWidth(400);
    view.setMaxDisplayedLines(1);
    EXPECT_GT(view.heightForWidth(400), 0);
    EXPECT_LT(view.heightForWidth(400), full);
}
