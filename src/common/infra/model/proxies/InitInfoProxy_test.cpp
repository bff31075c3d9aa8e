#include "common/infra/model/proxies/InitInfoProxy.h"

#include "platform/store/LocalStore.h"
#include "proxy/flashproxy/infra/data/ConnectResult.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vx::infra;
using vx::flashproxy::InitInfo;
using vx::flashproxy::MultilangEntity;
using vx::platform::runtime::LocalStore;

namespace {

std::shared_ptr<MultilangEntity> entry(const char* language, const char* country, const char* text)
{
    auto e = std::make_shared<MultilangEntity>();
    e->language = language;
    e->country = country;
    e->text = text;
    return e;
}

// Every test gets a storage directory of its own, as a fresh device would.
class InitInfoProxyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(_tmp.isValid());
        LocalStore::setStorageDirectory(_tmp.path());
        info->localeEntries = {entry("en", "US", "English"), entry("de", "DE", "Deutsch"), entry("fr", "FR", "Francais")};
    }
    void TearDown() override { LocalStore::setStorageDirectory({}); }

    std::shared_ptr<InitInfo> info = std::make_shared<InitInfo>();

private:
    QTemporaryDir _tmp;
};

// The locales are a deep copy in order: changing the copy leaves the init info alone.
TEST_F(InitInfoProxyTest, GenerateLocalesIsADeepCopy)
{
    info->localeEntries.append(nullptr);
    InitInfoProxy proxy(info);
    EXPECT_EQ(proxy.initInfo(), info);

    auto copy = proxy.generateLocales();
    ASSERT_EQ(copy.size(), 4);
    EXPECT_EQ(copy[1]->text, "Deutsch");
    EXPECT_NE(copy[1], info->localeEntries[1]);
    EXPECT_FALSE(copy[3]);
    copy[0]->text = "changed";
    copy.removeAt(2);
    EXPECT_EQ(info->localeEntries[0]->text, "English");
    EXPECT_EQ(info->localeEntries.size(), 4);
}

// Marks are kept per locale key; an unmarked key is not selected; the event's
// first language is selected as soon as the store opens.
TEST_F(InitInfoProxyTest, MarksAreKeptAndTheFirstLocaleIsSelected)
{
    InitInfoProxy proxy(info);
    EXPECT_TRUE(proxy.isLocaleSelected("en_US"));
    EXPECT_FALSE(proxy.isLocaleSelected("xx_YY"));
    proxy.markLocale("de_DE", true);
    EXPECT_TRUE(proxy.isLocaleSelected("de_DE"));
    proxy.markLocale("de_DE", false);
    EXPECT_FALSE(proxy.isLocaleSelected("de_DE"));
    proxy.markLocale("fr_FR", true);
    EXPECT_EQ(InitInfoProxy::localeKey(*info->localeEntries[2]), "fr_FR");
}

// Marks survive a restart, except that the first language is selected again
// even though an earlier run unmarked it.
TEST_F(InitInfoProxyTest, MarksSurviveARestartButTheFirstLocaleIsForced)
{
    {
        InitInfoProxy earlierRun(info);
        earlierRun.markLocale("en_US", false);
        earlierRun.markLocale("fr_FR", true);
        EXPECT_FALSE(earlierRun.isLocaleSelected("en_US"));
    }
    InitInfoProxy nextRun(info);
    EXPECT_TRUE(nextRun.isLocaleSelected("fr_FR"));
    EXPECT_TRUE(nextRun.isLocaleSelected("en_US"));
    EXPECT_FALSE(nextRun.isLocaleSelected("de_DE"));
}

// The store is read at the first use, not when the proxy is made.
TEST_F(InitInfoProxyTest, StoreOpensAtFirstUse)
{
    InitInfoProxy proxy(info);
    {
        LocalStore written(InitInfoProxy::LOCALES_STORE_NAME);
        written.setValue("de_DE", true);
        ASSERT_TRUE(written.flush());
    }
    EXPECT_TRUE(proxy.isLocaleSelected("de_DE"));
    EXPECT_TRUE(LocalStore(InitInfoProxy::LOCALES_STORE_NAME).value("en_US").toBool());
}

// Without languages, or without init info, nothing is selected until marked.
TEST_F(InitInfoProxyTest, WithoutLanguagesNothingIsForced)
{
    InitInfoProxy empty(std::make_shared<InitInfo>());
    EXPECT_TRUE(empty.generateLocales().isEmpty());
    EXPECT_FALSE(empty.isLocaleSelected("en_US"));
    InitInfoProxy none(nullptr);
    EXPECT_FALSE(none.initInfo());
    EXPECT_TRUE(none.generateLocales().isEmpty());
    none.markLocale("en_US", true);
    EXPECT_TRUE(none.isLocaleSelected("en_US"));
}

} // namespace
