#pragma once

class QWidget;

namespace vx::infra {

struct PhoneMessageStyle;

// The phone look of a window's message (alert, dialog): "phoneUI", a holder
// that fills the window on phones, with "contentGroup", one column of the
// picture above the text, centred between the style's gaps.
struct PhoneMessageColumn {
    QWidget* phoneUI = nullptr;
    QWidget* contentGroup = nullptr;
};

// Makes the holder in `window`. On phones it also lays the window out as
// that one column, which takes all the room it gets, and lets taps on the
// text through to the window; elsewhere the window lays itself out.
PhoneMessageColumn layOutPhoneMessage(QWidget* window, QWidget* picture, QWidget* text, const PhoneMessageStyle& st,
                                      bool phone);

// The text's width in a window `windowWidth` wide: its share of the width up
// to the style's most, and at least 1.
int phoneMessageWidth(const PhoneMessageStyle& st, int windowWidth);

} // namespace vx::infra
