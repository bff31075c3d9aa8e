#pragma once

#include "common/infra/view/popup/BaseTitleWindowI.h"
#include "platform/ui/Component.h"

#include <QPointer>

namespace vx::platform::ui {
class Button;
class ImageView;
class Label;
} // namespace vx::platform::ui

namespace vx::mobile {

// The phone popup window: as large as the application, a title bar with
// icon, title and close button, the popup's view, and a bottom bar of its
// buttons. It enters from the right edge; the view shows once it is in place.
// Most placement options of the tablet window mean nothing here: they ignore
// writes and read false.
class GroupTitleWindow : public platform::ui::Component, public infra::BaseTitleWindowI {
    Q_OBJECT
public:
    static constexpr int OPENING_MS = 300;

    explicit GroupTitleWindow(QWidget* parent = nullptr);
    ~GroupTitleWindow() override;

    // While set, the close button also takes the window off the popup layer
    // before it asks for the close.
    bool GC = false;

    // Keeps the view; it is shown in the content area when the opening ends.
    void addElement(QWidget* view);
    // Slides in from where the window stands to x 0.
    void playOpening();
    bool isOpened() const { return _opened; }
    // The title as shown (title() reads none, as the contract allows).
    QString shownTitle() const;
    platform::ui::Button* closeButton() const { return _closeButton; }

    QWidget* widget() override { return this; }
    QWidget* resizeButton() const override { return nullptr; }
    QWidget* content() const override;
    QWidget* chunks() const override { return nullptr; }
    QString title() const override { return {}; }
    void setTitle(const QString& title) override;
    void setCloseBtnLabel(const QString&) override {}
    void setCloseBtnIcon(bool) override {}
    QList<QWidget*> buttons() const override;
    void setButtons(const QList<infra::TitleWindowButtonObject>& buttons) override;
    bool resizeEnabled() const override { return false; }
    void setResizeEnabled(bool) override {}
    bool minimized() const override { return false; }
    void setMinimized(bool) override {}
    void minimizeHandler() override {}
    void setShowMinimizeIcon(bool) override {}
    bool showCloseIcon() const override { return false; }
    void setShowCloseIcon(bool) override {}
    QString iconSource() const override { return _iconSource; }
    void setIconSource(const QString& source) override;
    bool isWithoutTitle() const override { return false; }
    void setIsWithoutTitle(bool) override {}
    bool isDraggable() const override { return false; }
    void setIsDraggable(bool) override {}
    bool isTransparent() const override { return false; }
    void setIsTransparent(bool) override {}
    void setStyle(const QString&, const infra::WindowStyle&) override {}
    infra::WindowStyle getStyle(const QString&) const override { return {}; }
    bool hasTitleSeparatorLine() const override { return false; }
    void setHasTitleSeparatorLine(bool) override {}
    bool overridePopupConstraints() const override { return false; }
    void setOverridePopupConstraints(bool) override {}

    void finishAnimating() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void opened();
    void layoutParts();
    void closeClicked();

    platform::ui::ImageView* _icon;
    platform::ui::Label* _titleLabel;
    platform::ui::Button* _closeButton;
    QWidget* _contentArea;
    QWidget* _bottomBar;
    QPointer<QWidget> _view;
    QList<QPointer<QWidget>> _buttons;
    QString _iconSource;
    bool _opened = false;
};

} // namespace vx::mobile
