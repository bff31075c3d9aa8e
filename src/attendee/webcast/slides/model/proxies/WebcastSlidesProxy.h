#pragma once

#include "common/infra/model/InfraModelProxiesNames.h"
#include "attendee/webcast/slides/model/interfaces/SlidesGeneratorServiceInterface.h"
#include "attendee/webcast/infra/model/interfaces/WebcastSlidesServiceInterface.h"
#include "common/infra/model/proxies/BaseProxy.h"

#include <QHash>

namespace vx::attendee::webcast {

// The webcast's decks. Decks of single slide pictures ("2.0") answer from
// their slides; an older deck's file is turned into pictures by the generator,
// one deck after another, and they are kept by deck for as long as the proxy
// lives. Without a generator, or when its file fails, an older deck is skipped
// (logged). Each loadSlidhow ends in one slidesLoaded, on the latest handler.
// Registered once; serves every webcast.
class WebcastSlidesProxy : public infra::BaseProxy,
                           public WebcastSlidesServiceInterface,
                           public SlidesGeneratorServiceInterface {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.webcast.slides.model.proxies.WebcastSlidesProxy")
public:
    static inline const QString& NAME = infra::InfraModelProxiesNames::WEBCAST_SLIDES_GENERATOR_PROXY;

    explicit WebcastSlidesProxy(std::unique_ptr<ThumbsGeneratorI> generator = nullptr);
    ~WebcastSlidesProxy() override;

    void loadSlidhow(const std::shared_ptr<SlidesLoadedHandlerInterface>& handler,
                     const QList<Slideshow>& decks) override;
    std::shared_ptr<flashproxy::slideshow::SlideFDTO> getSlideURL(const SlideLoadRequest& request) const override;
    QImage getV1SlideThumb(const SlideLoadRequest& request) const override;
    QList<Slideshow> decks() const override { return _decks; }
    std::optional<QString> getSlideTitle(const flashproxy::broadcast::SlideTimelineMarkFDTO& mark) const override;
    QString getDeckVersion(double deckId) const override;

    void setThumbs(const QList<QImage>& thumbnails, const QString& address) override;
    void thumbsFailed(const QString& address) override;

private:
    struct Pending {
        double deckId;
        QString address;
    };
    void next();
    void finish();

    std::unique_ptr<ThumbsGeneratorI> _generator;
    std::shared_ptr<SlidesLoadedHandlerInterface> _handler;
    QList<Slideshow> _decks;
    QList<Pending> _pending;
    // The deck the generator works on; its pictures go under its own id even
    // when a newer list has replaced the queue meanwhile.
    std::optional<Pending> _current;
    QHash<double, QList<QImage>> _thumbnails;
};

} // namespace vx::attendee::webcast
