#pragma once

#include "platform/ui/RichTextView.h"

namespace vx::infra {

// Read-only text that the client writes itself: the markup of the text-flow
// format (a root with paragraphs and runs carrying fontSize, fontWeight and
// color), plain text, or HTML reduced to its text. With a line limit it
// shows no more than that many lines.
class BaseRichText : public platform::ui::RichTextView {
    Q_OBJECT
public:
    explicit BaseRichText(QWidget* parent = nullptr);
    ~BaseRichText() override;

    // 0 or less: no limit.
    int maxDisplayedLines() const { return _maxDisplayedLines; }
    void setMaxDisplayedLines(int lines);

    // Flow markup or plain text; markup that does not read is shown as it is.
    void setText(const QString& text);
    // HTML shown with the view's own formatting; with a line limit, its plain text.
    void setStrippedHtmlText(const QString& html);

    // The flow markup as the simple HTML the toolkit reads, with the root's
    // text attributes handed down to its paragraphs; empty when it is not
    // well-formed markup.
    static QString flowToHtml(const QString& markup);

    int heightForWidth(int width) const override;

protected:
    int resizeGetHeight(int newWidth) override { return heightForWidth(newWidth); }

private:
    int _maxDisplayedLines = 0;
};

} // namespace vx::infra
