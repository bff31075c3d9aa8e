#pragma once

#include "platform/ui/Component.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QUrl>

#include <deque>

QT_BEGIN_NAMESPACE
class QTextDocument;
QT_END_NAMESPACE

namespace vx::platform::ui {

struct RichTextStyle {
    QFont font;
    QColor color;
    QColor linkColor;

    static const RichTextStyle& standard();
};

// Read-only rich text. HTML goes through RichTextSanitizer first, and the
// document never loads a resource (no pictures, files or style sheets from
// anywhere). A tap on a link whose address may be opened dispatches LINK with
// the address; the owner decides how to open it. Answers height for width.
class RichTextView : public Component {
    Q_OBJECT
public:
    static constexpr const char* LINK = "link"; // bubbles; body: the address, QUrl

    explicit RichTextView(QWidget* parent = nullptr, const RichTextStyle& style = RichTextStyle::standard());
    ~RichTextView() override;

    void setHtml(const QString& html);
    void setPlainText(const QString& text);
    // Adds entries at the end in one pass, laying out only what they add;
    // past `keep` entries the oldest leave from the start, so that a text
    // fed without end (a conversation) costs what is new and stays bounded.
    // What setHtml or setPlainText set counts as the first entry.
    void appendEntries(const QStringList& htmlEntries, int keep);
    QString toPlainText() const;
    const QTextDocument* document() const { return _document; }
    const RichTextStyle& style() const { return _st; }

    // The link under a point of this widget, or an empty address.
    QUrl linkAt(const QPoint& point) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    // Lays the text shown out at a width and answers its height: for an
    // owner about to give the view that width, which so costs one layout
    // where asking heightForWidth first would cost two.
    int layOut(int width);

protected:
    int resizeGetHeight(int newWidth) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void contentChanging();
    void contentChanged();
    void setTextWidth(int width);

    RichTextStyle _st;
    QTextDocument* _document;
    mutable QHash<int, int> _heights; // by width, for the text shown
    std::deque<int> _entryLengths;    // in characters, oldest first
    QUrl _pressedLink;
};

} // namespace vx::platform::ui
