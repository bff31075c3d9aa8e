#pragma once

#include "platform/ui/Component.h"

#include <QColor>
#include <QFont>
#include <QMargins>

namespace vx::attendee {

struct TemplateToolTipStyle {
    QFont font;
    QColor text;
    QColor background;
    QColor border;
    QMargins padding;

    static const TemplateToolTipStyle& standard();
};

// The full text of a shortened template caption, shown at a point over the
// application; as large as its text.
class TemplateToolTip : public platform::ui::Component {
    Q_OBJECT
public:
    explicit TemplateToolTip(const QString& text, QWidget* parent = nullptr,
                             const TemplateToolTipStyle& style = TemplateToolTipStyle::standard());
    ~TemplateToolTip() override;

    const QString& text() const { return _text; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString _text;
    TemplateToolTipStyle _st;
};

} // namespace vx::attendee
