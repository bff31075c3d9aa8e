#pragma once

#include "attendee/infra/view/contentLists/ListItemBaseFacet.h"

#include <memory>

namespace vx::platform::mvc {
class Facade;
}

namespace vx::attendee {

class FilesAspect;
class VideosAspect;
class BoothsAspect;
class WebcastsAspect;
class JobsAspect;
class PresentationsAspect;
class ProductsAspect;
class PartnersAspect;
class ForumsAspect;
class CoursesAspect;

// The aspects of a window that lists every kind of content (the search
// results, What's New): one per kind, made together with the window's
// mediator, before its base sets it up, and held in the one order of set-up
// and forwarding.
struct ContentListFacets {
    ContentListFacets();
    ~ContentListFacets();

    // The stubs such a window calls, through its aspects, their rows and its
    // own request; each registered unless one is already.
    static void registerServices(platform::mvc::Facade& facade);

    std::shared_ptr<FilesAspect> files;
    std::shared_ptr<VideosAspect> videos;
    std::shared_ptr<BoothsAspect> booths;
    std::shared_ptr<WebcastsAspect> webcasts;
    std::shared_ptr<JobsAspect> jobs;
    std::shared_ptr<PresentationsAspect> presentations;
    std::shared_ptr<ProductsAspect> products;
    std::shared_ptr<PartnersAspect> partners;
    std::shared_ptr<ForumsAspect> forums;
    std::shared_ptr<CoursesAspect> courses;
    // All of the above, in that order.
    ListItemBaseAspect::Aspects all;
};

} // namespace vx::attendee
