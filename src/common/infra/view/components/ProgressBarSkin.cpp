#include "common/infra/view/components/ProgressBarSkin.h"

#include "common/infra/view/components/ProgressBar.h"
#include "platform/ui/Scale.h"

#include <QEvent>

namespace vx::infra {

ProgressBarSkin::ProgressBarSkin(const ProgressBarStyle& style, QWidget* parent)
    : Skin(parent), _st(style), _track(new RectanglePart(style.track, style.radius, this)),
      _bar(new RectanglePart(style.bar, style.radius, this)), _limited(new RectanglePart(style.limited, style.radius, this))
{
    // The limited bar lies under the bar, over the track.
    _limited->stackUnder(_bar);
    registerPart(QStringLiteral("track"), _track);
    registerPart(QStringLiteral("bar"), _bar);
    registerPart(QStringLiteral("limitedBar"), _limited);
}

ProgressBarSkin::~ProgressBarSkin() = default;

void ProgressBarSkin::attach()
{
    auto* host = qobject_cast<ProgressBar*>(hostComponent());
    if (!host || host == _host)
        return;
    _host = host;
    connect(host, &ProgressBar::displayChanged, this, [this] { invalidateDisplayList(); });
    updateDisplayList();
}

QSize ProgressBarSkin::sizeHint() const
{
    return {_st.preferredWidth, _st.height};
}

void ProgressBarSkin::createChildren()
{
    // The host has taken the skin in by now.
    attach();
}

void ProgressBarSkin::resizeEvent(QResizeEvent* event)
{
    updateDisplayList();
    Skin::resizeEvent(event);
}

void ProgressBarSkin::invalidateDisplayList()
{
    if (_pending)
        return;
    _pending = true;
    callLater([this] { updateDisplayList(); });
}

void ProgressBarSkin::updateDisplayList()
{
    _pending = false;
    const ProgressBar* host = _host ? _host.data() : qobject_cast<ProgressBar*>(hostComponent());
    // The host's size: the skin follows it only once shown.
    const QSize area = host ? host->size() : size();
    const int h = std::min(area.height(), _st.height);
    const int y = (area.height() - h) / 2;
    const int w = area.width();
    _track->setGeometry(0, y, w, h);
    const double value = host ? host->valueShare() : 0;
    const double limited = host ? host->limitedShare() : 0;
    _bar->setGeometry(0, y, int(std::lround(w * value)), h);
    _limited->setGeometry(0, y, int(std::lround(w * limited)), h);
}

ProgressBarAlternativeSkin::ProgressBarAlternativeSkin(const ProgressBarStyle& style, QWidget* parent)
    : ProgressBarSkin(style, parent)
{
}

void ProgressBarAlternativeSkin::invalidateDisplayList()
{
    updateDisplayList();
}

} // namespace vx::infra
