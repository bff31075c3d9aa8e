#pragma once

#include "platform/ui/PaintedWidget.h"
#include "platform/ui/Skin.h"

#include <QPointer>

namespace vx::infra {

// Progress of a source: bytes loaded out of bytes total.
class ProgressEvent : public platform::ui::Event {
public:
    static constexpr const char* PROGRESS = "progress";

    ProgressEvent(double bytesLoaded, double bytesTotal)
        : Event(QString::fromLatin1(PROGRESS)), bytesLoaded(bytesLoaded), bytesTotal(bytesTotal)
    {
    }
    double bytesLoaded;
    double bytesTotal;
};

// A plain rectangle part that a skin fills with one colour; a type of its
// own so that the skin's parts are found by it.
class RectanglePart : public platform::ui::PaintedWidget {
    Q_OBJECT
public:
    explicit RectanglePart(QColor colour, int radius = 0, QWidget* parent = nullptr);
};

// A horizontal bar showing a value between a minimum and a maximum, with a
// second, "limited" bar that marks a further point on the same scale. The
// skin draws the track, the bar and the limited bar.
class ProgressBar : public platform::ui::SkinnableComponent {
    Q_OBJECT
public:
    explicit ProgressBar(QWidget* parent = nullptr);
    ~ProgressBar() override;

    double minimum() const { return _minimum; }
    void setMinimum(double minimum);
    double maximum() const { return _maximum; }
    void setMaximum(double maximum);
    // Kept between minimum and maximum.
    double value() const { return _value; }
    void setValue(double value);
    // Both in one update, so that the order does not matter.
    void setProgress(double value, double maximum);

    double maxLimited() const { return _maxLimited; }
    void setMaxLimited(double maxLimited);
    // maximum, or 1 when it is not a number.
    double bindableMax() const;

    // A source of ProgressEvent that drives the bar; listened to without
    // keeping it alive. None detaches.
    platform::ui::Component* eventSource() const { return _source; }
    void setEventSource(platform::ui::Component* source);

    // The share of the track that the bar and the limited bar cover, 0 to 1.
    double valueShare() const;
    double limitedShare() const;

    RectanglePart* limitedBar() { return findPart<RectanglePart>(QStringLiteral("limitedBar")); }

signals:
    void displayChanged();

protected:
    QList<platform::ui::SkinPartInfo> skinParts() const override;
    platform::ui::SkinClass defaultSkinClass() const override;

private:
    void commit();

    double _minimum = 0;
    double _maximum = 1;
    double _value = 0;
    double _maxLimited = 0;
    QPointer<platform::ui::Component> _source;
    platform::ui::ListenerId _sourceListener = 0;
};

} // namespace vx::infra
