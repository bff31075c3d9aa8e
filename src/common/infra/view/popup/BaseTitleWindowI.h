#pragma once

#include "common/infra/control/PopupPayloads.h"
#include "platform/ui/Skin.h"

#include <QIcon>
#include <QList>
#include <QString>
#include <functional>
#include <variant>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace vx::platform::ui {
class Event;
}

namespace vx::infra {

// One button of a window's control bar, as a popup view describes it.
struct TitleWindowButtonObject {
    static inline const QString WHITE = QStringLiteral("white");
    static inline const QString GREEN = QStringLiteral("green");

    using ClickHandler = std::function<void(platform::ui::Event&)>;

    TitleWindowButtonObject(QString label, QIcon icon, ClickHandler clickHandler, QString id = {}, QString mode = {},
                            QString skinConstant = WHITE, bool phoneTopBarButton = false,
                            bool phoneCancelButton = false, bool enabled = true)
        : label(std::move(label)), clickHandler(std::move(clickHandler)), icon(std::move(icon)), id(std::move(id)),
          mode(std::move(mode)), phoneTopBarButton(phoneTopBarButton), phoneCancelButton(phoneCancelButton),
          enabled(enabled), skinConstant(std::move(skinConstant))
    {
    }

    QString label; // already translated
    ClickHandler clickHandler;
    QIcon icon; // null: none
    QString id;
    QString mode; // "small", "medium" or none; read by neither window
    bool phoneTopBarButton = false;
    bool phoneCancelButton = false;
    bool enabled = true;
    QString skinConstant = WHITE;
};

// A value set through a title window's setStyle: an effect or a skin class.
using WindowStyle = std::variant<std::monostate, WindowEffect, platform::ui::SkinClass>;

// What the popup machinery uses of any title window, whatever the device.
// Implemented by widgets; the window is found among a view's ancestors.
class BaseTitleWindowI {
public:
    // The close event a window dispatches on itself when its close icon is
    // tapped; the window does not remove itself.
    static inline const QString CLOSE_EVENT = QStringLiteral("close");
    // setStyle names: the effects (WindowEffect) and the skin (SkinClass).
    static inline const QString OPEN_EFFECT_STYLE = QStringLiteral("openEffect");
    static inline const QString CLOSE_EFFECT_STYLE = QStringLiteral("closeEffect");
    static inline const QString SKIN_CLASS_STYLE = QStringLiteral("skinClass");

    virtual ~BaseTitleWindowI();

    virtual QWidget* widget() = 0;

    virtual QWidget* resizeButton() const = 0;
    virtual QWidget* content() const = 0;
    virtual QWidget* chunks() const = 0;
    virtual QString title() const = 0;
    virtual void setTitle(const QString& title) = 0;
    virtual void setCloseBtnLabel(const QString& label) = 0;
    virtual void setCloseBtnIcon(bool icon) = 0;
    // The created button components, in control-bar order.
    virtual QList<QWidget*> buttons() const = 0;
    virtual void setButtons(const QList<TitleWindowButtonObject>& buttons) = 0;
    virtual bool resizeEnabled() const = 0;
    virtual void setResizeEnabled(bool enabled) = 0;
    virtual bool minimized() const = 0;
    virtual void setMinimized(bool minimized) = 0;
    virtual void minimizeHandler() = 0;
    // True hides the contract/enlarge toggle, false shows it.
    virtual void setShowMinimizeIcon(bool hide) = 0;
    virtual bool showCloseIcon() const = 0;
    virtual void setShowCloseIcon(bool show) = 0;
    virtual QString iconSource() const = 0;
    virtual void setIconSource(const QString& source) = 0;
    virtual bool isWithoutTitle() const = 0;
    virtual void setIsWithoutTitle(bool withoutTitle) = 0;
    virtual bool isDraggable() const = 0;
    virtual void setIsDraggable(bool draggable) = 0;
    virtual bool isTransparent() const = 0;
    virtual void setIsTransparent(bool transparent) = 0;
    virtual void setStyle(const QString& name, const WindowStyle& value) = 0;
    virtual WindowStyle getStyle(const QString& name) const = 0;
    virtual bool hasTitleSeparatorLine() const = 0;
    virtual void setHasTitleSeparatorLine(bool has) = 0;
    virtual bool overridePopupConstraints() const = 0;
    virtual void setOverridePopupConstraints(bool override) = 0;

    // The effects set through setStyle, or none.
    WindowEffect openEffect() const;
    WindowEffect closeEffect() const;
};

// A title window that can cover the application.
class BaseTitleWindowAttendeeI : public BaseTitleWindowI {
public:
    virtual bool isFullWindow() const = 0;
    virtual void setIsFullWindow(bool fullWindow) = 0;
};

// The nearest ancestor of the widget that is a title window, or none.
BaseTitleWindowI* findTitleWindow(const QWidget* widget);

} // namespace vx::infra
