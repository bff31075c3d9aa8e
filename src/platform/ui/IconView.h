#pragma once

#include "platform/ui/Component.h"
#include "platform/ui/Icon.h"

#include <QColor>
#include <QSize>

namespace vx::platform::ui {

// How an icon view shows its icon; sizes already scaled.
struct IconViewStyle {
    // The view's size. Empty: the parent sizes the view, and a view given
    // only a width takes the height that keeps the icon's proportions.
    QSize size;
    // Invalid: the icon keeps its own tints.
    QColor tint;
};

// An icon over the whole view, in the style's tint: the mark beside a row,
// the picture of an empty list. It takes no presses: they reach what lies
// under it.
class IconView : public Component {
    Q_OBJECT
public:
    explicit IconView(Icon icon, const IconViewStyle& style = {}, QWidget* parent = nullptr);

    const Icon& icon() const { return _icon; }
    void setIcon(const Icon& icon);
    const IconViewStyle& style() const { return _st; }
    // The icon as it is drawn: the style's tint on its first layer.
    Icon shownIcon() const;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    int resizeGetHeight(int newWidth) override;

private:
    Icon _icon;
    IconViewStyle _st;
};

} // namespace vx::platform::ui
