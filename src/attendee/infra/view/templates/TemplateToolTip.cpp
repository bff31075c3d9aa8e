/*
 * Draws a one-line caption in a bordered box sized from the caption's own font metrics. The
 * constructor copies text and style and resizes to sizeHint(), and paintEvent() draws with the
 * same font and padding, so the two must change together.
 */
#include "attendee/infra/view/templates/TemplateToolTip.h"

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Divider.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"

#include <QFontMetrics>
#include <QPainter>

namespace vx::attendee {

const TemplateToolTipStyle& TemplateToolTipStyle::standard()
{
    static const TemplateToolTipStyle style{
        platform::ui::textRamp().body(),
        infra::attendeePalette().text,
        infra::attendeePalette().windowBackground,
        infra::attendeePalette().grip,
        platform::ui::scaled(QMargins(4, 2, 4, 2)),
    };
    return style;
}

TemplateToolTip::TemplateToolTip(const QString& text, QWidget* parent, const TemplateToolTipStyle& style)
    : Component(parent), _text(text), _st(style)
{
    // Mouse events pass through to the widgets beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Without a parent it must be a window of its own.
    if (!parent)
        setWindowFlags(Qt::ToolTip);
    resize(sizeHint());
}

TemplateToolTip::~TemplateToolTip() = default;

QSize TemplateToolTip::sizeHint() const
{
    const QFontMetrics metrics(_st.font);
    return QSize(metrics.horizontalAdvance(_text), metrics.height()).grownBy(_st.padding)
           + QSize(2 * platform::ui::HAIRLINE, 2 * platform::ui::HAIRLINE); // the border
}

void TemplateToolTip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(_st.border);
    p.setBrush(_st.background);
    // A one-pixel outline reaches one pixel past its rectangle's width and height, so both are
    // reduced to keep the right and bottom edges visible.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setFont(_st.font);
    p.setPen(_st.text);
    p.drawText(rect().marginsRemoved(_st.padding), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, _text);
}

} // namespace vx::attendee
