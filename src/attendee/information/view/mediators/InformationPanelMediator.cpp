/*
 * Runs the kiosk panel: it turns the booth's resources into a tree of labelled nodes or a wall of
 * tiles and shows the content of the node the attendee picks. Start-up has two halves. First init
 * prepares the aspects and requests the resources, then the answer sets the rating and briefcase
 * flags, installs the handlers once and calls build. Taps and keys go through processFromTree or
 * processFromWall, which meet in showLeaf and showContent. The aspects make the rows of the lists,
 * and server answers that would change the panel first check isCurrent.
 */
#include "attendee/information/view/mediators/InformationPanelMediator.h"

#include "attendee/files/view/components/FilesViews.h"
#include "attendee/information/InformationPanelNotificationNames.h"
#include "attendee/information/view/contentLists/InformationPanelItemsFacets.h"
#include "attendee/information/view/contentLists/VideosFacet.h"
#include "attendee/information/view/components/InformationPanel.h"
#include "attendee/information/view/components/InformationPanelStyle.h"
#include "attendee/information/view/renderers/VideoItemRenderer.h"
#include "attendee/infra/view/contentLists/ContentListFacets.h"
#include "attendee/infra/view/contentLists/FilesFacet.h"
#include "attendee/infra/view/components/CommunicationPanel.h"
#include "attendee/infra/view/renderers/JobItemRenderer.h"
#include "common/infra/ApplicationFacade.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/model/proxies/BaseProxy.h"
#include "common/infra/utils/NavigateToURL.h"
#include "common/infra/view/components/FlatTreeArrayList.h"
#include "common/infra/view/components/TreeList.h"
#include "platform/collections/ListCollection.h"
#include "platform/mvc/Facade.h"
#include "proxy/flashproxy/features/booth/pub/BoothRecords.h"
#include "proxy/flashproxy/features/booth/pub/BoothServiceInterface.h"
#include "proxy/flashproxy/features/boothadvancedfeatures/pub/BoothAdvancedFeaturesRecords.h"
#include "proxy/flashproxy/features/boothadvancedfeatures/pub/BoothAdvancedFeaturesServiceInterface.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/files/pub/FileRecords.h"
#include "proxy/flashproxy/features/job/pub/JobRecords.h"
#include "proxy/flashproxy/features/video/pub/VideoRecords.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QListView>

namespace vx::attendee::information {

using flashproxy::BoothLabelTypeConstants;
using infra::InfraModelProxiesNames;
using platform::ui::Event;
using Kind = BoothLabelTypeConstants;

namespace {

using infra::caption;

// A missing text object reads as an empty string, so callers test for emptiness only and need no
// null check.
QString textOf(const std::shared_ptr<flashproxy::MultilingualTextFDTO>& text)
{
    return text ? text->displayName : QString();
}

// The kinds that open an address instead of showing a page. They get no crumb on the wall and are
// not opened by themselves at start.
bool isLink(const QString& kind)
{
    return kind == Kind::COMPANY_WEBSITE || kind == Kind::VISITOR_SURVEY || kind == Kind::ON_DEMAND_WEBCAST;
}

// Wraps the shared pointer itself, without converting it to a base type. An any gives its content
// back only under the exact stored type, so the receiving aspect must ask for the same record
// type.
template <typename T>
QList<std::any> anyList(const QList<std::shared_ptr<T>>& objects)
{
    QList<std::any> out;
    for (const auto& object : objects)
        out << std::any(object);
    return out;
}

} // namespace

// Creates the aspects in the initialiser list, so they exist before the later set-up uses them.
// Without a payload the labels, the configuration and the flags keep their defaults.
InformationPanelMediator::InformationPanelMediator(infra::EntityPK pk, InformationPanel* panel, QWidget* container,
                                                   bool isPopup, const Payload& payload)
    : MainApplicationProxyUsingMediator(std::move(pk), NAME, panel, container, isPopup),
      _filesAspect(std::make_shared<FilesAspect>()), _videosAspect(std::make_shared<VideosAspect>()),
      _jobsAspect(std::make_shared<JobsAspect>()), _presentationsAspect(std::make_shared<PresentationsAspect>()),
      _productsAspect(std::make_shared<ProductsAspect>()), _partnersAspect(std::make_shared<PartnersAspect>())
{
    // Taken before the second phase of construction, which may start the kiosk.
    if (payload) {
        _labels = payload->informationPanelLabels;
        _configuration = payload->boothResourcesConfiguration;
        _initialKind = payload->selectedNode;
        _isMediaWall = payload->isMediaWall;
        _isWideMediaWall = payload->isWideMediaWall;
        _repOnline = payload->showChatWithRep;
        _repImage = payload->repImage;
        comStandButtons = payload->comStandButtons;
    }
    // The order here is the order of set-up, of forwarding and of detaching.
    _aspects = {_filesAspect, _videosAspect, _jobsAspect, _presentationsAspect, _productsAspect, _partnersAspect};
}

InformationPanelMediator::~InformationPanelMediator() = default;

std::shared_ptr<InformationPanelMediator>
InformationPanelMediator::createUsingComponent(const infra::EntityPK& pk, InformationPanel* panel, QWidget* container,
                                               bool isPopup, const Payload& payload)
{
    // One kiosk at a time: the facade would keep the earlier one under the
    // name and both would answer the panel.
    const auto facade = infra::ApplicationFacade::getInstance();
    // Mediators are registered under the class name followed by the entity's key, so this finds an
    // earlier kiosk for the same key only.
    if (facade && facade->hasMediator(NAME + pk.pk))
        facade->removeMediator(NAME + pk.pk);
    return registered(construct<InformationPanelMediator>(pk, panel, container, isPopup, payload));
}

// Null when the view is gone or is of another class. Handlers that can run late test for this
// before they touch the panel.
InformationPanel* InformationPanelMediator::panel() const { return qobject_cast<InformationPanel*>(view()); }

// Compares the instance, not the name. A replacement is registered under the same name, so asking
// merely whether the name is taken would make a replaced kiosk believe it still owns the panel.
bool InformationPanelMediator::isCurrent() const
{
    const auto f = facade();
    return f && f->retrieveMediator(getMediatorName()).get() == this;
}

QStringList InformationPanelMediator::listNotificationInterests() const
{
    // Joins the base's names with those of the aspects and lists none of the added ones twice.
    QStringList names = MainApplicationProxyUsingMediator::listNotificationInterests();
    for (const QString& name : ListItemBaseAspect::deduplicateAspectsNotificationInterests(_aspects))
        if (!names.contains(name))
            names << name;
    return names;
}

void InformationPanelMediator::execute(const platform::mvc::Notification& notification)
{
    // The mediator adds no answer of its own: what it hears is passed on to the aspects.
    ListItemBaseAspect::forward(_aspects, notification);
}

void InformationPanelMediator::onRemove()
{
    // The panel stays with its last content for the next kiosk; this one
    // answers none of its events, and its aspects none of its rows.
    if (InformationPanel* p = panel())
        for (const auto id : _listeners)
            p->removeEventListener(id);
    // Cleared so that a second removal would not try to remove the same ids again.
    _listeners.clear();
    for (const auto& aspect : _aspects)
        aspect->detach();
    // The base comes last, because the steps above still need the panel and the aspects.
    MainApplicationProxyUsingMediator::onRemove();
}

// ---- start

void InformationPanelMediator::init(Event*)
{
    InformationPanel* p = panel();
    if (!p)
        return;
    p->initialize();
    const auto f = facade();
    // No container: the kiosk stays where it is while a video of its list
    // plays over it. Hiding its window would hide the panel, and a hidden
    // panel ends its mediator, so nothing would bring the kiosk back.
    for (const auto& aspect : _aspects) {
        // The facade and the list go in before the aspects get data or handlers. VideosAspect, for
        // instance, reads the site settings through the facade while it wraps its rows.
        aspect->setFacade(f);
        aspect->setList(p->itemsList());
    }
    p->isFirst = true;
    p->updateChatWithRepVisibility(_repOnline, _repImage);
    // Start-up pauses here: tree, wall and handlers wait for the answer in
    // getBoothResourcesHandleReturn. Without the service no request goes out and the panel gets no
    // content.
    if (const auto booth = f->retrieveProxyAs<flashproxy::booth::BoothServiceInterface>(
            InfraModelProxiesNames::BOOTH_PROXY))
        booth->getBoothResources(infra::handlerOf<flashproxy::booth::GetBoothResourcesHandlerInterface>(this));
}

// The second half of the start. It can run more than once: the flags and the content are renewed
// with each accepted answer, the handlers are not.
void InformationPanelMediator::getBoothResourcesHandleReturn(
    const std::shared_ptr<flashproxy::booth::BoothResourcesFDTO>& result)
{
    // An answer to a kiosk that was replaced or removed meanwhile would drive
    // a panel that serves another one now.
    if (!isCurrent() || !panel())
        return;
    const auto vars = infra::sessionVariables(*facade());
    const auto main = mainApplicationProxy();
    const auto init = main ? main->trovInitData() : nullptr;
    // Without session variables the attendee counts as registered, while the two flags below fall
    // back to false when the initial data is missing.
    _ratingEnabled = !(vars && vars->isGuest());
    // Needs the venue's configuration to switch the briefcase on and the session not to be at a
    // standalone location. If either fails, no row offers the briefcase.
    _briefcaseEnabled = init && init->briefcaseConfiguration && init->briefcaseConfiguration->briefcaseEnabled
                        && !(vars && vars->isStandaloneLocation());
    _contentRatingVisible = init && init->venueConfiguration && init->venueConfiguration->contentRatingEnabled;
    // Stored even when null. The handlers are then still installed, but nothing is built.
    _resources = result;
    // The handlers come with the first answer, once, and before its content:
    // a fade that ends at once reports the kiosk ready there and then.
    if (!_answered) {
        // Set before the handlers are installed, so an answer that arrives during that step does
        // not install them a second time.
        _answered = true;
        initDone();
    }
    if (_resources)
        build();
}

void InformationPanelMediator::listen(const QString& type, std::function<void(Event&)> handler)
{
    // The id is kept so that onRemove can take the handler off a panel that outlives this
    // mediator. The panel must exist when this is called, and it gets only a weak reference to the
    // mediator.
    _listeners.push_back(panel()->addEventListener(type, weak_from_this(), guarded(std::move(handler))));
}

void InformationPanelMediator::setupPrivileged()
{
    // The aspects get the matching set-up before the panel's own handlers, which keeps votes and
    // other privileged actions on their side too.
    for (const auto& aspect : _aspects)
        aspect->setupPrivileged();
    setupCommon();
    listen(InformationPanel::REP_CHAT_CLICK_EVENT,
           [this](Event&) { sendNotification(InformationPanelNotificationNames::INVITE_REP_TO_CHAT); });
    listen(InformationPanel::TEXT_MESSAGE_BUTTON_CLICK_EVENT, [this](Event&) { actionButton(); });
}

void InformationPanelMediator::setupUnprivileged()
{
    for (const auto& aspect : _aspects)
        aspect->setupUnprivileged();
    setupCommon();
    // Guests see the same two buttons, but a click leads to the refusal instead of to the chat or
    // the sign-up.
    listen(InformationPanel::REP_CHAT_CLICK_EVENT, [this](Event&) { notAuthorizedHandler(); });
    listen(InformationPanel::TEXT_MESSAGE_BUTTON_CLICK_EVENT, [this](Event&) { notAuthorizedHandler(); });
}

void InformationPanelMediator::setupCommon()
{
    InformationPanel* p = panel();
    listen(InformationPanel::TREE_KEY_DOWN_EVENT, [this](Event& event) {
        const int key = event.dataAs<int>();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            // Remembers that the move came from the keys. Arrowing then passes over a folder
            // without opening it and stops on a link without following it, until Enter asks for
            // it.
            _keyboard = true;
            processFromTree(panel()->treeSelection());
        } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            openPendingLink();
        }
    });
    listen(InformationPanel::TREE_CHANGE_EVENT, [this](Event&) {
        // A change of selection from the tree counts as a deliberate choice, so folders unfold and
        // links open at once.
        _keyboard = false;
        processFromTree(panel()->treeSelection());
    });
    listen(InformationPanel::MEDIA_WALL_ITEM_CLICK_EVENT, [this](Event&) { tileTapped(); });
    listen(InformationPanel::MEDIA_WALL_BACK_CLICK_EVENT, [this](Event&) { backTapped(); });
    listen(InformationPanel::BREADCRUMBS_ITEM_CLICK_EVENT, [this](Event&) { crumbTapped(); });
    listen(InformationPanel::REMOVED_EVENT, [this](Event&) {
        // The check keeps a replaced kiosk from removing its successor, which is registered under
        // the same name.
        if (isCurrent())
            facade()->removeMediator(getMediatorName());
    });
    listen(InformationPanel::READY_EVENT,
           [this](Event&) { sendNotification(InformationPanelNotificationNames::INFORMATION_PANEL_READY); });
    // Gives the tree the focus so that the arrow keys work without a tap first. The wall has no
    // tree to focus.
    if (p->isTreeShown())
        p->tree()->view()->setFocus();
}

// ---- the tree

InformationPanelMediator::Node::Ptr InformationPanelMediator::createNode(const Node::Ptr& parent, const QString& kind,
                                                                          bool withChildren, bool mayBeInitial,
                                                                          const QString& label)
{
    // Advanced before use, so no two nodes made here share an id. With the counter at 12, a new
    // root takes 12 and its first child 13.
    _nodeCounter += 1;
    std::shared_ptr<flashproxy::booth::BoothLabelFDTO> boothLabel;
    // The first label of the kind wins. A kind without a label still gets a node, with the text
    // passed in or none.
    for (const auto& l : _labels)
        if (l && l->labelType == kind) {
            boothLabel = l;
            break;
        }
    auto node = std::make_shared<Node>(_nodeCounter);
    node->labelType = kind;
    // A text passed in, such as a category's name, goes before the configured label.
    node->label = !label.isEmpty() ? label : (boothLabel ? boothLabel->labelText : QString());
    // An empty list, not an absent one: the last step of this method appends to the parent's list,
    // so a node must have one before it can be a parent.
    if (withChildren)
        node->children = Node::Children{};
    if (boothLabel && !boothLabel->color.isEmpty())
        node->color = boothLabel->color;
    // Pictures are the top level's: a category shares its group's kind.
    if (boothLabel && !boothLabel->image.isEmpty() && kind != parent->labelType)
        node->image = addStaticUrl(boothLabel->image);
    // Categories and links pass false for mayBeInitial, so the kiosk can start on a top-level page
    // or group but not on one of them.
    if (mayBeInitial && kind == _initialKind)
        _initialNode = node;
    parent->children->append(node);
    return node;
}

void InformationPanelMediator::build()
{
    InformationPanel* p = panel();
    const auto& c = _configuration;
    // Both this and the category index refer to nodes of the previous tree, so they are reset
    // before new nodes are made.
    _initialNode = nullptr;
    _categoryIndex.clear();
    // The root takes the counter's value without advancing it.
    _root = std::make_shared<Node>(_nodeCounter, caption("navigation.homeBtn.text", "Home"), QString(), Node::Children{});
    // Adds the categories of a group under the group's own kind. With the names "Brochures" and an
    // empty one below a group labelled "Literature", the rows read "Brochures" with index 0 and
    // "Literature" with index 1.
    const auto categories = [&](const Node::Ptr& group, const QList<QString>& names) {
        for (int i = 0; i < names.size(); ++i) {
            const auto category = createNode(group, group->labelType, false, false,
                                              names[i].isEmpty() ? group->label : names[i]);
            // By its place, not its name: two categories may share a name.
            _categoryIndex.insert(category->nodeId, i);
        }
    };
    if (c && c->hasAboutUsText)
        createNode(_root, Kind::ABOUT_US, false, true);
    if (c && c->hasProducts)
        createNode(_root, Kind::PRODUCTS, false, true);
    if (c && c->hasFiles) {
        const auto group = createNode(_root, Kind::LITERATURE, true, true);
        QList<QString> names;
        // A null category adds an empty name instead of being skipped, because the position in
        // this list is later used as the index into the resources.
        for (const auto& category : _resources->files)
            names << (category ? textOf(category->categoryName) : QString());
        categories(group, names);
    }
    if (c && c->hasOnDemandWebcastUrl)
        createNode(_root, Kind::ON_DEMAND_WEBCAST, false, false);
    if (c && c->hasSurveyUrl)
        createNode(_root, Kind::VISITOR_SURVEY, false, false);
    if (c && c->hasJobs) {
        const auto group = createNode(_root, Kind::JOBS, true, true);
        QList<QString> names;
        for (const auto& category : _resources->jobs)
            names << (category ? textOf(category->categoryName) : QString());
        categories(group, names);
    }
    if (c && c->hasPartners)
        createNode(_root, Kind::PARTNERS, true, true);
    // Depends on the address itself and not on a configuration flag, so a website is listed even
    // without a configuration.
    if (!textOf(_resources->companyWebSite).isEmpty())
        createNode(_root, Kind::COMPANY_WEBSITE, false, false);
    if (c && c->hasPrizeGiveaway)
        createNode(_root, Kind::PRIZE_GIVEAWAY, false, true);
    if (c && c->hasNewsletter)
        createNode(_root, Kind::NEWSLETTER, false, true);
    if (c && c->hasWeblinks)
        createNode(_root, Kind::PRESENTATIONS, false, true);
    if (c && (c->hasContactInfo || c->hasEmail))
        createNode(_root, Kind::CONTACT_INFORMATION, false, true);
    if (c && c->hasVideos) {
        const auto group = createNode(_root, Kind::VIDEOS, true, true);
        QList<QString> names;
        for (const auto& category : _resources->videos)
            names << (category ? textOf(category->categoryName) : QString());
        categories(group, names);
    }
    if (_root->children->isEmpty())
        return; // nothing to show, no ready
    // The wall always starts at the root, with the root as its first crumb. The kind chosen for
    // the start matters only to the tree below.
    if (_isMediaWall) {
        mediaWallBreadcrumbsData = Node::Children{_root};
        p->updateMediaWallBreadcrumbsListSettings(mediaWallBreadcrumbsData);
        p->updateMediaWallListSettings(*_root->children, _isWideMediaWall);
        // The communication menu belongs to the wide wall. A normal wall leaves its state as it
        // is.
        if (_isWideMediaWall) {
            if (!comStandButtons.isEmpty()) {
                p->communicationPanel()->setDataProvider(comStandButtons);
                p->setCommunicationMenuAvailable(true);
                p->updateChatWithRepVisibility(_repOnline, _repImage);
            } else {
                p->setCommunicationMenuAvailable(false);
            }
        }
        return;
    }
    // The root is not a row: its children are the first rows, all closed.
    auto* old = _flatList.release();
    _flatList = std::make_unique<infra::FlatTreeArrayList>(_root->treeNode(), QStringLiteral("nodeId"), false);
    p->setTreeData(_flatList.get());
    // Deleted only now that the panel has the new list; deleted earlier, the panel would for a
    // moment hold a pointer to freed memory.
    delete old;
    // Falls back to the first row when no start kind was given or no node of that kind was made.
    // The list cannot be empty, as that case returned above.
    const Node::Ptr selected = _initialNode ? _initialNode : _root->children->first();
    p->setTreeSelection(selected);
    if (isLink(selected->labelType)) {
        // A link opens only when the attendee asks: the kiosk is ready as it stands.
        p->setTreeSelection(nullptr);
        p->isFirst = false;
        sendNotification(InformationPanelNotificationNames::INFORMATION_PANEL_READY);
        return;
    }
    // Reads the selection back from the panel, so the content shown belongs to the row that is
    // really selected.
    processFromTree(p->treeSelection());
}

// ---- choosing nodes

void InformationPanelMediator::processFromTree(const Node::Ptr& node)
{
    // Sorts a choice into three cases: without a node the first row is taken, a folder is folded
    // or unfolded, and any other node has its content shown.
    InformationPanel* p = panel();
    if (!p)
        return;
    if (!node) {
        const auto* list = p->flatList();
        if (!list || list->length() == 0)
            return;
        p->setTreeSelection(Node::of(list->nodeAt(0)));
        // Goes on only if the selection took hold. Otherwise the call would come back here without
        // a node again and never end.
        if (p->treeSelection())
            processFromTree(p->treeSelection());
        return;
    }
    if (node->isGroup()) {
        // Arrowing onto a folder only moves the selection; unfolding it would jump to its first
        // child and keep the keys from passing it.
        if (_keyboard)
            return;
        auto* list = p->flatList();
        if (list && list->isItemOpen(node->treeNode())) {
            // A tap on an open folder folds it, as its disclosure does; the
            // folder keeps the selection, so that no row below takes it,
            // and the content shown stays.
            p->setTreeSelection(node);
            list->closeItem(node->treeNode());
            p->tree()->view()->viewport()->update();
            return;
        }
        if (list) {
            list->openItem(node->treeNode());
            p->tree()->view()->viewport()->update();
        }
        // Held weakly because the call runs later, when this kiosk may have been removed. The
        // checks inside also cover one that lives on but was replaced.
        const std::weak_ptr<InformationPanelMediator> weak =
            std::static_pointer_cast<InformationPanelMediator>(shared_from_this());
        const Node::Ptr first = node->children->first();
        // The step to the first child is put off until after the current event, so the selection
        // does not change again while the tree is still handling the tap.
        p->callLater([weak, first] {
            const auto self = weak.lock();
            if (!self || !self->isCurrent() || !self->panel())
                return;
            self->panel()->setTreeSelection(first);
            self->processFromTree(self->panel()->treeSelection());
        });
        return;
    }
    showLeaf(node, true);
}

void InformationPanelMediator::processFromWall(const Node::Ptr& node)
{
    if (!node)
        return;
    const bool isRoot = node == _root;
    if (isRoot || node->isGroup()) {
        // The root gets a wall even for a single child, while a group needs at least two. A group
        // with three categories shows three tiles, a group with one goes straight to that
        // category's content.
        if (isRoot || node->childCount() > 1) {
            panel()->updateMediaWallListSettings(*node->children, _isWideMediaWall);
            return;
        }
        // A lone category opens at once, without a wall of one tile or a crumb of its own.
        showLeaf(node->children->first(), true);
        return;
    }
    showLeaf(node, false);
}

void InformationPanelMediator::showLeaf(const Node::Ptr& node, bool fromTree)
{
    // The start kind has served its purpose once something is shown. If a later answer rebuilds
    // the tree, no node matches it any more and the first row is selected.
    _initialKind.clear();
    showContent(node);
    // Scrolling needs a visible tree. The wall also passes true for a lone category, and this test
    // makes that harmless.
    if (fromTree && panel()->isTreeShown())
        panel()->scrollTreeToSelection();
}

void InformationPanelMediator::showContent(const Node::Ptr& node)
{
    InformationPanel* p = panel();
    const QString& kind = node->labelType;
    // May be null when the booth has no advanced features. The giveaway and newsletter pages then
    // show an empty text under their heading.
    const auto features = _resources ? _resources->boothAdvancedFeatures : nullptr;
    // A node without a kind has no page of its own, so its children are shown as tiles.
    if (kind.isEmpty()) {
        p->updateMediaWallListSettings(node->children ? *node->children : Node::Children{}, _isWideMediaWall);
    } else if (kind == Kind::ABOUT_US) {
        p->updateTextSettings(textOf(_resources->aboutUsText), node->label);
    } else if (kind == Kind::PRIZE_GIVEAWAY) {
        // The third argument labels the button that leads to actionButton. The pages about the
        // company and its contact details pass none.
        p->updateTextSettings(textOf(features ? features->prizeGiveaway : nullptr), node->label,
                              caption("plasma.request.for.prizegiveaway.button.label", "Register For Giveaway"));
    } else if (kind == Kind::NEWSLETTER) {
        p->updateTextSettings(textOf(features ? features->newsletter : nullptr), node->label,
                              caption("plasma.request.for.newsletter.button.label", "Request For Newsletter"));
    } else if (kind == Kind::CONTACT_INFORMATION) {
        p->updateTextSettings(contactText(), node->label);
    } else if (isLink(kind)) {
        showLink(node);
    } else {
        // The remaining kinds are lists; showItems itself ignores a kind it does not know.
        showItems(node);
    }
}

void InformationPanelMediator::showItems(const Node::Ptr& node)
{
    InformationPanel* p = panel();
    const QString& kind = node->labelType;
    const bool no = false;
    // The place of the category in the resources, or -1 for a node that is no category. The range
    // checks below then find nothing, so -1 needs no case of its own.
    const int index = _categoryIndex.value(node->nodeId, -1);
    if (kind == Kind::LITERATURE) {
        const auto category = index >= 0 && index < _resources->files.size() ? _resources->files[index] : nullptr;
        const auto files = category ? category->categoryFiles : QList<std::shared_ptr<flashproxy::files::FileFDTO>>{};
        if (category) {
            // Both aspects get the complete list and pick what is theirs; filesInOrder then
            // restores the common order. They must be filled first, because it reads the records
            // they make here.
            _filesAspect->setAspectData(anyList(files), no, _ratingEnabled, true, _contentRatingVisible,
                                        _briefcaseEnabled, no);
            _videosAspect->setAspectData(anyList(files), no, _ratingEnabled, no, _contentRatingVisible, no, no);
        }
        // The panel shows the new list until a later one: it owns it.
        auto* rows = new platform::collections::ListCollection(
            category ? filesInOrder(files, *_filesAspect, *_videosAspect) : QVariantList{}, p);
        // The row type is chosen per item, since documents and videos are mixed in this one list.
        p->updateListSettings({}, rows, [](const QVariant& item) {
            return files::FilesView::filesVideosItemRendererFunction(item);
        });
        // The previous rows are given up only after the panel has the new ones, and deleted later,
        // so that event handling still in progress can finish with them.
        if (_literature)
            _literature.release()->deleteLater();
        _literature.reset(rows);
        return;
    }
    ListItemBaseAspect* aspect = nullptr;
    QList<std::any> data;
    // The default for products, partners and presentations; videos and jobs replace it below.
    InformationPanel::RowChooser rows = InformationPanel::rowKind<InformationPanelDisplayDataItemRenderer>();
    bool found = true;
    if (kind == Kind::VIDEOS) {
        const auto category = index >= 0 && index < _resources->videos.size() ? _resources->videos[index] : nullptr;
        found = category != nullptr;
        if (category)
            data = anyList(category->categoryVideos);
        // Called even when the category is missing, so the aspect receives an empty list and does
        // not keep the rows of the page before.
        _videosAspect->setAspectData(data, no, _ratingEnabled, no, _contentRatingVisible, no, no);
        aspect = _videosAspect.get();
        rows = InformationPanel::rowKind<VideoItemRenderer>();
    } else if (kind == Kind::JOBS) {
        const auto category = index >= 0 && index < _resources->jobs.size() ? _resources->jobs[index] : nullptr;
        found = category != nullptr;
        if (category)
            data = anyList(category->categoryJobs);
        // Jobs are not rated here, so the rating flags stay false whatever the venue allows; only
        // the briefcase flag is passed through.
        _jobsAspect->setAspectData(data, no, no, no, no, _briefcaseEnabled, no);
        aspect = _jobsAspect.get();
        rows = InformationPanel::rowKind<JobItemRenderer>();
    } else if (kind == Kind::PRODUCTS) {
        // The only one of the three kinds sharing a row type that gets the rating flags; partners
        // and presentations pass false for them.
        _productsAspect->setAspectData(anyList(_resources->products), no, _ratingEnabled, no, _contentRatingVisible,
                                       _briefcaseEnabled, no);
        aspect = _productsAspect.get();
    } else if (kind == Kind::PARTNERS) {
        _partnersAspect->setAspectData(anyList(_resources->partners), no, no, no, no, _briefcaseEnabled, no);
        aspect = _partnersAspect.get();
    } else if (kind == Kind::PRESENTATIONS) {
        _presentationsAspect->setAspectData(anyList(_resources->weblinks), no, no, no, no, _briefcaseEnabled, no);
        aspect = _presentationsAspect.get();
    } else {
        // An unknown kind leaves the panel's present content untouched.
        return;
    }
    // A category the answer does not hold shows a list without items.
    p->updateListSettings(rows, found ? aspect->itemsArray() : nullptr);
}

QString InformationPanelMediator::contactText() const
{
    // The exhibitor's texts are escaped; the rich-text view lets only simple
    // markup through and opens the links through the address gate.
    const InformationPanelStyle& st = InformationPanelStyle::standard();
    // A paragraph with only a space in it, used as a gap after the website and after the mail
    // address.
    const QString small = QStringLiteral("<p><font size='%1'> </font></p>").arg(st.contactGapSize);
    QString html = QStringLiteral("<font size='%1'>").arg(st.contactTextSize);
    const QString site = textOf(_resources->companyWebSite);
    // One argument fills both places marked %1, the link target and the visible text. Escaping
    // covers the double quote as well, so the text stays within the attribute.
    if (!site.isEmpty())
        html += QStringLiteral("<p><a href=\"%1\" target=\"_blank\">%1</a></p>").arg(site.toHtmlEscaped()) + small;
    if (!_resources->email.isEmpty())
        html += QStringLiteral("<p><a href=\"mailto:%1\">%1</a></p>").arg(_resources->email.toHtmlEscaped()) + small;
    // Tests the object and not its text, so contact information with an empty text adds an empty
    // paragraph.
    if (_resources->contactInfo)
        html += QStringLiteral("<p>%1</p>").arg(textOf(_resources->contactInfo).toHtmlEscaped());
    return html + QStringLiteral("</font>");
}

// ---- links

void InformationPanelMediator::showLink(const Node::Ptr& node)
{
    const QString& kind = node->labelType;
    const auto features = _resources ? _resources->boothAdvancedFeatures : nullptr;
    const auto booth = facade()->retrieveProxyAs<flashproxy::booth::BoothServiceInterface>(
        InfraModelProxiesNames::BOOTH_PROXY);
    // The visit is reported when the link is chosen, even by keyboard and before it is opened.
    // Surveys and the company website are reported, the webcast is not.
    if (kind == Kind::VISITOR_SURVEY) {
        if (booth)
            booth->trackSurvey(infra::handlerOf<flashproxy::booth::TrackSurveyHandlerInterface>(this));
        _pendingLink = textOf(features ? features->surveyUrl : nullptr);
    } else if (kind == Kind::COMPANY_WEBSITE) {
        if (booth)
            booth->trackCompanyWebsite(infra::handlerOf<flashproxy::booth::TrackCompanyWebsiteHandlerInterface>(this));
        _pendingLink = textOf(_resources->companyWebSite);
    } else {
        // Reached for the webcast alone, since showContent sends only the three link kinds here.
        _pendingLink = textOf(features ? features->onDemandWebcastUrl : nullptr);
    }
    // A tap opens the address at once. With the keys it stays pending: arrowing onto the survey
    // stores its address, and Enter then calls openPendingLink.
    if (!_keyboard)
        openPendingLink();
}

void InformationPanelMediator::openPendingLink()
{
    // Enter reaches this from other rows too, and a link may have no address. In both cases the
    // page stays as it is.
    if (_pendingLink.isEmpty())
        return;
    // The exhibitor's address goes out through the one gate for opened addresses.
    infra::NavigateToURL::call(_pendingLink, QStringLiteral("_new"));
    // The tree replaces its content with a notice that a link was opened, while the wall keeps its
    // tiles.
    if (!_isMediaWall)
        panel()->updateTextSettings(QStringLiteral(" "), caption("attendee.information.panel.link.opened",
                                                                 "A link was opened in another browser window"));
    // Forgotten once opened, so pressing Enter again does not open a second window.
    _pendingLink.clear();
}

// ---- the media wall

void InformationPanelMediator::tileTapped()
{
    const Node::Ptr node = panel()->mediaWallList()->selectedItem();
    if (!node)
        return;
    // A link leaves the wall as it stands, so it must not add a crumb that would lead to no page.
    if (!isLink(node->labelType)) {
        mediaWallBreadcrumbsData.append(node);
        panel()->updateMediaWallBreadcrumbsListSettings(mediaWallBreadcrumbsData, true);
    }
    processFromWall(node);
}

void InformationPanelMediator::crumbTapped()
{
    const int index = panel()->newMediaWallBreadcrumbsListSelectedIndex;
    if (index < 0 || index >= mediaWallBreadcrumbsData.size())
        return;
    // With the crumbs Home, Literature and Brochures and a tap on index 1, Brochures is dropped
    // and the tiles of Literature are shown again. A tap on the last crumb drops nothing and shows
    // its content anew.
    while (mediaWallBreadcrumbsData.size() > index + 1)
        mediaWallBreadcrumbsData.removeLast();
    processFromWall(mediaWallBreadcrumbsData[index]);
    panel()->updateMediaWallBreadcrumbsListSettings(mediaWallBreadcrumbsData);
}

void InformationPanelMediator::backTapped()
{
    InformationPanel* p = panel();
    const int index = p->newMediaWallBreadcrumbsListSelectedIndex;
    // Index 0 is the root, which has nothing before it. An index beyond the list is ignored as
    // well.
    if (index <= 0 || index >= mediaWallBreadcrumbsData.size())
        return;
    // Going back is done as a tap on the crumb before. With Home, Literature and Brochures at
    // index 2, Brochures is removed, the index becomes 1 and crumbTapped shows Literature.
    mediaWallBreadcrumbsData.removeAt(index);
    p->newMediaWallBreadcrumbsListSelectedIndex = index - 1;
    crumbTapped();
}

// ---- the giveaway and the newsletter

InformationPanelMediator::Node::Ptr InformationPanelMediator::actionNode() const
{
    // The tree's selection goes first; without one the node is taken from the selected crumb. Null
    // means that neither names a page.
    if (const auto selected = panel()->treeSelection())
        return selected;
    const int index = panel()->newMediaWallBreadcrumbsListSelectedIndex;
    return index >= 0 && index < mediaWallBreadcrumbsData.size() ? mediaWallBreadcrumbsData[index] : nullptr;
}

void InformationPanelMediator::actionButton()
{
    const auto node = actionNode();
    if (!node)
        return;
    const auto service = facade()->retrieveProxyAs<flashproxy::boothadvancedfeatures::BoothAdvancedFeaturesServiceInterface>(
        InfraModelProxiesNames::BOOTH_ADVANCED_FEATURES_PROXY);
    if (!service)
        return;
    // The kind of the page decides which request is sent, since both pages share one button. On
    // another kind of page the click does nothing.
    if (node->labelType == Kind::PRIZE_GIVEAWAY)
        service->enterGiveaway(infra::handlerOf<flashproxy::boothadvancedfeatures::EnterGiveawayHandlerInterface>(this));
    else if (node->labelType == Kind::NEWSLETTER)
        service->signupForNewsletter(
            infra::handlerOf<flashproxy::boothadvancedfeatures::SignupForNewsletterHandlerInterface>(this));
}

void InformationPanelMediator::confirm(const QString& kind, const char* key, const char* text, const char* buttonKey,
                                       const char* buttonText)
{
    if (!isCurrent() || !panel())
        return;
    // Shown on its own page only: an answer that comes once the attendee has
    // moved on to another (the newsletter after the giveaway) leaves that one.
    const auto node = actionNode();
    // An answer for the giveaway that arrives while the newsletter page is open fails this test,
    // and the newsletter text stays.
    if (!node || node->labelType != kind)
        return;
    // Replaces only the text: the heading and the button label are passed in again, so the page
    // otherwise looks as before.
    panel()->updateTextSettings(caption(key, text), node->label, caption(buttonKey, buttonText));
}

void InformationPanelMediator::enterGiveawayHandleReturn()
{
    // The answer brings no data, so its arrival alone is taken as success. The button label uses
    // the same key as the page itself, which keeps the wording the same before and after.
    confirm(Kind::PRIZE_GIVEAWAY, "plasme.request.for.prizegiveaway.success", "You have registered successfully for giveaway.",
            "plasma.request.for.prizegiveaway.button.label", "Register For Giveaway");
}

void InformationPanelMediator::signupForNewsletterHandleReturn()
{
    confirm(Kind::NEWSLETTER, "plasme.request.for.newsletter.success", "You have registered successfully for Newsletter.",
            "plasma.request.for.newsletter.button.label", "Request For Newsletter");
}

} // namespace vx::attendee::information
