#include "standaloneWebcast/view/WebcastFooter.h"

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/PaintedWidget.h"

#include <QLinearGradient>
#include <QPainter>

namespace vx::standaloneWebcast {

namespace ui = platform::ui;

WebcastFooter::WebcastFooter(QWidget* parent) : Component(parent)
{
    setObjectName(QStringLiteral("webcastFooter"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

WebcastFooter::~WebcastFooter() = default;

void WebcastFooter::createChildren()
{
    // The colour rectangle, painted from the footer's colour.
    _colorRect = new ui::PaintedWidget([this](QPainter& p, const QRect& r) { p.fillRect(r, _colorFill); }, this);
    _colorRect->setObjectName(QStringLiteral("colorRect"));
    // The mask over the colour: a light sheen fading downwards.
    _mask = new ui::PaintedWidget(
        [](QPainter& p, const QRect& r) {
            QLinearGradient sheen(0, 0, 0, r.height());
            sheen.setColorAt(0, infra::attendeePalette().footerSheenTop);
            sheen.setColorAt(0.5, infra::attendeePalette().footerSheenMiddle);
            sheen.setColorAt(1, infra::attendeePalette().footerSheenBottom);
            p.fillRect(r, sheen);
        },
        this);
    _mask->setObjectName(QStringLiteral("footerMask"));
    _footerImage = new ui::ImageView(this);
    _footerImage->setObjectName(QStringLiteral("footerImage"));
    _footerImage->addEventListener(QString::fromLatin1(ui::ImageView::COMPLETE), this,
                                   [this](ui::Event&) { pictureLoaded(); });
    addState(ui::State(COLOR_MODE)
                 .set(_colorRect, "visible", true)
                 .set(_mask, "visible", true)
                 .set(_footerImage, "visible", false));
    addState(ui::State(IMAGE_MODE)
                 .set(_colorRect, "visible", false)
                 .set(_mask, "visible", false)
                 .set(_footerImage, "visible", true));
    setCurrentState(COLOR_MODE);
}

void WebcastFooter::setPackage(const BrandingPackage& branding)
{
    if (!isCreationComplete()) {
        // Deferred through the footer itself: a footer that is gone stops asking.
        callLater([this, branding] { setPackage(branding); });
        return;
    }
    if (!branding.footerImage.isEmpty()) {
        setCurrentState(IMAGE_MODE);
        _footerImage->setSource(branding.footerImage);
        return;
    }
    setCurrentState(COLOR_MODE);
    bool ok = false;
    const uint rgb = branding.footerColor.mid(1).toUInt(&ok, 16);
    _colorFill = ok ? QColor::fromRgb(rgb & 0xFFFFFF) : infra::attendeePalette().footerFill;
    _colorRect->update();
}

void WebcastFooter::pictureLoaded()
{
    // The picture is drawn at twice its own size.
    _footerImage->resize(_footerImage->contentSize() * 2);
}

void WebcastFooter::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    if (!_colorRect) return;
    _colorRect->setGeometry(rect());
    _mask->setGeometry(rect());
}

} // namespace vx::standaloneWebcast
