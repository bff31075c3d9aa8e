#include "common/infra/view/components/ProgressBar.h"

#include "common/infra/view/components/ProgressBarSkin.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace vx::infra {

RectanglePart::RectanglePart(QColor colour, int radius, QWidget* parent)
    : PaintedWidget(
          [colour, radius](QPainter& p, const QRect& r) {
              p.setRenderHint(QPainter::Antialiasing);
              p.setPen(Qt::NoPen);
              p.setBrush(colour);
              p.drawRoundedRect(r, radius, radius);
          },
          parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

ProgressBar::ProgressBar(QWidget* parent) : SkinnableComponent(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

ProgressBar::~ProgressBar() = default;

void ProgressBar::setMinimum(double minimum)
{
    _minimum = minimum;
    commit();
}

void ProgressBar::setMaximum(double maximum)
{
    _maximum = maximum;
    commit();
}

void ProgressBar::setValue(double value)
{
    _value = value;
    commit();
}

void ProgressBar::setProgress(double value, double maximum)
{
    _maximum = maximum;
    _value = value;
    commit();
}

void ProgressBar::setMaxLimited(double maxLimited)
{
    _maxLimited = maxLimited;
    emit displayChanged();
}

double ProgressBar::bindableMax() const
{
    return std::isnan(_maximum) ? 1.0 : _maximum;
}

void ProgressBar::commit()
{
    // The range keeps the value inside; an unset end does not bound it.
    if (!std::isnan(_maximum) && _value > _maximum)
        _value = _maximum;
    if (!std::isnan(_minimum) && _value < _minimum)
        _value = _minimum;
    emit displayChanged();
}

namespace {

double share(double part, double whole)
{
    // A scale of no length shows nothing.
    if (!(whole > 0) || std::isnan(part))
        return 0;
    return std::clamp(part / whole, 0.0, 1.0);
}

} // namespace

double ProgressBar::valueShare() const
{
    return share(_value, bindableMax());
}

double ProgressBar::limitedShare() const
{
    return share(_maxLimited, bindableMax());
}

void ProgressBar::setEventSource(platform::ui::Component* source)
{
    if (source == _source)
        return;
    if (_source)
        _source->removeEventListener(_sourceListener);
    _sourceListener = 0;
    _source = source;
    if (!source)
        return;
    // Owned by the bar: the source never keeps the bar alive.
    _sourceListener = source->addEventListener(QString::fromLatin1(ProgressEvent::PROGRESS), this,
                                               [this](platform::ui::Event& event) {
                                                   const auto& progress = static_cast<ProgressEvent&>(event);
                                                   setProgress(progress.bytesLoaded, progress.bytesTotal);
                                               });
}

QList<platform::ui::SkinPartInfo> ProgressBar::skinParts() const
{
    return {{QStringLiteral("track"), false}, {QStringLiteral("bar"), false}, {QStringLiteral("limitedBar"), false}};
}

platform::ui::SkinClass ProgressBar::defaultSkinClass() const
{
    return platform::ui::SkinClass::of<ProgressBarSkin>();
}

} // namespace vx::infra
