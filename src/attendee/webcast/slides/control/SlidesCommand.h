#pragma once

#include "attendee/webcast/infra/model/interfaces/WebcastSlidesServiceInterface.h"
#include "common/infra/control/ModuleCommand.h"
#include "proxy/flashproxy/features/slideshow/pub/handlers/SlideshowServiceInterfaceHandlers.h"

namespace vx::platform::mvc {
class ClientContext;
}

namespace vx::attendee::webcast {

// Wires the slides into a webcast location and keeps its decks current: a
// pushed deck replaces the held one of its id (or joins the list), the decks
// are prepared again, and the current slide reloads when its deck changed.
class SlidesCommand : public infra::ModuleCommand,
                      public SlidesLoadedHandlerInterface,
                      public flashproxy::slideshow::GetSlideshowListHandlerInterface {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.webcast.slides.control.SlidesCommand")
public:
    SlidesCommand();

    void execute(const platform::mvc::Notification& notification) override;

    void registerProxies() override;
    void registerCommands() override;
    void registerMediators(QWidget* moduleView) override;
    void unregister() override;

    void slidesLoaded() override;
    void errorLoadingSlides() override;
    void getSlideshowListHandleReturn(const QList<Slideshow>& decks) override;

private:
    void handleAddSlideshowMessage(const Slideshow& deck);
    void slideForbidden();
    void prepare(const QList<Slideshow>& decks);

    Slideshow _replacedDeck;
    bool _reload = false;
};

// Puts the slides into the client: the command joins the webcast location's
// start-up and unregister, and the start-up makes the slides' mediator.
void registerSlides(platform::mvc::ClientContext& context);

} // namespace vx::attendee::webcast
