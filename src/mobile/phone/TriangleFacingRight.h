#pragma once

#include <QImage>
#include <QWidget>

namespace vx::mobile {

// The small right-pointing triangle of rows that lead somewhere. It takes
// part in its container's layout like any element and is shown or hidden
// through its visibility; it is drawn once into a bitmap and shown from it.
class TriangleFacingRight : public QWidget {
    Q_OBJECT
public:
    explicit TriangleFacingRight(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    // The cached bitmap; made on first need.
    const QImage& bitmap() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    mutable QImage _bitmap;
};

} // namespace vx::mobile
