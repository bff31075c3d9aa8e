/*
 * Shows one person of the strip as a fixed-size tile. setData keeps the session suffix and apply
 * looks it up in the weakly held repository, visitors first, then sets the picture, mark and
 * cursor; both wait until createChildren has made the widgets they touch. paintEvent draws the
 * ground and outline beneath the picture, and the mouse handlers turn a tap and a leave into
 * bubbling events.
 */
#include "attendee/networking/view/renderers/ListBarItemRenderer.h"

#include "common/infra/view/components/UserImageSmartLoader.h"
#include "common/networking/model/interfaces/NetworkingVisitorRepositoryI.h"
#include "platform/ui/Icon.h"
#include "platform/ui/IconView.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/features/visit/pub/VisitRecords.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace vx::attendee::networking {

namespace {

const QString LINKEDIN = QStringLiteral("LINKEDIN");

} // namespace

ListBarItemRenderer::ListBarItemRenderer(std::weak_ptr<common::networking::NetworkingVisitorRepositoryI> repository,
                                         const NetworkingViewStyle& style, QWidget* parent)
    : Component(parent), _repository(std::move(repository)), _st(style)
{
    setAttribute(Qt::WA_Hover);
    setFixedSize(_st.tileSize);
}

ListBarItemRenderer::~ListBarItemRenderer() = default;

void ListBarItemRenderer::createChildren()
{
    _itemImage = new infra::UserImageSmartLoader(this);
    // The picture covers the whole tile, so mouse events must pass through it to reach the
    // handlers here.
    _itemImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    _itemImage->hide();
    // The LinkedIn mark in a corner of the tile.
    _linkedInLoader = new platform::ui::IconView(_st.linkedInMark, {.size = _st.markSize, .tint = _st.linkedIn}, this);
    _linkedInLoader->setObjectName(QStringLiteral("linkedInLoader"));
    _linkedInLoader->hide();
    // Places the new children at once, since an earlier resize found none. The handler never reads
    // its event, so null will do.
    resizeEvent(nullptr);
}

void ListBarItemRenderer::resizeEvent(QResizeEvent*)
{
    if (_itemImage)
        _itemImage->setGeometry(rect());
    // Bottom right corner: a 16 by 16 mark on a 60 by 60 tile starts at (44, 44).
    if (_linkedInLoader)
        _linkedInLoader->setGeometry(QRect(QPoint(width() - _st.markSize.width(), height() - _st.markSize.height()),
                                           _st.markSize));
}

void ListBarItemRenderer::setData(double sessionSuffix)
{
    // Not-a-number never equals 0, so unless converted it would pass for a person in the tests
    // below.
    _data = std::isnan(sessionSuffix) ? 0 : sessionSuffix;
    if (!isCreationComplete()) {
        // The delayed call reads the suffix when it runs, so the last of several early calls wins.
        callLater([this] { apply(); });
        return;
    }
    apply();
}

void ListBarItemRenderer::apply()
{
    // Creation may still be pending when a delayed call arrives; it then queues itself again.
    if (!isCreationComplete()) {
        callLater([this] { apply(); });
        return;
    }
    if (_data == 0) {
        _itemImage->hide();
        unsetCursor();
        _linkedInLoader->hide();
        update();
        return;
    }
    setCursor(Qt::PointingHandCursor);
    // Holding the lock keeps the repository alive until the lookup is done.
    const auto repo = _repository.lock();
    if (!repo)
        return;
    if (const auto visitor = repo->getVisitorBySessionSuffix(_data)) {
        const auto& info = visitor->summaryInfo;
        _itemImage->setSource(info ? info->avatarUrl : QString());
        _itemImage->show();
        _linkedInLoader->setVisible(info && info->socialNetworkType == LINKEDIN && !info->socialNetworkId.isEmpty());
    } else if (const auto rep = repo->getRepBySessionSuffix(_data)) {
        // A representative's row leaves the LinkedIn mark as it was.
        _itemImage->setSource(rep->summaryInfo ? rep->summaryInfo->avatarUrl : QString());
        _itemImage->show();
    }
    update();
}

void ListBarItemRenderer::paintEvent(QPaintEvent*)
{
    // A tile without its picture yet shows the person's outline.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), _st.tile);
    // The outline is inset by a sixth at the left, top and right and reaches the bottom edge: on a
    // 60 by 60 tile it is 40 wide and 50 high. Qt paints child widgets over it, so a loaded
    // picture covers it.
    if (_data != 0)
        _st.visitorPlaceholder.tinted(_st.tileGlyph).paint(p, QRectF(rect()).adjusted(width() / 6.0, height() / 6.0, -width() / 6.0, 0));
}

void ListBarItemRenderer::mouseReleaseEvent(QMouseEvent* event)
{
    Component::mouseReleaseEvent(event);
    // Qt sends the release to the pressed tile even when the pointer has been dragged off it; such
    // a release is no tap.
    if (rect().contains(event->position().toPoint()))
        dispatchEvent(ROLLED_OVER, true);
}

void ListBarItemRenderer::leaveEvent(QEvent* event)
{
    Component::leaveEvent(event);
    // Sent on every leave, whether or not a tap came before.
    dispatchEvent(ROLLED_OUT, true);
}

} // namespace vx::attendee::networking
