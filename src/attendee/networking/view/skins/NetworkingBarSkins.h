#pragma once

#include "attendee/networking/view/skins/NetworkingBarStyle.h"
#include "platform/ui/Skin.h"

namespace vx::attendee::networking {

// The look of a bar button in one state: both gradient stops, the arrow's
// direction, the whole skin's opacity.
struct BarButtonLook {
    QColor top;
    QColor bottom;
    bool arrowDown = false;
    qreal opacity = 1.0;
};

// The common look of the attendee bar's buttons: a gradient fill whose
// stops the states recolour, an arrow (or an icon), the caption. The skin
// takes the host's corner radius on each layout pass and rounds the ends
// its subclass names.
class BarToggleButtonSkin : public platform::ui::Skin {
    Q_OBJECT
public:
    ~BarToggleButtonSkin() override;

    BarButtonLook look() const;
    // The radius last taken from the host; 2 at the start.
    int cornerRadius() const { return _cornerRadius; }
    QSize sizeHint() const override;

protected:
    enum class Ends { None, Left, Right };
    BarToggleButtonSkin(Ends rounded, bool downArrowWhilePressedSelected, platform::ui::Icon icon,
                        const NetworkingBarButtonStyle& style, QWidget* parent);

    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // What the subclass adds after the caption; none by default.
    virtual void paintAfterLabel(QPainter& painter, QRectF& room) const;
    virtual int extraWidth() const { return 0; }
    const NetworkingBarButtonStyle& style() const { return _st; }

private:
    void takeCornerRadius();

    NetworkingBarButtonStyle _st;
    Ends _rounded;
    bool _downArrowWhilePressedSelected;
    platform::ui::Icon _icon; // none: the arrow
    platform::ui::TextPart* _label;
    int _cornerRadius = 2;
};

class RepsToggleButtonSkin : public BarToggleButtonSkin {
    Q_OBJECT
public:
    explicit RepsToggleButtonSkin(const NetworkingBarButtonStyle& style = NetworkingBarButtonStyle::standard(),
                                  QWidget* parent = nullptr);
};

class NetworkingToggleButtonSkin : public BarToggleButtonSkin {
    Q_OBJECT
public:
    explicit NetworkingToggleButtonSkin(const NetworkingBarButtonStyle& style = NetworkingBarButtonStyle::standard(),
                                        QWidget* parent = nullptr);
};

// Rounds the bar's left end and shows the on-location icon with the count
// phrase: amount, out-of text, total.
class VisitorsToggleButtonSkin : public BarToggleButtonSkin {
    Q_OBJECT
public:
    explicit VisitorsToggleButtonSkin(const NetworkingBarButtonStyle& style = NetworkingBarButtonStyle::standard(),
                                      QWidget* parent = nullptr);

    // The phrase as the three parts read together.
    QString countText() const;

protected:
    void paintAfterLabel(QPainter& painter, QRectF& room) const override;
    int extraWidth() const override;

private:
    platform::ui::TextPart* _amount;
    platform::ui::TextPart* _outOf;
    platform::ui::TextPart* _total;
};

// Rounds the bar's right end; a share icon and no arrow.
class ShareToggleButtonSkin : public BarToggleButtonSkin {
    Q_OBJECT
public:
    explicit ShareToggleButtonSkin(const NetworkingBarButtonStyle& style = NetworkingBarButtonStyle::standard(),
                                   QWidget* parent = nullptr);
};

// The strip's paging arrows: a rectangle and the arrow picture filling the
// button; up, over and down alike, disabled faint.
class NetworkingBarArrowButtonSkin : public platform::ui::Skin {
    Q_OBJECT
public:
    ~NetworkingBarArrowButtonSkin() override;
    QSize sizeHint() const override;

protected:
    NetworkingBarArrowButtonSkin(platform::ui::Icon arrow, const NetworkingViewStyle& style, QWidget* parent);
    void paintEvent(QPaintEvent* event) override;

private:
    platform::ui::Icon _arrow;
    NetworkingViewStyle _st;
};

class NetworkingBarLeftArrowButtonSkin : public NetworkingBarArrowButtonSkin {
    Q_OBJECT
public:
    explicit NetworkingBarLeftArrowButtonSkin(const NetworkingViewStyle& style = NetworkingViewStyle::standard(),
                                              QWidget* parent = nullptr);
};

class NetworkingBarRightArrowButtonSkin : public NetworkingBarArrowButtonSkin {
    Q_OBJECT
public:
    explicit NetworkingBarRightArrowButtonSkin(const NetworkingViewStyle& style = NetworkingViewStyle::standard(),
                                               QWidget* parent = nullptr);
};

// The rounded panel's tab button: one look in every state, starting in
// "disabled".
class ExpandButtonSkin : public platform::ui::Skin {
    Q_OBJECT
public:
    explicit ExpandButtonSkin(const BorderContainerStyle& style = BorderContainerStyle::standard(),
                              QWidget* parent = nullptr);
    QSize sizeHint() const override { return _st.tabSize; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BorderContainerStyle _st;
    platform::ui::TextPart* _label;
    platform::ui::IconPart* _icon;
};

} // namespace vx::attendee::networking
