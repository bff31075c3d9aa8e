/*
 * Builds the popup's widget, a strip of fixed height over an empty page area, and works out where
 * the separate web view must lie to fill that area. The constructor lays out the strip,
 * createChildren hides the widget and settles the padding for the device, and showWebStageView
 * later shows it and places the page. Layout, painting and page position all take the strip height
 * from DesktopSharingStyle and go out of line if one of them uses another value.
 */
#include "mobile/infra/MobileOLVDesktopShare/MobileOLVDesktopSharing.h"

#include "attendee/infra/view/components/ButtonAttendee.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "mobile/infra/MobileOLVDesktopShare/MobileOLVDesktopShareStageWebView.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/Icon.h"
#include "platform/ui/IconView.h"
#include "platform/ui/Label.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace vx::mobile {

namespace {

platform::ui::Label* label(const QString& name, const QFont& font, QColor colour, QWidget* parent)
{
    auto* l = new platform::ui::Label(parent);
    l->setObjectName(name);
    platform::ui::LabelStyle style = platform::ui::LabelStyle::text(font, colour);
    l->setSkinClass(platform::ui::SkinClass::of<platform::ui::LabelSkin>(style));
    return l;
}

} // namespace

MobileOLVDesktopSharing::MobileOLVDesktopSharing(QWidget* parent) : Component(parent)
{
    setObjectName(QStringLiteral("mobileOLVDesktopSharing"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // A grey screen on its stand.
    _icon = new platform::ui::IconView(DesktopSharingStyle::standard().screen,
                                       {.size = DesktopSharingStyle::standard().icon,
                                        .tint = infra::attendeePalette().desktopShareMuted},
                                       this);
    _icon->setObjectName(QStringLiteral("desktopShareIcon"));
    const infra::AttendeePalette& p = infra::attendeePalette();
    _webcastName = label(QStringLiteral("webcastName"), DesktopSharingStyle::standard().webcastNameFont, p.webcastTemplateTitle, this);
    _subTitle = label(QStringLiteral("subTitle"), DesktopSharingStyle::standard().subTitleFont, p.desktopShareSubTitle, this);
    _closeButton = new attendee::ButtonAttendee(this);
    _closeButton->setObjectName(QStringLiteral("closeButton"));

    auto* strip = new QHBoxLayout;
    strip->setContentsMargins(DesktopSharingStyle::standard().stripPadding);
    strip->setSpacing(DesktopSharingStyle::standard().stripSpacing);
    strip->addWidget(_icon, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    // Equal stretches above and below keep the two text lines centred in the strip. The column's
    // own stretch of 1 in the strip takes the spare width, which pushes Back to the far end.
    texts->addStretch(1);
    texts->addWidget(_webcastName);
    texts->addWidget(_subTitle);
    texts->addStretch(1);
    strip->addLayout(texts, 1);
    strip->addWidget(_closeButton, 0, Qt::AlignVCenter);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    auto* stripHost = new QWidget(this);
    stripHost->setObjectName(QStringLiteral("topStrip"));
    stripHost->setFixedHeight(DesktopSharingStyle::standard().stripHeight);
    stripHost->setLayout(strip);
    for (QWidget* w : {_icon, static_cast<QWidget*>(_webcastName), static_cast<QWidget*>(_subTitle),
                       static_cast<QWidget*>(_closeButton)})
        w->setParent(stripHost);
    page->addWidget(stripHost);
    // The stretch takes up the height under the strip, so the strip stays at the top and the web
    // view has an empty area to cover.
    page->addStretch(1);
}

MobileOLVDesktopSharing::~MobileOLVDesktopSharing() = default;

void MobileOLVDesktopSharing::createChildren()
{
    // Out of sight until the mediator has it show the page.
    hide();
    // Has to be settled before showWebStageView, which shifts the page by this amount.
    if (platform::runtime::RunningDevice::isPhone())
        _padding = 0;
}

QSize MobileOLVDesktopSharing::sizeHint() const
{
    // The mediator spreads the window over the application.
    return DesktopSharingStyle::standard().size;
}

void MobileOLVDesktopSharing::paintEvent(QPaintEvent*)
{
    // The strip's ground; the page area stays dark until the page draws over it.
    const int yellowStripHeight = DesktopSharingStyle::standard().stripHeight;
    QPainter p(this);
    p.fillRect(QRect(0, 0, width(), yellowStripHeight), infra::attendeePalette().desktopShareStrip);
    p.fillRect(QRect(0, yellowStripHeight, width(), height() - yellowStripHeight),
               infra::attendeePalette().desktopShareGround);
}

// Needs the window in its final geometry, since the page is measured from it once per call and
// does not follow later resizes. The longer side becomes the width whichever way the window is
// turned: 900 x 1200 and 1200 x 900 both give a page 1200 wide.
void MobileOLVDesktopSharing::showWebStageView(MobileOLVDesktopShareStageWebView& web)
{
    show();
    QWidget* stage = window();
    web.setStage(stage);
    // Layout units are the stage's pixels here: the scaling factor is 1.
    const int longSide = std::max(stage->width(), stage->height());
    const int shortSide = std::min(stage->width(), stage->height());
    const int yellowStripHeight = DesktopSharingStyle::standard().stripHeight;
    // The viewport is in the stage's coordinates, hence mapTo. With a strip of 50, a padding of 10
    // and a 1200 x 900 stage, the page starts at (-10, 40) of this view and measures 1200 x 840;
    // with a phone's padding of 0 it starts at (0, 50) and measures 1200 x 850.
    const QPoint origin = mapTo(stage, QPoint(-_padding, yellowStripHeight - _padding));
    web.setViewPort(QRect(origin, QSize(longSide, shortSide - (yellowStripHeight + _padding))));
}

// Takes away only the page; this widget's own visibility does not change.
void MobileOLVDesktopSharing::hideWebView(MobileOLVDesktopShareStageWebView& viewer)
{
    viewer.hideWebView();
}

} // namespace vx::mobile
