#pragma once

#include "platform/ui/Button.h"

#include <QColor>

#include <optional>

namespace vx::attendee {

// What a check box and a radio button share: the size they are drawn at
// and their label's colour and weight over the skin's.
class MarkButtonAttendee : public platform::ui::ToggleButton {
    Q_OBJECT
public:
    static constexpr qreal SMALL_SIZE = 0.5;
    static constexpr qreal MEDIUM_SIZE = 0.75;
    static constexpr qreal LARGE_SIZE = 1;

    explicit MarkButtonAttendee(QWidget* parent = nullptr);

    // Scales the control by the factor in both directions; none until set.
    std::optional<qreal> size() const { return _size; }
    void setSize(qreal size);
    qreal scale() const { return _size.value_or(LARGE_SIZE); }

    // The label's colour and weight over the skin's; none is the skin's own.
    const std::optional<QColor>& labelColor() const { return _labelColor; }
    void setLabelColor(const std::optional<QColor>& color);
    bool labelBold() const { return _labelBold; }
    void setLabelBold(bool bold);

private:
    std::optional<qreal> _size;
    std::optional<QColor> _labelColor;
    bool _labelBold = false;
};

// The client's check box. When it has initialised it wears the attendee
// check-box skin unless the green one was chosen; a skin set later stays.
class CheckBoxAttendee : public MarkButtonAttendee {
    Q_OBJECT
public:
    using MarkButtonAttendee::MarkButtonAttendee;

protected:
    void createChildren() override;
};

// The client's radio button: selecting it clears the other radio buttons of
// its group among its siblings; a click on a selected one changes nothing.
// When it has initialised it wears the attendee radio skin, whatever was
// set before.
class RadioButtonAttendee : public MarkButtonAttendee {
    Q_OBJECT
public:
    using MarkButtonAttendee::MarkButtonAttendee;

    const QString& groupName() const { return _groupName; }
    void setGroupName(const QString& name) { _groupName = name; }

protected:
    void createChildren() override;
    void clicked() override;

private:
    QString _groupName;
};

} // namespace vx::attendee
