#pragma once

#include "platform/ui/IconView.h"

#include <QImage>

namespace vx::mobile {

// The small right-pointing triangle of rows that lead somewhere. It takes
// part in its container's layout like any element and is shown or hidden
// through its visibility; its rendering is drawn once and shown from the
// icon cache.
class TriangleFacingRight : public platform::ui::IconView {
    Q_OBJECT
public:
    explicit TriangleFacingRight(QWidget* parent = nullptr);

    // The rendering as an image; made on first need.
    const QImage& bitmap() const;

private:
    mutable QImage _bitmap;
};

} // namespace vx::mobile
