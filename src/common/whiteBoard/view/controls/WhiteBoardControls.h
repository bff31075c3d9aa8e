#pragma once

#include "common/whiteBoard/view/skins/WhiteBoardStyle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Event.h"

#include <QIcon>
#include <QPointer>
#include <QVariant>
#include <any>
#include <optional>

namespace vx::platform::ui {
class Effect;
}

namespace vx::common::whiteBoard {

// An item of the tool bar's pickers.
struct DropListWhiteBoardItemObject {
    QString id;
    QString eventName; // the drawing type a shape item raises
    QIcon image;
    QVariant data;     // the size, for size items
};

// What the tool bar raises besides plain drawing types.
class WhiteBoardControlsEvent : public platform::ui::Event {
public:
    static inline const QString CLOSE =
        QStringLiteral("close_com.kestrova.common.whiteBoard.view.events.WhiteBoardControlsEvent");
    static inline const QString CHANGE_SIZE =
        QStringLiteral("changeSize_com.kestrova.common.whiteBoard.view.events.WhiteBoardControlsEvent");

    explicit WhiteBoardControlsEvent(const QString& type, QVariant data = {}, bool bubbles = false)
        : Event(type, bubbles), data(std::move(data))
    {
    }
    WhiteBoardControlsEvent clone() const { return WhiteBoardControlsEvent(type(), data, bubbles()); }

    QVariant data;
};

// A tool button: a toggle with the hand cursor.
class ToggleButtonWhiteBoard : public platform::ui::ToggleButton {
    Q_OBJECT
public:
    explicit ToggleButtonWhiteBoard(QWidget* parent = nullptr);

protected:
    platform::ui::SkinClass defaultSkinClass() const override;
};

// A push button of the tool bar (undo, clear).
class ButtonWhiteBoard : public platform::ui::Button {
    Q_OBJECT
public:
    explicit ButtonWhiteBoard(QWidget* parent = nullptr);

protected:
    platform::ui::SkinClass defaultSkinClass() const override;
};

// A button that can blink: its fader plays the opacity down and back; a
// click, or the fader's end, leaves it at full opacity.
class BrenmoorBaseButton : public platform::ui::Button {
    Q_OBJECT
public:
    static constexpr int FADE_MS = 400;

    explicit BrenmoorBaseButton(QWidget* parent = nullptr);
    ~BrenmoorBaseButton() override;

    void blink();
    bool isBlinking() const;
    qreal currentOpacity() const;

    std::any mode;
    std::any isPopup;
    QIcon disabledIcon;
    QIcon overIcon;
    QIcon downIcon;

protected:
    void clicked() override;

private:
    void faderEnded();
    QPointer<platform::ui::Effect> _fader;
};

} // namespace vx::common::whiteBoard
