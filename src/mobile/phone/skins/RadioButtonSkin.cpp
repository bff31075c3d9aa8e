#include "mobile/phone/skins/RadioButtonSkin.h"

#include "mobile/phone/PhoneAssets.h"

#include <QFontMetrics>
#include <QPainter>

namespace vx::mobile {

using namespace platform::ui;

RadioButtonSkin::RadioButtonSkin(const PhoneButtonStyle& style, QWidget* parent)
    : Skin(parent), _st(style), _label(new TextPart(this))
{
    registerPart(QStringLiteral("labelDisplay"), _label);
    setSkinState(QStringLiteral("disabledAndSelected"));
}

QString RadioButtonSkin::shownPicture() const
{
    return skinState().endsWith(QLatin1String("AndSelected")) ? QStringLiteral("radio_btn_on")
                                                               : QStringLiteral("radio_btn_off");
}

QSize RadioButtonSkin::sizeHint() const
{
    const QImage picture = PhoneAssets::entry(shownPicture()).image();
    const int text = _label->text().isEmpty()
                         ? 0
                         : _st.iconSpacing + QFontMetrics(_st.label.font).horizontalAdvance(_label->text());
    return QSize(picture.width() + text, picture.height());
}

void RadioButtonSkin::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QImage picture = PhoneAssets::entry(shownPicture()).image();
    p.drawImage(QPoint(0, (height() - picture.height()) / 2), picture);
    if (_label->text().isEmpty())
        return;
    const int x = picture.width() + _st.iconSpacing;
    p.setFont(_st.label.font);
    p.setPen(_st.label.color);
    p.drawText(QRect(x, 0, width() - x, height()), Qt::AlignLeft | Qt::AlignVCenter, _label->text());
}

} // namespace vx::mobile
