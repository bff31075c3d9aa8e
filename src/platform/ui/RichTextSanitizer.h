#pragma once

#include <QString>

QT_BEGIN_NAMESPACE
class QUrl;
QT_END_NAMESPACE

namespace vx::platform::ui {

// Reduces outside HTML (and the simple text-flow markup that views write)
// to a small allow-list before Qt's rich-text reader sees it: b, i, u, br,
// p (align), span (a few text styles), font (colour, size, face; written
// out as a span), a (href only when it is an http, https or mailto
// address), ul, ol and li. Pictures are dropped; script, style and similar
// containers go with their content; every other tag is dropped and its
// text kept. The result is balanced markup with every text escaped.
// Server text is hostile: the work is linear in its length, the input is cut
// at a bound, tags nested too deep are left out, colours are hex values or
// known names (not "transparent") and font sizes are kept in a readable range.
class RichTextSanitizer {
public:
    // Input past this many characters is cut off before reading.
    static constexpr qsizetype INPUT_BOUND = 100'000;

    static QString sanitize(const QString& html);
    // Outside text shown as it is, for plain-text views and for markup the
    // reader made nothing of: cut at the same bound, a long run without a
    // space given the same break opportunities.
    static QString plainText(const QString& text);
    // Whether a link may be opened: an absolute http or https address with a
    // host and no user name or password, or a mailto address.
    static bool isAllowedLink(const QUrl& url);
};

} // namespace vx::platform::ui
