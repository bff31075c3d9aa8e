#pragma once

#include "platform/ui/Button.h"

#include <QVariant>

namespace vx::attendee {

// The client's standard push button. Beyond the plain button it can cut its
// label to one line (with the full text as a tooltip when cut) and carries a
// base colour that the colourable skins paint. It has no skin of its own
// beyond the toolkit's.
class ButtonAttendee : public platform::ui::Button {
    Q_OBJECT
    // The `color` style the colourable skins give their label: a number
    // 0xRRGGBB or a colour text; stored only, read when the skin next draws.
    Q_PROPERTY(QVariant colorStyle READ colorStyle WRITE setColorStyle)
public:
    explicit ButtonAttendee(QWidget* parent = nullptr);

    bool truncateLabel() const { return _truncateLabel; }
    // True cuts the label to one line from now on; false undoes nothing.
    void setTruncateLabel(bool truncate);

    // 0xRRGGBB; stored only: the skin reads it when it next draws.
    uint backgroundColor() const { return _backgroundColor; }
    void setBackgroundColor(uint color) { _backgroundColor = color; }
    QVariant colorStyle() const { return _colorStyle; }
    void setColorStyle(const QVariant& color) { _colorStyle = color; }

protected:
    void partAdded(const QString& name, QObject* part) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyTruncation();

    bool _truncateLabel = false;
    uint _backgroundColor = 0;
    QVariant _colorStyle;
};

// The client's toggle button, with the same base colour; its own default
// skin is ColorableToggleButtonSkin.
class ToggleButtonAttendee : public platform::ui::ToggleButton {
    Q_OBJECT
    Q_PROPERTY(QVariant colorStyle READ colorStyle WRITE setColorStyle)
public:
    explicit ToggleButtonAttendee(QWidget* parent = nullptr);

    uint backgroundColor() const { return _backgroundColor; }
    void setBackgroundColor(uint color) { _backgroundColor = color; }
    QVariant colorStyle() const { return _colorStyle; }
    void setColorStyle(const QVariant& color) { _colorStyle = color; }

protected:
    platform::ui::SkinClass defaultSkinClass() const override;

private:
    uint _backgroundColor = 0;
    QVariant _colorStyle;
};

} // namespace vx::attendee
