#pragma once

#include "platform/ui/Component.h"

#include <memory>

namespace vx::platform::ui {
class Label;
}
namespace vx::infra {
struct ChangeLocationPayload;
}

namespace vx::attendee {

// Stands for a location whose module is not in the client yet: a plain
// screen that names the location it was made for and reports it shown, so
// that the navigation completes as with a real module.
class LocationPlaceholderModule : public platform::ui::Component {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("LocationPlaceholderModule");

    explicit LocationPlaceholderModule(QWidget* parent = nullptr);
    ~LocationPlaceholderModule() override;

    const QString& text() const { return _text; }
    // The location named, set by its maker.
    void setLocation(const std::shared_ptr<infra::ChangeLocationPayload>& location);

protected:
    void createChildren() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeLabel();

    QString _text;
    platform::ui::Label* _label = nullptr;
};

} // namespace vx::attendee
