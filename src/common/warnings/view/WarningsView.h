#pragma once

#include "common/warnings/view/WarningsStyle.h"
#include "platform/ui/Component.h"

namespace vx::platform::ui {
class ImageView;
}

namespace vx::common::warnings {

// The connection-warning icon. Its level is its view state: nothing shows in
// "none", the yellow triangle in "medium", the red one in "high". A tap
// dispatches CLICK.
class WarningsView : public platform::ui::Component {
    Q_OBJECT
public:
    static inline const QString NONE = QStringLiteral("none");
    static inline const QString MEDIUM = QStringLiteral("medium");
    static inline const QString HIGH = QStringLiteral("high");
    static constexpr const char* CLICK = "click"; // bubbles

    explicit WarningsView(QWidget* parent = nullptr, const WarningsStyle& style = WarningsStyle::standard());
    ~WarningsView() override;

    platform::ui::ImageView* image() const { return _image; }
    QSize sizeHint() const override;

protected:
    void createChildren() override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const WarningsStyle& _st;
    platform::ui::ImageView* _image = nullptr;
};

} // namespace vx::common::warnings
