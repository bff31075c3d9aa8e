#pragma once

#include "mobile/infra/view/components/AboutWindowBase.h"
#include "platform/ui/Scale.h"

namespace vx::mobile {

// The tablet About window: a centred column with the logo on top, the name,
// the version, build and runtime lines and the brand text and picture.
class AboutWindow : public AboutWindowBase {
    Q_OBJECT
public:
    static constexpr int COLUMN_WIDTH = 450 * platform::ui::FACTOR;
    static constexpr int COLUMN_HEIGHT = 300 * platform::ui::FACTOR;
    static constexpr int GAP = 10 * platform::ui::FACTOR;
    static constexpr int TOP_SPACE = 20 * platform::ui::FACTOR;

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
