#pragma once

#include "mobile/phone/PhoneAssets.h"
#include "platform/ui/ButtonBar.h"

#include <QIcon>

namespace vx::mobile {

// The look of a phone button bar: its buttons edge to edge, the first with
// PhoneButtonBarFirstButtonNewSkin, the middle and last ones with
// PhoneButtonBarMiddleButtonNewSkin; disabled, the whole bar is dimmed.
class PhoneButtonBarSkin : public platform::ui::ButtonBarSkin {
    Q_OBJECT
public:
    explicit PhoneButtonBarSkin(QWidget* parent = nullptr);
};

// A button of a phone button bar: a row of three pieces, regular or
// selected, under the label, which turns white while selected. The skin is
// 90 high; disabled states draw it at half opacity.
class PhoneButtonBarButtonSkin : public platform::ui::Skin {
    Q_OBJECT
public:
    struct Pieces {
        QString left, center, right; // picture names, without "regular_" or "selected_"
    };

    PhoneButtonBarButtonSkin(Pieces pieces, QWidget* parent = nullptr);

    // The pictures drawn now, left to right.
    QStringList shownPieces() const;
    QColor currentLabelColour() const;
    qreal currentOpacity() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Draws over the label; the middle skin's own icon.
    virtual void paintOver(QPainter& p) const;

    platform::ui::TextPart* label() const { return _label; }

private:
    Pieces _pieces;
    platform::ui::TextPart* _label;
};

// The first button: two centre pieces and a right piece; the host's icon is
// left to the base icon display.
class PhoneButtonBarFirstButtonNewSkin : public PhoneButtonBarButtonSkin {
    Q_OBJECT
public:
    explicit PhoneButtonBarFirstButtonNewSkin(QWidget* parent = nullptr);

protected:
    void paintOver(QPainter& p) const override;

private:
    platform::ui::IconPart* _iconDisplay;
};

// The middle and last buttons: left, centre and right pieces, and their own
// image "img", which takes the host's icon once, when the skin is complete.
class PhoneButtonBarMiddleButtonNewSkin : public PhoneButtonBarButtonSkin {
    Q_OBJECT
public:
    explicit PhoneButtonBarMiddleButtonNewSkin(QWidget* parent = nullptr);

    const QIcon& img() const { return _img; }
    bool showsIconDisplay() const { return _iconDisplayVisible; }

protected:
    // The first state comes once the host has handed its parts over: the
    // skin's creation is complete for the host's icon then.
    void skinStateChanged(const QString& oldState, const QString& newState) override;
    void paintOver(QPainter& p) const override;

private:
    void creationCompleteHandler();

    platform::ui::IconPart* _iconDisplay;
    QIcon _img;
    bool _iconDisplayVisible = true;
    bool _completed = false;
};

} // namespace vx::mobile
