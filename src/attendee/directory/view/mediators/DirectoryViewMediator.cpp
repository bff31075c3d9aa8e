/*
 * Drives the directory: loads the venue tree and the related events, keeps the tree on the
 * attendee's location and turns taps into notifications. setupData() waits for the main and
 * now-live proxies, then init() sends the requests. The venue reply builds the nodes and the flat
 * list, and checkTask() then has the controls wired; the related events reply fills and wires the
 * carousel by itself. In the carousel a changed selection starts a fade-out, the event is swapped,
 * and the end of the fade-in restarts the timer. Later notifications reselect the row, open
 * branches or switch the tablet panel.
 */
#include "attendee/directory/view/mediators/DirectoryViewMediator.h"

#include "attendee/directory/view/components/DirectoryView.h"
#include "attendee/directory/view/components/RelatedEventRadioButton.h"
#include "attendee/directory/view/renderers/DirectoryMobileItemRenderer.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/view/AttendeeMediator.h"
#include "attendee/nowLive/NowLiveNotificationNames.h"
#include "attendee/nowLive/model/interfaces/NowLiveAttendeeProxyI.h"
#include "attendee/personalMap/PersonalMapNotificationNames.h"
#include "attendee/personalMap/view/renderers/HierarchyEntryNode.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "platform/collections/ListCollection.h"
#include "platform/collections/ObjectRef.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/Button.h"
#include "platform/ui/Effect.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionServiceInterface.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/venuestructure/pub/VenueStructureRecords.h"
#include "proxy/flashproxy/features/venuestructure/pub/VenueStructureServiceInterface.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"

#include <QLayout>
#include <QListView>
#include <cmath>

namespace vx::attendee::directory {

using infra::InfraModelProxiesNames;
using infra::TreeNodePtr;
using personalMap::HierarchyEntryNode;
using platform::mvc::Notification;
using Names = AttendeeNotificationNames;
namespace vs = flashproxy::venuestructure;

namespace {

bool isPhone()
{
    return platform::runtime::RunningDevice::isPhone();
}

// Takes the live location out of a server message, or gives null when there is no message, the
// record is of another type or it has no location link. The pointer is borrowed from the record,
// so use it only while the message is held.
flashproxy::exhibition::LiveLocationFDTO* liveLocationOf(const std::shared_ptr<flashproxy::ServerMessage>& message)
{
    if (!message)
        return nullptr;
    const auto live = std::dynamic_pointer_cast<flashproxy::exhibition::LiveLocationFDTO>(message->flashDTO.record());
    return live && live->locationLink ? live.get() : nullptr;
}

} // namespace

DirectoryViewMediator::DirectoryViewMediator(infra::EntityPK pk, DirectoryViewInterface* view, QWidget* container,
                                             bool isPopup)
    : MainApplicationProxyUsingMediator(std::move(pk), NAME, view, container, isPopup)
{
}

DirectoryViewMediator::~DirectoryViewMediator() = default;

bool DirectoryViewMediator::isCarouselTimerRunning() const
{
    return _carouselTimer && _carouselTimer->isActive();
}

std::shared_ptr<DirectoryViewMediator> DirectoryViewMediator::create(const infra::EntityPK& pk, QWidget* container)
{
    DirectoryViewInterface* view = nullptr;
    if (isPhone())
        view = new PhoneDirectoryView(container);
    else
        view = new DirectoryView(container);
    view->initialize();
    return createUsingComponent(pk, view, container);
}

std::shared_ptr<DirectoryViewMediator> DirectoryViewMediator::createUsingComponent(const infra::EntityPK& pk,
                                                                                   DirectoryViewInterface* view,
                                                                                   QWidget* container)
{
    return registered(construct<DirectoryViewMediator>(pk, view, container, false));
}

// Null when view() holds no directory view. Replies, timers and deferred calls can arrive late, so
// the methods here fetch the view anew and test it instead of keeping a pointer.
DirectoryViewInterface* DirectoryViewMediator::directoryView() const
{
    return qobject_cast<DirectoryViewInterface*>(view());
}

const platform::mvc::NotificationTable<DirectoryViewMediator>& DirectoryViewMediator::notifications()
{
    using Self = DirectoryViewMediator;
    using Exhibition = flashproxy::exhibition::ExhibitionServiceInterfaceConstants;
    // Built once and shared by all mediators of this class, so the handlers take the instance as
    // self. A cancelled move runs the same handler as a finished one: the tapped row may be
    // selected by then, and the selection has to return to the location the attendee is still in.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(nowLive::NowLiveNotificationNames::NOW_LIVE_PROXY_INITIALIZED, [](Self& self) { self.setupData(); })
            .on(Names::LOCATION_CHANGED, [](Self& self) { self.locationChanged(); })
            .on(Names::CHANGE_LOCATION_CANCELLED, [](Self& self) { self.locationChanged(); })
            .on(Exhibition::AddLiveLocationNotification, &Self::handleAddLiveLocationMessage)
            .on(Exhibition::RemoveLiveLocationNotification, &Self::handleRemoveLiveLocationMessage)
            .on(Names::OPEN_CLOSE_DIRECTORY, [](Self& self) { self.openCloseDirectory(); })
            .on(Names::STAGE_CLICK, &Self::stageClicked);
    return table;
}

QStringList DirectoryViewMediator::listNotificationInterests() const
{
    // The names come from the table that execute() dispatches on, so a new entry there is both
    // subscribed to and handled.
    return MainApplicationProxyUsingMediator::listNotificationInterests() << notifications().names(*this);
}

void DirectoryViewMediator::execute(const Notification& notification)
{
    notifications().dispatch(*this, notification);
}

bool DirectoryViewMediator::isNowLiveReady() const
{
    const auto live = facade()->retrieveProxyAs<nowLive::NowLiveAttendeeProxyI>(InfraModelProxiesNames::NOW_LIVE_PROXY);
    return live && live->isInitialized();
}

void DirectoryViewMediator::setupData(platform::ui::Event*)
{
    // Can run more than once, as either proxy may be the last to get ready. The call that finds
    // both initialised starts the load, and _loading turns later ones away.
    const auto main = mainApplicationProxy();
    if (!_loading && main && main->isInitialized() && isNowLiveReady())
        init();
}

infra::CheckList& DirectoryViewMediator::checkList()
{
    if (!_checkList) {
        _checkList.emplace();
        // The related events are not waited for: the carousel fills when
        // they come, and a failed call leaves it empty and the tree working.
        _checkList->addTask(GET_VENUE_STRUCTURE_TASK);
    }
    return *_checkList;
}

void DirectoryViewMediator::init(platform::ui::Event*)
{
    DirectoryViewInterface* view = directoryView();
    if (_loading || !view)
        return;
    _loading = true;
    checkList();
    const auto main = mainApplicationProxy();
    const auto init = main ? main->trovInitData() : nullptr;
    if (QWidget* group = view->personalMapButtonGroup()) {
        // Missing init data hides the group as well. setupUnprivileged() tests the same flag
        // before it wires the button, so keep the two conditions alike.
        group->setVisible(init && init->personalMapEnabled);
    }
    if (const auto venue =
            facade()->retrieveProxyAs<vs::VenueStructureServiceInterface>(InfraModelProxiesNames::VENUE_STRUCTURE_PROXY))
        venue->getVenueStructure(infra::handlerOf<vs::GetVenueStructureHandlerInterface>(this));
    // Phones show no related events and never ask for them.
    const auto exhibition = facade()->retrieveProxyAs<flashproxy::exhibition::ExhibitionServiceInterface>(
        InfraModelProxiesNames::EXHIBITION_PROXY);
    if (isPhone() || !exhibition)
        return;
    exhibition->getRelatedEvents(infra::handlerOf<flashproxy::exhibition::GetRelatedEventsHandlerInterface>(this));
}

void DirectoryViewMediator::checkTask(const QString& task)
{
    checkList().checkTask(task);
    // The wiring must happen once only: a second run would add the listeners again and a click
    // would act twice. The flag is therefore set before initDone() is called.
    if (_initialisationRequested || !checkList().areAllTasksChecked())
        return;
    _initialisationRequested = true;
    initDone(); // wires the controls
}

void DirectoryViewMediator::setupUnprivileged()
{
    // Guests and attendees get the same wiring.
    DirectoryViewInterface* view = directoryView();
    if (!view)
        return;
    const std::weak_ptr<void> owner = weak_from_this();
    view->tree()->addEventListener(QString::fromLatin1(platform::ui::List::CHANGE), owner,
                                   guarded([this](platform::ui::Event& e) {
                                       // Only a person's choice moves the attendee: the view also
                                       // moves the selection when the selected row folds away.
                                       if (static_cast<platform::ui::ListEvent&>(e).byUser)
                                           rowSelected();
                                   }));
    // The row of the location the attendee is in asks for no move: on a
    // tablet the panel closes on it, as after a move (the phone's side menu
    // closes on it in the frame).
    QObject::connect(view, &DirectoryViewInterface::selectedRowTapped, view, guarded([this] {
                         if (!isPhone())
                             setPanelState(DirectoryViewInterface::TABLET_MINIMIZED);
                     }));
    const QString click = QString::fromLatin1(platform::ui::Button::CLICK);
    if (platform::ui::Button* back = view->backBtn())
        back->addEventListener(click, owner, guarded([this](platform::ui::Event&) { goBack(); }));
    if (platform::ui::Button* home = view->homeBtn())
        home->addEventListener(click, owner, guarded([this](platform::ui::Event&) { goHome(); }));
    const auto main = mainApplicationProxy();
    const auto init = main ? main->trovInitData() : nullptr;
    if (platform::ui::Button* map = view->personalMapButton(); map && init && init->personalMapEnabled)
        map->addEventListener(click, owner, guarded([this](platform::ui::Event&) { personalMapClicked(); }));
}

void DirectoryViewMediator::wireRelatedEvents()
{
    DirectoryViewInterface* view = directoryView();
    if (!view || _relatedEvents.isEmpty() || !view->relatedEventGroup())
        return;
    const std::weak_ptr<void> owner = weak_from_this();
    const QString click = QString::fromLatin1(platform::ui::Button::CLICK);
    // Connected before the count is tested: a single event can be tapped, but has no arrows, dots,
    // fades or swipes to wire.
    QObject::connect(view, &DirectoryViewInterface::relatedEventTapped, view, guarded([this] { relatedEventTapped(); }));
    if (_relatedEvents.size() < 2)
        return;
    view->relatedEventsNextBtn()->addEventListener(click, owner,
                                                   guarded([this](platform::ui::Event&) { nextRelatedEvent(); }));
    view->relatedEventsPreviousBtn()->addEventListener(
        click, owner, guarded([this](platform::ui::Event&) { previousRelatedEvent(); }));
    QObject::connect(view->relatedEventsButtonsGroup(), &RelatedEventsButtonsGroup::changed, view,
                     guarded([this] { relatedEventsSelectionChanged(); }));
    QObject::connect(view->fadeOut(), &platform::ui::Effect::finished, view, guarded([this] { relatedEventFadedOut(); }));
    QObject::connect(view->fadeIn(), &platform::ui::Effect::finished, view, guarded([this] { relatedEventFadedIn(); }));
    // The swipe handler takes the offset and tests by itself that the mediator is still alive;
    // this is used only after that test.
    const std::weak_ptr<platform::mvc::Notifier> weak = weak_from_this();
    QObject::connect(view, &DirectoryViewInterface::relatedEventSwiped, view, [this, weak](int offsetX) {
        if (!weak.lock())
            return;
        // Leftwards shows the next event; any other swipe the previous one.
        if (offsetX == -1)
            nextRelatedEvent();
        else
            previousRelatedEvent();
    });
}

void DirectoryViewMediator::getRelatedEventsHandleReturn(
    const QList<std::shared_ptr<flashproxy::exhibition::RelatedEventFDTO>>& result)
{
    DirectoryViewInterface* view = directoryView();
    QWidget* area = view ? view->relatedEventsGroup() : nullptr;
    if (area) {
        QList<std::shared_ptr<flashproxy::exhibition::RelatedEventFDTO>> events;
        // Null entries are dropped here because showRelatedEvent() and relatedEventTapped()
        // dereference the entries by index without a test.
        for (const auto& e : result)
            if (e)
                events << e;
        area->setVisible(!events.isEmpty());
        if (!events.isEmpty()) {
            _relatedEvents = events;
            const bool several = events.size() > 1;
            view->relatedEventsPreviousBtn()->setVisible(several);
            view->relatedEventsNextBtn()->setVisible(several);
            view->relatedEventsRadioButtonsGroup()->setVisible(several);
            if (!several) {
                showRelatedEvent(0);
            } else {
                RelatedEventsButtonsGroup* group = view->relatedEventsButtonsGroup();
                for (int i = 0; i < events.size(); ++i) {
                    auto* dot = new RelatedEventRadioButton(view->relatedEventsRadioButtonsGroup());
                    dot->setObjectName(QStringLiteral("relatedEventDot%1").arg(i));
                    // The value is the event's index in _relatedEvents, and relatedEventFadedOut()
                    // reads it back as such from the group; three events get dots 0, 1 and 2.
                    dot->setValue(i);
                    group->addButton(dot);
                    view->relatedEventsRadioButtonsGroup()->layout()->addWidget(dot);
                }
                // Deferred so that wireRelatedEvents() below has connected changed() by the time
                // the group's selection leaves -1. That change is what fills in the name and
                // picture, after a fade-out; a single event has no fade, so it is shown directly.
                platform::runtime::scheduler().callLater(guarded([this] {
                                                             if (DirectoryViewInterface* v = directoryView())
                                                                 v->relatedEventsButtonsGroup()->setSelectedValue(
                                                                     _selectedRelatedEvent);
                                                         }),
                                                         weak_from_this());
                _carouselTimer = platform::runtime::scheduler().createTimer(guarded([this] { carouselTick(); }));
                _carouselTimer->start(CAROUSEL_MS, true);
            }
            wireRelatedEvents();
        }
    }
}

void DirectoryViewMediator::showRelatedEvent(int index)
{
    DirectoryViewInterface* view = directoryView();
    // An index outside the list, such as the -1 of a group with no dot selected, leaves the shown
    // event as it is.
    if (!view || index < 0 || index >= _relatedEvents.size())
        return;
    const auto& event = *_relatedEvents[index];
    view->relatedEventName()->setText(event.eventName ? event.eventName->displayName : QString());
    // An event without a picture shows none.
    view->relatedEventImage()->setSource(event.eventImage.isEmpty() ? QString() : addStaticUrl(event.eventImage));
}

bool DirectoryViewMediator::isFading() const
{
    // Needs a view that has both effects. Arrows and swipes ask this first and are dropped, not
    // queued, while it is true, so they start no second change in the middle of a fade.
    DirectoryViewInterface* view = directoryView();
    return view && (view->fadeOut()->isPlaying() || view->fadeIn()->isPlaying());
}

// Reached on each changed() of the group, whether the timer, an arrow, a swipe or a dot moved the
// selection, so the fade has one starting point.
void DirectoryViewMediator::relatedEventsSelectionChanged()
{
    // Stopped here, started again once the next event has faded in: it never fires during a fade.
    if (_carouselTimer)
        _carouselTimer->stop();
    if (DirectoryViewInterface* view = directoryView())
        view->fadeOut()->play();
}

void DirectoryViewMediator::relatedEventFadedOut()
{
    DirectoryViewInterface* view = directoryView();
    if (!view)
        return;
    // Read back from the group because a tapped dot changes only the group's value, not this
    // index. The name and picture are swapped here, between the two fades, so the swap itself is
    // not seen.
    _selectedRelatedEvent = view->relatedEventsButtonsGroup()->selectedValue();
    showRelatedEvent(_selectedRelatedEvent);
    view->fadeIn()->play();
}

void DirectoryViewMediator::relatedEventFadedIn()
{
    if (_carouselTimer && !_carouselTimer->isActive())
        _carouselTimer->start(CAROUSEL_MS, true);
}

void DirectoryViewMediator::carouselTick()
{
    DirectoryViewInterface* view = directoryView();
    if (!view || _relatedEvents.isEmpty())
        return;
    // Wraps at the end: with three events, 2 goes to (2 + 1) % 3 = 0. Setting the group's value
    // below raises changed(), which starts the fade.
    _selectedRelatedEvent = (_selectedRelatedEvent + 1) % int(_relatedEvents.size());
    view->relatedEventsButtonsGroup()->setSelectedValue(_selectedRelatedEvent);
}

void DirectoryViewMediator::nextRelatedEvent()
{
    if (isFading())
        return;
    // Stopped so that the timer cannot tick right after a manual step; the fade-in that follows
    // starts a full interval again.
    if (_carouselTimer)
        _carouselTimer->stop();
    carouselTick();
}

void DirectoryViewMediator::previousRelatedEvent()
{
    DirectoryViewInterface* view = directoryView();
    if (!view || isFading() || _relatedEvents.isEmpty())
        return;
    if (_carouselTimer)
        _carouselTimer->stop();
    const int count = int(_relatedEvents.size());
    // The count is added before the modulo because C++ keeps the sign of a negative remainder: at
    // index 0 of three events, (0 - 1 + 3) % 3 = 2, while -1 % 3 would stay -1.
    _selectedRelatedEvent = (_selectedRelatedEvent - 1 + count) % count;
    view->relatedEventsButtonsGroup()->setSelectedValue(_selectedRelatedEvent);
}

void DirectoryViewMediator::relatedEventTapped()
{
    if (_selectedRelatedEvent < 0 || _selectedRelatedEvent >= _relatedEvents.size())
        return;
    const auto& link = _relatedEvents[_selectedRelatedEvent]->eventLink;
    const QString address = addDynamicUrl(link ? link->fullUrl : QString());
    const auto caption = [](const char* key, const char* text) {
        return infra::CaptionDictionary::instance().translate(QString::fromLatin1(key), QString::fromLatin1(text));
    };
    // The tap does not open the link itself: the address and these texts go to
    // sendConfirmNotification() with OPEN_BROWSER_LINK, so the attendee is asked first.
    infra::BaseConfirmationWindowData data;
    data.title = caption("relatedEvents.winTitle", "Leaving Event");
    data.description = caption("relatedEvents.popup.message",
                               "You have requested to be transferred to another event.\n"
                               "Your registration information will be carried through but you may be prompted for "
                               "additional information.\nWould you like to proceed?");
    data.confirmBtnText = caption("relatedEvents.buttons.ok", "OK");
    data.denyBtnText = caption("relatedEvents.buttons.cancel", "Cancel");
    // The attendee's session stays where it is either way.
    sendConfirmNotification(infra::InfraControlNotificationNames::OPEN_BROWSER_LINK, address, {}, data);
}

// Prunes the record tree in place. A child of an unsupported type goes with its whole subtree,
// even if that holds supported locations; null children go too. The node passed in is not tested
// itself, so the root stays.
void DirectoryViewMediator::removeUnsupportedLocations(vs::HierarchyEntryFDTO& node)
{
    QList<std::shared_ptr<vs::HierarchyEntryFDTO>> kept;
    for (const auto& child : node.children) {
        if (child && isSupportedOnPhone(child->locationType)) {
            removeUnsupportedLocations(*child);
            kept << child;
        }
    }
    node.children = kept;
}

void DirectoryViewMediator::getVenueStructureHandleReturn(const std::shared_ptr<vs::HierarchyEntryFDTO>& result)
{
    DirectoryViewInterface* view = directoryView();
    if (!result || !view) {
        // A missing venue still checks the task, so the remaining controls get wired without a
        // tree.
        checkTask(GET_VENUE_STRUCTURE_TASK);
        return;
    }
    _root = result;
    DirectoryRowSources sources;
    sources.live = facade()->retrieveProxyAs<nowLive::NowLiveAttendeeProxyI>(InfraModelProxiesNames::NOW_LIVE_PROXY);
    if (isPhone()) {
        // Must come before the nodes are built below: they are made from this record, and pruned
        // locations must not become rows.
        removeUnsupportedLocations(*_root);
        const auto main = mainApplicationProxy();
        if (main && !main->isDefaultLocationSupported())
            sources.homeRootPK = _root->entryPK;
    }
    _rootNode = std::make_shared<HierarchyEntryNode>(_root);
    delete _flatList;
    _flatList = new infra::FlatTreeArrayList(_rootNode, QStringLiteral("nodeId"), true, view);
    // These nodes belong to the tree just replaced and have no place in the new list.
    _openedForCurrent.clear();
    view->setFlatList(_flatList, sources);
    decideOpenItems();
    platform::runtime::scheduler().callLater(guarded([this] { setInitialSelectedLocation(); }), weak_from_this());
    checkTask(GET_VENUE_STRUCTURE_TASK);
}

// Opens the root and the way to each known live location. These openings are not recorded in
// _openedForCurrent, so setInitialSelectedLocation() does not fold them when the attendee moves
// on. Without a now-live proxy only the root opens.
void DirectoryViewMediator::decideOpenItems()
{
    _flatList->openItem(_rootNode);
    const auto live = facade()->retrieveProxyAs<nowLive::NowLiveAttendeeProxyI>(InfraModelProxiesNames::NOW_LIVE_PROXY);
    platform::collections::ListCollection* all = live ? live->allLiveLocations() : nullptr;
    for (int i = 0; all && i < all->length(); ++i) {
        const auto record = all->getItemAt(i).value<platform::collections::ObjectRef>()
                                .as<flashproxy::exhibition::LiveLocationFDTO>();
        if (!record || !record->locationLink)
            continue;
        // The path down to the live location, so that it is a visible row.
        infra::TreeList::dfs(
            record->locationLink->nodeId, QStringLiteral("nodeId"), _rootNode, nullptr,
            [this](const TreeNodePtr& node, const TreeNodePtr&) { _flatList->openItem(node); }, true, false);
    }
}

// Brings the tree to the attendee's location: finds its node, opens the branches above it, folds
// those an earlier call opened and selects the row. Say L lies in a closed A under an open root:
// the path is L, A, root, and A is opened and recorded. After a move to M in a closed B, B is
// opened and recorded and A is folded; the root was open already and is left alone.
void DirectoryViewMediator::setInitialSelectedLocation()
{
    DirectoryViewInterface* view = directoryView();
    if (!view || !_flatList)
        return;
    const auto main = mainApplicationProxy();
    double nodeId = main ? main->nodeId() : std::nan("");
    QString locationPK = main ? main->locationPK() : QString();
    // Both values are replaced even if only one is missing, so that the pair describes one
    // location.
    if (std::isnan(nodeId) || locationPK.isEmpty()) {
        if (const auto vars = facade()->retrieveProxyAs<infra::FlashVarsProxyI>(InfraModelProxiesNames::FLASH_VARS_PROXY)) {
            nodeId = vars->initialNodeId();
            locationPK = vars->initialLocationPK();
        }
    }
    QList<TreeNodePtr> path;
    const auto collect = [&path](const TreeNodePtr& node, const TreeNodePtr&) { path << node; };
    // A node id that is not a number matches no node.
    if (std::isnan(nodeId) || !view->dfs(nodeId, QStringLiteral("nodeId"), _rootNode, nullptr, collect, true, false)) {
        // Second try, by location instead of node: one location can sit in several places of the
        // tree, and only the node id tells which. If this finds nothing either, the path stays
        // empty, the earlier openings are folded and selected stays null.
        path.clear();
        view->dfs(locationPK, QStringLiteral("entryPK"), _rootNode, nullptr, collect, true, false);
    }
    TreeNodePtr selected;
    QList<TreeNodePtr> opened;
    for (const TreeNodePtr& node : path) {
        if (node->property(QStringLiteral("entryPK")).toString() == locationPK) {
            selected = node;
        } else if (_openedForCurrent.contains(node)) {
            // Opened by an earlier call and still on the path: carried over so that the loop below
            // does not fold it. It is not opened again, so if the attendee folded it meanwhile it
            // stays folded.
            opened << node;
        } else if (!_flatList->isItemOpen(node)) {
            _flatList->openItem(node);
            // Recorded because this call opened it. A branch that was already open for another
            // reason is not recorded, and so stays open after the attendee leaves.
            opened << node;
        }
    }
    // The path runs from the location up, so a branch folds before the one
    // that holds it.
    for (const TreeNodePtr& node : std::as_const(_openedForCurrent))
        if (!opened.contains(node) && _flatList->isItemOpen(node))
            _flatList->closeItem(node);
    _openedForCurrent = opened;
    // After this pass's openings, so that the row exists; not a tap, sends nothing.
    platform::runtime::scheduler().callLater(guarded([this, selected] {
                                                 if (DirectoryViewInterface* v = directoryView())
                                                     v->tree()->setSelectedItem(selected);
                                             }),
                                             weak_from_this());
}

void DirectoryViewMediator::rowSelected()
{
    DirectoryViewInterface* view = directoryView();
    const auto node = view ? std::dynamic_pointer_cast<HierarchyEntryNode>(view->tree()->selectedItem()) : nullptr;
    if (!node)
        return;
    const auto& entry = *node->entry();
    auto payload = std::make_shared<infra::ChangeLocationPayload>(entry.entryPK, entry.locationType, entry.nodeId);
    payload->activityId = -1;
    sendNotification(Names::CHANGE_LOCATION, payload);
    if (isPhone()) {
        // Cleared once the payload has been built from it, so the tapped row does not stay chosen
        // while the move is pending; locationChanged() later selects the row of the actual
        // location.
        view->tree()->setSelectedItem(nullptr);
        sendNotification(Names::PHONE_SHOW_BACKGROUND_SHADOW);
    }
}

void DirectoryViewMediator::locationChanged()
{
    // Runs on phones and tablets alike and before the state test, so the row is right even while
    // the panel is minimized.
    if (_flatList)
        setInitialSelectedLocation();
    DirectoryViewInterface* view = directoryView();
    if (isPhone() || !view || view->currentState() != DirectoryViewInterface::TABLET_NORMAL)
        return;
    // Each change starts its own timer: reopening within the delay does not keep the panel open.
    platform::runtime::scheduler().singleShot(
        CLOSE_DELAY_MS, guarded([this] { setPanelState(DirectoryViewInterface::TABLET_MINIMIZED); }), weak_from_this());
}

void DirectoryViewMediator::setPanelState(const QString& state)
{
    DirectoryViewInterface* view = directoryView();
    // A view that does not have the state is left as it is, so callers may ask without knowing
    // which states exist.
    if (view && view->hasState(state))
        view->setCurrentState(state);
}

void DirectoryViewMediator::openCloseDirectory()
{
    DirectoryViewInterface* view = directoryView();
    if (!view || isPhone())
        return;
    // Any state other than minimized, not just the normal one, closes the panel.
    setPanelState(view->currentState() == DirectoryViewInterface::TABLET_MINIMIZED ? DirectoryViewInterface::TABLET_NORMAL
                                                                                    : DirectoryViewInterface::TABLET_MINIMIZED);
}

void DirectoryViewMediator::stageClicked(const StageClickEvent& click)
{
    DirectoryViewInterface* view = directoryView();
    if (!view || isPhone() || view->currentState() != DirectoryViewInterface::TABLET_NORMAL)
        return;
    // The header's Directory button toggles the panel itself; its tap is no outside tap.
    for (QWidget* w = click.target; w; w = w->parentWidget()) {
        // The loop climbs from the tapped widget through its parents, so a tap on a child of the
        // panel or of the button counts too. With no target it is skipped and the position alone
        // decides.
        if (w->objectName() == QLatin1String("_directory") || w == view)
            return;
    }
    // Compared in global coordinates; this catches a tap within the panel's area whose target is
    // not among the panel's children.
    const QRect bounds(view->mapToGlobal(QPoint(0, 0)), view->size());
    if (!bounds.contains(click.globalPosition))
        setPanelState(DirectoryViewInterface::TABLET_MINIMIZED);
}

void DirectoryViewMediator::personalMapClicked()
{
    sendNotification(personalMap::PersonalMapNotificationNames::SHOW_PERSONAL_MAP_POPUP);
    setPanelState(DirectoryViewInterface::TABLET_MINIMIZED);
}

void DirectoryViewMediator::handleAddLiveLocationMessage(const std::shared_ptr<flashproxy::ServerMessage>& message)
{
    // The search below visits all matches, unlike the one in decideOpenItems(), because it goes by
    // location, which several nodes may share, and not by node id.
    const auto* live = liveLocationOf(message);
    if (!_flatList || !live)
        return;
    // Every node of the location and their ancestors: branches open, rows redrawn.
    infra::TreeList::dfs(
        live->locationLink->locationPK, QStringLiteral("entryPK"), _rootNode, nullptr,
        [this](const TreeNodePtr& node, const TreeNodePtr&) {
            if (node->children().isEmpty())
                return;
            // A live location's path stays open.
            _openedForCurrent.removeAll(node);
            _flatList->openItem(node);
            _flatList->itemUpdated(platform::collections::objectItem(node));
        },
        true, true);
}

void DirectoryViewMediator::handleRemoveLiveLocationMessage(const std::shared_ptr<flashproxy::ServerMessage>& message)
{
    const auto* live = liveLocationOf(message);
    // Only asks for a redraw; the branches opened for the live location are not folded here.
    if (_flatList && live)
        HierarchyEntryNode::redrawLocation(*_flatList, _rootNode, live->locationLink->locationPK);
}

} // namespace vx::attendee::directory
