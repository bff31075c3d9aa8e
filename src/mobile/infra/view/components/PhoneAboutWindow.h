#pragma once

#include "mobile/infra/view/components/AboutWindowBase.h"

namespace vx::mobile {

// The phone About window: fills the popup page over a drawn background; it
// has no runtime line.
class PhoneAboutWindow : public AboutWindowBase {
    Q_OBJECT
public:
    explicit PhoneAboutWindow(QWidget* parent = nullptr);
    ~PhoneAboutWindow() override;

protected:
    void createChildren() override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vx::mobile
