// The phone webcast's track-less slider look: a horizontal slider that draws
// no track of its own, only its thumb and, while the thumb is held, the
// value tip over it, so that it can lie over a progress track its view
// draws. MobileThumb is the thumb's picture skin, one picture per state.
#pragma once

#include "platform/ui/Skin.h"

#include <QColor>
#include <QFont>
#include <QSize>
#include <QStringList>

namespace vx::attendee {

struct TrackLessSliderStyle {
    int minHeight = 0;
    double disabledOpacity = 1;
    // Parts that a chrome colour set on the host leaves as they are.
    QStringList colorizeExclusions;
    // The value tip: its least size and how far above the slider's top edge it stands.
    int tipMinWidth = 0;
    int tipMinHeight = 0;
    int tipY = 0;
    int tipPadding = 0;
    QColor tipBackground;
    QColor tipText;
    QFont tipFont;

    static const TrackLessSliderStyle& standard();
};

struct ThumbStyle {
    QString picture;
    QSize size;
    // Drawn in place of the picture when it cannot be loaded, per state
    // ("up", "over", "down", "disabled").
    QColor fill[4];
    QColor stroke;

    static const ThumbStyle& standard();
};

class MobileThumb : public platform::ui::Skin {
    Q_OBJECT
public:
    // The states in declaration order; the skin starts in the first.
    static const QStringList STATES;

    explicit MobileThumb(const ThumbStyle& style = ThumbStyle::standard(), QWidget* parent = nullptr);

    // The picture element in front ("bitmapimage0" in "up" ...), and those made so far.
    QString shownElement() const;
    QStringList madeElements() const;
    const QString& picture() const { return _st.picture; }
    QSize sizeHint() const override { return _st.size; }
    // Paints the state's picture into the rectangle (the slider's thumb uses it too).
    void paintThumb(QPainter& p, const QRect& rect) const;

protected:
    void skinStateChanged(const QString& oldState, const QString& newState) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int stateIndex() const;

    ThumbStyle _st;
    QList<int> _made;
};

class MobileTrackLessSlider : public platform::ui::Skin {
    Q_OBJECT
public:
    explicit MobileTrackLessSlider(const TrackLessSliderStyle& style = TrackLessSliderStyle::standard(),
                                   QWidget* parent = nullptr);

    // Measured as if the thumb stood at the far left: never wider for a
    // thumb that stands further right.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    // The whole skin's opacity in its state: less while disabled.
    double opacity() const;
    // Where the value tip stands while the thumb is held; empty otherwise.
    QRect tipRect() const;
    QString tipText() const;
    // The colour that tints the skin's own drawing: every part but the
    // excluded ones takes it; the track draws nothing and the thumb is a picture.
    void setChromeColor(const QColor& colour) { _chrome = colour; update(); }
    bool tints(const QString& part) const { return _chrome.isValid() && !_st.colorizeExclusions.contains(part); }
    MobileThumb* thumb() const { return _thumb; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TrackLessSliderStyle _st;
    QColor _chrome;
    MobileThumb* _thumb;
    QObject* _track;
};

} // namespace vx::attendee
