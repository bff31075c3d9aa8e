#pragma once

#include "attendee/infra/view/components/AttendeeWidgetsStyle.h"
#include "platform/ui/Component.h"

namespace vx::attendee {

// One star of a rating row: empty, half filled or full, by view state.
class RatingStar : public platform::ui::Component {
    Q_OBJECT
public:
    static inline const QString EMPTY_STATE = QStringLiteral("empty");
    static inline const QString HALF_STATE = QStringLiteral("half");
    static inline const QString FULL_STATE = QStringLiteral("full");

    explicit RatingStar(const RatingStarStyle& style, QWidget* parent = nullptr);
    ~RatingStar() override;

    QSize sizeHint() const override;

protected:
    void stateChanged(const QString& oldState, const QString& newState) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const RatingStarStyle _st;
};

} // namespace vx::attendee
