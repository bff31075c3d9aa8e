#pragma once

#include "platform/ui/ButtonSkin.h"
#include "platform/ui/Icon.h"

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QSize>
#include <QString>

namespace vx::attendee {

// The looks of the attendee control skins, built once from the skins'
// palette. Sizes follow the one scaling rule: scaled() for design sizes,
// unscaled() for those the look gives as stage pixels.

// The white buttons (popup control bars, forum buttons): two stops and a
// stroke, the same look whether hovered, pressed or disabled.
const platform::ui::ButtonStyle& whiteButtonAttendeeStyle();
// The plain back button: one look in every state.
const platform::ui::ButtonStyle& backButtonAttendeeStyle();

// One state of a green or grey button: four stops (body top and bottom,
// gloss top and bottom), the stroke, the label and the drop shadow.
struct StackedButtonLook {
    QColor stop1;
    QColor stop2;
    QColor stop3;
    QColor stop4;
    QColor stroke;
    QColor label;
    QColor shadow;
    qreal opacity = 1.0;
};

struct StackedButtonStyle {
    QFont font;
    QMargins padding;
    QSize minimumSize;
    int radius = 0;
    int strokeWidth = 0;
    int glossInset = 0;   // between the body's edge and the gloss
    int shadowOffset = 0; // the shadow lies this far below the body
    StackedButtonLook up;
    StackedButtonLook over;
    StackedButtonLook down;
    StackedButtonLook disabled;

    // An unknown state draws as "up".
    const StackedButtonLook& look(const QString& state) const;

    static const StackedButtonStyle& green();
    static const StackedButtonStyle& gray();
};

// The big list arrows: a rectangle under a large chevron, faded until the
// host names a state other than "disabled".
struct BigListArrowStyle {
    QColor background;
    QColor arrow;
    platform::ui::Icon left;  // the chevrons, drawn in the arrow's colour
    platform::ui::Icon right;
    int strokeWidth = 0;
    qreal heightShare = 0; // of the host's height the chevron takes
    qreal disabledOpacity = 1.0;

    static const BigListArrowStyle& standard();
};

// A button drawn as a down arrow, in its own colour whatever chrome colour
// the host is given, the same in every state.
struct DropDownListButtonStyle {
    QSize size;
    QColor arrow;
    platform::ui::Icon arrowIcon; // drawn in the arrow's colour

    static const DropDownListButtonStyle& standard();
};

// The close buttons: a square background that turns red while hovered,
// pressed or disabled, under a white cross.
struct CloseButtonStyle {
    QSize fixedSize;   // when valid, the background's size whatever the host's
    QSize minimumSize; // otherwise the background grows with the host from here
    QColor up;
    QColor active;
    QColor mark;
    QString markFile;  // the cross: its box with half its pen around it
    int markInset = 0; // between the background's edge and the cross
    int markWidth = 0;

    static const CloseButtonStyle& fixed();
    static const CloseButtonStyle& adjustable();
};

// The contract/enlarge toggle: inward arrows while selected (the window is
// contracted: enlarging is on offer), outward ones otherwise.
struct ContractEnlargeStyle {
    QSize size;
    QColor mark;
    platform::ui::Icon contract; // the arrows, drawn in the mark's colour
    platform::ui::Icon enlarge;
    qreal disabledOpacity = 1.0;

    static const ContractEnlargeStyle& standard();
};

// The colourable buttons: a frame, the host's base colour, two half fills
// that the pressed states recolour, a hover or pressed layer, the label.
struct ColorableButtonStyle {
    QFont font;
    QMargins padding;
    QSize minimumSize;
    int radius = 0;
    int frameWidth = 0;
    QColor frame;
    QColor base;            // the base's own colour, where the host's colour does not apply
    QColor firstFill;       // lower half
    QColor secondFill;      // upper half
    QColor firstFillDown;
    QColor secondFillDown;
    QColor hover;
    QColor pressed;
    QColor label;
    qreal disabledOpacity = 1.0;

    static const ColorableButtonStyle& standard();
};

// A check box or radio button drawn as its mark's picture and its label:
// the empty mark in the plain states, the selected mark in the selected
// ones.
struct MarkButtonStyle {
    bool round = false;  // a radio button's circle, else a box
    int size = 0;        // of the picture
    int strokeWidth = 0;
    QColor stroke;
    QColor fill;
    QColor mark;
    platform::ui::Icon markIcon; // the selected mark, drawn in the mark's colour
    int spacing = 0;     // between picture and label
    QFont font;
    QColor label;
    qreal disabledOpacity = 1.0;

    static const MarkButtonStyle& checkBox();
    static const MarkButtonStyle& greenCheckBox();
    static const MarkButtonStyle& radio();
};

// The tab button: a bordered fill with rounded top corners, its label and
// icon in a row.
struct TabButtonStyle {
    QColor border;
    int borderWidth = 0;
    QColor fillNotSelected; // until a fillColors style says otherwise
    QColor fillSelected;
    QColor labelNotSelected; // unselected tabs that are not disabled
    QColor label;            // the label's own colour
    QFont font;
    QMargins padding;
    int iconSize = 0;
    int spacing = 0;
    qreal radius = 0;        // the laid-out radius of the border's top corners
    qreal disabledOpacity = 1.0;

    static const TabButtonStyle& standard();
};

// A tab bar: its tabs side by side, each of the bar's full height.
struct TabBarStyle {
    int gap = 0;               // between two tabs
    qreal tabCornerRadius = 0; // the tabs' cornerRadius style ("cornerRadiusFive")
    qreal disabledOpacity = 1.0;

    static const TabBarStyle& standard();
};

} // namespace vx::attendee
