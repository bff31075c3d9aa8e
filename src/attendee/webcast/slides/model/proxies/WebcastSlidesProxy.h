#pragma once

#include "attendee/webcast/slides/model/interfaces/WebcastSlidesServiceInterface.h"
#include "common/infra/model/proxies/BaseProxy.h"

namespace vx::attendee::webcast {

// The webcast's decks. Decks of single slide pictures ("2.0") answer from
// their slides; an older deck's pictures would have to be drawn from its file,
// which this client cannot do yet, so such a deck is skipped (logged) and its
// slides load nothing. Registered once; serves every webcast.
class WebcastSlidesProxy : public infra::BaseProxy, public WebcastSlidesServiceInterface {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.webcast.slides.model.proxies.WebcastSlidesProxy")
public:
    static inline const QString NAME =
        QStringLiteral("com.kestrova.attendee.webcast.slides.model.interfaces.WebcastSlidesServiceInterface");

    WebcastSlidesProxy();
    ~WebcastSlidesProxy() override;

    void loadSlidhow(const std::shared_ptr<SlidesLoadedHandlerInterface>& handler,
                     const QList<Slideshow>& decks) override;
    std::shared_ptr<flashproxy::slideshow::SlideFDTO> getSlideURL(const SlideLoadRequest& request) const override;
    QImage getV1SlideThumb(const SlideLoadRequest& request) const override;
    QList<Slideshow> decks() const override { return _decks; }
    std::optional<QString> getSlideTitle(const flashproxy::broadcast::SlideTimelineMarkFDTO& mark) const override;
    QString getDeckVersion(double deckId) const override;

private:
    std::shared_ptr<SlidesLoadedHandlerInterface> _handler;
    QList<Slideshow> _decks;
};

} // namespace vx::attendee::webcast
