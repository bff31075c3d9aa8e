#pragma once

#include "attendee/infra/view/contentLists/ListItemBaseFacet.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/job/pub/handlers/JobServiceInterfaceHandlers.h"
#include "proxy/flashproxy/features/webcastsummary/pub/handlers/WebcastSummaryServiceInterfaceHandlers.h"

namespace vx::attendee {

// The aspects of the other kinds; the files aspect has a file of its own,
// the kiosk's kinds (videos, products, partners, presentations) are the
// kiosk's (attendee/information/view/contentLists).

// Jobs: a row's view opens the job popup (guests: the registration offer),
// its briefcase button calls the job service; briefcase pushes and the
// application push patch the rows.
class JobsAspect : public ListItemBaseAspect, public flashproxy::job::SendJobToBriefcaseHandlerInterface {
public:
    void setupPrivileged() override;
    void setupUnprivileged() override;
    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;
    void sendJobToBriefcaseHandleReturn(const std::shared_ptr<flashproxy::job::JobFDTO>& result) override;

protected:
    void wrap(const QList<std::any>& items) override;

private:
    // The pushes that patch the rows, each with its answer; the names are the facet's interests.
    static const platform::mvc::NotificationTable<JobsAspect>& notifications();
};

// Forums: a row's view opens the forum; guests get the registration offer.
class ForumsAspect : public ListItemBaseAspect {
public:
    void setupPrivileged() override;
    void setupUnprivileged() override;

protected:
    void wrap(const QList<std::any>& items) override;
};

// Booths: a row's visit goes to the booth.
class BoothsAspect : public ListItemBaseAspect {
public:
    void setupPrivileged() override;
    void setupUnprivileged() override;

protected:
    void wrap(const QList<std::any>& items) override;
};

// The events of the course row (CoursesListItemRenderer of the courses hall),
// declared here so that the aspect hears them without the hall's views.
struct CoursesListItemRendererEvents {
    static inline const QString VIEW_EVENT =
        QStringLiteral("view_event_com.kestrova.attendee.coursesHall.view.renderers.CoursesListItemRenderer");
    static inline const QString MORE_DETAILS_EVENT =
        QStringLiteral("more_details_com.kestrova.attendee.coursesHall.view.renderers.CoursesListItemRenderer");
    static inline const QString PREREQUISITE_CLICK_EVENT = QStringLiteral(
        "prerequisite_click_event_com.kestrova.attendee.coursesHall.view.renderers.CoursesListItemRenderer");
    static inline const QString SHOW_MULTI_CREDITS_CLICKED = QStringLiteral(
        "show_multi_credits_clicked_com.kestrova.attendee.coursesHall.view.renderers.CoursesListItemRenderer");
};

// Courses: a row's view goes to the course, its links show details, the
// first prerequisite (or the alert that it is in another venue) and the credits.
class CoursesAspect : public ListItemBaseAspect {
public:
    void setupPrivileged() override;
    void setupUnprivileged() override;

protected:
    void wrap(const QList<std::any>& items) override;

private:
    void listenToRows();
};

// Webcasts: a row's view goes to the webcast, its more-details asks for the
// hall link, a vote rates it. The rating answer carries no key: each call
// gets a handler of its own that knows its webcast, so an answer applies to
// the webcast of its own call even when the attendee rated another since.
class WebcastsAspect : public ListItemBaseAspect,
                       public flashproxy::webcastsummary::GetWebcastHallLinkHandlerInterface {
public:
    void setupPrivileged() override;
    void setupUnprivileged() override;
    void getWebcastHallLinkHandleReturn(
        const std::shared_ptr<flashproxy::webcastsummary::WebcastHallLinkFDTO>& result) override;
    // The rating answer of the call for that webcast.
    void applyWebcastRating(const QString& webcastPK, const std::shared_ptr<flashproxy::RatingInfoFDTO>& result);
    const QString& currentlyRatedWebcastPK() const { return _currentlyRatedWebcastPK; }

protected:
    void wrap(const QList<std::any>& items) override;

private:
    void listenToRows();
    QString _currentlyRatedWebcastPK;
};

} // namespace vx::attendee
