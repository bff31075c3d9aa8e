/*
 * Shows up to two lines of subtitle text over a filled ground. Text from showSubs() or hideSubs()
 * goes through setLines(), which keeps the plain strings, hands styled HTML to the two text
 * children and places them. createChildren() reads the device kind and sets the stored lines
 * again, so text given earlier takes on the right style.
 */
#include "attendee/webcast/infra/view/components/SubtitleView.h"

#include "common/infra/view/components/BaseHTMLText.h"
#include "platform/runtime/RunningDevice.h"

#include <QPainter>

namespace vx::attendee::webcast {

SubtitleView::SubtitleView(QWidget* parent, const SubtitleStyle& style)
    : Component(parent), _st(style), _subLine0(new infra::BaseHTMLText(this)), _subLine1(new infra::BaseHTMLText(this))
{
    setObjectName(QStringLiteral("subtitleView"));
    _subLine0->setObjectName(QStringLiteral("subLine0"));
    _subLine1->setObjectName(QStringLiteral("subLine1"));
    // Clicks on the text go through to the view beneath.
    for (infra::BaseHTMLText* line : {_subLine0, _subLine1})
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
}

QString SubtitleView::styled(const QString& line) const
{
    // Blank lines stay as they are: there is nothing to colour.
    if (line.trimmed().isEmpty())
        return line;
    const platform::ui::LabelStyle& st = _phone ? _st.phoneLine : _st.line;
    // The line is filled in last, so a "%1" inside the subtitle itself is not taken for a
    // placeholder. It goes in unescaped, which lets its own markup work.
    return QStringLiteral("<p align=\"center\"><span style=\"color:%1; font-size:%2px\">%3</span></p>")
        .arg(st.color.name())
        .arg(st.font.pixelSize())
        .arg(line);
}

SubtitleView::~SubtitleView() = default;

void SubtitleView::createChildren()
{
    // Phones: an opaque ground over the whole view and the phone text style.
    _phone = platform::runtime::RunningDevice::isPhone();
    setLines(_line0, _line1);
}

void SubtitleView::showSubs(const QString& text)
{
    // "a\nb\nc" shows a and b and drops c. The cut to 80 comes before styling, so the wrapping
    // tags do not count, but markup within the line does.
    const QStringList pieces = text.trimmed().split(QLatin1Char('\n'));
    setLines(pieces.value(0).left(DEFAULT_MAX_CHARS_PER_LINE),
             pieces.size() >= 2 ? pieces.at(1).left(DEFAULT_MAX_CHARS_PER_LINE) : QString());
}

void SubtitleView::hideSubs()
{
    setLines(QStringLiteral(" "), QStringLiteral(" "));
}

void SubtitleView::setLines(const QString& first, const QString& second)
{
    _line0 = first;
    _line1 = second;
    _subLine0->setText(styled(first));
    _subLine1->setText(styled(second));
    placeLines();
}

void SubtitleView::resizeEvent(QResizeEvent* event)
{
    placeLines();
    Component::resizeEvent(event);
}

void SubtitleView::placeLines()
{
    const QMargins margin = _phone ? QMargins() : _st.margin;
    const QRect inner = rect().marginsRemoved(margin);
    // An inner height of 64 with a gap of 4 gives two lines of 30, the second starting 34 below
    // the first. A view too small for the gap gets lines of height 0.
    const int lineHeight = std::max(0, (inner.height() - _st.lineGap) / 2);
    _subLine0->setGeometry(inner.x(), inner.y(), inner.width(), lineHeight);
    _subLine1->setGeometry(inner.x(), inner.y() + lineHeight + _st.lineGap, inner.width(), lineHeight);
}

void SubtitleView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (_phone)
        p.fillRect(rect(), _st.phoneGround);
    else
        p.fillRect(rect(), _st.ground);
}

} // namespace vx::attendee::webcast
