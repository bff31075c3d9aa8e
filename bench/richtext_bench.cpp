// The rich-text sanitizer on hostile server text, and Qt's HTML reader on
// what it lets through: the cost per input length (the complexity fit at the
// end of each family should read "N", not "N^2").
#include "common/infra/view/components/BaseHTMLText.h"
#include "platform/ui/RichTextSanitizer.h"

#include <QApplication>
#include <QString>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <cstdlib>

using vx::infra::BaseHTMLText;
using vx::platform::ui::RichTextSanitizer;

namespace {

// The piece repeated up to the length in characters.
QString repeated(const QString& piece, qsizetype length)
{
    return piece.repeated(length / piece.size());
}

void sanitize(benchmark::State& state, const QString& input)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(RichTextSanitizer::sanitize(input));
    state.SetComplexityN(input.size());
    state.SetBytesProcessed(state.iterations() * input.size() * qsizetype(sizeof(QChar)));
}

// Tags that never close: "<a<a<a...".
void BM_UnclosedTags(benchmark::State& state)
{
    sanitize(state, repeated(QStringLiteral("<a"), state.range(0)));
}

// Quoted attribute values that run into the next tag: "<a x=\"<a x=\"...".
void BM_UnclosedQuotes(benchmark::State& state)
{
    sanitize(state, repeated(QStringLiteral("<a x=\""), state.range(0)));
}

// Many open tags, then as many closing tags that match none of them.
void BM_UnmatchedCloses(benchmark::State& state)
{
    const qsizetype half = state.range(0) / 2;
    sanitize(state, repeated(QStringLiteral("<b>"), half) + repeated(QStringLiteral("</i>"), half));
}

// Lists nested as deep as the text goes.
void BM_NestedLists(benchmark::State& state)
{
    sanitize(state, repeated(QStringLiteral("<ul><li>"), state.range(0)));
}

// Ampersands that are not entities.
void BM_Ampersands(benchmark::State& state)
{
    sanitize(state, repeated(QStringLiteral("&"), state.range(0)));
}

// Ordinary formatted text, for comparison.
void BM_OrdinaryText(benchmark::State& state)
{
    sanitize(state, repeated(QStringLiteral("<p>Welcome to <b>the hall</b>, see <a href=\"https://example.com/a?b=1&amp;c=2\">"
                                            "the agenda</a> <font color=\"#336699\" size=\"14\">now</font>.</p>"),
                             state.range(0)));
}

// Sanitized text shown by a text document, as a view shows it.
void shown(benchmark::State& state, const QString& input)
{
    for (auto _ : state) {
        QTextDocument document;
        document.setHtml(RichTextSanitizer::sanitize(input));
        benchmark::DoNotOptimize(document.characterCount());
    }
    state.SetComplexityN(input.size());
}

// Lists nested as deep as the text goes, an item in each.
void BM_NestedListsShown(benchmark::State& state)
{
    shown(state, repeated(QStringLiteral("<ul><li>x"), state.range(0)));
}

// One list of many items.
void BM_LongListShown(benchmark::State& state)
{
    shown(state, QStringLiteral("<ul>") + repeated(QStringLiteral("<li>x"), state.range(0)));
}

// Many lists of one item.
void BM_ManyListsShown(benchmark::State& state)
{
    shown(state, repeated(QStringLiteral("<ul><li>x</ul>"), state.range(0)));
}

// Inline tags nested as deep as the text goes.
void BM_NestedInlineShown(benchmark::State& state)
{
    shown(state, repeated(QStringLiteral("<b><i><span style=\"color:red\">x"), state.range(0)));
}

// The HTML text's own rewrite of paragraph alignments, before the
// sanitizer: paragraph tags that never close.
void BM_AlignmentRewrite(benchmark::State& state)
{
    const QString input = repeated(QStringLiteral("<p style=\"text-align: x "), state.range(0)) + QStringLiteral("x;");
    for (auto _ : state)
        benchmark::DoNotOptimize(BaseHTMLText::rewriteAlignments(BaseHTMLText::rewriteSizes(input)));
    state.SetComplexityN(input.size());
}

// Server text set into an HTML text the size of a support message, as
// opening the window does: read, laid out and measured for its scroll area.
void textShown(benchmark::State& state, const QString& input)
{
    BaseHTMLText text;
    text.resize(240, 60);
    for (auto _ : state) {
        text.setText(input);
        benchmark::DoNotOptimize(text.sizeHint());
        text.setText({});
    }
    state.SetComplexityN(input.size());
}

// Words, for comparison.
void BM_WordsInHTMLText(benchmark::State& state)
{
    textShown(state, repeated(QStringLiteral("support "), state.range(0)));
}

// Tags the reader makes nothing of: the text falls back to plain text.
void BM_NothingReadInHTMLText(benchmark::State& state)
{
    textShown(state, repeated(QStringLiteral("<q>"), state.range(0)));
}

constexpr int kFrom = 5 << 10;
constexpr int kTo = 80 << 10;

BENCHMARK(BM_UnclosedTags)->RangeMultiplier(2)->Range(kFrom, kTo)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_UnclosedQuotes)->RangeMultiplier(2)->Range(kFrom, kTo)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_UnmatchedCloses)->RangeMultiplier(2)->Range(kFrom, kTo)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_NestedLists)->RangeMultiplier(2)->Range(kFrom, kTo)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_Ampersands)->RangeMultiplier(2)->Range(kFrom, kTo)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_OrdinaryText)->RangeMultiplier(2)->Range(kFrom, kTo)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_NestedListsShown)->RangeMultiplier(2)->Range(kFrom, kTo)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_LongListShown)->RangeMultiplier(2)->Range(kFrom, kTo)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_ManyListsShown)->RangeMultiplier(2)->Range(kFrom, kTo)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_AlignmentRewrite)->RangeMultiplier(2)->Range(kFrom, kTo)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_NestedInlineShown)->RangeMultiplier(2)->Range(kFrom, kTo)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_WordsInHTMLText)->RangeMultiplier(2)->Range(kFrom, kTo * 2)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_NothingReadInHTMLText)->RangeMultiplier(2)->Range(kFrom, kTo * 16)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

int main(int argc, char** argv)
{
    // The text needs fonts and widgets, not a screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
