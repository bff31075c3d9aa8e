#pragma once

#include "platform/ui/ImageView.h"

namespace vx::infra {

// A picture that works as a button: hand cursor, and a press released over
// it dispatches the toolkit button's CLICK (bubbling) from the picture itself.
class SparkClickableImage : public platform::ui::ImageView {
    Q_OBJECT
public:
    explicit SparkClickableImage(QWidget* parent = nullptr);
    ~SparkClickableImage() override;

    // Does what a tap does.
    void click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool _pressed = false;
};

} // namespace vx::infra
