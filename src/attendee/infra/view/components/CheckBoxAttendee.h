#pragma once

#include "platform/ui/Button.h"

#include <QColor>

#include <optional>

namespace vx::attendee {

// The sizes a check box or radio button can be drawn at, and the size set.
struct MarkButtonSize {
    static constexpr qreal SMALL_SIZE = 0.5;
    static constexpr qreal MEDIUM_SIZE = 0.75;
    static constexpr qreal LARGE_SIZE = 1;

    std::optional<qreal> size; // none until set
    qreal scale() const { return size.value_or(LARGE_SIZE); }
};

// The client's check box. When it has initialised it wears the attendee
// check-box skin unless the green one was chosen; a skin set later stays.
class CheckBoxAttendee : public platform::ui::ToggleButton {
    Q_OBJECT
public:
    static constexpr qreal SMALL_SIZE = MarkButtonSize::SMALL_SIZE;
    static constexpr qreal MEDIUM_SIZE = MarkButtonSize::MEDIUM_SIZE;
    static constexpr qreal LARGE_SIZE = MarkButtonSize::LARGE_SIZE;

    explicit CheckBoxAttendee(QWidget* parent = nullptr);

    // Scales the control by the factor in both directions.
    std::optional<qreal> size() const { return _size.size; }
    void setSize(qreal size);
    qreal scale() const { return _size.scale(); }

    // The label's colour and weight over the skin's; none is the skin's own.
    const std::optional<QColor>& labelColor() const { return _labelColor; }
    void setLabelColor(const std::optional<QColor>& color);
    bool labelBold() const { return _labelBold; }
    void setLabelBold(bool bold);

protected:
    void createChildren() override;

private:
    MarkButtonSize _size;
    std::optional<QColor> _labelColor;
    bool _labelBold = false;
};

// The client's radio button: selecting it clears the other radio buttons of
// its group among its siblings; a click on a selected one changes nothing.
// When it has initialised it wears the attendee radio skin, whatever was
// set before.
class RadioButtonAttendee : public platform::ui::ToggleButton {
    Q_OBJECT
public:
    static constexpr qreal SMALL_SIZE = MarkButtonSize::SMALL_SIZE;
    static constexpr qreal MEDIUM_SIZE = MarkButtonSize::MEDIUM_SIZE;
    static constexpr qreal LARGE_SIZE = MarkButtonSize::LARGE_SIZE;

    explicit RadioButtonAttendee(QWidget* parent = nullptr);

    // Scales the control by the factor in both directions.
    std::optional<qreal> size() const { return _size.size; }
    void setSize(qreal size);
    qreal scale() const { return _size.scale(); }

    const QString& groupName() const { return _groupName; }
    void setGroupName(const QString& name) { _groupName = name; }

    // The label's colour and weight over the skin's; none is the skin's own.
    const std::optional<QColor>& labelColor() const { return _labelColor; }
    void setLabelColor(const std::optional<QColor>& color);
    bool labelBold() const { return _labelBold; }
    void setLabelBold(bool bold);

protected:
    void createChildren() override;
    void clicked() override;

private:
    QString _groupName;
    MarkButtonSize _size;
    std::optional<QColor> _labelColor;
    bool _labelBold = false;
};

} // namespace vx::attendee
