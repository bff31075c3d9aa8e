#include "mobile/infra/view/components/RecentEventsItemRenderer.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Scale.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

namespace vx::mobile {

using platform::ui::ImageView;
using platform::ui::Label;
using platform::ui::scaled;

namespace {

constexpr int ROW_HEIGHT = scaled(56);
constexpr int LOGO = scaled(44);

// The picture of an event that has none of its own.
QImage defaultEventImage()
{
    static const QImage image = [] {
        QImage picture(LOGO, LOGO, QImage::Format_ARGB32_Premultiplied);
        picture.fill(QColor(0xdd, 0xe3, 0xea));
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x8a, 0x97, 0xa8));
        // A calendar page.
        p.drawRoundedRect(QRectF(LOGO * 0.2, LOGO * 0.25, LOGO * 0.6, LOGO * 0.55), 4, 4);
        p.setBrush(QColor(0xdd, 0xe3, 0xea));
        p.drawRect(QRectF(LOGO * 0.26, LOGO * 0.42, LOGO * 0.48, LOGO * 0.32));
        return picture;
    }();
    return image;
}

} // namespace

RecentEventsItemRenderer::RecentEventsItemRenderer(QWidget* parent) : Component(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(scaled(8), scaled(6), scaled(8), scaled(6));
    row->setSpacing(scaled(10));
    _eventLogo = new ImageView(this);
    _eventLogo->setObjectName(QStringLiteral("eventLogo"));
    _eventLogo->setFillMode(ImageView::FillMode::Fit);
    _eventLogo->setFixedSize(LOGO, LOGO);
    _eventLogo->setImage(defaultEventImage());
    _eventName = new Label(this);
    _eventName->setObjectName(QStringLiteral("eventName"));
    platform::ui::LabelStyle st = platform::ui::LabelStyle::standard();
    st.font = platform::ui::scaledFont(16, QFont::DemiBold);
    st.color = QColor(0x22, 0x2a, 0x35);
    _eventName->setSkinClass(platform::ui::SkinClass::of<platform::ui::LabelSkin>(st));
    row->addWidget(_eventLogo);
    row->addWidget(_eventName, 0);
    row->addStretch(1);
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
        _eventLogo->setImage(defaultEventImage());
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
    return QSize(scaled(300), ROW_HEIGHT);
}

void RecentEventsItemRenderer::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0xd8, 0xdd, 0xe3));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), scaled(4), scaled(4));
}

} // namespace vx::mobile
