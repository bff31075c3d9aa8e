#include "platform/ui/RichTextView.h"

#include "platform/runtime/OutsideBrowser.h"
#include "platform/ui/RichTextSanitizer.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"
#include "platform/ui/style/Palette.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>

namespace vx::platform::ui {

namespace {

// A document that never fetches what its text points at.
class ClosedTextDocument final : public QTextDocument {
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

} // namespace

const RichTextStyle& RichTextStyle::standard()
{
    static const RichTextStyle style = [] {
        RichTextStyle st;
        st.font = textRamp().title();
        st.color = toolkitPalette().text;
        st.linkColor = toolkitPalette().link;
        return st;
    }();
    return style;
}

RichTextView::RichTextView(QWidget* parent, const RichTextStyle& style)
    : Component(parent), _st(style), _document(new ClosedTextDocument(this))
{
    _document->setDefaultFont(_st.font);
    _document->setDocumentMargin(0);
    // Nothing here is edited: an undo history would only grow with appends.
    _document->setUndoRedoEnabled(false);
    _document->setDefaultStyleSheet(
        QStringLiteral("a { color: %1; text-decoration: underline; }").arg(_st.linkColor.name()));
    setMouseTracking(true);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

RichTextView::~RichTextView() = default;

void RichTextView::setHtml(const QString& html)
{
    const QString sanitized = RichTextSanitizer::sanitize(html);
    contentChanging();
    _document->setHtml(sanitized);
    contentChanged();
}

void RichTextView::setPlainText(const QString& text)
{
    contentChanging();
    _document->setPlainText(text);
    contentChanged();
}

void RichTextView::contentChanging()
{
    // The new text is laid out as it is set: emptied and given the width it
    // shows at first, so that this is the only layout, not one at the old
    // width and another at the new.
    const int shownWidth = width() > 0 ? width() : -1;
    if (!qFuzzyCompare(_document->textWidth(), qreal(shownWidth))) {
        _document->clear();
        _document->setTextWidth(shownWidth);
    }
}

void RichTextView::appendEntries(const QStringList& htmlEntries, int keep)
{
    QTextCursor cursor(_document);
    // One edit: the layout runs once, over what changed.
    cursor.beginEditBlock();
    for (const QString& html : htmlEntries) {
        cursor.movePosition(QTextCursor::End);
        const int before = _document->characterCount();
        cursor.insertHtml(RichTextSanitizer::sanitize(html));
        _entryLengths.push_back(_document->characterCount() - before);
    }
    int leaving = 0;
    while (int(_entryLengths.size()) > std::max(keep, 0)) {
        leaving += _entryLengths.front();
        _entryLengths.pop_front();
    }
    if (leaving > 0) {
        cursor.setPosition(0);
        cursor.setPosition(std::min(leaving, _document->characterCount() - 1), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    cursor.endEditBlock();
    _heights.clear();
    updateGeometry();
    update();
}

QString RichTextView::toPlainText() const
{
    return _document->toPlainText();
}

void RichTextView::contentChanged()
{
    _entryLengths.clear();
    if (!_document->isEmpty())
        _entryLengths.push_back(_document->characterCount() - 1);
    // Laid out already, at the width contentChanging gave it.
    _heights.clear();
    updateGeometry();
    update();
}

QUrl RichTextView::linkAt(const QPoint& point) const
{
    const QString anchor = _document->documentLayout()->anchorAt(point);
    return anchor.isEmpty() ? QUrl() : QUrl(anchor);
}

QSize RichTextView::sizeHint() const
{
    const int ideal = int(std::ceil(_document->idealWidth()));
    // Laid out at a width no narrower than its widest line, the text breaks
    // where it breaks now: its height is the one it has.
    const qreal laidOut = _document->textWidth();
    if (laidOut < 0 || ideal <= laidOut)
        return {ideal, int(std::ceil(_document->size().height()))};
    return {ideal, heightForWidth(ideal)};
}

QSize RichTextView::minimumSizeHint() const
{
    return {0, heightForWidth(width() > 0 ? width() : 1)};
}

bool RichTextView::hasHeightForWidth() const
{
    return true;
}

int RichTextView::heightForWidth(int width) const
{
    // Layouts ask the same widths again and again, and each answer lays the
    // whole text out: kept until the text changes (a long server text took
    // seconds of layouts for one push).
    if (const auto known = _heights.constFind(width); known != _heights.constEnd())
        return *known;
    int height = 0;
    if (qFuzzyCompare(_document->textWidth(), qreal(width))) {
        height = int(std::ceil(_document->size().height()));
    } else {
        // Measured on a copy, so that asking does not relayout what is shown.
        std::unique_ptr<QTextDocument> copy(_document->clone());
        copy->setTextWidth(width);
        height = int(std::ceil(copy->size().height()));
    }
    if (_heights.size() >= 64)
        _heights.clear();
    _heights.insert(width, height);
    return height;
}

int RichTextView::layOut(int width)
{
    setTextWidth(width);
    return heightForWidth(width);
}

void RichTextView::setTextWidth(int width)
{
    // Each setting lays the whole text out again, even at the same width.
    if (!qFuzzyCompare(_document->textWidth(), qreal(width)))
        _document->setTextWidth(width);
}

int RichTextView::resizeGetHeight(int newWidth)
{
    return heightForWidth(newWidth);
}

void RichTextView::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, _st.color);
    // A long text in a scroll area is drawn where it shows, not whole.
    context.clip = event->rect();
    _document->documentLayout()->draw(&p, context);
}

void RichTextView::resizeEvent(QResizeEvent* event)
{
    setTextWidth(width());
    Component::resizeEvent(event);
}

void RichTextView::mousePressEvent(QMouseEvent* event)
{
    _pressedLink = event->button() == Qt::LeftButton ? linkAt(event->position().toPoint()) : QUrl();
    if (_pressedLink.isEmpty())
        event->ignore();
}

void RichTextView::mouseMoveEvent(QMouseEvent* event)
{
    setCursor(linkAt(event->position().toPoint()).isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    event->ignore();
}

void RichTextView::mouseReleaseEvent(QMouseEvent* event)
{
    const QUrl link = event->button() == Qt::LeftButton ? linkAt(event->position().toPoint()) : QUrl();
    const bool same = !link.isEmpty() && link == _pressedLink;
    _pressedLink = QUrl();
    if (!same) {
        event->ignore();
        return;
    }
    // The text was sanitised already; the gate's check stays so that no path
    // to this view can report another kind of address.
    if (runtime::AddressGate::admit(link.toString()))
        dispatchEvent(QString::fromLatin1(LINK), true, link);
}

} // namespace vx::platform::ui
