#pragma once

#include "attendee/topbar/view/TopBarStyle.h"
#include "platform/ui/Skin.h"

namespace vx::infra {
class UserImageSmartLoader;
}

namespace vx::attendee::topbar {

// What the top bar's button looks share: the host's label and icon parts,
// a highlight while over, down or disabled, and the separator at the right.
class TopBarButtonSkinBase : public platform::ui::Skin {
    Q_OBJECT
public:
    explicit TopBarButtonSkinBase(const TopBarStyle& style, QWidget* parent = nullptr);

    // Over, down and disabled add the highlight.
    bool isHighlighted() const;

protected:
    void paintSeparator(QPainter& p) const;
    const TopBarStyle& style() const { return _st; }
    QString labelText() const;
    QIcon iconValue() const;

private:
    TopBarStyle _st;
    platform::ui::TextPart* _label;
    platform::ui::IconPart* _icon;
};

// Icon and label with the highlight behind them.
class StandardTopBarButtonSkin : public TopBarButtonSkinBase {
    Q_OBJECT
public:
    explicit StandardTopBarButtonSkin(const TopBarStyle& style = TopBarStyle::standard(), QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A green four-stop gradient, lighter while over, down or disabled, with the
// live icon and a fixed caption of its own.
class NowLiveButtonSkin : public TopBarButtonSkinBase {
    Q_OBJECT
public:
    explicit NowLiveButtonSkin(const TopBarStyle& style = TopBarStyle::standard(), QWidget* parent = nullptr);
    QSize sizeHint() const override;
    // The four stops in force.
    const QColor* gradientStops() const;
    QString caption() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The attendee's picture, a chevron and the separator; the highlight lies
// just above the hit area, behind the rest.
class SettingsTopBarButtonSkin : public TopBarButtonSkinBase {
    Q_OBJECT
public:
    explicit SettingsTopBarButtonSkin(const TopBarStyle& style = TopBarStyle::standard(), QWidget* parent = nullptr);
    QSize sizeHint() const override;
    infra::UserImageSmartLoader* profileImage() const { return _profileImage; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    infra::UserImageSmartLoader* _profileImage;
};

} // namespace vx::attendee::topbar
