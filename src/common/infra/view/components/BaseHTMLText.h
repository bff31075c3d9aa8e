#pragma once

#include "platform/ui/Component.h"

QT_BEGIN_NAMESPACE
class QScrollArea;
QT_END_NAMESPACE

namespace vx::platform::ui {
class RichTextView;
}

namespace vx::infra {

// Read-only HTML from the server or from other attendees: descriptions,
// messages, answers. The HTML is reduced to the toolkit's allow-list, so it
// loads nothing and runs nothing; a tap on a link opens it in the outside
// browser. With a line limit it shows the plain text, cut after that many lines.
class BaseHTMLText : public platform::ui::Component {
    Q_OBJECT
public:
    explicit BaseHTMLText(QWidget* parent = nullptr);
    ~BaseHTMLText() override;

    // The line limit and the tooltip take effect with the next text.
    int maxDisplayedLines() const { return _maxDisplayedLines; }
    void setMaxDisplayedLines(int lines) { _maxDisplayedLines = lines; }
    bool showTruncationTip() const { return _showTruncationTip; }
    void setShowTruncationTip(bool show) { _showTruncationTip = show; }

    void setText(const QString& html);
    // The plain text now shown.
    QString text() const;
    bool isTruncated() const { return _truncated; }

    platform::ui::RichTextView* textView() const { return _view; }

    // Puts "font-size:" in front of every SIZE attribute value written in
    // double quotes right after the equals sign.
    static QString rewriteSizes(const QString& html);
    // A paragraph whose style begins with a text alignment gets it as its
    // align attribute instead.
    static QString rewriteAlignments(const QString& html);
    // Shared by every instance, looked up once.
    static const QString& truncationIndicator();

    QSize sizeHint() const override;
    // A text given a fixed height scrolls within it: its width changes no
    // height, and asking would lay the whole text out for nothing.
    bool hasHeightForWidth() const override { return minimumHeight() != maximumHeight(); }
    int heightForWidth(int width) const override;

protected:
    int resizeGetHeight(int newWidth) override { return heightForWidth(newWidth); }
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void showPlain(const QString& text);
    void placeWhenShown();
    void placeContent();
    void openLink(const QString& address);

    QScrollArea* _scroll;
    platform::ui::RichTextView* _view;
    int _maxDisplayedLines = 0;
    bool _showTruncationTip = false;
    bool _truncated = false;
    bool _placePending = false;
};

} // namespace vx::infra
