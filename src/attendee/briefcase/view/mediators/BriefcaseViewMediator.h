#pragma once

#include "attendee/briefcase/view/components/BriefcaseView.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/view/mediators/MainApplicationProxyUsingMediator.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/files/pub/handlers/FileServiceInterfaceHandlers.h"
#include "proxy/flashproxy/features/office/pub/handlers/OfficeServiceInterfaceHandlers.h"
#include "proxy/flashproxy/features/student/pub/handlers/StudentServiceInterfaceHandlers.h"

#include <any>
#include <memory>

namespace vx::attendee {
struct TabBarAttendeeDualIconData;
}

namespace vx::flashproxy::office {
class OfficeServiceInterface;
}

namespace vx::attendee::briefcase {

class BriefcaseLists;
class BriefcasePushes;
class BriefcaseRowActions;

// The briefcase window: its tabs from the venue's configuration (Files
// first), each tab's list loaded from the server the first time it shows
// (the conversations at once, the courses after them), and the unread
// counter. Its set-up is done once the first list shows, whatever the later
// calls do. The lists' loading and removals (BriefcaseLists), the server's
// pushes (BriefcasePushes) and the rows' actions (BriefcaseRowActions) are
// collaborators of their own.
class BriefcaseViewMediator : public MainApplicationProxyUsingMediator,
                              public flashproxy::office::GetBriefcaseFilesHandlerInterface,
                              public flashproxy::office::GetContactsHandlerInterface,
                              public flashproxy::office::GetMessagesHandlerInterface,
                              public flashproxy::office::GetBriefcaseJobsHandlerInterface,
                              public flashproxy::office::DownloadAllFilesHandlerInterface,
                              public flashproxy::office::ExportContactsHandlerInterface,
                              public flashproxy::office::RemoveFileFromBriefcaseHandlerInterface,
                              public flashproxy::office::RemoveJobFromBriefcaseHandlerInterface,
                              public flashproxy::office::RemoveMessageHandlerInterface,
                              public flashproxy::office::RemoveContactHandlerInterface,
                              public flashproxy::files::ViewFileHandlerInterface,
                              public flashproxy::student::GetBriefcaseCoursesHandlerInterface {
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::BRIEFCASE_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);
    using List = platform::collections::ListCollection;

    BriefcaseViewMediator(infra::EntityPK pk, BriefcaseView* view, QWidget* container, bool isPopup);
    ~BriefcaseViewMediator() override;

    static std::shared_ptr<BriefcaseViewMediator> create(const infra::EntityPK& pk, QWidget* container = nullptr,
                                                         bool isPopup = false, const std::any& data = {});
    static std::shared_ptr<BriefcaseViewMediator> createUsingComponent(const infra::EntityPK& pk, BriefcaseView* view,
                                                                       QWidget* container, bool isPopup,
                                                                       const std::any& data = {});

    BriefcaseView* briefcaseView() const;
    // None while absent (not loaded yet).
    List* filesArray() const { return _files.get(); }
    List* contactsArray() const { return _contacts.get(); }
    List* messagesArray() const { return _messages.get(); }
    List* jobsArray() const { return _jobs.get(); }
    List* coursesArray() const { return _courses.get(); }
    // The tab types in the bar's order.
    QStringList tabTypes() const;
    QString selectedTabType() const;
    bool isSetUp() const { return _isInitDone; }
    int unreadCount() const;

    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;

    void getBriefcaseFilesHandleReturn(const QList<std::shared_ptr<flashproxy::files::FileFDTO>>& result) override;
    void getContactsHandleReturn(const QList<std::shared_ptr<flashproxy::office::ContactFDTO>>& result) override;
    void getMessagesHandleReturn(const QList<std::shared_ptr<flashproxy::office::ConversationFDTO>>& result) override;
    void getBriefcaseJobsHandleReturn(const QList<std::shared_ptr<flashproxy::job::JobFDTO>>& result) override;
    void getBriefcaseCoursesHandleReturn(
        const QList<std::shared_ptr<flashproxy::course::BriefcaseCourseFDTO>>& result) override;
    void downloadAllFilesHandleReturn(const QString& result) override;
    void exportContactsHandleReturn(const QString& result) override;
    void removeFileFromBriefcaseHandleReturn(double result) override;
    void removeJobFromBriefcaseHandleReturn(double result) override;
    void removeMessageHandleReturn(double result) override;
    void removeContactHandleReturn(const QString& result) override;
    void viewFileHandleReturn(const std::shared_ptr<flashproxy::LinkFDTO>& result) override;

    // The tab change, also for tests.
    void onTabBarChange();

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override;
    void setupUnprivileged() override;

private:
    // The jobs reach the view, the lists, the facade and each other through
    // the mediator that owns them.
    friend class BriefcaseLists;
    friend class BriefcasePushes;
    friend class BriefcaseRowActions;

    void show(List* items, BriefcaseView::RowKind kind);
    void addCoursesTab();
    void updateUnreadMessagesCounter();
    void placeCounter();
    // The server's pushes, each answered by the pushes' collaborator; their
    // names are the mediator's interests.
    static const platform::mvc::NotificationTable<BriefcaseViewMediator>& notifications();

    std::unique_ptr<List> _files;
    std::unique_ptr<List> _contacts;
    std::unique_ptr<List> _messages;
    std::unique_ptr<List> _jobs;
    std::unique_ptr<List> _courses;
    bool _isRatingVisible = false;
    bool _isRatingEnabled = true;
    bool _isChatEnabled = false;
    bool _coursesTabAdded = false;
    int _messagesTab = -1;
    QList<std::shared_ptr<TabBarAttendeeDualIconData>> _tabs;
    std::unique_ptr<BriefcaseLists> _lists;
    std::unique_ptr<BriefcasePushes> _pushes;
    std::unique_ptr<BriefcaseRowActions> _rowActions;
};

} // namespace vx::attendee::briefcase
