#include "common/infra/model/proxies/CheckListProxy.h"

#include "common/infra/ApplicationFacade.h"
#include "common/infra/model/InfraModelNotificationNames.h"

#include <gtest/gtest.h>

using namespace vx::infra;
using vx::platform::mvc::Proxy;

namespace {

struct NamedProxy : Proxy {
    VX_QUALIFIED_CLASS("com.kestrova.test.NamedProxy")
public:
    using Proxy::Proxy;
};

// A registered check-list proxy and the tiers it announced.
class CheckListProxyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        facade = ApplicationFacade::getInstance();
        facade->registerProxy(checkList);
        facade->registerObserver(InfraModelNotificationNames::CHECK_LIST_READY, this, [this](quint32 tier) { ready << tier; });
    }
    void TearDown() override
    {
        facade->removeObserver(InfraModelNotificationNames::CHECK_LIST_READY, this);
        facade->resetFacade();
    }

    std::shared_ptr<ApplicationFacade> facade;
    std::shared_ptr<CheckListProxy> checkList = std::make_shared<CheckListProxy>();
    NamedProxy a{"A"};
    NamedProxy b{"B"};
    QList<quint32> ready;
};

// The first list is open from construction, and it is the data object.
TEST_F(CheckListProxyTest, FirstListIsOpenFromTheStart)
{
    EXPECT_EQ(checkList->getProxyName(), "com.kestrova.common.infra.model.proxies.CheckListProxy");
    EXPECT_EQ(facade->retrieveProxyAs<CheckListProxyI>(InfraModelProxiesNames::CHECK_LIST_PROXY), checkList);
    EXPECT_EQ(checkList->tier(), 1u);
    checkList->addToCheckList(a);
    ASSERT_TRUE(checkList->openList());
    const auto* data = checkList->dataAs<std::shared_ptr<const CheckListState>>();
    ASSERT_TRUE(data);
    EXPECT_EQ(**data, (CheckListState{{"A", false}}));
}

// The list is ready only when its last name is done; the next use opens the
// next tier, which announces its own number.
TEST_F(CheckListProxyTest, ReadyWithTheTierWhenAllAreDone)
{
    checkList->addToCheckList(a);
    checkList->addToCheckList(b);
    checkList->markDone(a);
    EXPECT_TRUE(ready.isEmpty());
    checkList->markDone(b);
    EXPECT_EQ(ready, QList<quint32>{1});
    EXPECT_FALSE(checkList->openList());
    EXPECT_FALSE(checkList->getData().has_value());

    checkList->addToCheckList(a);
    EXPECT_EQ(checkList->tier(), 2u);
    checkList->markDone(a);
    EXPECT_EQ(ready, (QList<quint32>{1, 2}));
}

// Unknown names are ignored, and adding a done name again makes the list wait for it.
TEST_F(CheckListProxyTest, UnknownNamesAndReAddedNames)
{
    checkList->markDone(a);
    EXPECT_TRUE(ready.isEmpty());
    EXPECT_EQ(checkList->tier(), 1u);

    checkList->addToCheckList(a);
    checkList->addToCheckList(b);
    checkList->markDone(a);
    checkList->addToCheckList(a);
    checkList->markDone(b);
    EXPECT_TRUE(ready.isEmpty());
    checkList->markDone(a);
    EXPECT_EQ(ready, QList<quint32>{1});

    // A done name after closing opens the next list but has nothing to finish.
    checkList->markDone(b);
    EXPECT_EQ(checkList->tier(), 2u);
    EXPECT_EQ(ready, QList<quint32>{1});
}

} // namespace
