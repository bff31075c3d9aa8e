#pragma once

#include "attendee/information/control/payloads/ShowInformationPanelNotificationPayload.h"
#include "attendee/information/model/InformationPanelTreeDataObject.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/view/contentLists/ListItemBaseFacet.h"
#include "attendee/infra/view/mediators/MainApplicationProxyUsingMediator.h"
#include "proxy/flashproxy/features/booth/pub/handlers/BoothServiceInterfaceHandlers.h"
#include "proxy/flashproxy/features/boothadvancedfeatures/pub/handlers/BoothAdvancedFeaturesServiceInterfaceHandlers.h"

#include <QHash>

#include <any>
#include <memory>

namespace vx::attendee {
class FilesAspect;
class VideosAspect;
class JobsAspect;
class PresentationsAspect;
class ProductsAspect;
class PartnersAspect;
} // namespace vx::attendee
namespace vx::infra {
class FlatTreeArrayList;
}

namespace vx::attendee::information {

class InformationPanel;

// The kiosk: drives one information panel for the location the attendee is
// in. It asks for the location's resources, builds the tree of content kinds
// and categories from the attach's labels and configuration, shows it as the
// kiosk form or as a media wall, and shows what the attendee chooses: a list
// through the content-list aspects, a text, a link opened outside, the
// giveaway and newsletter sign-up. One kiosk serves the whole application:
// an attach replaces the one registered before, and a replaced or removed
// kiosk answers nothing any more, neither the panel nor the server.
class InformationPanelMediator : public MainApplicationProxyUsingMediator,
                                 public flashproxy::booth::GetBoothResourcesHandlerInterface,
                                 public flashproxy::booth::TrackSurveyHandlerInterface,
                                 public flashproxy::booth::TrackCompanyWebsiteHandlerInterface,
                                 public flashproxy::boothadvancedfeatures::EnterGiveawayHandlerInterface,
                                 public flashproxy::boothadvancedfeatures::SignupForNewsletterHandlerInterface {
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::INFORMATION_PANEL_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);
    using Payload = std::shared_ptr<ShowInformationPanelNotificationPayload>;
    using Node = InformationPanelTreeDataObject;

    InformationPanelMediator(infra::EntityPK pk, InformationPanel* panel, QWidget* container, bool isPopup,
                             const Payload& payload);
    ~InformationPanelMediator() override;

    // Removes the kiosk registered under the same name first.
    static std::shared_ptr<InformationPanelMediator> createUsingComponent(const infra::EntityPK& pk,
                                                                          InformationPanel* panel, QWidget* container,
                                                                          bool isPopup, const Payload& payload);

    InformationPanel* panel() const;
    // The tree of the last build; none before the first answer.
    const Node::Ptr& root() const { return _root; }
    // The media wall's crumbs, from the root down to the level shown.
    Node::Children mediaWallBreadcrumbsData;
    QList<std::shared_ptr<const BoothMenuButtonData>> comStandButtons;
    const ListItemBaseAspect::Aspects& aspects() const { return _aspects; }
    const QString& pendingLink() const { return _pendingLink; }

    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;
    void onRemove() override;

    void getBoothResourcesHandleReturn(const std::shared_ptr<flashproxy::booth::BoothResourcesFDTO>& result) override;
    void trackSurveyHandleReturn() override {}
    void trackSurveyHandleOperationNotAllowedException(
        const std::shared_ptr<flashproxy::OperationNotAllowedException>&) override
    {
    }
    void trackCompanyWebsiteHandleReturn() override {}
    void trackCompanyWebsiteHandleOperationNotAllowedException(
        const std::shared_ptr<flashproxy::OperationNotAllowedException>&) override
    {
    }
    void enterGiveawayHandleReturn() override;
    void signupForNewsletterHandleReturn() override;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override;
    void setupUnprivileged() override;

private:
    // Whether the facade still holds this very kiosk; a replaced one answers nothing.
    bool isCurrent() const;
    void listen(const QString& type, std::function<void(platform::ui::Event&)> handler);
    void setupCommon();
    void build();
    Node::Ptr createNode(const Node::Ptr& parent, const QString& kind, bool withChildren, bool mayBeInitial,
                         const QString& label = {});
    void processFromTree(const Node::Ptr& node);
    void processFromWall(const Node::Ptr& node);
    void showLeaf(const Node::Ptr& node, bool fromTree);
    void showContent(const Node::Ptr& node);
    void showLink(const Node::Ptr& node);
    void openPendingLink();
    void showItems(const Node::Ptr& node);
    QString contactText() const;
    void tileTapped();
    void crumbTapped();
    void backTapped();
    void actionButton();
    Node::Ptr actionNode() const;
    void confirm(const QString& kind, const char* key, const char* text, const char* buttonKey, const char* buttonText);

    QList<std::shared_ptr<flashproxy::booth::BoothLabelFDTO>> _labels;
    std::shared_ptr<flashproxy::booth::BoothResourcesConfigurationFDTO> _configuration;
    QString _initialKind;
    Node::Ptr _initialNode;
    std::shared_ptr<flashproxy::booth::BoothResourcesFDTO> _resources;
    bool _isMediaWall = false;
    bool _isWideMediaWall = true;
    bool _repOnline = true;
    QString _repImage;
    bool _keyboard = false;
    bool _ratingEnabled = false;
    bool _briefcaseEnabled = false;
    bool _contentRatingVisible = false;
    QString _pendingLink;
    double _nodeCounter = 0;
    bool _answered = false;
    Node::Ptr _root;
    // A category node's place among its group's categories in the answer.
    QHash<double, int> _categoryIndex;
    std::unique_ptr<infra::FlatTreeArrayList> _flatList;
    std::unique_ptr<platform::collections::ListCollection> _literature;
    std::vector<platform::ui::ListenerId> _listeners;

    std::shared_ptr<FilesAspect> _filesAspect;
    std::shared_ptr<VideosAspect> _videosAspect;
    std::shared_ptr<JobsAspect> _jobsAspect;
    std::shared_ptr<PresentationsAspect> _presentationsAspect;
    std::shared_ptr<ProductsAspect> _productsAspect;
    std::shared_ptr<PartnersAspect> _partnersAspect;
    ListItemBaseAspect::Aspects _aspects;
};

} // namespace vx::attendee::information
