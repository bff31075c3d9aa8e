#pragma once

#include "common/infra/view/popup/BaseTitleWindowI.h"
#include "common/infra/view/popup/TitleWindowAttendeeSkin.h"
#include "platform/ui/Skin.h"

#include <QHash>
#include <QPointer>
#include <optional>

namespace vx::platform::ui {
class Button;
class ToggleButton;
} // namespace vx::platform::ui

namespace vx::infra {

class TitleWindowAttendeeSkin;

// The tablet title window around every popup: title bar with title, icon,
// close icon and contract/enlarge toggle, a content area that holds the
// popup's view, and a control bar of buttons, laid out by its skin.
class TitleWindowAttendee : public platform::ui::SkinnableComponent, public BaseTitleWindowAttendeeI {
    Q_OBJECT
public:
    explicit TitleWindowAttendee(QWidget* parent = nullptr, const TitleWindowStyle& style = TitleWindowStyle::standard());
    ~TitleWindowAttendee() override;

    // Puts the view into the content area as its first element.
    void addElement(QWidget* view);

    QWidget* widget() override { return this; }
    QWidget* resizeButton() const override;
    QWidget* content() const override;
    QWidget* chunks() const override { return nullptr; }
    QString title() const override { return _title; }
    void setTitle(const QString& title) override;
    void setCloseBtnLabel(const QString&) override {}
    void setCloseBtnIcon(bool) override {}
    QList<QWidget*> buttons() const override;
    void setButtons(const QList<TitleWindowButtonObject>& buttons) override;
    bool resizeEnabled() const override;
    void setResizeEnabled(bool enabled) override;
    bool minimized() const override;
    void setMinimized(bool minimized) override;
    void minimizeHandler() override;
    void setShowMinimizeIcon(bool hide) override;
    bool showCloseIcon() const override;
    void setShowCloseIcon(bool show) override;
    QString iconSource() const override;
    void setIconSource(const QString& source) override;
    bool isWithoutTitle() const override { return _isWithoutTitle; }
    void setIsWithoutTitle(bool withoutTitle) override;
    bool isDraggable() const override { return _isDraggable; }
    void setIsDraggable(bool draggable) override;
    bool isTransparent() const override { return _isTransparent; }
    void setIsTransparent(bool transparent) override;
    void setStyle(const QString& name, const WindowStyle& value) override;
    WindowStyle getStyle(const QString& name) const override;
    bool hasTitleSeparatorLine() const override { return _hasTitleSeparatorLine; }
    void setHasTitleSeparatorLine(bool has) override;
    bool overridePopupConstraints() const override { return _overridePopupConstraints; }
    void setOverridePopupConstraints(bool override) override { _overridePopupConstraints = override; }
    bool isFullWindow() const override { return _isFullWindow; }
    void setIsFullWindow(bool fullWindow) override;

    // Sizes the window around its content and control bar.
    void measure();
    // The size measure() worked out, once it has run.
    QSize sizeHint() const override;
    // Whether the window is the front popup of its layer.
    bool isFront() const;

    void finishAnimating() override;

signals:
    void hasTitleSeparatorLineChanged(bool has);

protected:
    QList<platform::ui::SkinPartInfo> skinParts() const override;
    platform::ui::SkinClass defaultSkinClass() const override;
    QString getCurrentSkinState() const override;
    void partAdded(const QString& name, QObject* part) override;
    void createChildren() override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // What a tap on the close icon does: dispatch the close event.
    virtual void closeButtonClicked();
    // Takes the window off its popup layer, or off screen, without deleting
    // it: for windows that are opened again later.
    void takeOffScreen();

private:
    class ResizeHandle;
    static const QList<platform::ui::SkinPartRoute<TitleWindowAttendee>>& partTable();
    void applyOrDefer(std::function<void()> apply);
    void applyTitle();
    void applyIcon();
    void applyCloseIcon();
    void applyMinimizeIcon();
    void applyDraggable();
    void applyTransparent();
    void applySeparator();
    void applyResizeEnabled();
    void placeButtons();
    void toggleChanged();
    void contract();
    void enlarge();
    int applicationWidth() const;
    TitleWindowAttendeeSkin* titleSkin();
    void watchLayer();
    void refit();

    const TitleWindowStyle _st;
    QString _title;
    QPointer<QWidget> _content;
    std::optional<QSize> _contentSize; // the size the view had when it came
    QList<QPointer<platform::ui::Button>> _buttons;
    QPointer<QWidget> _resizeHandle;
    bool _resizeEnabled = false;
    bool _showCloseIcon = true;
    bool _hideMinimizeIcon = true;
    QString _iconSource;
    bool _isWithoutTitle = false;
    bool _isDraggable = false;
    std::optional<bool> _draggableWritten;
    bool _isTransparent = false;
    bool _hasTitleSeparatorLine = true;
    bool _overridePopupConstraints = false;
    bool _isFullWindow = false;
    std::optional<QSize> _rememberedSize;
    std::optional<QSize> _measuredSize;
    QHash<QString, WindowStyle> _styles;
    QPointer<QObject> _watchedLayer;
};

} // namespace vx::infra
