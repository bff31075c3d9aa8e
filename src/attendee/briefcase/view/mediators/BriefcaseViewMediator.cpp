/*
 * Runs the briefcase window: builds the tab bar from the configuration, loads a tab's list when it
 * is first needed, and passes everything else on to three collaborators. BriefcaseLists takes the
 * service's answers, BriefcasePushes the server's notifications and BriefcaseRowActions the
 * presses on rows and on the get-all button. They share this object's lists and tabs through a
 * reference to it. The order of _tabs must match the order of the bar, since the selected index is
 * used to look up the tab's type, and _messagesTab must follow each change of that order.
 */
#include "attendee/briefcase/view/mediators/BriefcaseViewMediator.h"

#include "attendee/briefcase/view/mediators/BriefcaseListing.h"
#include "attendee/briefcase/view/mediators/BriefcaseLists.h"
#include "attendee/briefcase/view/mediators/BriefcasePushes.h"
#include "attendee/briefcase/view/mediators/BriefcaseRowActions.h"
#include "attendee/files/FilesNotificationNames.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/infra/view/components/ButtonBarAttendeeDualIconButton.h"
#include "attendee/infra/view/components/UnreadMessagesCounter.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/model/proxies/BaseProxy.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "platform/collections/ListCollection.h"
#include "platform/collections/ObjectRef.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/ui/ButtonBar.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/files/pub/FileRecords.h"
#include "proxy/flashproxy/features/job/pub/JobRecords.h"
#include "proxy/flashproxy/features/job/pub/JobServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/office/pub/OfficeRecords.h"
#include "proxy/flashproxy/features/office/pub/OfficeServiceInterface.h"
#include "proxy/flashproxy/features/office/pub/OfficeServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/student/pub/StudentServiceInterfaceConstants.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"

namespace vx::attendee::briefcase {

using platform::collections::itemObject;
using platform::ui::Event;
using Kind = BriefcaseView::RowKind;
using Office = flashproxy::office::OfficeServiceInterfaceConstants;
using Jobs = flashproxy::job::JobServiceInterfaceConstants;
using Student = flashproxy::student::StudentServiceInterfaceConstants;
using infra::InfraModelProxiesNames;

namespace {

using infra::caption;

// A configured tab of this type is left out of the bar by init.
const QString REMINDERS = QStringLiteral("REMINDERS");

// An unknown type still gets an item, but no caption is set for it, and onTabBarChange has no list
// to show for it.
std::shared_ptr<TabBarAttendeeDualIconData> getTabItem(const QString& type)
{
    auto item = std::make_shared<TabBarAttendeeDualIconData>();
    item->tabType = type;
    if (type == FILES)
        item->label = caption("myBriefcase.FilesTab", "Files");
    else if (type == BUSINESS_CARDS)
        item->label = caption("myBriefcase.LeadsTab", "Contacts");
    else if (type == MESSAGES)
        item->label = caption("myBriefcase.MessagesTab", "Messages");
    else if (type == JOBS)
        item->label = caption("SearchResults.jobsCatrgotyTab", "Jobs");
    else if (type == COURSES)
        item->label = caption("attendee.briefcase.courses.tab", "Courses");
    return item;
}

} // namespace

// The collaborators get a reference to an object still under construction. That works because
// their constructors do no more than store it.
BriefcaseViewMediator::BriefcaseViewMediator(infra::EntityPK pk, BriefcaseView* view, QWidget* container, bool isPopup)
    : MainApplicationProxyUsingMediator(std::move(pk), NAME, view, container, isPopup),
      _lists(std::make_unique<BriefcaseLists>(*this)), _pushes(std::make_unique<BriefcasePushes>(*this)),
      _rowActions(std::make_unique<BriefcaseRowActions>(*this))
{
}

BriefcaseViewMediator::~BriefcaseViewMediator()
{
    // The view may outlive the mediator for a moment: it must not show freed lists.
    if (BriefcaseView* view = briefcaseView())
        view->updateListSettings(nullptr, Kind::None);
}

std::shared_ptr<BriefcaseViewMediator> BriefcaseViewMediator::create(const infra::EntityPK& pk, QWidget* container,
                                                                     bool isPopup, const std::any& data)
{
    // A view that is not a popup is placed in its container and shown at once. A popup's view gets
    // no parent here; the container and the flag are passed on with it.
    auto* view = new BriefcaseView;
    if (!isPopup && container) {
        view->setParent(container);
        view->show();
    }
    return createUsingComponent(pk, view, container, isPopup, data);
}

std::shared_ptr<BriefcaseViewMediator> BriefcaseViewMediator::createUsingComponent(const infra::EntityPK& pk,
                                                                                   BriefcaseView* view,
                                                                                   QWidget* container, bool isPopup,
                                                                                   const std::any&)
{
    return registered(construct<BriefcaseViewMediator>(pk, view, container, isPopup));
}

// Null once the view is gone or if it is of another class, so callers that can run late check it.
BriefcaseView* BriefcaseViewMediator::briefcaseView() const { return qobject_cast<BriefcaseView*>(view()); }

QStringList BriefcaseViewMediator::tabTypes() const
{
    QStringList types;
    for (const auto& tab : _tabs)
        types << tab->tabType;
    return types;
}

// An empty string stands for no view, no selection or an index outside _tabs. It equals none of
// the tab types, so callers can compare without a check of their own.
QString BriefcaseViewMediator::selectedTabType() const
{
    const BriefcaseView* view = briefcaseView();
    const int index = view ? view->tabBar()->selectedIndex() : -1;
    return index >= 0 && index < _tabs.size() ? _tabs[index]->tabType : QString();
}

void BriefcaseViewMediator::init(Event*)
{
    BriefcaseView* view = briefcaseView();
    if (!view)
        return;
    // The view has to be initialized before its tab bar is filled below.
    view->initialize();
    // Any link of this chain may be missing. Without a venue configuration, rating and chat
    // invitations are both off; without a briefcase configuration the bar stays empty.
    const auto main = mainApplicationProxy();
    const auto trov = main ? main->trovInitData() : nullptr;
    const auto venue = trov ? trov->venueConfiguration : nullptr;
    const auto vars = infra::sessionVariables(*facade());
    _isRatingVisible = venue && venue->contentRatingEnabled;
    // A guest sees ratings but cannot give them. Without session variables the user does not count
    // as a guest, so rating is enabled.
    _isRatingEnabled = !(vars && vars->isGuest());
    _isChatEnabled = venue && venue->inviteToChatEnabled;
    const auto configuration = trov ? trov->briefcaseConfiguration : nullptr;
    _tabs.clear();
    for (const QString& type : configuration ? configuration->tabs : QList<QString>{}) {
        if (type == REMINDERS)
            continue;
        // Files always goes first and the others keep their configured order: MESSAGES, REMINDERS,
        // FILES, JOBS becomes FILES, MESSAGES, JOBS.
        if (type == FILES)
            _tabs.prepend(getTabItem(type));
        else
            _tabs.append(getTabItem(type));
    }
    // Searched after the list is complete, because prepending Files shifts the indexes. In the
    // order FILES, MESSAGES, JOBS this gives 1, and without a Messages tab it stays -1.
    _messagesTab = -1;
    for (int i = 0; i < _tabs.size(); ++i)
        if (_tabs[i]->tabType == MESSAGES)
            _messagesTab = i;
    QList<platform::ui::ButtonBarItem> items;
    for (const auto& tab : _tabs)
        items << platform::ui::ButtonBarItem{tab->label, {}, tab};
    // The counter's place depends on the column width and the Messages index, so it is set after
    // the bar has its items.
    view->tabBar()->setItems(items);
    placeCounter();
    if (!_tabs.isEmpty()) {
        view->tabBar()->setSelectedIndex(0);
        // Called directly so that the first tab loads its list during set-up, without waiting for
        // a press.
        onTabBarChange();
    }
    // Conversations are requested up front whichever tab is open, because the unread counter needs
    // them and the Messages tab sends no request of its own.
    if (const auto office = facade()->retrieveProxyAs<flashproxy::office::OfficeServiceInterface>(
            InfraModelProxiesNames::OFFICE_PROXY))
        office->getMessages(infra::handlerOf<flashproxy::office::GetMessagesHandlerInterface>(this));
}

// The counter is placed back from the right edge of the Messages tab. With the tab at index 1,
// columns 100 wide and an inset of 20, x is 2 * 100 - 20 = 180. It has to be called again whenever
// the tab's index changes.
void BriefcaseViewMediator::placeCounter()
{
    if (BriefcaseView* view = briefcaseView())
        view->setCounterX((_messagesTab + 1) * view->columnWidth() - BriefcaseViewStyle::standard().counterInset);
}

// A null list is still passed to the view, which then has no rows to show, but it does not finish
// the initialization. If Messages comes first and its answer is still pending, initDone waits for
// a later call with a real list.
void BriefcaseViewMediator::show(List* items, Kind kind)
{
    BriefcaseView* view = briefcaseView();
    if (!view)
        return;
    view->updateListSettings(items, kind);
    // The window works as soon as a list shows; a later call's fault leaves it working.
    if (items && !_isInitDone)
        initDone();
}

void BriefcaseViewMediator::onTabBarChange()
{
    BriefcaseView* view = briefcaseView();
    if (!view)
        return;
    // A null list means that it has not been loaded, while an empty one has been loaded and is
    // shown as it is. So a tab asks the service just while its pointer is null, and the answer
    // fills the list through BriefcaseLists.
    const QString type = selectedTabType();
    const auto office =
        facade()->retrieveProxyAs<flashproxy::office::OfficeServiceInterface>(InfraModelProxiesNames::OFFICE_PROXY);
    if (type == FILES) {
        view->getAllBtn()->setLabel(caption("attendee.briefcase.tab.files.download.all", "Download All"));
        if (_files) {
            show(_files.get(), Kind::File);
            // With nothing to download the button area is hidden. While the list is still loading
            // the area is left as it was.
            view->changeButtonAreaVisibility(_files->length() > 0);
        } else if (office) {
            office->getBriefcaseFiles(infra::handlerOf<flashproxy::office::GetBriefcaseFilesHandlerInterface>(this));
        }
    } else if (type == BUSINESS_CARDS) {
        view->getAllBtn()->setLabel(caption("attendee.briefcase.tab.contacts.export", "Export Contacts"));
        if (_contacts) {
            show(_contacts.get(), Kind::Contact);
            view->changeButtonAreaVisibility(_contacts->length() > 0);
        } else if (office) {
            office->getContacts(infra::handlerOf<flashproxy::office::GetContactsHandlerInterface>(this));
        }
    } else if (type == MESSAGES) {
        // Messages, jobs and courses have nothing to fetch as a whole, so their tabs hide the
        // button area straight away.
        view->changeButtonAreaVisibility(false);
        show(_messages.get(), Kind::Conversation);
    } else if (type == JOBS) {
        view->changeButtonAreaVisibility(false);
        if (_jobs)
            show(_jobs.get(), Kind::Job);
        else if (office)
            office->getBriefcaseJobs(infra::handlerOf<flashproxy::office::GetBriefcaseJobsHandlerInterface>(this));
    } else if (type == COURSES) {
        view->changeButtonAreaVisibility(false);
        // Courses are not requested from here: the tab is added when courses are, so opening it
        // just shows what is already held.
        show(_courses.get(), Kind::Course);
    }
}

// Counts conversations, not single messages: three conversations of which two are unread give 2.
// Before the list is loaded the result is 0.
int BriefcaseViewMediator::unreadCount() const
{
    int unread = 0;
    for (int i = 0; _messages && i < _messages->length(); ++i) {
        const auto conversation = itemObject<ConversationFDTO>(_messages->getItemAt(i));
        if (conversation && !conversation->read)
            ++unread;
    }
    return unread;
}

// Always recounts from the list instead of adding or subtracting, so a repeated push cannot make
// the number drift.
void BriefcaseViewMediator::updateUnreadMessagesCounter()
{
    if (BriefcaseView* view = briefcaseView())
        view->unreadMessagesCounter()->setCount(unreadCount());
}

// The Courses tab, first in the bar, once the attendee has a course.
void BriefcaseViewMediator::addCoursesTab()
{
    BriefcaseView* view = briefcaseView();
    if (!view || _coursesTabAdded)
        return;
    // The flag makes later calls return early; without it each further call would put another
    // Courses tab in front.
    _coursesTabAdded = true;
    // Read before setItems replaces the bar's items, as the old selection is needed below.
    const int selected = view->tabBar()->selectedIndex();
    _tabs.prepend(getTabItem(COURSES));
    // The new first tab moves the others up by one, so Messages at 1 is now at 2. An index of -1
    // means that there is no such tab and has to stay -1.
    if (_messagesTab >= 0)
        ++_messagesTab;
    QList<platform::ui::ButtonBarItem> bar;
    for (const auto& tab : _tabs)
        bar << platform::ui::ButtonBarItem{tab->label, {}, tab};
    view->tabBar()->setItems(bar);
    // Keeps the same tab selected in its new place: 0 becomes 1, so Files stays open although
    // Courses now stands first. With nothing selected it stays that way.
    view->tabBar()->setSelectedIndex(selected >= 0 ? selected + 1 : -1);
    placeCounter();
}

// Answers that load a list or report a removal, handed to the lists

void BriefcaseViewMediator::getMessagesHandleReturn(const QList<std::shared_ptr<ConversationFDTO>>& result)
{
    // The service's answers arrive here because this object was named as the handler in the
    // request, also for requests sent by BriefcaseRowActions.
    _lists->messagesAnswered(result);
}

void BriefcaseViewMediator::getBriefcaseCoursesHandleReturn(const QList<std::shared_ptr<BriefcaseCourseFDTO>>& result)
{
    _lists->coursesAnswered(result);
}

void BriefcaseViewMediator::getBriefcaseFilesHandleReturn(const QList<std::shared_ptr<FileFDTO>>& result)
{
    _lists->filesAnswered(result);
}

void BriefcaseViewMediator::getContactsHandleReturn(const QList<std::shared_ptr<ContactFDTO>>& result)
{
    _lists->contactsAnswered(result);
}

void BriefcaseViewMediator::getBriefcaseJobsHandleReturn(const QList<std::shared_ptr<JobFDTO>>& result)
{
    _lists->jobsAnswered(result);
}

void BriefcaseViewMediator::removeFileFromBriefcaseHandleReturn(double result)
{
    // The server's answer is the removed file's id, so the row is found by key and not by the
    // position it had at the press.
    _lists->fileRemoved(result);
}

void BriefcaseViewMediator::removeContactHandleReturn(const QString& result)
{
    // Contacts are keyed by the user's key, a string, where the other removals use a number.
    _lists->contactRemoved(result);
}

void BriefcaseViewMediator::removeMessageHandleReturn(double result)
{
    _lists->messageRemoved(result);
}

void BriefcaseViewMediator::removeJobFromBriefcaseHandleReturn(double result)
{
    _lists->jobRemoved(result);
}

// The answer is the link to the download. An empty one opens nothing.
void BriefcaseViewMediator::downloadAllFilesHandleReturn(const QString& result)
{
    if (!result.isEmpty())
        sendNotification(infra::InfraControlNotificationNames::OPEN_BROWSER_LINK, result);
}

void BriefcaseViewMediator::exportContactsHandleReturn(const QString& result)
{
    if (!result.isEmpty())
        sendNotification(infra::InfraControlNotificationNames::OPEN_BROWSER_LINK, result);
}

void BriefcaseViewMediator::viewFileHandleReturn(const std::shared_ptr<flashproxy::LinkFDTO>& result)
{
    // Sent on as a notification, so that the files feature shows the link and not the briefcase.
    if (result)
        sendNotification(files::FilesNotificationNames::VIEW_FILE, result);
}

// Pushes

const platform::mvc::NotificationTable<BriefcaseViewMediator>& BriefcaseViewMediator::notifications()
{
    using Self = BriefcaseViewMediator;
    using Pushed = std::shared_ptr<flashproxy::ServerMessage>;
    // Each push is answered by the pushes' collaborator.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(Office::ContactAddedNotification, [](Self& self, const Pushed& m) { self._pushes->contactAdded(m); })
            .on(Office::BriefcaseFileAddedNotification, [](Self& self, const Pushed& m) { self._pushes->fileAdded(m); })
            .on(Office::MessageAddedNotification,
                [](Self& self, const Pushed& m) { self._pushes->conversationPushed(m, true); })
            .on(Office::MessageViewedNotification,
                [](Self& self, const Pushed& m) { self._pushes->conversationPushed(m, false); })
            .on(Office::BriefcaseJobAddedNotification, [](Self& self, const Pushed& m) { self._pushes->jobAdded(m); })
            .on(Jobs::ApplicationLeftNotification, [](Self& self, const Pushed& m) { self._pushes->applicationLeft(m); })
            .on(Student::BriefcaseCourseAddedNotification,
                [](Self& self, const Pushed& m) { self._pushes->courseAdded(m); })
            .on(files::FilesNotificationNames::FILE_RATING_UPDATED,
                [](Self& self, const std::shared_ptr<flashproxy::files::FileFDTO>& rated) {
                    // This notification comes from the client's files feature and carries the file
                    // record itself, not a ServerMessage to unwrap.
                    self._pushes->fileRatingUpdated(rated);
                });
    // The table is static, built on the first call and shared by all instances. That is why its
    // handlers capture nothing and receive the mediator as self.
    return table;
}

// The names come from the same table that execute dispatches with, so adding a row there is enough
// to subscribe to it and have it handled.
QStringList BriefcaseViewMediator::listNotificationInterests() const
{
    return MainApplicationProxyUsingMediator::listNotificationInterests() << notifications().names(*this);
}

// Notifications that arrive after the view is gone are dropped here. The pushes rely on this, as
// they use the view without checking it.
void BriefcaseViewMediator::execute(const platform::mvc::Notification& notification)
{
    if (!briefcaseView())
        return;
    notifications().dispatch(*this, notification);
}

// Set-up and row actions

void BriefcaseViewMediator::setupPrivileged() { setupUnprivileged(); }

// Both kinds of user get the same listeners. weak_from_this gives an empty pointer inside a
// constructor, so this wiring has to run after the object is held by a shared pointer.
void BriefcaseViewMediator::setupUnprivileged()
{
    BriefcaseView* view = briefcaseView();
    if (!view)
        return;
    const std::weak_ptr<void> owner = weak_from_this();
    view->tabBar()->addEventListener(QString::fromLatin1(platform::ui::ButtonBar::CHANGE), owner,
                                     guarded([this](Event&) { onTabBarChange(); }));
    view->getAllBtn()->addEventListener(QString::fromLatin1(platform::ui::Button::CLICK), owner,
                                        guarded([this](Event&) { _rowActions->getAllClicked(); }));
    _rowActions->listenToRows();
}

} // namespace vx::attendee::briefcase
