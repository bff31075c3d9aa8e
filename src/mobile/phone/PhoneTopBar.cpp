/*
 * Gives the phone's top bars their common drawing: a gradient from top colour to bottom colour
 * over the whole bar, and buttons whose private skin paints a glyph. The style is copied at
 * construction, and glyphButton reads the glyph colour from that copy.
 */
#include "mobile/phone/PhoneTopBar.h"

#include "platform/ui/Button.h"
#include "platform/ui/Icon.h"

#include <QLinearGradient>
#include <QPainter>

namespace vx::mobile {

using namespace platform::ui;

namespace {

class GlyphSkin : public Skin {
public:
    GlyphSkin(const QString& picture, QColor colour) : _icon(picture, colour) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setOpacity(skinState() == QLatin1String("down") ? 0.6 : 1.0);
        // The glyph fills the largest centred square: a 50 by 36 button gives side 36, 7 in from
        // the left and 0 from the top.
        const qreal side = std::min(width(), height());
        _icon.paint(p, QRectF((width() - side) / 2, (height() - side) / 2, side, side));
    }

private:
    Icon _icon;
};

} // namespace

PhoneTopBar::PhoneTopBar(const PhoneTopBarStyle& style, QWidget* parent) : Component(parent), _bar(style) {}

QSize PhoneTopBar::sizeHint() const
{
    return QSize(_bar.minimumWidth, _bar.height);
}

Button* PhoneTopBar::glyphButton(const QString& objectName, const QString& picture)
{
    auto* button = new Button(this);
    button->setObjectName(objectName);
    button->setSkinClass(SkinClass::of<GlyphSkin>(picture, _bar.glyph));
    return button;
}

void PhoneTopBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QLinearGradient fill(0, 0, 0, height());
    fill.setColorAt(0, _bar.top);
    fill.setColorAt(1, _bar.bottom);
    p.fillRect(rect(), fill);
}

} // namespace vx::mobile
