#include "mobile/infra/view/components/RecentEventsItemRenderer.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"

#include <QMouseEvent>
#include <QPainter>

namespace vx::mobile {

using platform::ui::ImageView;
using platform::ui::Label;

namespace {

// The picture of an event that has none of its own.
QImage defaultEventImage(const RecentRowStyle& st)
{
    const int side = st.logo;
    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    picture.fill(st.pictureBack);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(st.pictureMark);
    // A calendar page.
    p.drawRoundedRect(QRectF(side * 0.2, side * 0.25, side * 0.6, side * 0.55), 4, 4);
    p.setBrush(st.pictureBack);
    p.drawRect(QRectF(side * 0.26, side * 0.42, side * 0.48, side * 0.32));
    return picture;
}

} // namespace

RecentEventsItemRenderer::RecentEventsItemRenderer(QWidget* parent, const RecentRowStyle& style)
    : Component(parent), _st(style)
{
    _eventLogo = new ImageView(this);
    _eventLogo->setObjectName(QStringLiteral("eventLogo"));
    _eventLogo->setFillMode(ImageView::FillMode::Fit);
    _eventLogo->setFixedSize(_st.logo, _st.logo);
    _eventLogo->setImage(defaultEventImage(_st));
    _eventName = new Label(this);
    _eventName->setObjectName(QStringLiteral("eventName"));
    _eventName->setSkinClass(platform::ui::SkinClass::of<platform::ui::LabelSkin>(_st.name));
    platform::ui::Stack::row(this, _st.row).add(_eventLogo).add(_eventName).rest();
    _eventLogo->installEventFilter(this);
    _eventName->installEventFilter(this);
}

RecentEventsItemRenderer::~RecentEventsItemRenderer() = default;

void RecentEventsItemRenderer::setData(const LaunchKeysPtr& record)
{
    if (!record)
        return;
    _data = record;
    _eventName->setText(record->value(QStringLiteral("eventName")));
    const QString image = record->value(QStringLiteral("eventImage"));
    _defaultImage = image.isEmpty();
    if (_defaultImage)
        _eventLogo->setImage(defaultEventImage(_st));
    else
        _eventLogo->setSource(image);
}

bool RecentEventsItemRenderer::eventFilter(QObject* watched, QEvent* event)
{
    const bool tapTarget = watched == _eventLogo || watched == _eventName;
    // The press is taken so that the release comes to the same element.
    if (event->type() == QEvent::MouseButtonPress && tapTarget)
        return true;
    if (event->type() == QEvent::MouseButtonRelease && tapTarget) {
        auto* release = static_cast<QMouseEvent*>(event);
        auto* widget = static_cast<QWidget*>(watched);
        if (release->button() == Qt::LeftButton && widget->rect().contains(release->position().toPoint()) && _data) {
            RecentClickedEvent clicked(_data);
            dispatchEvent(clicked);
            return true;
        }
    }
    return Component::eventFilter(watched, event);
}

QSize RecentEventsItemRenderer::sizeHint() const
{
    return _st.size;
}

void RecentEventsItemRenderer::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(_st.border);
    p.setBrush(_st.fill);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), _st.radius, _st.radius);
}

} // namespace vx::mobile
