/*
 * Checks that the proxy fills in every default when made without a record, and that a given record
 * is shared by pointer, left unfilled and kept through a null write.
 */
#include "mobile/infra/WholesaleProxy.h"

#include "common/infra/model/InfraModelProxiesNames.h"
#include "mobile/infra/ShellSettings.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"

#include <gtest/gtest.h>

using vx::flashproxy::exhibition::TrovBrandingAndTOUConfigFDTO;
using vx::mobile::WholesaleProxy;

// Without a record the proxy holds exactly the defaults, under its registry name.
TEST(WholesaleProxyTest, DefaultsWithoutARecord)
{
    const auto shell = vx::mobile::ShellSettings::fromEnvironment();
    WholesaleProxy proxy(nullptr, shell.privacyPolicyUrl);
    EXPECT_EQ(proxy.getProxyName(), vx::infra::InfraModelProxiesNames::WHOLESALE_PROXY);
    const auto data = proxy.wholesaleData();
    // Stops the test here on a null record, since the lines below dereference it.
    ASSERT_TRUE(data);
    EXPECT_EQ(data->brandDisplayText, "Powered By");
    EXPECT_EQ(data->brandImageURL, "admin/organizerportal/images/common/dorvantek-logo.png");
    EXPECT_EQ(data->ppTitle, "Privacy Policy");
    EXPECT_EQ(data->ppURL, shell.privacyPolicyUrl);
    // The comparison above would also pass with two empty strings, so the setting itself has to be
    // non-empty.
    EXPECT_FALSE(data->ppURL.isEmpty());
    EXPECT_EQ(data->touTitle, "Terms of Use");
    EXPECT_EQ(data->touURL, "/microsite/ext/tou.jsp?eid=777&seid=2468&lc=en&cc=US");
}

// A given record is held as it is, empty fields included; writing none keeps it.
TEST(WholesaleProxyTest, HoldsTheGivenRecord)
{
    auto record = std::make_shared<TrovBrandingAndTOUConfigFDTO>();
    record->brandDisplayText = "Brand";
    WholesaleProxy proxy(record);
    // Compares pointers: the very same object must come back, not an equal one.
    EXPECT_EQ(proxy.wholesaleData(), record);
    EXPECT_TRUE(proxy.wholesaleData()->touURL.isEmpty());
    proxy.setWholesaleData(nullptr);
    EXPECT_EQ(proxy.wholesaleData(), record);
    auto other = std::make_shared<TrovBrandingAndTOUConfigFDTO>();
    // This record is empty too, but it is not null, so it replaces the first.
    proxy.setWholesaleData(other);
    EXPECT_EQ(proxy.wholesaleData(), other);
}
