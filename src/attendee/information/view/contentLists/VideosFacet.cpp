/*
 * Wraps videos, and files that hold a video, in list records, and answers their taps, votes and
 * shadow notifications. A site video without a duration is queued in a query table shared by the
 * aspects of the running client; the network answer fills in the videos that wait there and tells
 * their aspects. Votes go to the file or the video service, and both answers end in applyRating. A
 * free function at the end merges the records of the files and videos aspects back into the order
 * of the files.
 */
#include "attendee/information/view/contentLists/VideosFacet.h"

#include "attendee/infra/view/contentLists/FilesFacet.h"

#include "attendee/information/view/renderers/VideoItemRenderer.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/model/VideoSiteSettings.h"
#include "attendee/infra/view/components/RatingEvent.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/view/popup/BaseTitleWindowI.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/remoting/FlexClient.h"
#include "proxy/flashproxy/features/files/pub/FileRecords.h"
#include "proxy/flashproxy/features/files/pub/FileServiceInterface.h"
#include "proxy/flashproxy/features/video/pub/VideoRecords.h"
#include "proxy/flashproxy/features/video/pub/VideoServiceInterface.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>
#include <cmath>
#include <map>

namespace vx::attendee {

using flashproxy::video::VideoFDTO;
using Names = AttendeeNotificationNames;

namespace {

// The target type that marks a rating event as a vote on a video.
const QString VIDEOS = QStringLiteral("VIDEOS");

// The feed's answers by video id: each id is asked once while the client
// runs, and the videos and aspects that wait for it are filled in when the
// answer comes (a failed or timed-out one leaves them without a duration).
struct DurationQuery {
    // Set on failure as well as on success, so an id whose request failed is not asked for again
    // until the table is cleared.
    bool answered = false;
    double seconds = qQNaN();
    // Weak, so a slow answer does not keep alive videos whose list is long gone.
    QList<std::weak_ptr<VideoFDTO>> videos;
    // Runs parallel to the videos: entry i is the aspect that asked for video i. Both lists must
    // be appended to together.
    QList<std::weak_ptr<ListItemBaseAspect>> aspects;
};

// Made on first use and shared by the aspects. Inserting into a std::map leaves references to
// other entries valid, so a query may be held while more are added.
std::map<QString, DurationQuery>& durationQueries()
{
    static std::map<QString, DurationQuery> queries;
    return queries;
}

// The seconds of a feed answer; NaN when it gives none.
double feedSeconds(const QByteArray& body)
{
    // A missing key on this path gives an undefined value rather than an error, so a malformed
    // body falls through to NaN.
    const QJsonValue seconds = QJsonDocument::fromJson(body)
                                   .object()[QStringLiteral("entry")][QStringLiteral("media$group")]
                                            [QStringLiteral("yt$duration")][QStringLiteral("seconds")];
    bool ok = seconds.isDouble();
    // The number may come as text or as a number: "213" and 213 both give 213, while "abc", 0, a
    // negative or an infinite value gives NaN.
    const double value = seconds.isString() ? seconds.toString().toDouble(&ok) : seconds.toDouble();
    return ok && value > 0 && std::isfinite(value) ? value : qQNaN();
}

// Does nothing for a video that has gone or an unknown duration. If only the aspect has gone, the
// video still gets its seconds and no list is told.
void fillIn(const std::shared_ptr<VideoFDTO>& video, double seconds, const std::shared_ptr<ListItemBaseAspect>& owner)
{
    if (!video || std::isnan(seconds))
        return;
    video->duration = seconds;
    if (const auto alive = std::dynamic_pointer_cast<VideosAspect>(owner))
        alive->videoChanged(video);
}

} // namespace

// A request still under way is not cancelled; its answer finds no entry for the id and is
// discarded.
void VideosAspect::forgetVideoSiteDurations()
{
    durationQueries().clear();
}

// The video must not be null, because its id is read here.
void VideosAspect::videoChanged(const std::shared_ptr<VideoFDTO>& video)
{
    updateObject(&VideoWrapperData::video, video->id, false, video);
}

void VideosAspect::wrap(const QList<std::any>& items)
{
    for (const std::any& item : items) {
        // A video, or a file that holds one, in the order given.
        std::shared_ptr<VideoFDTO> video = objectOf<VideoFDTO>(item);
        // A file overrides the first conversion, and one without a video leaves null and is
        // skipped below. The mixed list of a files category can therefore be passed in whole.
        if (const auto file = objectOf<flashproxy::files::FileFDTO>(item))
            video = file->videoDTO;
        if (!video)
            continue;
        if (!video->thumbnailUrl.isEmpty())
            video->thumbnailUrl = addStaticUrl(video->thumbnailUrl);
        auto record = std::make_shared<VideoWrapperData>(video, _isRatingVisible, _isRatingEnabled,
                                                         _isSearchContentAllResults, video->searchRelevancy,
                                                         displayNameOf(video->title),
                                                         ratingSortOf(video->ratingInfo, _isRatingVisible));
        if (const auto* site = videoSite(); site && video->videoType == QLatin1String("YOUTUBE"))
            record->siteStill = site->stillAddress(VideoSiteSettings::videoIdOf(video->videoUrl));
        append(std::move(record));
        // Asked after the record is appended: a duration already known is filled in at once, and
        // the list must hold the record by then to be told of it. Both NaN and 0 count as no
        // duration.
        if (video->videoType == QLatin1String("YOUTUBE") && (std::isnan(video->duration) || video->duration == 0))
            askDuration(video);
    }
}

// Null until the aspect has a facade; callers then leave out the still picture and the duration
// request.
const VideoSiteSettings* VideosAspect::videoSite() const
{
    const auto f = facade();
    return f ? &f->context().get<VideoSiteSettings>() : nullptr;
}

void VideosAspect::askDuration(const std::shared_ptr<VideoFDTO>& video)
{
    // Only a well-formed id is asked for, once, with a time limit.
    const auto* site = videoSite();
    if (!site)
        return;
    const QString id = VideoSiteSettings::videoIdOf(video->videoUrl);
    const QString address = site->feedAddress(id);
    // An id the site settings do not accept gives an empty address, and then no table entry is
    // made.
    if (address.isEmpty())
        return;
    // Suppose two rows show the same video. The first call inserts the id and sends the request,
    // the second finds the entry and only joins the waiting lists, and a call after the answer is
    // served from the stored seconds.
    const auto [found, isNew] = durationQueries().try_emplace(id);
    DurationQuery& query = found->second;
    if (query.answered) {
        fillIn(video, query.seconds, shared_from_this());
        return;
    }
    // Queued before the test for a new entry, so later askers are waiting too when the one answer
    // arrives.
    query.videos << video;
    query.aspects << weak_from_this();
    if (!isNew)
        return;
    QNetworkRequest request{QUrl(address)};
    request.setTransferTimeout(site->feedTimeoutMs);
    QNetworkReply* reply = platform::remoting::FlexClient::networkAccess().get(request);
    // The answer still fills in the videos when the records have changed since.
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, id] {
        // Deferred, because the reply is still the sender of this signal and its body is read
        // below.
        reply->deleteLater();
        // Looked up again by id instead of keeping a reference to the query, since the table may
        // have been cleared in the meantime.
        const auto entry = durationQueries().find(id);
        if (entry == durationQueries().end())
            return;
        DurationQuery& answered = entry->second;
        answered.answered = true;
        answered.seconds = reply->error() == QNetworkReply::NoError ? feedSeconds(reply->readAll()) : qQNaN();
        // The waiting lists are moved out before anything is filled in, so calls made from the
        // loop cannot change the lists it walks, and the entry keeps no stale waiters.
        const auto videos = std::exchange(answered.videos, {});
        const auto aspects = std::exchange(answered.aspects, {});
        for (qsizetype i = 0; i < videos.size(); ++i)
            fillIn(videos[i].lock(), answered.seconds, aspects.value(i).lock());
    });
}

void VideosAspect::listenToTaps()
{
    // No label type is compared here: the record's own class tells a video row from the others.
    listen(VideoItemRenderer::SHOW_VIDEO_ITEM, [this](platform::ui::Event& e) {
        const auto record = recordOf<VideoWrapperData>(e);
        if (!record)
            return;
        auto payload = std::make_shared<ShowVideoItemNotificationPayload>();
        payload->video = record->video;
        payload->parentContainer = _container;
        sendNotification(Names::SHOW_VIDEO_ITEM, payload);
        e.stopPropagation();
    });
}

void VideosAspect::setupPrivileged()
{
    ListItemBaseAspect::setupPrivileged();
    listenToTaps();
    listen(RatingEvent::RATING_EVENT, [this](platform::ui::Event& e) {
        const auto* vote = dynamic_cast<const RatingEvent*>(&e);
        if (!vote || vote->targetType != VIDEOS)
            return;
        const auto f = facade();
        // A video that came inside a file is rated as a file, through another service and another
        // handler. The vote itself says which, since the row looks the same in both cases.
        if (vote->isVideoFile) {
            if (const auto files = f ? f->retrieveProxyAs<flashproxy::files::FileServiceInterface>(
                                           infra::InfraModelProxiesNames::FILES_PROXY)
                                     : nullptr)
                files->rateFile(infra::handlerOf<flashproxy::files::RateFileHandlerInterface>(this), vote->targetId,
                                vote->rating, vote->targetHolderPk);
        } else if (const auto videos = f ? f->retrieveProxyAs<flashproxy::video::VideoServiceInterface>(
                                               infra::InfraModelProxiesNames::VIDEO_PROXY)
                                         : nullptr) {
            videos->rateVideo(infra::handlerOf<flashproxy::video::RateVideoHandlerInterface>(this), vote->targetId,
                              vote->rating, vote->targetHolderPk);
        }
        // Stopped even when no service was found, because the vote was recognised as one for this
        // aspect.
        e.stopPropagation();
    });
}

void VideosAspect::setupUnprivileged()
{
    ListItemBaseAspect::setupUnprivileged();
    listenToTaps();
}

const platform::mvc::NotificationTable<VideosAspect>& VideosAspect::notifications()
{
    using Self = VideosAspect;
    // Built once and shared by the instances. The entries take the aspect as an argument instead
    // of capturing it, which is what makes the sharing possible.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(Names::SHOW_BACKGROUND_SHADOW, [](Self& self) { self.stepAside(true); })
            .on(Names::HIDE_BACKGROUND_SHADOW, [](Self& self) { self.stepAside(false); })
            // Heard for the files popup that holds the list, which closes on it.
            .on(Names::CLOSE_FILES_POPUP_ON_VIDEO, [](Self&) {});
    return table;
}

QStringList VideosAspect::listNotificationInterests() const
{
    return ListItemBaseAspect::listNotificationInterests() << notifications().names(*this);
}

void VideosAspect::execute(const platform::mvc::Notification& notification)
{
    // The base answers first, then the aspect's own table; leaving out either call would drop the
    // names that side contributed to the interests.
    ListItemBaseAspect::execute(notification);
    notifications().dispatch(*this, notification);
}

void VideosAspect::stepAside(bool hide)
{
    // Without a container there is no window to hide, and the notification has no effect here.
    if (!_container)
        return;
    // The nearest popup window above the container.
    for (QWidget* up = _container->parentWidget(); up; up = up->parentWidget()) {
        if (dynamic_cast<infra::BaseTitleWindowI*>(up)) {
            up->setVisible(!hide);
            return;
        }
        // The search ends at the first real window, so a popup beyond it that does not hold this
        // list is never hidden.
        if (up->isWindow())
            return;
    }
}

// The common end of both vote answers. An answer whose row has left the list is dropped; otherwise
// the shared video and the sort value change together, with a missing rating counted as 0.
void VideosAspect::applyRating(double id, const std::shared_ptr<flashproxy::RatingInfoFDTO>& rating)
{
    const auto record = firstRecord<VideoWrapperData>([&](const VideoWrapperData& r) { return r.id == id; });
    if (!record || !record->video)
        return;
    record->video->ratingInfo = rating;
    record->searchRatingSort = rating ? rating->rating : 0;
    notifyViewOfUpdatedObject(record);
}

void VideosAspect::rateVideoHandleReturn(const std::shared_ptr<VideoFDTO>& result)
{
    if (result)
        applyRating(result->id, result->ratingInfo);
}

void VideosAspect::rateFileHandleReturn(const std::shared_ptr<flashproxy::files::FileFDTO>& result)
{
    if (result)
        applyRating(result->id, result->ratingInfo);
}

// Both aspects must have been given these files first, since only their existing records are
// searched. For a document, a video file and a second document, the files aspect supplies rows one
// and three and the videos aspect row two, and the result keeps that order.
QVariantList filesInOrder(const QList<std::shared_ptr<flashproxy::files::FileFDTO>>& files, const FilesAspect& documents,
                          const VideosAspect& videos)
{
    const auto videoRecords = videos.records<VideoWrapperData>();
    const auto fileRecords = documents.records<FileWrapperData>();
    QVariantList rows;
    for (const auto& file : files) {
        if (!file)
            continue;
        std::shared_ptr<ContentListRecord> found;
        if (file->videoDTO) {
            // Matched by the id of the video inside the file, not by the file's own id; the first
            // match wins.
            for (const auto& record : videoRecords)
                if (record->video && record->video->id == file->videoDTO->id) {
                    found = record;
                    break;
                }
        } else {
            for (const auto& record : fileRecords)
                if (record->file && record->file->id == file->id) {
                    found = record;
                    break;
                }
        }
        if (found)
            rows << platform::collections::objectItem(found);
    }
    return rows;
}

} // namespace vx::attendee
