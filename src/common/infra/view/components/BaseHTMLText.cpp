#include "common/infra/view/components/BaseHTMLText.h"

#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/utils/NavigateToURL.h"
#include "platform/ui/RichTextSanitizer.h"
#include "platform/ui/RichTextView.h"

#include <QRegularExpression>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocument>
#include <QUrl>

namespace vx::infra {

namespace {

// One line step of the vertical scroll bar.
constexpr int SCROLL_LINE_STEP = 20;

QString plainTextOf(const QTextDocument& document)
{
    QString text = document.toPlainText();
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

} // namespace

BaseHTMLText::BaseHTMLText(QWidget* parent)
    : Component(parent), _scroll(new QScrollArea(this)), _view(new platform::ui::RichTextView)
{
    setFocusPolicy(Qt::NoFocus);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setFocusPolicy(Qt::NoFocus);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _scroll->setWidgetResizable(false);
    _scroll->setWidget(_view);
    _scroll->viewport()->setAutoFillBackground(false);
    _view->setAutoFillBackground(false);
    _scroll->verticalScrollBar()->setSingleStep(SCROLL_LINE_STEP);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // Links are taken here and go no further up.
    _view->addEventListener(QString::fromLatin1(platform::ui::RichTextView::LINK), this,
                            [this](platform::ui::Event& event) {
                                event.stopPropagation();
                                openLink(event.dataAs<QUrl>().toString());
                            });
}

BaseHTMLText::~BaseHTMLText() = default;

const QString& BaseHTMLText::truncationIndicator()
{
    static const QString indicator =
        CaptionDictionary::instance().translate(QStringLiteral("truncationIndicator"), QStringLiteral("..."));
    return indicator;
}

QString BaseHTMLText::rewriteSizes(const QString& html)
{
    static const QRegularExpression size(QStringLiteral("(?<![\\w-])(size=\")"),
                                         QRegularExpression::CaseInsensitiveOption);
    QString out = html;
    out.replace(size, QStringLiteral("\\1font-size:"));
    return out;
}

QString BaseHTMLText::rewriteAlignments(const QString& html)
{
    // The opening tag and its style attribute on one line.
    static const QRegularExpression align(QStringLiteral("(<p[ \\t][^>\\n]*?)style=\"text-align: ?(\\w+);"),
                                          QRegularExpression::CaseInsensitiveOption);
    QString out = html;
    out.replace(align, QStringLiteral("\\1align=\"\\2\""));
    return out;
}

void BaseHTMLText::setText(const QString& html)
{
    setToolTip({});
    _truncated = false;
    if (html.isEmpty()) {
        _view->setPlainText({});
        placeWhenShown();
        return;
    }
    _view->setHtml(rewriteAlignments(rewriteSizes(html)));
    if (plainTextOf(*_view->document()).isEmpty()) {
        // The reader made nothing of it: the text as it came, as plain
        // text, within the reader's bound and with its break opportunities.
        const QString plain = platform::ui::RichTextSanitizer::plainText(html);
        if (_maxDisplayedLines > 0)
            showPlain(plain);
        else
            _view->setPlainText(plain);
    } else if (_maxDisplayedLines > 0) {
        // A limited view shows no formatting, links or pictures.
        showPlain(plainTextOf(*_view->document()));
    }
    placeWhenShown();
}

void BaseHTMLText::showPlain(const QString& text)
{
    const int limit = _maxDisplayedLines;
    if (!text.contains(QLatin1Char('\n'))) {
        _view->setPlainText(text);
        return;
    }
    if (_showTruncationTip)
        setToolTip(text);
    // A break at the very first character does not end a line.
    int breaks = 0;
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('\n'))
            continue;
        if (++breaks == limit) {
            _truncated = true;
            _view->setPlainText(text.left(i) + truncationIndicator());
            return;
        }
    }
    _view->setPlainText(text);
}

QString BaseHTMLText::text() const
{
    return plainTextOf(*_view->document());
}

void BaseHTMLText::openLink(const QString& address)
{
    const bool sameWindow = address.contains(QLatin1String("openinsamewindow=true"))
        || address.contains(QLatin1String("mailto:"));
    NavigateToURL::call(address, sameWindow ? QStringLiteral("_self") : QStringLiteral("_new"));
}

// The text keeps within the contents margins (room beside it for what a
// window lays over its edge).
QSize BaseHTMLText::sizeHint() const
{
    const QMargins m = contentsMargins();
    return _view->sizeHint().grownBy(m);
}

int BaseHTMLText::heightForWidth(int width) const
{
    const QMargins m = contentsMargins();
    return _view->heightForWidth(std::max(0, width - m.left() - m.right())) + m.top() + m.bottom();
}

void BaseHTMLText::resizeEvent(QResizeEvent* event)
{
    _scroll->setGeometry(contentsRect());
    placeContent();
    Component::resizeEvent(event);
}

void BaseHTMLText::showEvent(QShowEvent* event)
{
    if (_placePending)
        placeContent();
    Component::showEvent(event);
}

void BaseHTMLText::placeWhenShown()
{
    // Hidden, the area may not have its width yet: a long text laid out at
    // a passing width costs as much again as at the one it shows at. Shown
    // or given its size, it is placed then.
    _placePending = !isVisible();
    if (!_placePending)
        placeContent();
}

void BaseHTMLText::placeContent()
{
    _placePending = false;
    // The text is laid out at the area's width and scrolls when taller. The
    // area is measured, not its viewport, which follows only once shown.
    int width = _scroll->width();
    int height = _view->layOut(width);
    if (height > _scroll->height()) {
        width = std::max(0, _scroll->width() - _scroll->verticalScrollBar()->sizeHint().width());
        height = _view->layOut(width);
    }
    _view->resize(width, height);
    updateGeometry();
}

} // namespace vx::infra
