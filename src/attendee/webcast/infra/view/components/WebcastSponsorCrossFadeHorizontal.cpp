/*
 * Shows sponsor logos as one centred row, or, when they do not fit, as pages that fade into each
 * other in turn. setLogos discards the old pages, builds new ones with makeRow and starts a timer
 * only if there is more than one page. Each tick runs crossFade, which stops the timer and starts
 * two effects; the end of the fade-in starts the timer again. _currentPage, _paged and the tap
 * flag are reset by clear, so setLogos can be called at any time.
 */
#include "attendee/webcast/infra/view/components/WebcastSponsorCrossFadeHorizontal.h"

#include "attendee/webcast/infra/view/components/WebcastSponsorTile.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/Effect.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>

#include <cmath>

namespace vx::attendee::webcast {

using flashproxy::location::SponsorFDTO;

WebcastSponsorCrossFadeHorizontal::WebcastSponsorCrossFadeHorizontal(QWidget* parent, const SponsorTileStyle& style)
    : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("sponsors"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

WebcastSponsorCrossFadeHorizontal::~WebcastSponsorCrossFadeHorizontal() = default;

QSize WebcastSponsorCrossFadeHorizontal::sizeHint() const
{
    return {WebcastSideStyle::standard().sponsorLogo.width() * 2, WebcastSideStyle::standard().sponsorLogo.height()};
}

void WebcastSponsorCrossFadeHorizontal::setLogos(const QList<std::shared_ptr<SponsorFDTO>>& sponsors, int width,
                                                 const QString& staticBase, const QString& dynamicBase)
{
    clear();
    _hasSponsors = !sponsors.isEmpty();
    // A width that holds no logo still shows one per page.
    const int perPage = std::max(1, width / WebcastSideStyle::standard().sponsorLogo.width());
    // With 5 sponsors and 2 per page the ratio is 2.5, so pages 0, 1 and 2 are made; page 2 holds
    // sponsor 4 and then 5 % 5 = 0, the first again. A ratio of exactly 1 still fits in a single
    // row, and an empty list gives one empty row.
    const double ratio = double(sponsors.size()) / perPage;
    if (ratio > 1) {
        _paged = true;
        // The last page is filled up with the first sponsors again.
        for (int page = 0; page < ratio; ++page) {
            QList<std::shared_ptr<SponsorFDTO>> onPage;
            for (int i = 0; i < perPage; ++i)
                onPage << sponsors.at((page * perPage + i) % sponsors.size());
            _pages << makeRow(onPage, _st.pageGap, staticBase, dynamicBase);
        }
        // An explicit hide is needed: children that were never hidden would all appear together
        // when the strip itself is shown.
        for (QWidget* page : std::as_const(_pages))
            page->hide();
        _pages.first()->show();
        _ticker = platform::runtime::scheduler().createTimer([this] { crossFade(); });
        _ticker->start(WebcastSponsorsConstans::CROSS_FADE_DELAY, false);
    } else {
        _pages << makeRow(sponsors, _st.rowGap, staticBase, dynamicBase);
        _pages.first()->show();
    }
    placePages();
}

void WebcastSponsorCrossFadeHorizontal::clear()
{
    // The timer goes first and the effects are stopped before their pages are deleted, so neither
    // a tick nor a running fade meets a deleted page.
    _ticker.reset();
    if (_fadeIn)
        _fadeIn->stop();
    if (_fadeOut)
        _fadeOut->stop();
    delete _fadeIn;
    delete _fadeOut;
    qDeleteAll(_pages);
    _pages.clear();
    _currentPage = 0;
    _paged = false;
    // A fade cut short would leave the flag off. There are no pages at this point, so only the
    // flag changes, and new pages take taps by default.
    setTilesTakeTaps(true);
}

QWidget* WebcastSponsorCrossFadeHorizontal::makeRow(const QList<std::shared_ptr<SponsorFDTO>>& sponsors, int gap,
                                                    const QString& staticBase, const QString& dynamicBase)
{
    auto* row = new QWidget(this);
    row->setObjectName(QStringLiteral("sponsorPage"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(gap);
    for (const auto& sponsor : sponsors) {
        auto* tile = new WebcastSponsorTile(row, _st);
        tile->initData(sponsor, staticBase, dynamicBase);
        layout->addWidget(tile);
    }
    return row;
}

QList<WebcastSponsorTile*> WebcastSponsorCrossFadeHorizontal::tilesOf(int page) const
{
    if (page < 0 || page >= _pages.size())
        return {};
    // makeRow gives each tile the row as its parent, so the direct children are exactly that
    // page's tiles.
    return _pages.at(page)->findChildren<WebcastSponsorTile*>(Qt::FindDirectChildrenOnly);
}

bool WebcastSponsorCrossFadeHorizontal::isFading() const
{
    return (_fadeIn && _fadeIn->isPlaying()) || (_fadeOut && _fadeOut->isPlaying());
}

void WebcastSponsorCrossFadeHorizontal::resizeEvent(QResizeEvent* event)
{
    placePages();
    Component::resizeEvent(event);
}

void WebcastSponsorCrossFadeHorizontal::placePages()
{
    // Pages lie over each other; a single row is centred.
    for (QWidget* page : std::as_const(_pages)) {
        // The size comes from the page's layout, so a page keeps its natural size even if the
        // strip is smaller; the offsets then stop at 0.
        const QSize size = page->sizeHint();
        const int x = _paged ? 0 : std::max(0, (width() - size.width()) / 2);
        page->setGeometry(x, std::max(0, (height() - size.height()) / 2), size.width(), size.height());
    }
}

void WebcastSponsorCrossFadeHorizontal::setTilesTakeTaps(bool take)
{
    _tilesTakeTaps = take;
    // Set on the page, the attribute also covers the tiles in it, so one call per page is enough.
    for (QWidget* page : std::as_const(_pages))
        page->setAttribute(Qt::WA_TransparentForMouseEvents, !take);
}

// Moves on by one page and wraps at the end: with three pages, 0, 1, 2, then 0 again. Taps are off
// during the fade because two pages lie over each other.
void WebcastSponsorCrossFadeHorizontal::crossFade()
{
    setTilesTakeTaps(false);
    QWidget* outgoing = _pages.at(_currentPage);
    const int next = (_currentPage + 1) % int(_pages.size());
    QWidget* incoming = _pages.at(next);
    // The page fading in is drawn above the one fading out.
    incoming->raise();
    _currentPage = next;
    // Stopped for the length of the fade and started again at its end, so the delay counts from
    // when a page is fully shown and no second fade begins during the first.
    _ticker->stop();

    delete _fadeIn;
    delete _fadeOut;
    incoming->show();
    _fadeOut = platform::ui::Effect::fade(outgoing, 1.0, 0.0, _st.fadeMs, this);
    _fadeIn = platform::ui::Effect::fade(incoming, 0.0, 1.0, _st.fadeMs, this);
    // The page may be deleted while the effect is alive; QPointer turns null then and the handler
    // does nothing.
    QPointer<QWidget> out = outgoing;
    connect(_fadeOut, &platform::ui::Effect::finished, this, [out] {
        if (out) {
            out->hide();
            // Shown again later, a page starts from full opacity.
            out->setGraphicsEffect(nullptr);
        }
    });
    connect(_fadeIn, &platform::ui::Effect::finished, this, [this, incoming] {
        incoming->show();
        _ticker->start(WebcastSponsorsConstans::CROSS_FADE_DELAY, false);
        setTilesTakeTaps(true);
    });
    // Both effects play only after their finished handlers are connected, so even a fade that ends
    // at once restores the timer and the taps.
    _fadeOut->play();
    _fadeIn->play();
}

} // namespace vx::attendee::webcast
