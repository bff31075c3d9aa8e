#include "attendee/infra/view/skins/TabBarButtonAttendeeSkin.h"

#include "attendee/infra/view/components/ButtonBarAttendeeDualIconButton.h"
#include "attendee/infra/view/skins/GroupOpacity.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Shapes.h"

#include <QFontMetrics>
#include <QPainter>

namespace vx::attendee {

using namespace platform::ui;

TabBarButtonAttendeeSkin::TabBarButtonAttendeeSkin(const TabButtonStyle& style, QWidget* parent)
    : Skin(parent), _st(style), _label(new TextPart(this)), _icon(new ImageView(this)),
      _fillNotSelected(style.fillNotSelected), _fillSelected(style.fillSelected), _borderRadius(style.radius),
      _fillRadius(style.radius > 0 ? style.radius - 1 : style.radius)
{
    registerPart(QStringLiteral("labelDisplay"), _label);
    registerPart(QStringLiteral("iconElement"), _icon);
    _icon->setObjectName(QStringLiteral("iconElement"));
    _icon->hide();
    connect(_label, &TextPart::changed, this, [this] { layoutRow(); });
}

void TabBarButtonAttendeeSkin::setFillColorNotSelected(const QColor& colour)
{
    _fillNotSelected = colour;
    update();
}

void TabBarButtonAttendeeSkin::setFillColorSelected(const QColor& colour)
{
    _fillSelected = colour;
    update();
}

void TabBarButtonAttendeeSkin::updateDisplay()
{
    const auto* host = qobject_cast<const ButtonBarAttendeeDualIconButton*>(hostComponent());
    if (!host)
        return;
    // A radius equal to the last one applied changes nothing, so a first 4
    // keeps the laid-out corners.
    if (const std::optional<qreal> r = host->cornerRadius(); r && *r != _lastRadius) {
        _lastRadius = *r;
        _borderRadius = *r;
        _fillRadius = *r > 0 ? *r - 1 : *r;
    }
    const QVariantList colours = host->fillColors().toList();
    if (host->fillColors().typeId() == QMetaType::QVariantList && colours.size() == 2) {
        _fillNotSelected = QColor::fromRgb(colours[0].toUInt());
        _fillSelected = QColor::fromRgb(colours[1].toUInt());
    }
}

QColor TabBarButtonAttendeeSkin::currentLabelColour() const
{
    const QString& state = skinState();
    const bool plain = state == QLatin1String("up") || state == QLatin1String("over") || state == QLatin1String("down");
    return plain ? _st.labelNotSelected : _st.label;
}

qreal TabBarButtonAttendeeSkin::currentOpacity() const
{
    return skinState() == QLatin1String("disabled") ? _st.disabledOpacity : 1.0;
}

QSize TabBarButtonAttendeeSkin::sizeHint() const
{
    const QFontMetrics metrics(_st.font);
    const int icon = _icon->isHidden() ? 0 : _st.iconSize + (_label->text().isEmpty() ? 0 : _st.spacing);
    return QSize(icon + metrics.horizontalAdvance(_label->text()) + _st.padding.left() + _st.padding.right(),
                 std::max(metrics.height(), _st.iconSize) + _st.padding.top() + _st.padding.bottom());
}

void TabBarButtonAttendeeSkin::skinStateChanged(const QString& oldState, const QString& newState)
{
    Skin::skinStateChanged(oldState, newState);
    setCursor(handCursor() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    layoutRow();
}

void TabBarButtonAttendeeSkin::resizeEvent(QResizeEvent* event)
{
    Skin::resizeEvent(event);
    layoutRow();
}

// Icon, then label, centred; a hidden icon takes no room.
void TabBarButtonAttendeeSkin::layoutRow()
{
    const QFontMetrics metrics(_st.font);
    const int textWidth = metrics.horizontalAdvance(_label->text());
    const bool icon = !_icon->isHidden();
    const int rowWidth = textWidth + (icon ? _st.iconSize + (textWidth > 0 ? _st.spacing : 0) : 0);
    const int x = (width() - rowWidth) / 2;
    if (icon)
        _icon->setGeometry(x, (height() - _st.iconSize) / 2, _st.iconSize, _st.iconSize);
}

void TabBarButtonAttendeeSkin::paintEvent(QPaintEvent*)
{
    updateDisplay();
    layoutRow();
    paintAtOpacity(this, currentOpacity(), [this](QPainter& p) { paintTab(p); });
}

void TabBarButtonAttendeeSkin::paintTab(QPainter& p) const
{
    const QRectF outer(rect());
    p.setPen(Qt::NoPen);
    p.setBrush(_st.border);
    p.drawPath(platform::ui::roundedEnds(outer, _borderRadius, 0));
    const qreal b = _st.borderWidth;
    p.setBrush(currentFill());
    p.drawPath(platform::ui::roundedEnds(outer.adjusted(b, b, -b, 0), _fillRadius, 0));

    const QFontMetrics metrics(_st.font);
    const int textWidth = metrics.horizontalAdvance(_label->text());
    const bool icon = !_icon->isHidden();
    const int rowWidth = textWidth + (icon ? _st.iconSize + (textWidth > 0 ? _st.spacing : 0) : 0);
    const int x = (width() - rowWidth) / 2 + (icon ? _st.iconSize + (textWidth > 0 ? _st.spacing : 0) : 0);
    p.setFont(_st.font);
    p.setPen(currentLabelColour());
    p.drawText(QRectF(x, 0, textWidth + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, _label->text());
}

} // namespace vx::attendee
