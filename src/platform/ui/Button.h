#pragma once

#include "platform/ui/PressTracker.h"
#include "platform/ui/Skin.h"

namespace vx::platform::ui {

// A push button: a state machine of over, down and disabled that hands the
// skin its state ("up", "over", "down", "disabled") and dispatches CLICK
// when a press is released over it. Its label and icon go into the skin's
// optional "labelDisplay" and "iconDisplay" parts.
class Button : public SkinnableComponent {
    Q_OBJECT
public:
    static constexpr const char* CLICK = "click"; // bubbles

    explicit Button(QWidget* parent = nullptr);
    ~Button() override;

    const QString& label() const { return _label; }
    void setLabel(const QString& label);
    const QIcon& icon() const { return _icon; }
    void setIcon(const QIcon& icon);

    bool isOver() const { return _press.isOver(); }
    bool isDown() const { return _press.isDown(); }

    // Does what a tap does.
    void click();

protected:
    QList<SkinPartInfo> skinParts() const override;
    SkinClass defaultSkinClass() const override;
    QString getCurrentSkinState() const override;
    void partAdded(const QString& name, QObject* part) override;
    // After a click's CLICK event; ToggleButton flips its selection here.
    virtual void clicked();

    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    static const QList<SkinPartRoute<Button>>& partTable();

    QString _label;
    QIcon _icon;
    PressTracker _press{*this, [this] { invalidateSkinState(); }};
};

// A button that keeps a selected flag; a click flips it and dispatches
// CHANGE. Its skin states add "AndSelected" while it is selected
// ("upAndSelected", "overAndSelected" ...).
class ToggleButton : public Button {
    Q_OBJECT
public:
    static constexpr const char* CHANGE = "change"; // does not bubble

    explicit ToggleButton(QWidget* parent = nullptr);

    bool isSelected() const { return _selected; }
    // Setting it from code dispatches no CHANGE.
    void setSelected(bool selected);

protected:
    QString getCurrentSkinState() const override;
    void clicked() override;

private:
    bool _selected = false;
};

} // namespace vx::platform::ui
