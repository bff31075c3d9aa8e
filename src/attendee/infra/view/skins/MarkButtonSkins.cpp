#include "attendee/infra/view/skins/MarkButtonSkins.h"

#include "attendee/infra/view/components/CheckBoxAttendee.h"
#include "attendee/infra/view/skins/GroupOpacity.h"
#include "platform/ui/Icon.h"

#include <QFontMetrics>

namespace vx::attendee {

using namespace platform::ui;

MarkButtonSkin::MarkButtonSkin(const MarkButtonStyle& style, QWidget* parent)
    : Skin(parent), _st(style), _label(new TextPart(this))
{
    registerPart(QStringLiteral("labelDisplay"), _label);
}

qreal MarkButtonSkin::currentOpacity() const
{
    return skinState().startsWith(QLatin1String("disabled")) ? _st.disabledOpacity : 1.0;
}

qreal MarkButtonSkin::hostScale() const
{
    const auto* mark = qobject_cast<const MarkButtonAttendee*>(hostComponent());
    return mark ? mark->scale() : 1.0;
}

QSize MarkButtonSkin::sizeHint() const
{
    const QFontMetrics metrics(_st.font);
    const int text = _label->text().isEmpty() ? 0 : _st.spacing + metrics.horizontalAdvance(_label->text());
    return QSize(_st.size + text, std::max(_st.size, metrics.height())) * hostScale();
}

QSize MarkButtonSkin::minimumSizeHint() const
{
    return QSize(_st.size, _st.size) * hostScale();
}

void MarkButtonSkin::paintEvent(QPaintEvent*)
{
    paintAtOpacity(this, currentOpacity(), [this](QPainter& p) { paintMark(p); });
}

void MarkButtonSkin::paintMark(QPainter& p) const
{
    // Drawn at full size into a scaled painter, so the whole control shrinks.
    const qreal scale = hostScale();
    p.scale(scale, scale);
    const int height = int(this->height() / scale);
    const int width = int(this->width() / scale);
    const qreal half = _st.strokeWidth / 2.0;
    const QRectF box = QRectF(0, (height - _st.size) / 2.0, _st.size, _st.size).adjusted(half, half, -half, -half);
    p.setPen(QPen(_st.stroke, _st.strokeWidth));
    p.setBrush(_st.fill);
    if (_st.round)
        p.drawEllipse(box);
    else
        p.drawRoundedRect(box, _st.strokeWidth * 2, _st.strokeWidth * 2);
    if (showsSelectedMark()) {
        _st.markIcon.tinted(_st.mark).paint(p, QRectF(0, (height - _st.size) / 2.0, _st.size, _st.size));
    }
    if (_label->text().isEmpty())
        return;
    QFont font = _st.font;
    QColor color = _st.label;
    if (const auto* mark = qobject_cast<const MarkButtonAttendee*>(hostComponent())) {
        font.setBold(mark->labelBold());
        color = mark->labelColor().value_or(_st.label);
    }
    p.setFont(font);
    p.setPen(color);
    p.drawText(QRectF(_st.size + _st.spacing, 0, width - _st.size - _st.spacing, height),
               Qt::AlignLeft | Qt::AlignVCenter, _label->text());
}

} // namespace vx::attendee
