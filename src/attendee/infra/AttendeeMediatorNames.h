/*
 * Holds constant strings and no behaviour, so that the code which registers a mediator and the
 * code which looks it up can share one spelling. Two hand-written copies that differ would still
 * compile and would miss each other only at run time. The members are static inline, so the header
 * can be included in many places while the program keeps one object for each name.
 */
#pragma once

#include <QString>

namespace vx::attendee {

// Registry names of the attendee mediators: each the qualified class name of
// its mediator. A mediator that exists per entity is registered under its name
// followed by the entity key.
class AttendeeMediatorNames {
public:
    // Lies in the information package beside the panel mediators, not in resourceJobCenter, which
    // has its own entry below. The package cannot be derived from a constant's name.
    static inline const QString JOB_DISPLAY_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.information.view.mediators.JobDisplayMediator");
    // A name followed by an entity key cannot turn into another name of this list: each value ends
    // in Mediator and has that capitalised word nowhere earlier, so none is the beginning of
    // another. With the key 42, this one would end in FilesViewMediator42.
    static inline const QString FILES_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.files.view.mediators.FilesViewMediator");
    static inline const QString FILE_DESCRIPTION_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.files.view.mediators.FileDescriptionViewMediator");
    // Names the panel as a whole; the entries for a single video and a single panel item follow as
    // values of their own.
    static inline const QString INFORMATION_PANEL_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.information.view.mediators.InformationPanelMediator");
    static inline const QString VIDEO_ITEM_DISPLAY_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.information.view.mediators.VideoItemDisplayMediator");
    // The words ItemDisplay stand in the middle of the class name, so a text search for
    // InformationPanelMediator does not find this entry.
    static inline const QString INFORMATION_PANEL_ITEM_DISPLAY_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.information.view.mediators.InformationPanelItemDisplayMediator");
    static inline const QString REQUEST_FOR_PROPOSAL_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.information.view.mediators.RequestForProposalMediator");
    static inline const QString BOOTH_MODULE_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.booth.view.mediators.BoothModuleMediator");
    // Separate from BOOTH_MODULE_MEDIATOR, so a lookup under one name does not find a mediator
    // registered under the other.
    static inline const QString BOOTH_FULLY_CUSTOMIZED_MODULE_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.booth.view.mediators.BoothFullyCustomizedModuleMediator");
    static inline const QString BOOTH_WELCOME_MESSAGE_WINDOW_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.booth.view.mediators.BoothWelcomeMessageWindowMediator");
    static inline const QString MAINHALL_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.mainhall.view.mediators.MainHallMediator");
    // The class name here has no Module in it, although the constant does and the booth's
    // counterpart has it in both.
    static inline const QString MAINHALL_FULLY_CUSTOMIZED_MODULE_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.mainhall.view.mediators.MainHallFullyCustomizedMediator");
    static inline const QString LOUNGE_MODULE_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.lounge.view.mediators.LoungeModuleMediator");
    // The package is written conferenceHall, with a capital H. QString compares with regard to
    // case by default, so a value typed in lower case would not match.
    static inline const QString CONFERENCE_HALL_MODULE_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.conferenceHall.view.mediators.ConferenceHallModuleMediator");
    static inline const QString WEBCAST_SIGNUP_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.conferenceHall.view.mediators.WebcastSignupMediator");
    static inline const QString WEBCAST_REMIND_ME_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.conferenceHall.view.mediators.WebcastRemindMeMediator");
    // Belongs to the infra package, while the two webcast entries above belong to conferenceHall.
    static inline const QString WEBCAST_MORE_DETAILS_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.infra.view.mediators.WebcastMoreDetailsMediator");
    // The word view occurs twice in a row here, once as the end of the package speakerView and
    // once as the layer below it; both are part of the name.
    static inline const QString SPEAKER_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.speakerView.view.mediators.SpeakerViewMediator");
    static inline const QString CHAT_INVITATION_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.chat.view.mediators.ChatInvitationViewMediator");
    static inline const QString RESOURCE_JOB_CENTER_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.resourceJobCenter.view.mediators.ResourceJobCenterModuleMediator");
    static inline const QString MONITORING_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.monitoring.view.mediators.MonitoringViewMediator");
    static inline const QString EXHIBITION_HALL_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.exhibition.view.mediators.ExhibitionHallModuleMediator");
    static inline const QString EXHIBITITORS_LIST_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.exhibition.view.mediators.ExhibitorsListViewMediator");
    static inline const QString AGENDA_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.agenda.view.mediators.AgendaViewMediator");
    static inline const QString BRIEFCASE_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.briefcase.view.mediators.BriefcaseViewMediator");
    // Messages share the briefcase package with BRIEFCASE_MEDIATOR.
    static inline const QString MESSAGE_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.briefcase.view.mediators.MessageViewMediator");
    // Belongs to the chat package, as the chat invitation does, and not to the briefcase entries
    // just above.
    static inline const QString BUSINESS_CARD_RECEIVED_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.chat.view.mediators.BusinessCardReceivedViewMediator");
    static inline const QString NOW_LIVE_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.nowLive.view.mediators.NowLiveAttendeeViewMediator");
    // The loader and the module it stands beside have separate names in one package. Swapping the
    // two constants would compile, as both are plain strings.
    static inline const QString SEARCH_CONTENT_MODULE_LOADER_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.searchContent.view.mediators.SearchContentModuleLoaderMediator");
    static inline const QString SEARCH_CONTENT_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.searchContent.view.mediators.SearchContentModuleMediator");
    static inline const QString VIRTUAL_HOST_BUTTON_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.infra.view.mediators.VirtualHostButtonMediator");
    static inline const QString MODERATED_CHAT_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.moderatedChat.view.mediators.ModeratedChatModuleMediator");
    static inline const QString ADVANCED_SEARCH_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.networking.view.mediators.AdvancedSearchViewMediator");
    static inline const QString INVITE_FRIEND_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.networking.view.mediators.InviteFriendViewMediator");
    static inline const QString USER_SMALL_CARD_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.networking.view.mediators.UserSmallCardViewMediator");
    // This class name is also the ending of the mobile entry below. Compare whole values, since a
    // test with endsWith would accept both.
    static inline const QString SPONSORS_COMPONENT_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.infra.view.mediators.SponsorsComponentMediator");
    static inline const QString MOBILE_SPONSORS_COMPONENT_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.infra.view.mediators.MobileSponsorsComponentMediator");
    static inline const QString TWITTER_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.twitter.view.mediators.TwitterViewMediator");
    // Lies in the networking package, while the Twitter and Yammer entries each have a package of
    // their own.
    static inline const QString LINKED_IN_PIN_CODE_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.networking.view.mediators.LinkedInPinCodeViewMediator");
    static inline const QString PERSONAL_MAP_VIEW_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.personalMap.view.mediators.PersonalMapViewMediator");
    static inline const QString WHATS_NEW_VIEW_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.whatsNew.view.mediators.WhatsNewAttendeeViewMediator");
    static inline const QString QUIZ_SURVEY_VIEW_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.quizSurvey.view.mediators.QuizSurveyViewMediator");
    // The course entries are spread over two packages: coursesHall holds the hall, the details and
    // the multi-credits popup, and courseOverview holds the others.
    static inline const QString COURSES_HALL_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.coursesHall.view.mediators.CoursesHallModuleMediator");
    static inline const QString COURSE_MORE_DETAILS_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.coursesHall.view.mediators.CourseMoreDetailsViewMediator");
    static inline const QString COURSE_OVERVIEW_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.courseOverview.view.mediators.CourseOverviewModuleMediator");
    // The constant does not mention courses; only the package courseOverview shows where this
    // entry belongs. The same holds for the prerequisites and enrolled entries that follow.
    static inline const QString PRELIMINARIES_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.courseOverview.view.mediators.PreliminariesViewMediator");
    static inline const QString PREREQUISITES_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.courseOverview.view.mediators.PrerequisitesViewMediator");
    static inline const QString ENROLLED_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.courseOverview.view.mediators.EnrolledViewMediator");
    // The two phone entries start from another root, mobile.phone.attendee, and have no view part
    // before mediators. Code that expects the attendee root at the front of each name would miss
    // them.
    static inline const QString PHONE_SETTINGS_MEDIATOR =
        QStringLiteral("com.kestrova.mobile.phone.attendee.mediators.PhoneSettingsMediator");
    // Ends in the same MainHallMediator as MAINHALL_MEDIATOR, but is a different name for a
    // different class.
    static inline const QString PHONE_MAINHALL_MEDIATOR =
        QStringLiteral("com.kestrova.mobile.phone.attendee.mediators.PhoneMainHallMediator");
    static inline const QString COURSE_ROLE_SELECTION_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.courseOverview.view.mediators.CourseRoleSelectionViewMediator");
    static inline const QString COURSE_CLAIM_CREDITS_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.courseOverview.view.mediators.CourseClaimCreditsViewMediator");
    // Back in coursesHall, unlike the role selection and claim credits entries before it.
    static inline const QString COURSE_MULTI_CREDITS_POPUP_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.coursesHall.view.mediators.CourseMultiCreditsPopupViewMediator");
    static inline const QString YAMMER_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.yammer.view.mediators.YammerViewMediator");
    static inline const QString SEARCH_USER_SUGGESTIONS_VIEW_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.searchUserSuggestions.view.mediators.SearchUserSuggestionsViewMediator");
    // Ends in the whole class name of WHATS_NEW_VIEW_MEDIATOR, WhatsNewAttendeeViewMediator, so
    // only a comparison of the full value tells the two apart.
    static inline const QString SUBSCRIBE_UNSUBSCRIBE_WHATS_NEW_ATTENDEE_VIEW_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.whatsNew.view.mediators.SubscribeUnsubscribeWhatsNewAttendeeViewMediator");
};

} // namespace vx::attendee
