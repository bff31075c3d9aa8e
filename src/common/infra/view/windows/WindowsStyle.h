#pragma once

#include "platform/ui/Layout.h"
#include "platform/ui/RichTextView.h"

#include <QSize>

namespace vx::infra {

// The looks of the shared windows: alert and information, dialog,
// confirmation and popup-blocked. Sizes follow the one scaling rule:
// scaled() for design sizes, unscaled() where the look gives them as they
// are.

// The warning picture that alerts show unless given another.
struct WarningPictureStyle {
    int size = 0;
    QColor fill;
    QColor stroke;
    QColor mark; // the exclamation mark
    // The picture's layers from the bottom up, each drawn in its colour above.
    QString fillFile = QStringLiteral(":/assets/common/infra/alert/warning.svg");
    QString strokeFile = QStringLiteral(":/assets/common/infra/alert/warning_stroke.svg");
    QString markFile = QStringLiteral(":/assets/common/infra/alert/warning_mark.svg");
};

// A window's message on phones: one centred column under the picture.
struct PhoneMessageStyle {
    platform::ui::RichTextStyle text;
    int top = 0;           // above the picture
    int bottom = 0;        // below the message
    qreal widthShare = 0;  // of the column's width ...
    int maxWidth = 0;      // ... but no wider than this
};

struct AlertWindowStyle {
    platform::ui::Box tablet;     // picture and message side by side
    int tabletTextWidth = 0;
    platform::ui::RichTextStyle tabletText;
    PhoneMessageStyle phone;
    WarningPictureStyle warning;

    static const AlertWindowStyle& standard();
};

struct DialogWindowStyle {
    platform::ui::Box tablet;     // picture and text side by side
    int tabletWidth = 0;          // replaces the payload's width
    platform::ui::RichTextStyle tabletText;
    PhoneMessageStyle phone;

    static const DialogWindowStyle& standard();
};

struct ConfirmationWindowStyle {
    platform::ui::Box tablet;
    int tabletTextWidth = 0;
    platform::ui::RichTextStyle tabletText;
    platform::ui::Box phone;      // the text group on the phone panel
    int phoneTextMaxWidth = 0;
    platform::ui::RichTextStyle phoneText;
    QColor phonePanelTop;
    QColor phonePanelBottom;

    static const ConfirmationWindowStyle& standard();
};

struct PopupBlockedStyle {
    QSize minimumSize;            // the width is fixed
    platform::ui::Box body;       // picture and message side by side
    platform::ui::RichTextStyle text;
    WarningPictureStyle warning;

    static const PopupBlockedStyle& standard();
};

} // namespace vx::infra
