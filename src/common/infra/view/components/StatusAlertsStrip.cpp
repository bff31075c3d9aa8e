#include "common/infra/view/components/StatusAlertsStrip.h"

#include "common/infra/model/CaptionDictionary.h"
#include "platform/ui/Icon.h"
#include "platform/ui/IconView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Scale.h"

#include <QMouseEvent>
#include <QPainter>

namespace vx::infra {

namespace {

using platform::ui::scaled;

platform::ui::Label* makeLabel(const StatusStripStyle& st, const QString& key, const QString& text, QWidget* parent)
{
    auto* label = new platform::ui::Label(CaptionDictionary::instance().translate(key, text), parent);
    label->setSkinClass(platform::ui::SkinClass::of<platform::ui::LabelSkin>(st.label));
    return label;
}

} // namespace

StatusAlertsStrip::StatusAlertsStrip(QWidget* parent, const StatusStripStyle& style)
    : Component(parent), _st(style),
      _pausedLabel(makeLabel(_st, QStringLiteral("statusStrip.paused"), QStringLiteral("The webcast is paused."), this)),
      // The desktop-sharing picture: a screen on its stand.
      _icon(new platform::ui::IconView(_st.desktopShare, {.tint = _st.iconColour}, this)),
      _shareLabel(makeLabel(_st, QStringLiteral("statusStrip.desktopShare"), QStringLiteral("Desktop sharing is in progress."), this)),
      _hintLabel(makeLabel(_st, QStringLiteral("statusStrip.desktopShareHint"), QStringLiteral("Tap here to view it."), this))
{
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    addState(platform::ui::State(PAUSED_STATE)
                 .set(_pausedLabel, "visible", true)
                 .set(_icon, "visible", false)
                 .set(_shareLabel, "visible", false)
                 .set(_hintLabel, "visible", false));
    addState(platform::ui::State(DESKTOPSHARE_STATE)
                 .set(_pausedLabel, "visible", false)
                 .set(_icon, "visible", true)
                 .set(_shareLabel, "visible", true)
                 .set(_hintLabel, "visible", true));
    // Presses anywhere land on the strip itself.
    for (QWidget* part : {static_cast<QWidget*>(_pausedLabel), _icon, static_cast<QWidget*>(_shareLabel),
                          static_cast<QWidget*>(_hintLabel)})
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
    setCurrentState(DESKTOPSHARE_STATE);
    // A hidden strip takes no room in its layout.
    hide();
}

StatusAlertsStrip::~StatusAlertsStrip() = default;

void StatusAlertsStrip::setIsPaused(bool paused)
{
    _paused = paused;
    setCurrentState(paused ? PAUSED_STATE : DESKTOPSHARE_STATE);
    layoutRow();
    changeVisibility();
}

void StatusAlertsStrip::setIsDesktopSharing(bool sharing)
{
    _desktopSharing = sharing;
    changeVisibility();
}

void StatusAlertsStrip::changeVisibility(bool)
{
    setVisible(_paused || _desktopSharing);
}

QSize StatusAlertsStrip::sizeHint() const
{
    const int width = parentWidget() ? parentWidget()->width() : _st.fallbackWidth;
    return {width, _st.height};
}

void StatusAlertsStrip::mousePressEvent(QMouseEvent* event)
{
    _pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void StatusAlertsStrip::mouseReleaseEvent(QMouseEvent* event)
{
    // The whole strip is one button.
    if (_pressed && rect().contains(event->position().toPoint()))
        dispatchEvent(CLICK_EVENT, true);
    _pressed = false;
    event->accept();
}

void StatusAlertsStrip::resizeEvent(QResizeEvent* event)
{
    layoutRow();
    Component::resizeEvent(event);
}

void StatusAlertsStrip::layoutRow()
{
    const StatusStripStyle& st = _st;
    int x = st.padding;
    const auto place = [&](QWidget* w, QSize size) {
        if (w->isHidden())
            return;
        w->setGeometry(x, (height() - size.height()) / 2, size.width(), size.height());
        x += size.width() + st.spacing;
    };
    place(_pausedLabel, _pausedLabel->sizeHint());
    place(_icon, QSize(st.iconSize, st.iconSize));
    place(_shareLabel, _shareLabel->sizeHint());
    place(_hintLabel, _hintLabel->sizeHint());
}

void StatusAlertsStrip::paintEvent(QPaintEvent*)
{
    const StatusStripStyle& st = _st;
    QPainter p(this);
    p.fillRect(rect(), st.outlineColour);
    p.fillRect(rect().adjusted(st.outline, st.outline, -st.outline, -st.outline), st.background);
}

} // namespace vx::infra
