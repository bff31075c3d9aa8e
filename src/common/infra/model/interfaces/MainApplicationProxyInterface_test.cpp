/*
 * Checks that one proxy registered with the facade can be looked up as four interface types
 * sharing one state, and that a change of location built from three values leaves its other
 * members unset. MainModel supplies that proxy: it keeps only the pending change and the location
 * key, and answers the rest with constants. The first test works on the shared facade, so it
 * registers the model, looks up each view, writes through one and reads through another, then
 * resets the facade. The second test needs no facade.
 */
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"

#include "common/infra/ApplicationFacade.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/networking/model/interfaces/NetworkingVisitorRepositoryI.h"
#include "platform/mvc/Proxy.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vx::infra;
using vx::standaloneWebcast::KestrovaWebcastApplicationProxyInterface;

namespace {

// The smallest main model: stored values only.
struct MainModel : vx::platform::mvc::Proxy, MainApplicationProxyInterface {
    VX_QUALIFIED_CLASS("com.kestrova.test.MainModel")
public:
    // The model takes the registry name that the test later looks up, so registration needs no
    // name of its own.
    MainModel() : Proxy(InfraModelProxiesNames::MAIN_APPLICATION_PROXY) {}

    std::shared_ptr<vx::flashproxy::exhibition::TrovInitDataFDTO> trovInitData() const override { return {}; }
    std::shared_ptr<ChangeLocationPayload> pendingChangeLocation() const override { return pending; }
    void setPendingChangeLocation(std::shared_ptr<ChangeLocationPayload> c) override { pending = std::move(c); }
    QString locationPK() const override { return pk; }
    void setLocationPK(const QString& v) override { pk = v; }
    QString subLocationPK() const override { return {}; }
    void setSubLocationPK(const QString&) override {}
    double nodeId() const override { return 0; }
    void setNodeId(double) override {}
    // Does nothing, so a venue configuration handed in here leaves trovInitData() empty and
    // isInitialized() false.
    void initializeTrovHandleReturn(std::shared_ptr<vx::flashproxy::exhibition::TrovInitDataFDTO>) override {}
    bool isKontikiCheckDone() const override { return true; }
    void setIsKontikiCheckDone(bool) override {}
    bool isKontikiInstalled() const override { return false; }
    void setIsKontikiInstalled(bool) override {}
    QString kontikiInstalledVersion() const override { return {}; }
    void setKontikiInstalledVersion(const QString&) override {}
    bool isHelpVisible() const override { return false; }
    void setIsHelpVisible(bool) override {}
    const QMetaObject* application() const override { return nullptr; }
    void setApplication(const QMetaObject*) override {}
    void init() override {}
    bool isInitialized() const override { return false; }
    bool isLeavingCourseWarningNeeded() const override { return false; }
    void setIsLeavingCourseWarningNeeded(bool) override {}
    QString locationType() const override { return {}; }
    void setLocationType(const QString&) override {}
    double activityId() const override { return 0; }
    void setActivityId(double) override {}
    void pushCurrentLocationToPrevious() override {}
    std::shared_ptr<ChangeLocationPayload> popLastLocation() override { return {}; }
    std::shared_ptr<ChangeLocationPayload> lastLocation() const override { return {}; }
    QPointF networkingCoordinates() const override { return {}; }
    void setNetworkingCoordinates(const QPointF&) override {}
    bool isDefaultLocationSupported() const override { return false; }
    void setIsDefaultLocationSupported(bool) override {}
    std::shared_ptr<vx::flashproxy::venuestructure::HierarchyEntryFDTO> treeRootLocation() const override { return {}; }
    void setTreeRootLocation(std::shared_ptr<vx::flashproxy::venuestructure::HierarchyEntryFDTO>) override {}

    // The only state the model holds. The test writes each member through one interface and reads
    // it through another; the remaining setters discard their argument.
    std::shared_ptr<ChangeLocationPayload> pending;
    QString pk;
};

// One registered proxy is reached by its one name through each of the four
// interfaces, and all of them see the same state.
TEST(MainApplicationProxyInterface, OneProxyServesEveryView)
{
    auto facade = ApplicationFacade::getInstance();
    auto model = std::make_shared<MainModel>();
    facade->registerProxy(model);
    const QString name = InfraModelProxiesNames::MAIN_APPLICATION_PROXY;

    // The same name is used for all four lookups; only the requested interface type differs, so
    // the result depends on what the registered object implements.
    const auto main = facade->retrieveProxyAs<MainApplicationProxyInterface>(name);
    const auto webcast = facade->retrieveProxyAs<KestrovaWebcastApplicationProxyInterface>(name);
    const auto pending = facade->retrieveProxyAs<PendingChangeLocationInterface>(name);
    const auto trov = facade->retrieveProxyAs<TrovInitDataProxyInterface>(name);
    // ASSERT stops the test here if a view is missing, because the lines below dereference the
    // pointers.
    ASSERT_TRUE(main && webcast && pending && trov);

    // The pending change and the current location get different keys, so a view that mixed up the
    // two members would fail the checks below.
    pending->setPendingChangeLocation(std::make_shared<ChangeLocationPayload>("BoothPK(1,2,3)", "BOOTH", 7));
    main->setLocationPK("AreaPK(1,1,1)");
    // Written through the pending view and read through the webcast view.
    EXPECT_EQ(webcast->pendingChangeLocation()->locationPK, "BoothPK(1,2,3)");
    EXPECT_EQ(pending->locationPK(), "AreaPK(1,1,1)");
    // The interfaces are inherited virtually, so the model has a single
    // PendingChangeLocationInterface part. Converting the main view to it must therefore give the
    // very address that the separate lookup returned.
    EXPECT_EQ(dynamic_cast<PendingChangeLocationInterface*>(main.get()), pending.get());
    // The name is registered, but the model does not implement this interface, so the lookup must
    // give an empty pointer rather than a wrongly typed one.
    EXPECT_FALSE(facade->retrieveProxyAs<vx::common::networking::NetworkingVisitorRepositoryI>(name));
    // Clears the registration so that the model does not stay in the shared facade for later
    // tests.
    facade->resetFacade();
}

// A location change made from key, type and node has no activity, no
// sub-location and is no back request.
TEST(ChangeLocationPayload, ConstructedFromKeyTypeAndNode)
{
    const ChangeLocationPayload change("AreaPK(777,1,2144)", "MAIN_HALL", 31);
    EXPECT_EQ(change.locationPK, "AreaPK(777,1,2144)");
    EXPECT_EQ(change.locationType, "MAIN_HALL");
    EXPECT_EQ(change.nodeId, 31.0);
    // NaN marks "no activity". It compares unequal even to itself, so EXPECT_EQ could not check
    // it.
    EXPECT_TRUE(std::isnan(change.activityId));
    // Stricter than isEmpty(): a QString set to "" is empty but not null, and would fail here.
    EXPECT_TRUE(change.subLocationPK.isNull());
    EXPECT_FALSE(change.isBackRequest);
}

} // namespace
