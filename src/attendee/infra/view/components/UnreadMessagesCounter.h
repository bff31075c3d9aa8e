#pragma once

#include "attendee/infra/view/components/SmallPiecesStyle.h"
#include "platform/ui/Component.h"

namespace vx::platform::ui {
class Label;
}

namespace vx::attendee {

// A badge with a positive count. It shows only while the count is above 0;
// hiding it leaves the last text in place.
class UnreadMessagesCounter : public platform::ui::Component {
    Q_OBJECT
public:
    explicit UnreadMessagesCounter(const UnreadMessagesCounterStyle& style = UnreadMessagesCounterStyle::standard(),
                                   QWidget* parent = nullptr);

    int count() const { return _count; }
    void setCount(int count);

    platform::ui::Label* counterLabel() const { return _counterLabel; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    UnreadMessagesCounterStyle _st;
    platform::ui::Label* _counterLabel;
    int _count = 0;
};

// A rounded bar with a glow behind other controls; "mobile" drops the glow
// and the large corners.
class AttendeeThinBar : public platform::ui::Component {
    Q_OBJECT
public:
    static inline const QString NORMAL = QStringLiteral("normal");
    static inline const QString MOBILE = QStringLiteral("mobile");

    explicit AttendeeThinBar(const AttendeeThinBarStyle& style = AttendeeThinBarStyle::standard(),
                             QWidget* parent = nullptr);

    int cornerRadius() const;
    bool glows() const { return currentState() == NORMAL; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AttendeeThinBarStyle _st;
};

} // namespace vx::attendee
