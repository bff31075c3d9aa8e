#pragma once

#include "mobile/infra/view/components/AboutWindowBase.h"

namespace vx::mobile {

// The tablet About window: a centred column with the logo on top, the name,
// the version, build and runtime lines and the brand text and picture.
class AboutWindow : public AboutWindowBase {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* parent = nullptr);
    ~AboutWindow() override;

    QWidget* textColumn() const { return _column; }
    QSize sizeHint() const override;

protected:
    void createChildren() override;

private:
    QWidget* _column = nullptr;
};

} // namespace vx::mobile
