/*
 * Builds the places that the tablet templates have in common and records them in the payload,
 * leaving their arrangement to the subclass. A subclass constructor calls buildSharedPlaces()
 * before it uses any of those payload fields, and makeDesktopSharingAlert() before anything shows,
 * hides or places the alert. Leaving full screen happens later, in createChildren().
 */
#include "mobile/webcast/mobileTemplates/MobileWebcastTemplate.h"

#include "attendee/webcast/infra/model/interfaces/KestrovaWebcastProxyInterface.h"
#include "attendee/webcast/infra/view/templates/TemplateFills.h"
#include "attendee/webcast/infra/view/templates/WebcastTemplateStyle.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Label.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"

#include <QVBoxLayout>

namespace vx::mobile {

using platform::ui::scaled;

MobileWebcastTemplate::MobileWebcastTemplate(QWidget* parent) : BaseWebcastTemplate(parent) {}

MobileWebcastTemplate::~MobileWebcastTemplate() = default;

void MobileWebcastTemplate::buildSharedPlaces()
{
    auto* colour = new attendee::webcast::SolidColorFill(infra::attendeePalette().webcastPhoneTemplateGround, this);
    colour->setObjectName(QStringLiteral("backgroundColor"));
    auto* picture = new attendee::webcast::BitmapFill(this);
    picture->setObjectName(QStringLiteral("backgroundImage"));
    // Behind everything: the colour, the picture over it.
    picture->lower();
    // lower() sends a widget below all its siblings, so the last one lowered ends up at the very
    // bottom. Swapping the two calls would let the colour cover the picture.
    colour->lower();

    _titleGroup = group(QStringLiteral("titleGroup"), this);
    auto* title = new platform::ui::Label(_titleGroup);
    title->setObjectName(QStringLiteral("webcastName"));
    const platform::ui::LabelStyle titleStyle = platform::ui::LabelStyle::text(
        attendee::webcast::WebcastTemplateStyle::standard().mobileTitleFont, infra::attendeePalette().webcastTemplateTitle);
    title->setSkinClass(platform::ui::SkinClass::of<platform::ui::LabelSkin>(titleStyle));
    column(_titleGroup)->addWidget(title);

    auto* strip = group(QStringLiteral("statusAlertsStripPH"), this);
    auto* socialHolder = group(QStringLiteral("socialHolder"), this);
    auto* socialPH = group(QStringLiteral("socialPH"), socialHolder);
    column(socialHolder)->addWidget(socialPH);
    socialHolder->hide();
    // Hidden separately from its holder, so showing the holder alone would open an empty column.
    // The inner questions place is not hidden itself and appears along with its holder.
    socialPH->hide();
    auto* qnaHolder = group(QStringLiteral("qnaHolder"), this);
    auto* qnaPH = group(QStringLiteral("qnaPH"), qnaHolder);
    column(qnaHolder)->addWidget(qnaPH);
    qnaHolder->hide();
    auto* sponsors = group(QStringLiteral("sponsorsPH"), this);
    sponsors->hide();
    auto* information = group(QStringLiteral("webcastInformationContainerPH"), this);
    auto* controls = group(QStringLiteral("controlsPH"), this);
    // Fixed, so that a crowded page cannot squeeze the control bar.
    controls->setFixedHeight(controlBarHeight());

    _payload.backgroundColor = colour;
    _payload.backgroundImage = picture;
    _payload.webcastName = title;
    _payload.statusAlertsStripPH = strip;
    _payload.socialHolder = socialHolder;
    _payload.socialPH = socialPH;
    _payload.qnaHolder = qnaHolder;
    _payload.qnaPH = qnaPH;
    _payload.sponsorsPH = sponsors;
    _payload.webcastInformationContainerPH = information;
    _payload.controlsPH = controls;
}

// The alert becomes a child of `over`, which therefore owns it and limits where it can be drawn.
void MobileWebcastTemplate::makeDesktopSharingAlert(QWidget* over)
{
    _desktopSharingAlert = new attendee::webcast::TextOverlay(QStringLiteral("desktopSharingAlert"),
                                                              QStringLiteral("Desktop sharing is in progress."), over);
}

void MobileWebcastTemplate::showDesktopSharingAlert()
{
    // Taken anew on each show, as the parent may have changed size. rect() starts at 0,0, which
    // suits a child's coordinates: a parent of 1200 by 600 at any position gives 0,0 and 1200 by
    // 600.
    _desktopSharingAlert->setGeometry(_desktopSharingAlert->parentWidget()->rect());
    _desktopSharingAlert->show();
    // Puts the alert above siblings that were made or raised after it.
    _desktopSharingAlert->raise();
}

void MobileWebcastTemplate::hideDesktopSharingAlert()
{
    _desktopSharingAlert->hide();
}

void MobileWebcastTemplate::createChildren()
{
    // Without a proxy the webcast counts as no activity, and full screen is left.
    if (proxy() && proxy()->activity())
        return;
    // window() returns the template itself when it has no parent; a template standing alone keeps
    // its own window state.
    if (QWidget* top = window(); top != this && top->isFullScreen())
        top->showNormal();
}

// For example, a panel with a minimum of 240 gives 240, while one with 0 gives the height of its
// minimum size hint.
int MobileWebcastTemplate::panelMinHeight(const QWidget& panel)
{
    // A panel that sets no minimum needs what its layout needs.
    return panel.minimumHeight() > 0 ? panel.minimumHeight() : panel.minimumSizeHint().height();
}

} // namespace vx::mobile
