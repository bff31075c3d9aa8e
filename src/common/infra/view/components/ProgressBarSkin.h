#pragma once

#include "platform/ui/Skin.h"

#include <QColor>
#include <QPointer>

namespace vx::infra {

class ProgressBar;
class RectanglePart;

// The colours and sizes of a progress bar's three rectangles; sizes scaled.
struct ProgressBarStyle {
    QColor track;
    QColor bar;
    QColor limited;
    int height = 0;
    int radius = 0;
    int preferredWidth = 0;

    static const ProgressBarStyle& standard();
    static const ProgressBarStyle& alternative();
};

// Draws the track, the bar and the limited bar of a ProgressBar. It redraws
// on the next frame after a change, so that a burst of changes costs one
// layout.
class ProgressBarSkin : public platform::ui::Skin {
    Q_OBJECT
public:
    explicit ProgressBarSkin(const ProgressBarStyle& style = ProgressBarStyle::standard(), QWidget* parent = nullptr);
    ~ProgressBarSkin() override;

    RectanglePart* track() const { return _track; }
    RectanglePart* bar() const { return _bar; }
    RectanglePart* limitedBar() const { return _limited; }

    QSize sizeHint() const override;

    // Lays the rectangles out for the host's values now.
    void updateDisplayList();

protected:
    void createChildren() override;
    void resizeEvent(QResizeEvent* event) override;
    // Asked to redraw; this skin waits for the next frame.
    virtual void invalidateDisplayList();

private:
    void attach();

    ProgressBarStyle _st;
    RectanglePart* _track;
    RectanglePart* _bar;
    RectanglePart* _limited;
    bool _pending = false;
    QPointer<ProgressBar> _host;
};

// The same three rectangles in the second look; redraws when asked.
class ProgressBarAlternativeSkin : public ProgressBarSkin {
    Q_OBJECT
public:
    explicit ProgressBarAlternativeSkin(const ProgressBarStyle& style = ProgressBarStyle::alternative(),
                                        QWidget* parent = nullptr);

protected:
    void invalidateDisplayList() override;
};

} // namespace vx::infra
