/*
 * Writes one course answer into the page's widgets, with each method covering its own part and
 * coping with absent metadata or location records. The mediator calls the methods in turn once the
 * answer is stored, and applies the course state after the activity tree is set. Two results
 * outlive the filling and are kept on the mediator: the prerequisite on display and whether the
 * feed button stands for Yammer. The current activity is chosen by the course-state helper, not
 * here.
 */
#include "attendee/courseOverview/view/mediators/CourseOverviewFilling.h"

#include "attendee/courseOverview/view/components/CourseOverviewTabs.h"
#include "attendee/courseOverview/view/components/CourseOverviewView.h"
#include "attendee/courseOverview/view/mediators/CourseOverviewCourseState.h"
#include "attendee/courseOverview/view/mediators/CourseOverviewModuleMediator.h"
#include "attendee/courseOverview/view/modules/CourseOverviewModule.h"
#include "attendee/courseOverview/view/renderers/CourseActivityItemRenderer.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/components/BackgroundSwfLoader.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/RichTextView.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

namespace vx::attendee::courseOverview {

using flashproxy::course::CourseInitDataFDTO;

namespace {

using infra::caption;

} // namespace

// The summary, the title, the dates, the credits and the prerequisite.
void CourseOverviewFilling::showDetails(CourseOverviewModule* module, CourseOverviewView* page,
                                        const CourseInitDataFDTO& init)
{
    const auto& meta = init.courseMetaData;
    CourseOverviewDetailsView* details = page->detailsView();
    // Server texts, shown through the sanitising rich-text view.
    QString summary;
    // The gap is added only behind a description that has text. Description "A" with overview "B"
    // gives "A<br/><br/>B", while an empty description leaves just "B".
    if (meta && meta->description && !meta->description->displayName.isEmpty())
        summary = meta->description->displayName + QStringLiteral("<br/><br/>");
    if (meta && meta->overview)
        summary += meta->overview->displayName;
    details->summaryText()->setHtml(summary);
    // The name is placed inside markup, so it is escaped to show characters such as < as text. It
    // is also filled in last, so a "%1" within the name is not taken for a placeholder.
    module->setTitle(meta && meta->name ? QStringLiteral("<p><span style=\"font-size:%1px\">%2</span></p>")
                                              .arg(CourseOverviewModuleStyle::standard().titleSize)
                                              .arg(meta->name->displayName.toHtmlEscaped())
                                        : QString());
    // Shows one dated row, or hides it when the date is missing. The row object lives only inside
    // the if block, so the pointer given to setData() is good for that call alone.
    const auto detail = [](CourseOverviewTechnicalDetalisItem* item, const std::shared_ptr<flashproxy::DateFDTO>& date,
                           const QString& topic) {
        item->setVisible(bool(date));
        if (date) {
            const TechnicalDetailsDataObject row{topic, date->dateDisplayName};
            item->setData(&row);
        }
    };
    detail(details->releasedLabel(), meta ? meta->releaseDate : nullptr,
           caption("attendee.course.overview.release.date", "RELEASE DATE:"));
    detail(details->expiresLabel(), meta ? meta->expirationDateAndTime : nullptr,
           caption("attendee.course.overview.expires", "EXPIRES:"));
    // Zero or a negative estimate counts as no estimate and hides the label.
    const bool timed = meta && meta->estTimeToComplete > 0;
    details->timeToCompleteLabel()->setVisible(timed);
    if (timed) {
        // Format 'g' with 15 digits drops trailing zeros: in the English text, 1.5 gives " 1.5
        // Hours" and 2 gives " 2 Hours".
        const TechnicalDetailsDataObject row{
            caption("attendee.course.overview.time.to.complete", "TIME TO COMPLETE:"),
            caption("attendee.course.overview.hours", " {0} Hours")
                .replace(QStringLiteral("{0}"), QString::number(meta->estTimeToComplete, 'g', 15))};
        details->timeToCompleteLabel()->setData(&row);
    }
    const bool credits = meta && !meta->creditTypesList.isEmpty();
    details->creditsGroup()->setVisible(credits);
    if (credits) {
        const auto& types = meta->creditTypesList;
        // The number is shown directly only when there is exactly one credit type with exactly one
        // points value. Two types, or one type with two values, give the link to the credit list
        // instead; the null check on the first entry also leads there.
        const bool single = types.size() == 1 && types.first() && types.first()->creditPointsList.size() == 1;
        details->creditsData()->setText(single
                                            ? QString::number(types.first()->creditPointsList.first())
                                            : caption("attendee.course.overview.show.credit.list", "Show credit list"));
        // The text is a link only in its list form; a plain number has nothing further to open.
        details->setCreditsLink(!single);
    }
    // Only the first prerequisite is shown. It is replaced on each filling, with null when there
    // is none, so one from an earlier course does not linger.
    _owner._prerequisite = meta && !meta->prerequisites.isEmpty() ? meta->prerequisites.first() : nullptr;
    details->prerequisiteGroup()->setVisible(bool(_owner._prerequisite));
    details->prerequisiteCourseName()->setText(
        _owner._prerequisite && _owner._prerequisite->name ? _owner._prerequisite->name->displayName : QString());
}

void CourseOverviewFilling::showActivities(CourseOverviewView* page, const CourseInitDataFDTO& init, const Node& root)
{
    // The tree goes in before the rule runs, as the rule stores its choice in this same view and
    // may scroll to it.
    CourseOverviewActivitiesView* activities = page->activitiesView();
    activities->setTree(root);
    // The expired look belongs to this course's state, not to the course
    // shown before: a course that follows an expired one finds its current
    // activity.
    const auto& first = init.studentCourseState;
    CourseActivityItemRenderer::isCourseExpired = first && first->studentCourseState == QLatin1String("EXPIRED");
    // The top nodes are tried in order until one yields a current activity. If the first is passed
    // and the second has an open leaf, the second sets it and the third is not tried. A null root
    // leaves the list without a choice.
    if (root)
        for (const Node& top : root->children)
            if (!activities->currentActivity)
                _owner._courseState->currentActivityRule(top, root);
}

// The social links, the course's picture and the location's background.
void CourseOverviewFilling::showLinksAndPictures(CourseOverviewModule* module, CourseOverviewView* page,
                                                 const CourseInitDataFDTO& init)
{
    const auto& meta = init.courseMetaData;
    // A button is hidden when its link is null, not when it is merely empty.
    page->facebookBtn()->setVisible(meta && !meta->socialLinkFacebookUrl.isNull());
    page->googleBtn()->setVisible(meta && !meta->socialLinkGoogleUrl.isNull());
    page->linkedInBtn()->setVisible(meta && !meta->socialLinkLinkedinUrl.isNull());
    // isHidden() is used because isVisible() would also be false while the page or a parent is not
    // yet on screen, which would hide the label wrongly.
    page->visitUsLabel()->setVisible(!page->facebookBtn()->isHidden() || !page->googleBtn()->isHidden()
                                     || !page->linkedInBtn()->isHidden());
    // Without a picture address the image keeps its present source.
    if (meta && !meta->courseImageUrl.isEmpty())
        page->image()->setSource(_owner.addStaticUrl(meta->courseImageUrl));
    // Every step down to the background is optional, and the background is left as it is when one
    // is missing or the address is empty.
    const auto& location = init.locationDetails;
    if (location && location->locationDesign && location->locationDesign->background
        && !location->locationDesign->background->backgroundUrl.isEmpty())
        module->backgroundLoader()->setSource(
            _owner.updateDesignURL(location->locationDesign->background->backgroundUrl));
}

// The Twitter or Yammer button, when the location has a feed.
void CourseOverviewFilling::showSocialFeed(CourseOverviewView* page, const CourseInitDataFDTO& init)
{
    const auto& location = init.locationDetails;
    ButtonAttendee* feed = page->yammerTwitterButton();
    // Hidden first, so a location with no enabled feed, or a switched-off one, needs no branch of
    // its own.
    feed->hide();
    if (location && location->socialFeedEnabled) {
        // Twitter wins when both feeds are enabled, since Yammer is looked at only in the else
        // branch.
        if (location->twitterRollInfo && location->twitterRollInfo->enabled) {
            feed->setLabel(caption("attendee.twitter.title", "Twitter"));
            feed->show();
            // Kept in step with the label, so that the mediator knows which of the two feeds the
            // button stands for.
            _owner._isYammer = false;
        } else if (location->yammerRollInfo && location->yammerRollInfo->enabled) {
            feed->setLabel(caption("attendee.yammer.title", "Yammer"));
            feed->show();
            _owner._isYammer = true;
        }
    }
}

} // namespace vx::attendee::courseOverview
