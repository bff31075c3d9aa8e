#include "common/announcements/view/components/AnnouncementWindowView.h"

#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"
#include "platform/ui/RichTextSanitizer.h"
#include "platform/ui/RichTextView.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QVBoxLayout>

namespace vx::common::announcements {

using platform::ui::Label;
using platform::ui::LabelSkin;
using platform::ui::SkinClass;
using platform::ui::Stack;

namespace {

bool isPhone()
{
    return platform::runtime::RunningDevice::isPhone();
}

// The server's HTML goes through the sanitizer before Qt's reader, which
// is slow on deep nesting and would show pictures as placeholders.
QString plainOf(const QString& html)
{
    QTextDocument document;
    document.setHtml(platform::ui::RichTextSanitizer::sanitize(html));
    return document.toPlainText();
}

// The text cut after its first lines as they wrap at the width, with an
// ellipsis; the text itself when it fits.
QString clamp(const QString& text, const QFont& font, int width, int lines, bool* truncated)
{
    *truncated = false;
    if (lines <= 0 || width <= 0)
        return text;
    QTextDocument document;
    document.setDefaultFont(font);
    document.setPlainText(text);
    document.setTextWidth(width);
    document.size(); // lays the blocks out
    int counted = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            if (++counted > lines) {
                *truncated = true;
                const QTextLine cut = layout->lineAt(i);
                QString shown = text.left(block.position() + cut.textStart()).trimmed();
                // Room for the ellipsis on the last shown line.
                shown.chop(qMin<qsizetype>(3, shown.size()));
                return shown + QChar(0x2026);
            }
        }
    }
    return text;
}

} // namespace

AnnouncementWindowView::AnnouncementWindowView(bool displayVisitButton, QWidget* parent,
                                               const AnnouncementWindowStyle& style)
    : Component(parent), _st(style), _displayVisitButton(displayVisitButton)
{
    setObjectName(QStringLiteral("announcementWindowView"));
}

AnnouncementWindowView::~AnnouncementWindowView() = default;

QSize AnnouncementWindowView::sizeHint() const
{
    if (isPhone() && parentWidget())
        return parentWidget()->size();
    if (currentState() == STATE_BIG)
        return AnnouncementStackStyle::standard().enlarged;
    const QSize window = AnnouncementStackStyle::standard().window;
    return {window.width(), window.height() + (_displayVisitButton ? 0 : _st.visitButtonRoom)};
}

bool AnnouncementWindowView::hasHeightForWidth() const
{
    // Enlarged on a tablet, the window has the size it was centred by and
    // its text scrolls within it: a long text must not make it taller than
    // the application, its close icon out of reach.
    if (currentState() == STATE_BIG && !isPhone())
        return false;
    return Component::hasHeightForWidth();
}

void AnnouncementWindowView::createChildren()
{
    _picture = new QWidget(this);
    _picture->setFixedSize(_st.picture);
    _picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* column = new QWidget(this);
    _label = new infra::BaseHTMLText(column);
    _label->setObjectName(QStringLiteral("announcementLabel"));
    _moreLabel = new Label(infra::CaptionDictionary::instance().translate(
                               QStringLiteral("attendee.breaking.announcements.read.more"), QStringLiteral("Read more...")),
                           column);
    _moreLabel->setObjectName(QStringLiteral("moreLabel"));
    _moreLabel->setSkinClass(SkinClass::of<LabelSkin>(_st.more));
    _moreLabel->hide();
    _html = new infra::BaseHTMLText(column);
    _html->setObjectName(QStringLiteral("announcementHTMLContent"));
    _html->setContentsMargins(0, 0, _st.bigRightMargin, 0);
    _html->hide();
    // A tap on the small text is a tap on the window; the enlarged text
    // takes the wheel, its scroll bar and its links itself.
    for (QWidget* w : {static_cast<QWidget*>(_label), static_cast<QWidget*>(_moreLabel)})
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The small text does not scroll: it is cut to its lines instead.
    for (auto* area : _label->findChildren<QAbstractScrollArea*>()) {
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    Stack::column(column).fill(_label).gap(_st.textGap).add(_moreLabel).fill(_html);
    Stack::row(this, isPhone() ? _st.phone : _st.tablet).add(_picture, Qt::AlignTop).fill(column);
    addState(platform::ui::State(STATE_SMALL));
    addState(platform::ui::State(STATE_BIG));
    setCurrentState(STATE_SMALL);
    showText();
}

void AnnouncementWindowView::setAnnouncementText(const QString& html)
{
    _text = html;
    showText();
}

void AnnouncementWindowView::enlargeWindow()
{
    setCurrentState(STATE_BIG);
}

void AnnouncementWindowView::stateChanged(const QString& oldState, const QString& newState)
{
    Component::stateChanged(oldState, newState);
    if (!_label)
        return;
    // Phones keep the text in the label in both states.
    const bool big = newState == STATE_BIG && !isPhone();
    _label->setVisible(!big);
    _html->setVisible(big);
    if (big) {
        _moreLabel->hide();
        setCursor(Qt::ArrowCursor);
        resize(sizeHint());
    }
    updateGeometry();
    showText();
}

void AnnouncementWindowView::showText()
{
    if (!_label)
        return;
    if (currentState() == STATE_BIG && !isPhone()) {
        _html->setText(_text);
        return;
    }
    _plain = plainOf(_text);
    _label->setText(_plain.toHtmlEscaped());
    _clampedWidth = -1;
    updateMore();
    callLater([this] { updateMore(); });
}

void AnnouncementWindowView::updateMore()
{
    if (!_label || currentState() == STATE_BIG || isPhone())
        return;
    // Phones set no line limit, so their text is never cut.
    const int width = _label->width();
    if (width == _clampedWidth)
        return;
    _clampedWidth = width;
    bool truncated = false;
    const int lines = _displayVisitButton ? _st.tabletLines : _st.tabletLinesWithoutVisit;
    // Measured in the font the text is drawn in: the view's document's, not the widget's.
    const QFont font = _label->textView() ? _label->textView()->document()->defaultFont() : _label->font();
    _label->setText(clamp(_plain, font, width, lines, &truncated).toHtmlEscaped());
    _moreLabel->setVisible(truncated);
    setCursor(truncated ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void AnnouncementWindowView::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    // The label lays itself out for its new width after this.
    callLater([this] { updateMore(); });
}

void AnnouncementWindowView::paintEvent(QPaintEvent*)
{
    if (!_picture)
        return;
    QPainter painter(this);
    _st.megaphone.paint(painter, QRectF(_picture->geometry()));
}

void AnnouncementWindowView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && currentState() == STATE_SMALL && _moreLabel && _moreLabel->isVisibleTo(this))
        dispatchEvent(MORE_CLICKED);
    Component::mouseReleaseEvent(event);
}

QList<infra::TitleWindowButtonObject> AnnouncementWindowView::popupButtons() const
{
    if (!_displayVisitButton)
        return {};
    auto* self = const_cast<AnnouncementWindowView*>(this);
    QPointer<AnnouncementWindowView> guard(self);
    return {infra::TitleWindowButtonObject(
        infra::CaptionDictionary::instance().translate(QStringLiteral("attendee.announcements.visit.button"),
                                                       QStringLiteral("Visit")),
        QIcon(),
        [guard](platform::ui::Event&) {
            if (guard)
                guard->dispatchEvent(VISIT_CLICKED);
        },
        QStringLiteral("visitBtn"), QStringLiteral("small"), infra::TitleWindowButtonObject::WHITE)};
}

} // namespace vx::common::announcements
