/*
 * Carries a content search from the typed text to sorted, sectioned rows, and closes the window on
 * request or once a result's location has been reached. The loader mediator passes the text in the
 * module's address; the results mediator reads it back shortly after its own init, asks the user
 * service and turns the answer into one collection of records plus a list of sections. Choosing a
 * section or a sort works on that collection, so neither asks the service again. A counter shared
 * by searching, clearing and answering decides which answer may still show.
 */
#include "attendee/searchContent/view/mediators/SearchContentModuleMediator.h"

#include "attendee/coursesHall/view/renderers/CoursesListItemRenderer.h"
#include "attendee/information/view/contentLists/InformationPanelItemsFacets.h"
#include "attendee/information/view/contentLists/VideosFacet.h"
#include "attendee/information/view/renderers/VideoItemRenderer.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/view/contentLists/ContentListFacets.h"
#include "attendee/infra/view/contentLists/FilesFacet.h"
#include "attendee/infra/view/renderers/FileViewItemRenderer.h"
#include "attendee/infra/view/renderers/JobItemRenderer.h"
#include "attendee/infra/view/renderers/SearchResultRows.h"
#include "attendee/searchContent/SearchContentAttendeeNotificationNames.h"
#include "attendee/searchContent/SearchContentOptionsDataTypes.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/model/proxies/BaseProxy.h"
#include "common/infra/view/components/SmartModuleLoader.h"
#include "common/infra/view/components/search/SearchComponent.h"
#include "common/infra/view/components/search/SearchConstants.h"
#include "common/infra/view/components/search/SearchInput.h"
#include "common/infra/view/components/search/SearchTitle.h"
#include "common/infra/view/popup/BaseTitleWindowI.h"
#include "platform/collections/ListCollection.h"
#include "platform/collections/ObjectRef.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/WidgetList.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/files/pub/FileRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/features/user/pub/UserServiceInterface.h"
#include "proxy/flashproxy/features/video/pub/VideoRecords.h"

#include <QApplication>
#include <QLineEdit>

namespace vx::attendee::searchContent {

using Names = SearchContentAttendeeNotificationNames;
using Types = SearchContentOptionsDataTypes;
using flashproxy::user::ContentSearchResultFDTO;
using platform::collections::ListCollection;
using platform::collections::itemObject;
using Record = std::shared_ptr<ContentListRecord>;

namespace {

using infra::caption;

// One search's handler: it knows which search it answers.
class SearchCall : public flashproxy::user::SearchContentHandlerInterface {
public:
    SearchCall(SearchContentModuleMediator* mediator, std::weak_ptr<int> alive, int search)
        : _mediator(mediator), _alive(std::move(alive)), _search(search)
    {
    }
    void searchContentHandleReturn(const std::shared_ptr<ContentSearchResultFDTO>& result) override
    {
        // The service may answer after the mediator is gone, so the token is tested before the
        // plain pointer is used.
        if (!_alive.expired())
            _mediator->searchContentAnswered(_search, result);
    }

private:
    SearchContentModuleMediator* _mediator;
    // Weak, so that a call the service still holds does not keep the mediator's token alive.
    std::weak_ptr<int> _alive;
    // Compared with the mediator's counter when the answer arrives; a differing number means a
    // newer search or a Clear came in between.
    int _search;
};

// Makes one row without a parent, so whoever takes the pointer takes over the row. Each
// instantiation has the signature of RowView and can stand in the table below as a plain function.
template <typename Row>
QWidget* rowOf(const Record& record)
{
    auto* row = new Row;
    row->initialize();
    row->setListData(record);
    return row;
}

// The row kind and the row of each section.
struct SectionKind {
    QString type;
    // Tests the C++ type alone; sections that share a record type also need labelType.
    SearchContentModule::RowKind kind;
    // Tells apart the sections whose records are all InformationPanelDisplayDataObject:
    // presentations, products and partners. Empty means that the type alone decides.
    QString labelType;
    SearchContentModule::RowView row;
};

// The dynamic cast also accepts classes derived from R. If one record type derives from another in
// the table, the order of the entries decides which row All Results picks.
template <typename R>
SearchContentModule::RowKind kindOf()
{
    return [](const ContentListRecord& record) { return dynamic_cast<const R*>(&record) != nullptr; };
}

const QList<SectionKind>& sectionKinds()
{
    // Built on first use and constant from then on, so the pointers that sectionKindOf() returns
    // into it stay valid. A new section needs an entry here as well as one in
    // searchContentAnswered().
    static const QList<SectionKind> kinds{
        {Types::FILES, kindOf<FileWrapperData>(), {}, rowOf<FileViewItemRenderer>},
        {Types::VIDEOS, kindOf<VideoWrapperData>(), {}, rowOf<VideoItemRenderer>},
        {Types::BOOTHS, kindOf<BasicBoothData>(), {}, rowOf<BasicBoothItemRenderer>},
        {Types::WEBCASTS, kindOf<WebcastSearchResultWrapperData>(), {}, rowOf<SearchContentWebcastItemRenderer>},
        {Types::JOBS, kindOf<JobWrapperData>(), {}, rowOf<JobItemRenderer>},
        {Types::PRESENTATIONS, kindOf<InformationPanelDisplayDataObject>(), InformationPanelDisplayDataObject::PRESENTATIONS,
         rowOf<InformationPanelDisplayDataItemRenderer>},
        {Types::PRODUCTS, kindOf<InformationPanelDisplayDataObject>(), InformationPanelDisplayDataObject::PRODUCTS,
         rowOf<InformationPanelDisplayDataItemRenderer>},
        {Types::PARTNERS, kindOf<InformationPanelDisplayDataObject>(), InformationPanelDisplayDataObject::PARTNERS,
         rowOf<InformationPanelDisplayDataItemRenderer>},
        {Types::FORUMS, kindOf<ForumWrapperData>(), {}, rowOf<SearchContentForumItemRenderer>},
        {Types::COURSES, kindOf<CourseHallLinkWrapperData>(), {}, rowOf<coursesHall::CoursesListItemRenderer>},
    };
    return kinds;
}

// Null for a type without an entry. All Results has none, and applySection() handles it before
// asking here.
const SectionKind* sectionKindOf(const QString& type)
{
    for (const SectionKind& kind : sectionKinds())
        if (kind.type == type)
            return &kind;
    return nullptr;
}

// All Results: every record names its kind; its row is its kind's.
QWidget* allResultsItemRendererFunction(const Record& record)
{
    if (!record)
        return nullptr;
    // The mark sits on the record, not on the row, so it has to be set before the record is handed
    // to the row below.
    record->isSearchContentAllResults = true;
    for (const SectionKind& kind : sectionKinds()) {
        if (!kind.kind(*record))
            continue;
        // A partners record passes the type test of the presentations entry first. Its label
        // differs, so the loop goes on past products until the partners entry matches both type
        // and label.
        if (!kind.labelType.isEmpty()) {
            const auto* display = dynamic_cast<const InformationPanelDisplayDataObject*>(record.get());
            if (!display || display->labelType != kind.labelType)
                continue;
        }
        return kind.row ? kind.row(record) : nullptr;
    }
    return nullptr;
}

// Each std::any holds exactly a std::shared_ptr<T>, and a reader has to cast to that same type.
// The objects are shared with the answer, not copied.
template <typename T>
QList<std::any> anyList(const QList<std::shared_ptr<T>>& items)
{
    QList<std::any> out;
    for (const auto& item : items)
        out << std::any(item);
    return out;
}

} // namespace

// ---- the loader ------------------------------------------------------------

const platform::mvc::NotificationTable<SearchContentModuleLoaderMediator>&
SearchContentModuleLoaderMediator::notifications()
{
    using Self = SearchContentModuleLoaderMediator;
    using Notification = platform::mvc::Notification;
    // One table serves every instance: the handlers capture nothing and get the mediator as self
    // at dispatch.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(Names::CLOSE_SEARCH_CONTENT_WINDOW,
                [](Self& self) {
                    // Moves the focus to the active window itself before the popup is taken down.
                    // There is no active window while another application is in front, hence the
                    // test.
                    if (QWidget* active = QApplication::activeWindow())
                        active->setFocus();
                    self.closePopupHandler();
                })
            .on(AttendeeNotificationNames::SHOW_BACKGROUND_SHADOW,
                [](Self& self) {
                    // Hidden, not closed: the widgets and the results stay as they are until
                    // HIDE_BACKGROUND_SHADOW shows the window again.
                    if (QWidget* w = self.titleWindow())
                        w->hide();
                })
            .on(AttendeeNotificationNames::HIDE_BACKGROUND_SHADOW,
                [](Self& self) {
                    if (QWidget* w = self.titleWindow())
                        w->show();
                })
            .otherwise([](Self& self, const Notification& n) { self.PopupMediator::execute(n); });
    return table;
}

QStringList SearchContentModuleLoaderMediator::listNotificationInterests() const
{
    // The names come from the table itself, so a handler added there is listed here without a
    // second edit.
    return PopupMediator::listNotificationInterests() << notifications().names(*this);
}

// Walks up from the loader to the first widget that is a title window. Null when there is no
// loader or it does not sit in such a window, so callers test the result.
QWidget* SearchContentModuleLoaderMediator::titleWindow() const
{
    for (QWidget* up = loader(); up; up = up->parentWidget())
        if (dynamic_cast<infra::BaseTitleWindowI*>(up))
            return up;
    return nullptr;
}

void SearchContentModuleLoaderMediator::execute(const platform::mvc::Notification& notification)
{
    // The base class is reached through the table's otherwise entry; calling it here as well would
    // handle those notifications twice.
    notifications().dispatch(*this, notification);
}

void SearchContentModuleLoaderMediator::init(platform::ui::Event*)
{
    SearchContentModuleLoader* view = loader();
    if (!view)
        return;
    view->initialize();
    infra::SmartModuleLoader* moduleLoader = view->moduleLoader();
    moduleLoader->setSource(infra::ModuleType::of<SearchContentModule>(MODULE_ADDRESS));
    // The text rides in the address as typed, not encoded; the module reads
    // everything after its first "=" when it starts its first search.
    moduleLoader->setUrl(MODULE_ADDRESS + QStringLiteral("?searchString=") + (payload() ? payload()->text : QString()));
    initDone();
}

void SearchContentModuleLoaderMediator::onRemove()
{
    // The module leaves the stage before the window goes: its commands and mediator go with it.
    if (SearchContentModuleLoader* view = loader()) {
        if (QWidget* module = view->moduleLoader()->module()) {
            // Detaching takes the module out of the window at once, while deleteLater() waits for
            // the event loop. A handler of the module that led here, such as its close button, can
            // therefore still return into a live object.
            module->setParent(nullptr);
            module->deleteLater();
        }
    }
    // The base's removal comes last because the steps above still need loader() and its module.
    PopupMediator::onRemove();
}

// ---- the results -----------------------------------------------------------

SearchContentModuleMediator::SearchContentModuleMediator(infra::EntityPK pk, SearchContentModule* module)
    : MainApplicationProxyUsingMediator(std::move(pk), AttendeeMediatorNames::SEARCH_CONTENT_MEDIATOR, module)
{
}

SearchContentModuleMediator::~SearchContentModuleMediator() = default;

std::shared_ptr<SearchContentModuleMediator>
SearchContentModuleMediator::createUsingComponent(const infra::EntityPK& pk, SearchContentModule* module)
{
    return registered(construct<SearchContentModuleMediator>(pk, module));
}

// Null when there is no view or it is of another class.
SearchContentModule* SearchContentModuleMediator::module() const { return qobject_cast<SearchContentModule*>(view()); }

const platform::mvc::NotificationTable<SearchContentModuleMediator>& SearchContentModuleMediator::ownNotifications()
{
    using Self = SearchContentModuleMediator;
    static const auto table = platform::mvc::NotificationTable<Self>()
                                  .on(AttendeeNotificationNames::CHANGE_LOCATION, &Self::locationAsked)
                                  .on(AttendeeNotificationNames::LOCATION_CHANGED, [](Self& self) { self.locationChanged(); });
    return table;
}

QStringList SearchContentModuleMediator::listNotificationInterests() const
{
    QStringList names = MainApplicationProxyUsingMediator::listNotificationInterests();
    // The base, this table and several aspects may want the same name; one that is already in the
    // list is skipped.
    for (const QString& name : ownNotifications().names(*this) + ListItemBaseAspect::deduplicateAspectsNotificationInterests(_lists.all))
        if (!names.contains(name))
            names << name;
    return names;
}

void SearchContentModuleMediator::execute(const platform::mvc::Notification& notification)
{
    ownNotifications().dispatch(*this, notification);
    // The aspects get the notification after the mediator's own handler has run, so a location
    // asked for is already noted by then.
    ListItemBaseAspect::forward(_lists.all, notification);
}

// The window is not bound to a location, but a location that one of its
// results opened is what the attendee asked to see: once it is there, the
// window closes instead of covering it. A location that cannot be entered
// leaves the window as it was.
void SearchContentModuleMediator::locationAsked(const std::shared_ptr<infra::ChangeLocationPayload>& payload)
{
    // Each request replaces the one before. If a result's booth is asked for and then some other
    // place, the field becomes empty, and a later arrival at the booth does not close the window.
    _resultLocation = payload && isResultLocation(payload->locationPK) ? payload->locationPK : QString();
}

void SearchContentModuleMediator::locationChanged()
{
    const auto main = mainApplicationProxy();
    // The notification brings no location here, so the current one is read from the proxy.
    // Arriving somewhere else leaves the awaited location in place.
    if (_resultLocation.isEmpty() || !main || main->locationPK() != _resultLocation)
        return;
    // Cleared before the close is queued, so a second announcement of the same location does not
    // queue another.
    _resultLocation.clear();
    // Not within the announcement: the location's own listeners hear it first.
    platform::runtime::scheduler().callLater([this] { sendNotification(Names::CLOSE_SEARCH_CONTENT_WINDOW); }, _alive);
}

// Looks through the whole answer, not just the section on screen. Booths, webcasts and courses are
// the records compared by key; a record of another kind does not match.
bool SearchContentModuleMediator::isResultLocation(const QString& locationPK) const
{
    // An empty key could equal the unset key of some record, so it is refused first. After a Clear
    // there is no collection, and no location counts as a result.
    if (locationPK.isEmpty() || !_allItemsArray)
        return false;
    for (const QVariant& item : _allItemsArray->source()) {
        const auto record = itemObject<ContentListRecord>(item);
        if (const auto* booth = dynamic_cast<const BasicBoothData*>(record.get()); booth && booth->booth
                                                                                    && booth->booth->boothPK == locationPK)
            return true;
        if (const auto* webcast = dynamic_cast<const WebcastSearchResultWrapperData*>(record.get());
            webcast && webcast->webcast && webcast->webcast->webcastPK == locationPK)
            return true;
        if (const auto* course = dynamic_cast<const CourseHallLinkWrapperData*>(record.get());
            course && course->course && course->course->coursePK == locationPK)
            return true;
    }
    return false;
}

void SearchContentModuleMediator::init(platform::ui::Event*)
{
    SearchContentModule* view = module();
    if (!view)
        return;
    // The view's children come first: searchTitle() is null in a newly constructed module.
    view->initialize();
    view->searchTitle()->initialize();
    const auto f = facade();
    // The aspects have the facade before any answer can give them data, since the first search
    // waits for start().
    for (const auto& aspect : _lists.all)
        aspect->setFacade(f);
    view->setLabel(caption("attendee.search.content.title", "Search"));
    infra::SearchComponent* search = view->searchTitle()->searchComponent();
    search->setCurrentState(infra::SearchComponent::CONTENT_RESULTS_STATE);
    search->attendeeSearchInput()->setCloseButtonVisibility(true);

    const auto main = mainApplicationProxy();
    const auto init = main ? main->trovInitData() : nullptr;
    const auto vars = infra::sessionVariables(*f);
    // Missing data counts differently here. Without session variables the attendee is not taken
    // for a guest, so rating is enabled; without init data or its configurations, the two
    // visibility flags and the briefcase are off.
    _isRatingEnabled = !(vars && vars->isGuest());
    _isContentRatingVisible = init && init->venueConfiguration && init->venueConfiguration->contentRatingEnabled;
    _isWebcastsRatingVisible = init && init->venueConfiguration && init->venueConfiguration->webcastsRatingEnabled;
    _isBriefcaseEnabled = init && init->briefcaseConfiguration && init->briefcaseConfiguration->briefcaseEnabled &&
                          !(vars && vars->isStandaloneLocation());

    // Added here and not in setup(), which waits for an answer, so the window can be closed while
    // the first search is still running.
    view->searchTitle()->addEventListener(QString::fromLatin1(infra::SearchTitle::CLOSE), weak_from_this(),
                                          [this](platform::ui::Event&) {
                                              sendNotification(Names::CLOSE_SEARCH_CONTENT_WINDOW);
                                          });
    initDone();
    // The loader's address is complete once the module it makes is in place: the next frame.
    platform::runtime::scheduler().callLater([this] { start(); }, _alive);
}

void SearchContentModuleMediator::start()
{
    SearchContentModule* view = module();
    // This runs from a queued call, so the view found by init() may be gone by now.
    if (!view)
        return;
    const QString address = view->moduleLoader() ? view->moduleLoader()->url() : QString();
    // The first "=" ends the parameter's name and later ones belong to the text:
    // "?searchString=a=b" gives "a=b". MODULE_ADDRESS itself must therefore hold no "=". Without a
    // loader or an "=", the search runs with an empty text.
    const qsizetype equals = address.indexOf(QLatin1Char('='));
    _searchString = equals >= 0 ? address.mid(equals + 1) : QString();
    // The field shows the text being searched for, and a later click on Search reads its text from
    // this same field.
    view->searchTitle()->searchComponent()->attendeeSearchInput()->setSearchText(_searchString);
    searchContent(_searchString);
}

void SearchContentModuleMediator::searchContent(const QString& text)
{
    // Counted before the service is looked up, so earlier searches are outdated even when there is
    // no service to ask.
    const int search = ++_search;
    const auto service = facade()->retrieveProxyAs<flashproxy::user::UserServiceInterface>(
        infra::InfraModelProxiesNames::USER_PROXY);
    if (service)
        service->searchContent(std::make_shared<SearchCall>(this, _alive, search), text);
}

// Turns an answer into records, sections and a view state. It changes the answer itself by moving
// files into videos, so everything that counts or wraps the answer's lists has to come after that
// step.
void SearchContentModuleMediator::searchContentAnswered(int search, const std::shared_ptr<ContentSearchResultFDTO>& result)
{
    SearchContentModule* view = module();
    // Only the latest search shows; a Clear since then wants nothing shown.
    if (!view || search != _search || !result)
        return;
    view->searchTitle()->setHasMoreResults(result->hasMore);
    // The old collection may still be on screen until the new section shows.
    if (_allItemsArray)
        _previousItems = std::move(_allItemsArray);
    // After a Clear, the old rows already lie in _previousItems and _allItemsArray is empty. The
    // test above keeps that empty pointer from replacing, and so freeing, rows that may still be
    // on screen.
    _allItemsArray = std::make_unique<ListCollection>();
    _sectionsArray.clear();
    int total = 0;

    // Files that carry a video are videos, after the answer's own, last file first.
    for (qsizetype i = result->files.size() - 1; i >= 0; --i) {
        // Going backwards, removeAt(i) shifts just the entries already visited. With files a, b
        // and c, where b carries v1 and c carries v2, and videos holding w, the result is files a
        // and videos w, v2, v1.
        const auto& file = result->files[i];
        if (!file || !file->videoDTO)
            continue;
        // The hit was scored on the file, so its score goes along for the video to be ranked by
        // relevancy.
        file->videoDTO->searchRelevancy = file->searchRelevancy;
        result->videos << file->videoDTO;
        // Has to be the last step: file refers into this list and is not valid after the removal.
        result->files.removeAt(i);
    }
    struct Kind {
        std::shared_ptr<ListItemBaseAspect> aspect;
        QList<std::any> items;
        QString type;
        const char* key;
        const char* text;
        // Filled by position in the rows below and passed on to setAspectData() in this order, so
        // a flag added or moved here has to be moved there too.
        bool isRatingEnabled, isAbstractEnabled, isRatingVisible, isBriefcaseEnabled;
    };
    const bool rate = _isRatingEnabled, content = _isContentRatingVisible, brief = _isBriefcaseEnabled;
    // The order of these entries is the order of the sections on screen and, until a sort is
    // applied, of the records in All Results.
    const QList<Kind> kinds{
        {_lists.files, anyList(result->files), Types::FILES, "attendee.search.content.files", "Files ({0})", rate, true, content, brief},
        {_lists.videos, anyList(result->videos), Types::VIDEOS, "attendee.search.content.videos", "Videos ({0})", rate, false, content, false},
        {_lists.booths, anyList(result->booths), Types::BOOTHS, "attendee.search.content.booths", "Booths ({0})", false, false, false, false},
        {_lists.webcasts, anyList(result->webcasts), Types::WEBCASTS, "attendee.search.content.webcasts", "Webcasts ({0})", rate, true,
         _isWebcastsRatingVisible, false},
        {_lists.jobs, anyList(result->jobs), Types::JOBS, "attendee.search.content.jobs", "Jobs ({0})", false, false, false, brief},
        {_lists.presentations, anyList(result->presentations), Types::PRESENTATIONS, "attendee.search.content.presentations",
         "Presentations ({0})", false, false, false, brief},
        {_lists.products, anyList(result->products), Types::PRODUCTS, "attendee.search.content.products", "Products ({0})", rate, false,
         content, brief},
        {_lists.partners, anyList(result->partners), Types::PARTNERS, "attendee.search.content.partners", "Partners ({0})", false, false,
         false, brief},
        {_lists.forums, anyList(result->forums), Types::FORUMS, "attendee.search.content.forums", "Forums ({0})", false, false, false, brief},
        {_lists.courses, anyList(result->courses), Types::COURSES, "attendee.search.content.courses", "Courses ({0})", false, false, false,
         brief},
    };
    QVariantList rows;
    for (const Kind& kind : kinds) {
        // A kind without hits gets no section.
        if (kind.items.isEmpty())
            continue;
        kind.aspect->setAspectData(kind.items, false, kind.isRatingEnabled, kind.isAbstractEnabled, kind.isRatingVisible,
                                   kind.isBriefcaseEnabled, true);
        // Appends the records the aspect has made, one by one, so rows stays a flat list across
        // the kinds.
        if (ListCollection* records = kind.aspect->itemsArray())
            rows << records->source();
        // The count comes from the aspect, not from the answer's list. With 3 files and 2 booths
        // the captions read "Files (3)" and "Booths (2)" in English, and All Results gets the
        // total of 5.
        const int count = kind.aspect->itemsAmount();
        _sectionsArray << infra::SearchContentOptionData{caption(kind.key, kind.text).replace(QStringLiteral("{0}"), QString::number(count)),
                                                         kind.type};
        total += count;
    }
    _allItemsArray->setSource(rows);
    // Put in front once the total is known. The selection of index 0 further down relies on All
    // Results being first.
    _sectionsArray.prepend(infra::SearchContentOptionData{
        caption("attendee.search.content.all", "All Results ({0})").replace(QStringLiteral("{0}"), QString::number(total)),
        Types::ALL});
    // Kept for getSortOptions(), which runs again at later section changes, when the answer is no
    // longer at hand. Files that became videos are counted as videos here.
    _answerHasWebcasts = !result->webcasts.isEmpty();
    _answerHasRatedContent = !result->files.isEmpty() || !result->videos.isEmpty() || !result->products.isEmpty();

    // An error message outweighs any hits that came with it: the view shows no results, and the
    // message is sent on.
    if (!result->errorMessage.isEmpty()) {
        view->setViewState(SearchContentModule::NO_RESULTS);
        sendNotification(Names::SEARCH_CONTENT_ERROR, result->errorMessage);
    } else if (total == 0) {
        view->setViewState(SearchContentModule::NO_RESULTS);
    } else {
        // Forgets the section of the previous answer. Otherwise All Results, if it was the last
        // one shown, would look unchanged to applySection() and the new rows would not be shown.
        _lastSelectedItemType.clear();
        view->setViewState(SearchContentModule::RESULTS);
        for (const auto& aspect : _lists.all) {
            aspect->setContainer(view);
            aspect->setList(view->itemsList());
        }
        // Each answer applies All Results once: the list's report comes before the type is known.
        view->sectionsList()->setSections(_sectionsArray);
        view->sectionsList()->setSelectedIndex(0);
        // On the first answer setup() has not yet added the SECTIONS_LIST_UPDATED listener, so
        // this call applies the section. On later answers the list's report may have done so
        // already, and the comparison of types then makes this call do nothing.
        applySection();
        view->sectionsList()->setFocus();
        // Done once, at the first answer with hits. Whether the attendee is a guest was settled in
        // init(), so later answers need no new choice.
        if (!_aspectsSetUp) {
            _aspectsSetUp = true;
            for (const auto& aspect : _lists.all) {
                if (_isRatingEnabled)
                    aspect->setupPrivileged();
                else
                    aspect->setupUnprivileged();
            }
        }
    }
    // Also reached after an error or an answer without hits, so the title's Search button works
    // for another try.
    setup();
}

void SearchContentModuleMediator::setup()
{
    // Every answer that is shown leads here. Without this test each would add the listeners again,
    // and one click would start several searches.
    if (_isSetUp)
        return;
    _isSetUp = true;
    SearchContentModule* view = module();
    infra::SearchTitle* title = view->searchTitle();
    const auto owner = weak_from_this();
    title->addEventListener(infra::SearchConstants::SEARCH_CLICKED, owner, [this](platform::ui::Event&) {
        clearResults();
        // Has to follow clearResults(), which ends in the EMPTY state. The counter goes up twice
        // on this path: with search 1 pending, the clear makes it 2 and the new search 3, so the
        // answer to 1 is dropped.
        module()->setViewState(SearchContentModule::SEARCHING);
        searchContent(module()->searchTitle()->searchComponent()->attendeeSearchInput()->searchInput()->text());
    });
    title->addEventListener(infra::SearchConstants::CLEAR_CLICKED, owner, [this](platform::ui::Event&) { clearResults(); });
    title->addEventListener(infra::SearchConstants::SORT_CHANGED, owner, [this](platform::ui::Event&) { sort(); });
    view->addEventListener(SearchContentModule::SECTIONS_LIST_UPDATED, owner, [this](platform::ui::Event&) { applySection(); });
}

// Empties the window without asking the service. The old collection is set aside, not freed,
// because its rows may still be on screen.
void SearchContentModuleMediator::clearResults()
{
    SearchContentModule* view = module();
    // An answer still on its way for the cleared search shows nothing.
    ++_search;
    _sectionsArray.clear();
    // Reads the state before it turns EMPTY below: just a view that shows results has rows to take
    // away.
    if (view->viewState() == SearchContentModule::RESULTS)
        view->updateListSettings({}, nullptr, {}, {}, {});
    if (_allItemsArray)
        _previousItems = std::move(_allItemsArray);
    view->setViewState(SearchContentModule::EMPTY);
}

void SearchContentModuleMediator::applySection()
{
    SearchContentModule* view = module();
    const infra::SearchContentOptionData* selected = view ? view->sectionsList()->selectedItem() : nullptr;
    // A repeated report of the same section ends here, so it does not set up the list and its sort
    // again. After a Clear there is no collection, and a late report does nothing.
    if (!selected || selected->type == _lastSelectedItemType || !_allItemsArray)
        return;
    // Copied because selected points to data of the sections list, while the type is still needed
    // after the calls on the view below.
    const QString type = selected->type;
    _lastSelectedItemType = type;
    if (type == Types::ALL) {
        // No fixed row view and no filter: the chooser picks the row for each record. The other
        // sections pass the same whole collection with a kind and a label type to filter by.
        view->updateListSettings({}, _allItemsArray.get(), {}, {}, allResultsItemRendererFunction);
    } else if (const SectionKind* kind = sectionKindOf(type)) {
        view->updateListSettings(kind->row, _allItemsArray.get(), kind->kind, kind->labelType, {});
    }
    // The options come before sort(), which reads the current sort type back from this component.
    view->searchTitle()->searchComponent()->setSortOptions(getSortOptions(type));
    sort();
}

QList<infra::SearchContentOptionData> SearchContentModuleMediator::getSortOptions(const QString& type) const
{
    QList<infra::SearchContentOptionData> options{
        {caption("attendee.search.content.sort.relevancy", "Relevancy"), Types::RELEVANCY},
        {caption("attendee.search.content.sort.alphabetically", "Alphabetically(A-Z)"), Types::ABC}};
    bool rated = false;
    // All Results offers Rating when at least one kind in the answer has visible ratings. An
    // answer of webcasts alone, with webcast ratings hidden, does not offer it even if content
    // ratings are visible. The single sections need no such check, as each exists only with hits.
    if (type == Types::ALL)
        rated = (_answerHasWebcasts && _isWebcastsRatingVisible) || (_isContentRatingVisible && _answerHasRatedContent);
    else if (type == Types::FILES || type == Types::VIDEOS || type == Types::PRODUCTS)
        rated = _isContentRatingVisible;
    else if (type == Types::WEBCASTS)
        rated = _isWebcastsRatingVisible;
    if (rated)
        options << infra::SearchContentOptionData{caption("blog.Rating", "Rating"), Types::RATING};
    return options;
}

// Sorts by what the search component currently has selected. Called after a section change as well
// as on SORT_CHANGED, so a new section takes up the current sort.
void SearchContentModuleMediator::sort()
{
    SearchContentModule* view = module();
    if (!view || !_allItemsArray)
        return;
    const QString type = view->searchTitle()->searchComponent()->currentSortType();
    const auto recordOf = [](const QVariant& item) { return itemObject<ContentListRecord>(item); };
    ListCollection::CompareFunction compare;
    if (type == Types::ABC) {
        // recordOf is captured by copy, so the comparison stays usable if it is kept after this
        // function returns. An item without a record compares as an empty text.
        compare = [recordOf](const QVariant& a, const QVariant& b) {
            const auto x = recordOf(a), y = recordOf(b);
            return QString::localeAwareCompare(x ? x->searchAlphabeticallySort : QString(),
                                               y ? y->searchAlphabeticallySort : QString());
        };
    } else {
        // Any type other than alphabetical or rating sorts by relevancy, so an unset type does
        // too.
        const bool rating = type == Types::RATING;
        compare = [recordOf, rating](const QVariant& a, const QVariant& b) {
            const auto x = recordOf(a), y = recordOf(b);
            const double u = x ? (rating ? x->searchRatingSort : x->searchRelevancySort) : 0;
            const double v = y ? (rating ? y->searchRatingSort : y->searchRelevancySort) : 0;
            // Scores of 0.9 and 0.4 give -1, which puts 0.9 first; equal scores give 0. An item
            // without a record counts as 0.
            return u > v ? -1 : (u < v ? 1 : 0); // descending
        };
    }
    // The whole collection is sorted, not just the records of the section shown.
    view->updateSort(_allItemsArray.get(), compare);
}

} // namespace vx::attendee::searchContent
