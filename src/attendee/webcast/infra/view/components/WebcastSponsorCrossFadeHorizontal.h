#pragma once

#include "attendee/webcast/infra/view/components/WebcastScreenStyle.h"
#include "platform/ui/Component.h"

#include <QList>
#include <QPointer>
#include <memory>

namespace vx::flashproxy::location {
struct SponsorFDTO;
}
namespace vx::platform::runtime {
class Timer;
}
namespace vx::platform::ui {
class Effect;
}

namespace vx::attendee::webcast {

class WebcastSponsorTile;

// The sponsors' logos of a webcast. When they do not fit into the width
// given, they are grouped into pages that cross-fade one into the next,
// each page standing for CROSS_FADE_DELAY after it has faded in; logos that
// fit stay still in one centred row.
class WebcastSponsorCrossFadeHorizontal : public platform::ui::Component {
    Q_OBJECT
public:
    explicit WebcastSponsorCrossFadeHorizontal(QWidget* parent = nullptr,
                                               const SponsorTileStyle& style = SponsorTileStyle::standard());
    ~WebcastSponsorCrossFadeHorizontal() override;

    // Replaces whatever an earlier call built: a strip shows one sponsor
    // list, never two piled up.
    void setLogos(const QList<std::shared_ptr<flashproxy::location::SponsorFDTO>>& sponsors, int width,
                  const QString& staticBase, const QString& dynamicBase);
    bool hasSponsors() const { return _hasSponsors; }

    // The pages (a single row counts as one), in order, and their tiles.
    const QList<QWidget*>& pages() const { return _pages; }
    QList<WebcastSponsorTile*> tilesOf(int page) const;
    int currentPage() const { return _currentPage; }
    bool isPaged() const { return _paged; }
    bool isFading() const;
    bool tilesTakeTaps() const { return _tilesTakeTaps; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void clear();
    QWidget* makeRow(const QList<std::shared_ptr<flashproxy::location::SponsorFDTO>>& sponsors, int gap,
                     const QString& staticBase, const QString& dynamicBase);
    void placePages();
    void crossFade();
    void setTilesTakeTaps(bool take);

    const SponsorTileStyle _st;
    QList<QWidget*> _pages;
    int _currentPage = 0;
    bool _hasSponsors = false;
    bool _paged = false;
    bool _tilesTakeTaps = true;
    std::unique_ptr<platform::runtime::Timer> _ticker;
    QPointer<platform::ui::Effect> _fadeIn;
    QPointer<platform::ui::Effect> _fadeOut;
};

} // namespace vx::attendee::webcast
