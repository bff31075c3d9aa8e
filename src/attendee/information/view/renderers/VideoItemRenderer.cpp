/*
 * Builds and fills two rows of the content lists, one for a video and one for a product, partner
 * or presentation. In both, createChildren makes the child widgets and lays them out, apply copies
 * the current record into them, and tapped sends an event that tells the row was chosen. The child
 * pointers are null until createChildren has run, so it must come before apply. The rating
 * callbacks ask for the record at the moment of rating, so a row that has been given another
 * record rates the one it holds now.
 */
#include "attendee/information/view/renderers/VideoItemRenderer.h"

#include "attendee/information/model/InformationPanelListRecords.h"

#include "attendee/infra/view/components/RatingComponent.h"
#include "attendee/infra/view/components/RatingEvent.h"
#include "common/infra/utils/DateUtils.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "proxy/flashproxy/features/video/pub/VideoRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <cmath>

namespace vx::attendee {

using namespace platform::ui;

namespace {

const QString VIDEOS = QStringLiteral("VIDEOS");
// Serves twice: it goes out in the rating event of the second row, and apply compares it with the
// record's labelType. A change of the text here therefore also changes which records show a
// rating.
const QString PRODUCTS = QStringLiteral("PRODUCTS");

} // namespace

VideoItemRenderer::VideoItemRenderer(QWidget* parent, const ContentListRowStyle& style)
    : ContentListItemRow(parent, style)
{
}

QString VideoItemRenderer::durationText(double seconds)
{
    // The DateUtils limit and formatters work in milliseconds. 90 seconds become 90000 and take
    // the form without hours; exactly 3600 seconds are no longer below one hour and take the form
    // with hours.
    const double ms = seconds * 1000;
    // Written as a negation so that NaN is caught along with zero and negative numbers: every
    // comparison with NaN is false, and ms <= 0 would let it through.
    if (!(ms > 0))
        return {};
    return ms < infra::DateUtils::MILLISECONDS_IN_HOUR ? infra::DateUtils::formatTimeNoHours(ms)
                                                       : infra::DateUtils::formatTime(ms);
}

void VideoItemRenderer::createChildren()
{
    _thumbnail = new ImageView(this);
    _thumbnail->setObjectName(QStringLiteral("fileIcon"));
    // Three quarters as high as wide, so a width of 120 gives a height of 90. The multiplication
    // has to come first, because 3 / 4 alone is zero in integer arithmetic.
    _thumbnail->setFixedSize(_st.thumbnail, _st.thumbnail * 3 / 4);
    _thumbnail->setFillMode(ImageView::FillMode::Fit);
    _thumbnail->setPlaceholder(contentListIcon(QStringLiteral("video"), _st.action, _st.icon));
    auto* title = createTitle();
    _description = new Label(this);
    _description->setObjectName(QStringLiteral("description"));
    _description->setStyle(_st.detail);
    _duration = new Label(this);
    _duration->setObjectName(QStringLiteral("duration"));
    _duration->setStyle(_st.detail);
    // Captures only the row and not a record, since no particular record belongs to the row while
    // it is being built. A row without a video sends nothing.
    auto* rating = createRatingPlace([this](int stars) {
        const auto record = recordAs<VideoWrapperData>();
        if (!record || !record->video)
            return;
        RatingEvent e(RatingEvent::RATING_EVENT, stars, record->video->id, {}, VIDEOS, record->video->holderPK);
        dispatchEvent(e);
    });
    auto* kind = createKind(QStringLiteral("attendee.search.content.video"), QStringLiteral("Video"));
    auto row = Stack::row(this, {.padding = _st.padding, .spacing = _st.spacing, .align = {}});
    row.add(_thumbnail, Qt::AlignVCenter);
    row.column({.padding = {}, .spacing = _st.spacing / 4, .align = {}})
        .add(title)
        .add(_description)
        .add(_duration)
        .add(rating, Qt::AlignLeft)
        .add(kind);
}

void VideoItemRenderer::apply()
{
    // Without a record or a video the method leaves before it touches a widget, so the row keeps
    // what it showed before.
    const auto record = recordAs<VideoWrapperData>();
    if (!record || !record->video)
        return;
    const auto& video = *record->video;
    setRatingRules(record->isRatingVisible, record->isRatingEnabled);
    titleLabel()->setText(video.title ? video.title->displayName : QString());
    // A video-site video without a picture of its own shows the site's
    // preview; an address that begins with no video id shows none.
    if (video.videoType == QLatin1String("YOUTUBE") &&
        (video.thumbnailUrl.isEmpty() || video.thumbnailUrl.contains(QLatin1String("default_video_icon")))) {
        _thumbnailSource = record->siteStill;
    }
    else
        _thumbnailSource = video.thumbnailUrl;
    // The chosen address is kept as well as shown, so that thumbnailSource() can tell which of the
    // two was taken. A video of another type keeps its own address even when that is empty.
    _thumbnail->setSource(_thumbnailSource);
    showKindFor(*record);
    const QString description = video.description ? video.description->displayName : QString();
    _description->setText(description);
    // Visibility follows the presence of the description object and not its text: an empty display
    // name still leaves the label visible. The duration below is hidden by its text instead.
    _description->setVisible(video.description != nullptr);
    // NaN means that the video has no duration; it ends as an empty text, as zero does, and the
    // label is hidden.
    const QString duration = std::isnan(video.duration) ? QString() : durationText(video.duration);
    _duration->setText(duration);
    _duration->setVisible(!duration.isEmpty());
    updateRatingValue(video.ratingInfo);
}

void VideoItemRenderer::tapped() { dispatchEvent(SHOW_VIDEO_ITEM, true); }

InformationPanelDisplayDataItemRenderer::InformationPanelDisplayDataItemRenderer(QWidget* parent,
                                                                                 const ContentListRowStyle& style)
    : ContentListItemRow(parent, style)
{
}

void InformationPanelDisplayDataItemRenderer::createChildren()
{
    _icon = new ImageView(this);
    _icon->setObjectName(QStringLiteral("icon"));
    _icon->setFixedSize(_st.icon, _st.icon);
    _icon->setFillMode(ImageView::FillMode::Fit);
    auto* title = createTitle();
    _description = new infra::BaseHTMLText(this);
    _description->setObjectName(QStringLiteral("description"));
    // The event names PRODUCTS whatever the record's labelType is; apply hands a rating value on
    // for that type only.
    auto* rating = createRatingPlace([this](int stars) {
        const auto item = recordAs<InformationPanelDisplayDataObject>();
        if (!item)
            return;
        RatingEvent e(RatingEvent::RATING_EVENT, stars, item->id, {}, PRODUCTS, item->holderPK);
        dispatchEvent(e);
    });
    // Unlike the video row, no text is given here, because the kind depends on the record; apply
    // chooses it.
    auto* kind = createKind();
    auto row = Stack::row(this, {.padding = _st.padding, .spacing = _st.spacing, .align = {}});
    row.add(_icon, Qt::AlignVCenter);
    row.column({.padding = {}, .spacing = _st.spacing / 4, .align = {}})
        .add(title)
        .add(_description)
        .add(rating, Qt::AlignLeft)
        .add(kind);
}

void InformationPanelDisplayDataItemRenderer::apply()
{
    const auto record = recordAs<InformationPanelDisplayDataObject>();
    if (!record)
        return;
    titleLabel()->setText(record->title);
    _description->setText(record->description);
    // Only products are rated.
    const auto shown = record->labelType == PRODUCTS ? record->ratingInfo : nullptr;
    setRatingRules(record->isRatingVisible, record->isRatingEnabled);
    // Partners and presentations pass null here, even if their record carries rating information.
    updateRatingValue(shown);
    if (record->isSearchContentAllResults) {
        // Product is the fallback: a labelType that is neither PRESENTATIONS nor PARTNERS gets
        // that text, an unknown one included.
        const bool presentation = record->labelType == InformationPanelDisplayDataObject::PRESENTATIONS;
        const bool partner = record->labelType == InformationPanelDisplayDataObject::PARTNERS;
        const QString kind = presentation ? kindLabelText(QStringLiteral("attendee.search.content.presentation"),
                                                          QStringLiteral("Presentation"))
                             : partner    ? kindLabelText(QStringLiteral("attendee.search.content.partner"),
                                                          QStringLiteral("Partner"))
                                          : kindLabelText(QStringLiteral("attendee.search.content.product"),
                                                          QStringLiteral("Product"));
        searchAllItemTypeLabel()->setText(kind);
    }
    showKindFor(*record);
    // Set on each apply and in both directions, so that a row which changes between the two kinds
    // of list does not keep the other width. The height stays as createChildren fixed it.
    _icon->setFixedWidth(record->isSearchContentAllResults ? _st.kindIconWidth : _st.icon);
    _icon->setSource(record->imageUrl);
}

void InformationPanelDisplayDataItemRenderer::tapped() { dispatchEvent(SHOW_INFORMATION_PANEL_ITEM, true); }

} // namespace vx::attendee
