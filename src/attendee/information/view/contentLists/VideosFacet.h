#pragma once

#include "attendee/information/model/InformationPanelListRecords.h"
#include "attendee/infra/view/contentLists/ListItemBaseFacet.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/files/pub/handlers/FileServiceInterfaceHandlers.h"
#include "proxy/flashproxy/features/video/pub/handlers/VideoServiceInterfaceHandlers.h"

#include <QSet>

namespace vx::attendee {

struct VideoSiteSettings;

// Videos: wraps each VideoFDTO and the video of each file that carries one
// in a VideoWrapperData (thumbnail completed with the static address); a
// video-site video without a duration asks the site's data feed for it. A
// row's tap sends SHOW_VIDEO_ITEM; a registered attendee's vote rates the
// video (or the file it came from). While a full-window popup is shown, the
// popup window holding the container steps aside.
class VideosAspect : public ListItemBaseAspect,
                     public flashproxy::video::RateVideoHandlerInterface,
                     public flashproxy::files::RateFileHandlerInterface {
public:
    // The feed is asked once per video id while the client runs: forgets
    // the durations asked for (tests).
    static void forgetVideoSiteDurations();
    // Tells the list that the video of its record changed in place.
    void videoChanged(const std::shared_ptr<flashproxy::video::VideoFDTO>& video);

    void setupPrivileged() override;
    void setupUnprivileged() override;
    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;

    void rateVideoHandleReturn(const std::shared_ptr<flashproxy::video::VideoFDTO>& result) override;
    void rateFileHandleReturn(const std::shared_ptr<flashproxy::files::FileFDTO>& result) override;

protected:
    void wrap(const QList<std::any>& items) override;

private:
    // Each name the facet answers, with its answer; the names are its interests.
    static const platform::mvc::NotificationTable<VideosAspect>& notifications();
    void listenToTaps();
    // The video site's settings, of the client context of the facade the
    // list hands in; none before it does.
    const VideoSiteSettings* videoSite() const;
    void askDuration(const std::shared_ptr<flashproxy::video::VideoFDTO>& video);
    void applyRating(double id, const std::shared_ptr<flashproxy::RatingInfoFDTO>& rating);
    void stepAside(bool hide);
};

class FilesAspect;

// The rows of files in their given order: for a file that carries a video
// the videos aspect's record of that video, for any other the files aspect's
// record of the file; a file neither aspect made a record for is left out.
// The rows are the aspects' own records, so their later updates show.
QVariantList filesInOrder(const QList<std::shared_ptr<flashproxy::files::FileFDTO>>& files, const FilesAspect& documents,
                          const VideosAspect& videos);

} // namespace vx::attendee
