#pragma once

#include "proxy/flashproxy/infra/ServiceProxiesNames.h"

#include <QString>

namespace vx::infra {

// Registry names of the proxies that more than one feature reaches: the
// qualified name of the interface the proxy implements (a stub's: its service
// interface). Fixed texts: a few name an older package than the interface's
// own, and peers rely on them as they stand. The names of the services that
// have a table come from their tables (ServiceProxiesNames).
class InfraModelProxiesNames : public flashproxy::ServiceProxiesNames {
public:
    // The names that are also the qualified names of the proxy classes, as
    // character constants for their VX_QUALIFIED_CLASS.
    struct Qualified {
        static constexpr const char* CHECK_LIST_PROXY = "com.kestrova.common.infra.model.proxies.CheckListProxy";
        static constexpr const char* SEARCH_USER_SUGGESTIONS_PROXY =
            "com.kestrova.attendee.searchUserSuggestions.model.proxies.SearchUserSuggestionsProxy";
    };
    // The event stub under its second name: the same registration.
    static inline const QString& EVENT_STATE_PROXY = EVENT_PROXY;
    // Stubs of remote services without a table yet.
    static inline const QString STREAM_PROXY = QStringLiteral("com.kestrova.proxy.flashproxy.features.stream.pub.StreamServiceInterface");
    static inline const QString TELEPHONY_PROXY = QStringLiteral("com.kestrova.proxy.flashproxy.features.telephony.pub.TelephonyServiceInterface");

    // Other proxies. CHAT_PROXY and TRANSLATE_PROXY followed by a chat's key name
    // the per-chat proxies.
    static inline const QString CHECK_LIST_PROXY = QString::fromLatin1(Qualified::CHECK_LIST_PROXY);
    static inline const QString APPLICATION_UNLOADED_PROXY = QStringLiteral("com.kestrova.common.infra.model.interfaces.ApplicationUnloadedProxyI");
    static inline const QString FLASH_VARS_PROXY = QStringLiteral("com.kestrova.common.infra.model.proxies.interfaces.FlashVarsProxyI");
    static inline const QString DEFAULT_PORTS_AND_PROTOCOLS_PROXY = QStringLiteral("com.kestrova.common.infra.model.interfaces.DefaultPortsAndProtocolsProxyI");
    static inline const QString UPLOAD_FILE_PROXY = QStringLiteral("com.kestrova.common.infra.model.interfaces.UploadFileProxyI");
    static inline const QString SLIDES_GENERATOR_PROXY = QStringLiteral("com.kestrova.common.infra.model.interfaces.SlidesGeneratorServiceInterface");
    static inline const QString SLIDES_STATUS_PROXY = QStringLiteral("com.kestrova.brenmoor.slideshow.model.interfaces.SlidesStatusProxyI");
    static inline const QString WEBCAST_SLIDES_GENERATOR_PROXY = QStringLiteral("com.kestrova.attendee.webcast.slides.model.interfaces.WebcastSlidesServiceInterface");
    static inline const QString SLIDE_SMART_DOWNLOAD_PROXY = QStringLiteral("com.kestrova.brenmoor.slideshow.model.interfaces.SlidesSmartDownloadProxyI");
    static inline const QString WEBCAST_SLIDE_SMART_DOWNLOAD_PROXY = QStringLiteral("com.kestrova.attendee.webcast.slides.model.interfaces.WebcastSlidesSmartDownloadProxyI");
    static inline const QString MESSAGE_QUEUE_PROXY = QStringLiteral("com.kestrova.common.infra.model.proxies.interfaces.MessagesQueueProxyI");
    static inline const QString INIT_INFO_PROXY = QStringLiteral("com.kestrova.common.infra.model.proxies.interfaces.InitInfoProxyI");
    static inline const QString PARTICIPANTS_PROXY = QStringLiteral("com.kestrova.brenmoor.participants.model.proxies.pub.VisitorsServiceInterface");
    static inline const QString BROADCASTING_PROXY = QStringLiteral("com.kestrova.brenmoor.broadcasting.model.proxies.pub.BroadcastingServiceInterface");
    static inline const QString CHATS_CONNECTION_PROXY = QStringLiteral("com.kestrova.common.chat.model.interfaces.ChatsConnectionProxyI");
    static inline const QString CHAT_PROXY = QStringLiteral("com.kestrova.common.chat.model.interfaces.ChatProxyI");
    static inline const QString PENDING_ACTIONS_PROXY = QStringLiteral("com.kestrova.common.infra.model.interfaces.PendingActionsProxyI");
    static inline const QString RECORDING_PROXY = QStringLiteral("com.kestrova.brenmoor.output.model.interfaces.RecordingProxyI");
    static inline const QString TRIMMING_PROXY = QStringLiteral("com.kestrova.brenmoor.trimming.model.interfaces.TrimmingProxyI");
    static inline const QString WEBCAM_MIC_PROXY = QStringLiteral("com.kestrova.brenmoor.webcam.model.interfaces.WebcamMicProxyI");
    static inline const QString CUE_POINTS_PROXY = QStringLiteral("com.kestrova.brenmoor.output.model.interfaces.CuePointsProxyI");
    static inline const QString DESKTOP_SHARING_PROXY = QStringLiteral("com.kestrova.brenmoor.desktopSharing.model.interfaces.DesktopSharingProxyI");
    static inline const QString DESKTOP_SHARING_OLV_PROXY = QStringLiteral("com.kestrova.brenmoor.desktopSharingOLV.model.interfaces.DesktopSharingOLVProxyI");
    static inline const QString SPEED_TEST_PROXY = QStringLiteral("com.kestrova.common.infra.model.interfaces.SpeedTestProxyI");
    static inline const QString EXTERNAL_INTERFACE_PROXY = QStringLiteral("com.kestrova.common.infra.model.interfaces.ExternalInterfaceProxyI");
    static inline const QString REPOSITORY_PROXY = QStringLiteral("com.kestrova.rep.infra.model.interfaces.RepositoryProxyI");
    static inline const QString TRANSLATE_PROXY = QStringLiteral("com.kestrova.common.chat.model.interfaces.TranslateProxyI");
    static inline const QString REP_CONSOLE_PROXY = QStringLiteral("com.kestrova.rep.infra.model.interfaces.RepConsoleProxyI");
    static inline const QString WEBCAST_PROXY = QStringLiteral("com.kestrova.attendee.webcast.infra.model.interfaces.KestrovaWebcastProxyInterface");
    static inline const QString MAIN_APPLICATION_PROXY = QStringLiteral("com.kestrova.common.infra.model.interfaces.MainApplicationProxyInterface");
    static inline const QString NETWORKING_VISITOR_REPOSITORY_PROXY = QStringLiteral("com.kestrova.common.networking.model.interfaces.NetworkingVisitorRepositoryI");
    static inline const QString DEFAULT_CHAT_INVITATION_PROXY = QStringLiteral("com.kestrova.rep.chat.model.interfaces.DefaultChatInvitationProxyI");
    static inline const QString ANNOUNCEMENTS_PROXY = QStringLiteral("com.kestrova.attendee.announcements.model.proxies.AnnouncementsProxyI");
    static inline const QString NOW_LIVE_PROXY = QStringLiteral("com.kestrova.attendee.nowLive.model.interfaces.NowLiveAttendeeProxyI");
    static inline const QString TWITTER_PROXY = QStringLiteral("com.kestrova.attendee.twitter.model.interfaces.TwitterProxyI");
    static inline const QString YAMMER_PROXY = QStringLiteral("com.kestrova.attendee.yammer.model.interfaces.YammerProxyI");
    static inline const QString DROMLET_RECONNECTION_PROXY = QStringLiteral("com.kestrova.brenmoor.infra.model.interfaces.DromletReconnectionProxyI");
    static inline const QString LINKED_IN_PROXY = QStringLiteral("com.kestrova.attendee.networking.model.interfaces.LinkedInProxyI");
    static inline const QString WEBCAST_CUE_POINTS_PROXY = QStringLiteral("com.kestrova.attendee.webcast.infra.model.interfaces.WebcastCuePointsProxyI");
    static inline const QString COURSE_DATA_PROXY = QStringLiteral("com.kestrova.attendee.courseOverview.model.interfaces.CourseDataProxyI");
    static inline const QString WEBCAST_QANDA_PROXY = QStringLiteral("com.kestrova.attendee.qna.model.interfaces.QandAProxyI");
    static inline const QString SEARCH_USER_SUGGESTIONS_PROXY = QString::fromLatin1(Qualified::SEARCH_USER_SUGGESTIONS_PROXY);
    static inline const QString WEBCAST_REPORT_PROXY = QStringLiteral("com.kestrova.attendee.webcast.infra.model.interfaces.WebcastReportProxyI");
    static inline const QString WHOLESALE_PROXY = QStringLiteral("com.kestrova.mobile.infra.interfaces.WholesaleProxyI");
    static inline const QString CACHED_GET_FILE_PROXY = QStringLiteral("com.kestrova.common.infra.model.interfaces.CachedGetFileMethodProxyI");
    static inline const QString EXTERNAL_STORAGE_PROXY = QStringLiteral("com.kestrova.common.infra.model.interfaces.ExternalStorageProxyI");
    static inline const QString LUCKY_DRAW_PRESENTATION_PROXY = QStringLiteral("com.kestrova.common.luckyDraw.model.interfaces.LuckyDrawPresentationProxyI");
};

} // namespace vx::infra
