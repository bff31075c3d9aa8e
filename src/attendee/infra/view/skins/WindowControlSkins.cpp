#include "attendee/infra/view/skins/WindowControlSkins.h"

#include "attendee/infra/view/skins/GroupOpacity.h"
#include "platform/ui/Icon.h"

#include <QPainter>

namespace vx::attendee {

using namespace platform::ui;

CloseButtonAttendeeSkin::CloseButtonAttendeeSkin(const CloseButtonStyle& style, QWidget* parent)
    : Skin(parent), _st(style)
{
}

QRect CloseButtonAttendeeSkin::backgroundRect() const
{
    if (_st.fixedSize.isValid())
        return QRect(QPoint(0, 0), _st.fixedSize);
    return QRect(QPoint(0, 0), size().expandedTo(_st.minimumSize));
}

QColor CloseButtonAttendeeSkin::backgroundColor() const
{
    return skinState() == QLatin1String("up") || skinState().isEmpty() ? _st.up : _st.active;
}

QSize CloseButtonAttendeeSkin::sizeHint() const
{
    return _st.fixedSize.isValid() ? _st.fixedSize : _st.minimumSize;
}

QSize CloseButtonAttendeeSkin::minimumSizeHint() const
{
    return sizeHint();
}

void CloseButtonAttendeeSkin::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect back = backgroundRect();
    p.fillRect(back, backgroundColor());
    const qreal margin = _st.markInset - _st.markWidth / 2.0;
    Icon(_st.markFile, _st.mark).paint(p, QRectF(back).adjusted(margin, margin, -margin, -margin));
}

ContractEnlargeButtonSkin::ContractEnlargeButtonSkin(const ContractEnlargeStyle& style, QWidget* parent)
    : Skin(parent), _st(style)
{
}

bool ContractEnlargeButtonSkin::showsSelectedPicture() const
{
    return skinState().endsWith(QLatin1String("AndSelected"));
}

qreal ContractEnlargeButtonSkin::currentOpacity() const
{
    return skinState().startsWith(QLatin1String("disabled")) ? _st.disabledOpacity : 1.0;
}

// Two diagonal arrows: pointing outwards (enlarge) on the plain picture,
// inwards (contract) on the selected one.
void ContractEnlargeButtonSkin::paintEvent(QPaintEvent*)
{
    paintAtOpacity(this, currentOpacity(), [this](QPainter& p) { paintArrows(p); });
}

void ContractEnlargeButtonSkin::paintArrows(QPainter& p) const
{
    (showsSelectedPicture() ? _st.contract : _st.enlarge).tinted(_st.mark).paint(p, rect());
}

} // namespace vx::attendee
