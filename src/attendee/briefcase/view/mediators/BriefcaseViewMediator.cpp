#include "attendee/briefcase/view/mediators/BriefcaseViewMediator.h"

#include "attendee/briefcase/BriefcaseNotificationNames.h"
#include "attendee/briefcase/view/renderers/BriefcaseRows.h"
#include "attendee/files/FilesNotificationNames.h"
#include "attendee/files/view/components/events/FilesEvent.h"
#include "attendee/files/view/components/events/JobsEvent.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/model/ContentListRecords.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/infra/view/components/ButtonBarAttendeeDualIconButton.h"
#include "attendee/infra/view/components/RatingEvent.h"
#include "attendee/infra/view/components/UnreadMessagesCounter.h"
#include "attendee/infra/view/renderers/FileViewItemRenderer.h"
#include "attendee/infra/view/renderers/JobItemRenderer.h"
#include "common/chat/ChatNotificationNames.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "attendee/infra/model/FileViewing.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/model/proxies/BaseProxy.h"
#include "common/profile/ProfileNotificationNames.h"
#include "common/profile/control/payloads/ProfilePayloads.h"
#include "platform/collections/ListCollection.h"
#include "platform/collections/ObjectRef.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/ui/ButtonBar.h"
#include "platform/ui/CallLater.h"
#include "platform/ui/WidgetList.h"
#include "platform/ui/WidgetList.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/files/pub/FileRecords.h"
#include "proxy/flashproxy/features/files/pub/FileServiceInterface.h"
#include "proxy/flashproxy/features/job/pub/JobRecords.h"
#include "proxy/flashproxy/features/job/pub/JobServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/office/pub/OfficeRecords.h"
#include "proxy/flashproxy/features/office/pub/OfficeServiceInterface.h"
#include "proxy/flashproxy/features/office/pub/OfficeServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/student/pub/StudentServiceInterface.h"
#include "proxy/flashproxy/features/student/pub/StudentServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/features/visit/pub/VisitRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"

#include <QAbstractItemModel>

#include <algorithm>

namespace vx::attendee::briefcase {

using flashproxy::course::BriefcaseCourseFDTO;
using flashproxy::files::FileFDTO;
using flashproxy::job::JobFDTO;
using flashproxy::office::ContactFDTO;
using flashproxy::office::ConversationFDTO;
using platform::collections::itemObject;
using platform::collections::objectItem;
using platform::ui::Event;
using Kind = BriefcaseView::RowKind;
using Office = flashproxy::office::OfficeServiceInterfaceConstants;
using Jobs = flashproxy::job::JobServiceInterfaceConstants;
using Student = flashproxy::student::StudentServiceInterfaceConstants;
using infra::InfraModelProxiesNames;

namespace {

QString caption(const char* key, const char* text)
{
    return infra::CaptionDictionary::instance().translate(QString::fromLatin1(key), QString::fromLatin1(text));
}

const QString FILES = QStringLiteral("FILES");
const QString BUSINESS_CARDS = QStringLiteral("BUSINESS_CARDS");
const QString MESSAGES = QStringLiteral("MESSAGES");
const QString JOBS = QStringLiteral("JOBS");
const QString COURSES = QStringLiteral("COURSES");
const QString REMINDERS = QStringLiteral("REMINDERS");
const QString USER = QStringLiteral("USER");
const QString STARTED = QStringLiteral("STARTED");
const QString COURSE = QStringLiteral("COURSE");
// The course page's views, carried as the activity id of the location change.
constexpr double OVERVIEW = -1;
constexpr double ACTIVITIES = 0;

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

template <typename T>
std::shared_ptr<T> pushed(const platform::mvc::Notification& notification)
{
    const auto message = notification.bodyAs<std::shared_ptr<flashproxy::ServerMessage>>();
    return message ? std::dynamic_pointer_cast<T>(message->flashDTO.record()) : nullptr;
}

// The position of the last element whose key is the given one; -1 without one.
template <typename Key>
int getObjectArrayIndex(const platform::collections::ListCollection* list, const Key& key,
                        const std::function<Key(const QVariant&)>& keyOf)
{
    if (!list)
        return -1;
    int found = -1;
    for (int i = 0; i < list->length(); ++i)
        if (keyOf(list->getItemAt(i)) == key)
            found = i;
    return found;
}

double fileKey(const QVariant& item)
{
    const auto record = std::dynamic_pointer_cast<FileWrapperData>(itemObject<ContentListRecord>(item));
    return record && record->file ? record->file->id : qQNaN();
}

double jobKey(const QVariant& item)
{
    const auto record = std::dynamic_pointer_cast<JobWrapperData>(itemObject<ContentListRecord>(item));
    return record && record->job ? record->job->id : qQNaN();
}

QString contactKey(const QVariant& item)
{
    const auto record = itemObject<ContactWrapperData>(item);
    return record && record->contact && record->contact->userInfo ? record->contact->userInfo->userPk : QString();
}

double conversationKey(const QVariant& item)
{
    const auto conversation = itemObject<ConversationFDTO>(item);
    return conversation ? conversation->conversationId : qQNaN();
}

} // namespace

BriefcaseViewMediator::BriefcaseViewMediator(infra::EntityPK pk, BriefcaseView* view, QWidget* container, bool isPopup)
    : MainApplicationProxyUsingMediator(std::move(pk), NAME, view, container, isPopup)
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

BriefcaseView* BriefcaseViewMediator::briefcaseView() const { return qobject_cast<BriefcaseView*>(view()); }

QStringList BriefcaseViewMediator::tabTypes() const
{
    QStringList types;
    for (const auto& tab : _tabs)
        types << tab->tabType;
    return types;
}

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
    view->initialize();
    const auto main = mainApplicationProxy();
    const auto trov = main ? main->trovInitData() : nullptr;
    const auto venue = trov ? trov->venueConfiguration : nullptr;
    const auto vars = infra::sessionVariables(*facade());
    _isRatingVisible = venue && venue->contentRatingEnabled;
    _isRatingEnabled = !(vars && vars->isGuest());
    _isChatEnabled = venue && venue->inviteToChatEnabled;
    const auto configuration = trov ? trov->briefcaseConfiguration : nullptr;
    _tabs.clear();
    for (const QString& type : configuration ? configuration->tabs : QList<QString>{}) {
        if (type == REMINDERS)
            continue;
        if (type == FILES)
            _tabs.prepend(getTabItem(type));
        else
            _tabs.append(getTabItem(type));
    }
    _messagesTab = -1;
    for (int i = 0; i < _tabs.size(); ++i)
        if (_tabs[i]->tabType == MESSAGES)
            _messagesTab = i;
    QList<platform::ui::ButtonBarItem> items;
    for (const auto& tab : _tabs)
        items << platform::ui::ButtonBarItem{tab->label, {}, tab};
    view->tabBar()->setItems(items);
    placeCounter();
    if (!_tabs.isEmpty()) {
        view->tabBar()->setSelectedIndex(0);
        onTabBarChange();
    }
    if (const auto office = facade()->retrieveProxyAs<flashproxy::office::OfficeServiceInterface>(
            InfraModelProxiesNames::OFFICE_PROXY))
        office->getMessages(infra::handlerOf<flashproxy::office::GetMessagesHandlerInterface>(this));
}

void BriefcaseViewMediator::placeCounter()
{
    if (BriefcaseView* view = briefcaseView())
        view->setCounterX((_messagesTab + 1) * view->columnWidth() - BriefcaseViewStyle::standard().counterInset);
}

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
    const QString type = selectedTabType();
    const auto office =
        facade()->retrieveProxyAs<flashproxy::office::OfficeServiceInterface>(InfraModelProxiesNames::OFFICE_PROXY);
    if (type == FILES) {
        view->getAllBtn()->setLabel(caption("attendee.briefcase.tab.files.download.all", "Download All"));
        if (_files) {
            show(_files.get(), Kind::File);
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
        show(_courses.get(), Kind::Course);
    }
}

QVariant BriefcaseViewMediator::wrapFile(const std::shared_ptr<FileFDTO>& file) const
{
    std::shared_ptr<ContentListRecord> record =
        std::make_shared<FileWrapperData>(file, true, _isRatingEnabled, true, _isRatingVisible, false, false);
    return objectItem(record);
}

QVariant BriefcaseViewMediator::wrapContact(const std::shared_ptr<ContactFDTO>& contact) const
{
    if (contact->userInfo)
        contact->userInfo->avatarUrl = addStaticUrl(contact->userInfo->avatarUrl);
    return objectItem(std::make_shared<ContactWrapperData>(contact, _isChatEnabled));
}

void BriefcaseViewMediator::completeSenderPicture(const std::shared_ptr<ConversationFDTO>& conversation) const
{
    const auto sender = conversation ? conversation->senderInfo : nullptr;
    if (sender && sender->senderType == USER && sender->userInfo && sender->userInfo->userInfo)
        sender->userInfo->userInfo->avatarUrl = addStaticUrl(sender->userInfo->userInfo->avatarUrl);
}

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

void BriefcaseViewMediator::updateUnreadMessagesCounter()
{
    if (BriefcaseView* view = briefcaseView())
        view->unreadMessagesCounter()->setCount(unreadCount());
}

// Answers that load a list

void BriefcaseViewMediator::getMessagesHandleReturn(const QList<std::shared_ptr<ConversationFDTO>>& result)
{
    QVariantList items;
    for (const auto& conversation : result) {
        if (!conversation)
            continue;
        completeSenderPicture(conversation);
        items.prepend(objectItem(conversation));
    }
    _messages = std::make_unique<List>(items);
    updateUnreadMessagesCounter();
    if (selectedTabType() == MESSAGES)
        show(_messages.get(), Kind::Conversation);
    if (const auto student = facade()->retrieveProxyAs<flashproxy::student::StudentServiceInterface>(
            InfraModelProxiesNames::STUDENT_SERVICE_PROXY))
        student->getBriefcaseCourses(infra::handlerOf<flashproxy::student::GetBriefcaseCoursesHandlerInterface>(this));
}

void BriefcaseViewMediator::getBriefcaseCoursesHandleReturn(const QList<std::shared_ptr<BriefcaseCourseFDTO>>& result)
{
    addCourses(result, true);
    initDone();
}

void BriefcaseViewMediator::addCourses(const QList<std::shared_ptr<BriefcaseCourseFDTO>>& courses, bool select)
{
    QVariantList items;
    for (const auto& course : courses) {
        if (!course)
            continue;
        course->courseImageUrl = addStaticUrl(course->courseImageUrl);
        items << objectItem(course);
    }
    if (items.isEmpty())
        return;
    BriefcaseView* view = briefcaseView();
    if (!view)
        return;
    if (!_coursesTabAdded) {
        _coursesTabAdded = true;
        const int selected = view->tabBar()->selectedIndex();
        _tabs.prepend(getTabItem(COURSES));
        if (_messagesTab >= 0)
            ++_messagesTab;
        QList<platform::ui::ButtonBarItem> bar;
        for (const auto& tab : _tabs)
            bar << platform::ui::ButtonBarItem{tab->label, {}, tab};
        view->tabBar()->setItems(bar);
        view->tabBar()->setSelectedIndex(selected >= 0 ? selected + 1 : -1);
        placeCounter();
    }
    _courses = std::make_unique<List>(items);
    // A configured Courses tab shows the same list.
    if (selectedTabType() == COURSES)
        show(_courses.get(), Kind::Course);
    if (select) {
        view->tabBar()->setSelectedIndex(0);
        onTabBarChange();
    }
}

void BriefcaseViewMediator::getBriefcaseFilesHandleReturn(const QList<std::shared_ptr<FileFDTO>>& result)
{
    _files = std::make_unique<List>();
    for (const auto& file : result)
        if (file)
            _files->addItemAt(wrapFile(file), 0);
    if (selectedTabType() == FILES) {
        show(_files.get(), Kind::File);
        briefcaseView()->changeButtonAreaVisibility(_files->length() > 0);
    }
}

void BriefcaseViewMediator::getContactsHandleReturn(const QList<std::shared_ptr<ContactFDTO>>& result)
{
    const auto vars = infra::sessionVariables(*facade());
    const QString me = vars ? vars->userPK() : QString();
    QVariantList items;
    for (const auto& contact : result) {
        if (!contact || (contact->session && contact->session->userPk == me))
            continue;
        items << wrapContact(contact);
    }
    _contacts = std::make_unique<List>(items);
    show(_contacts.get(), Kind::Contact);
    briefcaseView()->changeButtonAreaVisibility(_contacts->length() > 0);
}

void BriefcaseViewMediator::getBriefcaseJobsHandleReturn(const QList<std::shared_ptr<JobFDTO>>& result)
{
    QVariantList items;
    for (const auto& job : result)
        if (job)
            items << objectItem(std::shared_ptr<ContentListRecord>(std::make_shared<JobWrapperData>(job)));
    _jobs = std::make_unique<List>(items);
    show(_jobs.get(), Kind::Job);
}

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
    if (result)
        sendNotification(files::FilesNotificationNames::VIEW_FILE, result);
}

// Removals

void BriefcaseViewMediator::removeFileFromBriefcaseHandleReturn(double result)
{
    const int index = getObjectArrayIndex<double>(_files.get(), result, fileKey);
    if (index < 0)
        return;
    _files->removeItemAt(index);
    if (BriefcaseView* view = briefcaseView(); view && selectedTabType() == FILES)
        view->changeButtonAreaVisibility(_files->length() > 0);
}

void BriefcaseViewMediator::removeContactHandleReturn(const QString& result)
{
    const int index = getObjectArrayIndex<QString>(_contacts.get(), result, contactKey);
    if (index < 0)
        return;
    _contacts->removeItemAt(index);
    if (BriefcaseView* view = briefcaseView(); view && selectedTabType() == BUSINESS_CARDS)
        view->changeButtonAreaVisibility(_contacts->length() > 0);
    sendNotification(BriefcaseNotificationNames::CONTACT_REMOVED, result);
}

void BriefcaseViewMediator::removeMessageHandleReturn(double result)
{
    const int index = getObjectArrayIndex<double>(_messages.get(), result, conversationKey);
    if (index < 0)
        return;
    _messages->removeItemAt(index);
    updateUnreadMessagesCounter();
}

void BriefcaseViewMediator::removeJobFromBriefcaseHandleReturn(double result)
{
    const int index = getObjectArrayIndex<double>(_jobs.get(), result, jobKey);
    if (index >= 0)
        _jobs->removeItemAt(index);
}

// Pushes

const platform::mvc::NotificationTable<BriefcaseViewMediator>& BriefcaseViewMediator::notifications()
{
    using Self = BriefcaseViewMediator;
    static const auto table = platform::mvc::NotificationTable<Self>()
                                  .on(Office::ContactAddedNotification, &Self::contactAdded)
                                  .on(Office::BriefcaseFileAddedNotification, &Self::fileAdded)
                                  .on(Office::MessageAddedNotification,
                                      [](Self& self, const platform::mvc::Notification& n) {
                                          self.conversationPushed(n, true);
                                      })
                                  .on(Office::MessageViewedNotification,
                                      [](Self& self, const platform::mvc::Notification& n) {
                                          self.conversationPushed(n, false);
                                      })
                                  .on(Office::BriefcaseJobAddedNotification, &Self::jobAdded)
                                  .on(Jobs::ApplicationLeftNotification, &Self::applicationLeft)
                                  .on(Student::BriefcaseCourseAddedNotification, &Self::courseAdded)
                                  .on(files::FilesNotificationNames::FILE_RATING_UPDATED, &Self::fileRatingUpdated);
    return table;
}

QStringList BriefcaseViewMediator::listNotificationInterests() const
{
    return MainApplicationProxyUsingMediator::listNotificationInterests() << notifications().names(*this);
}

void BriefcaseViewMediator::execute(const platform::mvc::Notification& notification)
{
    if (!briefcaseView())
        return;
    notifications().dispatch(*this, notification);
}

void BriefcaseViewMediator::contactAdded(const platform::mvc::Notification& notification)
{
    const auto contact = pushed<ContactFDTO>(notification);
    if (!contact || !_contacts)
        return;
    const QVariant item = wrapContact(contact);
    // One entry per person: a contact added again replaces its entry.
    const QString key = contactKey(item);
    const int index = key.isEmpty() ? -1 : getObjectArrayIndex<QString>(_contacts.get(), key, contactKey);
    if (index >= 0)
        _contacts->setItemAt(item, index);
    else
        _contacts->addItemAt(item, 0);
    if (selectedTabType() == BUSINESS_CARDS)
        briefcaseView()->changeButtonAreaVisibility(true);
}

void BriefcaseViewMediator::fileAdded(const platform::mvc::Notification& notification)
{
    const auto file = pushed<FileFDTO>(notification);
    if (!file || !_files || getObjectArrayIndex<double>(_files.get(), file->id, fileKey) >= 0)
        return;
    _files->addItemAt(wrapFile(file), 0);
    if (selectedTabType() == FILES)
        briefcaseView()->changeButtonAreaVisibility(true);
}

void BriefcaseViewMediator::jobAdded(const platform::mvc::Notification& notification)
{
    const auto job = pushed<JobFDTO>(notification);
    if (!job || !_jobs || getObjectArrayIndex<double>(_jobs.get(), job->id, jobKey) >= 0)
        return;
    _jobs->addItemAt(objectItem(std::shared_ptr<ContentListRecord>(std::make_shared<JobWrapperData>(job))), 0);
}

void BriefcaseViewMediator::applicationLeft(const platform::mvc::Notification& notification)
{
    const auto job = pushed<JobFDTO>(notification);
    const int index = job ? getObjectArrayIndex<double>(_jobs.get(), job->id, jobKey) : -1;
    if (index < 0)
        return;
    const QVariant item = _jobs->getItemAt(index);
    std::dynamic_pointer_cast<JobWrapperData>(itemObject<ContentListRecord>(item))->job->applicationDate =
        job->applicationDate;
    _jobs->itemUpdated(item);
}

void BriefcaseViewMediator::conversationPushed(const platform::mvc::Notification& notification, bool added)
{
    const auto conversation = pushed<ConversationFDTO>(notification);
    if (!conversation || !_messages)
        return;
    const int index = getObjectArrayIndex<double>(_messages.get(), conversation->conversationId, conversationKey);
    if (index >= 0) {
        const QVariant item = _messages->getItemAt(index);
        const auto listed = itemObject<ConversationFDTO>(item);
        listed->read = conversation->read;
        listed->messages = conversation->messages;
        _messages->itemUpdated(item);
    } else if (added) {
        completeSenderPicture(conversation);
        _messages->addItemAt(objectItem(conversation), 0);
    }
    updateUnreadMessagesCounter();
}

void BriefcaseViewMediator::courseAdded(const platform::mvc::Notification& notification)
{
    const auto course = pushed<BriefcaseCourseFDTO>(notification);
    if (!course)
        return;
    if (_courses && _courses->length() > 0) {
        course->courseImageUrl = addStaticUrl(course->courseImageUrl);
        _courses->addItemAt(objectItem(course), 0);
    } else {
        addCourses({course}, false);
    }
}

void BriefcaseViewMediator::fileRatingUpdated(const platform::mvc::Notification& notification)
{
    const auto rated = notification.bodyAs<std::shared_ptr<FileFDTO>>();
    const int index = rated ? getObjectArrayIndex<double>(_files.get(), rated->id, fileKey) : -1;
    if (index < 0)
        return;
    const QVariant item = _files->getItemAt(index);
    std::dynamic_pointer_cast<FileWrapperData>(itemObject<ContentListRecord>(item))->file->ratingInfo =
        rated->ratingInfo;
    _files->itemUpdated(item);
}

// Set-up and row actions

void BriefcaseViewMediator::listen(const QString& type, std::function<void(Event&)> handler)
{
    BriefcaseView* view = briefcaseView();
    view->itemsList()->addEventListener(type, weak_from_this(), guarded(std::move(handler)));
}

void BriefcaseViewMediator::setupPrivileged() { setupUnprivileged(); }

void BriefcaseViewMediator::setupUnprivileged()
{
    BriefcaseView* view = briefcaseView();
    if (!view)
        return;
    const std::weak_ptr<void> owner = weak_from_this();
    view->tabBar()->addEventListener(QString::fromLatin1(platform::ui::ButtonBar::CHANGE), owner,
                                     guarded([this](Event&) { onTabBarChange(); }));
    view->getAllBtn()->addEventListener(QString::fromLatin1(platform::ui::Button::CLICK), owner,
                                        guarded([this](Event&) { getAllClicked(); }));
    const auto office = [this] {
        return facade()->retrieveProxyAs<flashproxy::office::OfficeServiceInterface>(
            InfraModelProxiesNames::OFFICE_PROXY);
    };
    listen(files::FilesEvent::VIEW_FILE_EVENT, [this](Event& e) {
        e.stopPropagation();
        const auto* event = dynamic_cast<const files::FilesEvent*>(&e);
        if (event && event->file)
            attendee::viewFile(*facade(), infra::handlerOf<flashproxy::files::ViewFileHandlerInterface>(this),
                               event->file->id, event->file->holderPK);
    });
    listen(files::FilesEvent::VIEW_DESCRIPTION_EVENT, [this](Event& e) {
        e.stopPropagation();
        if (const auto* event = dynamic_cast<const files::FilesEvent*>(&e); event && event->file)
            sendNotification(files::FilesNotificationNames::SHOW_FILE_DESCRIPTION, event->file);
    });
    listen(FileViewItemRenderer::DELETE_EVENT, [this, office](Event& e) {
        e.stopPropagation();
        const auto* row = qobject_cast<FileViewItemRenderer*>(e.target());
        if (const auto service = office(); service && row && row->file())
            service->removeFileFromBriefcase(
                infra::handlerOf<flashproxy::office::RemoveFileFromBriefcaseHandlerInterface>(this), row->file()->id);
    });
    listen(RatingEvent::RATING_EVENT, [this](Event& e) {
        e.stopPropagation();
        if (const auto* vote = dynamic_cast<const RatingEvent*>(&e))
            sendNotification(files::FilesNotificationNames::RATE_FILE, std::shared_ptr<RatingEvent>(vote->clone()));
    });
    listenToJobRows();
    listenToMessageRows();
    listenToContactRows();
    listenToCourseRows();
}

std::shared_ptr<flashproxy::office::OfficeServiceInterface> BriefcaseViewMediator::officeService()
{
    return facade()->retrieveProxyAs<flashproxy::office::OfficeServiceInterface>(InfraModelProxiesNames::OFFICE_PROXY);
}

void BriefcaseViewMediator::listenToJobRows()
{
    listen(files::JobsEvent::VIEW_EVENT, [this](Event& e) {
        e.stopPropagation();
        const auto* event = dynamic_cast<const files::JobsEvent*>(&e);
        if (event && event->job)
            sendNotification(BriefcaseNotificationNames::SHOW_JOB_VIEW,
                             std::make_shared<ShowJobViewNotificationPayload>(
                                 ShowJobViewNotificationPayload{event->job, true, briefcaseView()}));
    });
    listen(JobItemRenderer::DELETE_EVENT, [this](Event& e) {
        e.stopPropagation();
        const auto* row = qobject_cast<JobItemRenderer*>(e.target());
        if (const auto service = officeService(); service && row && row->job())
            service->removeJobFromBriefcase(
                infra::handlerOf<flashproxy::office::RemoveJobFromBriefcaseHandlerInterface>(this), row->job()->id);
    });
}

void BriefcaseViewMediator::listenToMessageRows()
{
    listen(ConversationItemRenderer::VIEW_EVENT, [this](Event& e) {
        e.stopPropagation();
        const auto* row = qobject_cast<ConversationItemRenderer*>(e.target());
        if (row && row->data())
            sendNotification(BriefcaseNotificationNames::VIEW_MESSAGE,
                             std::make_shared<ViewMessageNotificationPayload>(
                                 ViewMessageNotificationPayload{row->data(), briefcaseView()}));
    });
    listen(ConversationItemRenderer::DELETE_EVENT, [this](Event& e) {
        e.stopPropagation();
        const auto* row = qobject_cast<ConversationItemRenderer*>(e.target());
        if (const auto service = officeService(); service && row && row->data())
            service->removeMessage(infra::handlerOf<flashproxy::office::RemoveMessageHandlerInterface>(this),
                                   row->data()->conversationId);
    });
}

void BriefcaseViewMediator::listenToContactRows()
{
    listen(ContactItemRenderer::VIEW_EVENT, [this](Event& e) {
        e.stopPropagation();
        const auto* row = qobject_cast<ContactItemRenderer*>(e.target());
        if (row && row->data() && row->data()->contact)
            sendNotification(common::profile::ProfileNotificationNames::SHOW_PROFILE_WINDOW,
                             std::make_shared<common::profile::ShowProfileViewNotificationPayload>(
                                 row->data()->contact->session));
    });
    listen(ContactItemRenderer::CHAT_EVENT, [this](Event& e) {
        e.stopPropagation();
        const auto* row = qobject_cast<ContactItemRenderer*>(e.target());
        if (!row || !row->data() || !row->data()->contact)
            return;
        const auto& contact = row->data()->contact;
        auto body = std::make_shared<common::chat::ShowChatInviteUserWindowPayload>();
        body->userSession = contact->session;
        if (contact->userInfo)
            body->userName = contact->userInfo->firstName + QLatin1Char(' ') + contact->userInfo->lastName;
        sendNotification(common::chat::ChatNotificationNames::SHOW_CHAT_INVITE_USER_WINDOW, body);
    });
    listen(ContactItemRenderer::DELETE_EVENT, [this](Event& e) {
        e.stopPropagation();
        const auto* row = qobject_cast<ContactItemRenderer*>(e.target());
        const auto contact = row && row->data() ? row->data()->contact : nullptr;
        if (const auto service = officeService(); service && contact && contact->userInfo)
            service->removeContact(infra::handlerOf<flashproxy::office::RemoveContactHandlerInterface>(this),
                                   contact->userInfo->userPk);
    });
}

void BriefcaseViewMediator::listenToCourseRows()
{
    // The course row's continue goes on up the parent chain.
    listen(CourseBriefcaseItemRenderer::CONTINUE_EVENT, [this](Event& e) {
        const auto* row = qobject_cast<CourseBriefcaseItemRenderer*>(e.target());
        const auto course = row ? row->data() : nullptr;
        if (!course)
            return;
        if (!course->courseExternalUrl.isEmpty()) {
            sendNotification(infra::InfraControlNotificationNames::OPEN_BROWSER_LINK,
                             addDynamicUrl(course->courseExternalUrl));
            return;
        }
        auto change = std::make_shared<infra::ChangeLocationPayload>(course->coursePK, COURSE, course->nodeId);
        change->activityId = course->courseState == STARTED ? ACTIVITIES : OVERVIEW;
        // After the press has been handled: closing takes the pressed row away.
        platform::ui::callLater(briefcaseView(), guarded([this, change] {
            sendNotification(AttendeeNotificationNames::CHANGE_LOCATION, change);
            closePopupHandler();
        }));
    });
    listen(CourseBriefcaseItemRenderer::SHOW_MULTI_CREDITS_CLICKED, [this](Event& e) {
        e.stopPropagation();
        const auto* row = qobject_cast<CourseBriefcaseItemRenderer*>(e.target());
        if (row && row->data())
            sendNotification(AttendeeNotificationNames::SHOW_MULTI_CREDITS_POPUP, row->data()->creditTypesList);
    });
}

void BriefcaseViewMediator::getAllClicked()
{
    const auto office =
        facade()->retrieveProxyAs<flashproxy::office::OfficeServiceInterface>(InfraModelProxiesNames::OFFICE_PROXY);
    if (!office)
        return;
    const QString type = selectedTabType();
    if (type == FILES)
        office->downloadAllFiles(infra::handlerOf<flashproxy::office::DownloadAllFilesHandlerInterface>(this));
    else if (type == BUSINESS_CARDS)
        office->exportContacts(infra::handlerOf<flashproxy::office::ExportContactsHandlerInterface>(this));
}

} // namespace vx::attendee::briefcase
