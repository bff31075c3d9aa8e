/*
 * Creates one shared aspect for each kind of content and puts the same pointers into a single
 * list, so a window can reach one kind through its member or walk the whole set through the base
 * type. Separately, and without needing an instance, it registers service proxies on a facade
 * under the names by which code retrieves them later; ProductsAspect, for one, looks up
 * PRODUCTS_PROXY when a vote arrives and sends nothing if the lookup gives null.
 */
#include "attendee/information/view/contentLists/ContentListFacets.h"

#include "attendee/information/view/contentLists/InformationPanelItemsFacets.h"
#include "attendee/information/view/contentLists/VideosFacet.h"
#include "attendee/infra/view/contentLists/ContentListFacets.h"
#include "attendee/infra/view/contentLists/FilesFacet.h"
#include "common/infra/control/BaseSimpleCommand.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "proxy/flashproxy/features/exhibition/impl/ExhibitionServiceProxy.h"
#include "proxy/flashproxy/features/files/impl/FileServiceProxy.h"
#include "proxy/flashproxy/features/job/impl/JobServiceProxy.h"
#include "proxy/flashproxy/features/office/impl/OfficeServiceProxy.h"
#include "proxy/flashproxy/features/product/impl/ProductServiceProxy.h"
#include "proxy/flashproxy/features/user/impl/UserServiceProxy.h"
#include "proxy/flashproxy/features/video/impl/VideoServiceProxy.h"
#include "proxy/flashproxy/features/webcastsummary/impl/WebcastSummaryServiceProxy.h"

namespace vx::attendee {

// Members are initialised in the order of their declaration, not of this list. The combined list
// is declared last in the struct, so it copies pointers that already exist; moved above them
// there, it would read members not yet made.
ContentListFacets::ContentListFacets()
    : files(std::make_shared<FilesAspect>()), videos(std::make_shared<VideosAspect>()),
      booths(std::make_shared<BoothsAspect>()), webcasts(std::make_shared<WebcastsAspect>()),
      jobs(std::make_shared<JobsAspect>()), presentations(std::make_shared<PresentationsAspect>()),
      products(std::make_shared<ProductsAspect>()), partners(std::make_shared<PartnersAspect>()),
      forums(std::make_shared<ForumsAspect>()), courses(std::make_shared<CoursesAspect>()),
      all{files, videos, booths, webcasts, jobs, presentations, products, partners, forums, courses}
{
}

// Drops both holds on an aspect, the named member and the entry in the combined list. An aspect
// that something else still shares lives on.
ContentListFacets::~ContentListFacets() = default;

void ContentListFacets::registerServices(platform::mvc::Facade& facade)
{
    using infra::InfraModelProxiesNames;
    // Captures the facade by reference, which is enough because the lambda is used only during
    // this call.
    const auto stub = [&facade](const QString& name, auto make) { infra::registerProxyWhenAbsent(facade, name, make); };
    // The proxy goes in as a factory, not as a finished object, so this function itself constructs
    // none.
    stub(InfraModelProxiesNames::OFFICE_PROXY, [] { return std::make_shared<flashproxy::office::OfficeServiceProxy>(); });
    stub(InfraModelProxiesNames::EXHIBITION_PROXY,
         [] { return std::make_shared<flashproxy::exhibition::ExhibitionServiceProxy>(); });
    stub(InfraModelProxiesNames::USER_PROXY, [] { return std::make_shared<flashproxy::user::UserServiceProxy>(); });
    stub(InfraModelProxiesNames::WEBCAST_SUMMARY_SERVICE_PROXY,
         [] { return std::make_shared<flashproxy::webcastsummary::WebcastSummaryServiceProxy>(); });
    stub(InfraModelProxiesNames::FILES_PROXY, [] { return std::make_shared<flashproxy::files::FileServiceProxy>(); });
    stub(InfraModelProxiesNames::VIDEO_PROXY, [] { return std::make_shared<flashproxy::video::VideoServiceProxy>(); });
    stub(InfraModelProxiesNames::PRODUCTS_PROXY,
         [] { return std::make_shared<flashproxy::product::ProductServiceProxy>(); });
    stub(InfraModelProxiesNames::JOBS_PROXY, [] { return std::make_shared<flashproxy::job::JobServiceProxy>(); });
}

} // namespace vx::attendee
