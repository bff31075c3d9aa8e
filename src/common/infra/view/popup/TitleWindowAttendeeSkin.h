#pragma once

#include "platform/ui/AlphaPart.h"
#include "platform/ui/ButtonSkin.h"
#include "platform/ui/Skin.h"

#include <QColor>
#include <QFont>
#include <QMargins>

namespace vx::platform::ui {
class Button;
class ImageView;
class RichTextView;
class ToggleButton;
} // namespace vx::platform::ui

namespace vx::infra {

class TitleWindowAttendee;

// Everything the title window and its skin draw and lay out with; sizes
// scaled.
struct TitleWindowStyle {
    QColor border;
    QColor background;
    QColor titleBarFill;
    QColor inactiveTitleBarFill;
    QColor separator;
    QColor titleColor;
    QFont titleFont;
    int borderWeight = 0;
    int radius = 0;
    int titleBarHeight = 0;
    int withoutTitleBarHeight = 0;
    int separatorHeight = 0;
    int controlBarHeight = 0;
    QMargins controlBarPadding;
    int controlBarSpacing = 0;
    int titlePadding = 0;
    int topButtonSize = 0;
    int iconMaxHeight = 0;
    int iconGap = 0;       // between icon and title once the icon has loaded
    int titleMaxWidth = 0; // of the title-and-icon row, unless the window is full-window
    platform::ui::ButtonStyle topButton;     // close and contract/enlarge
    platform::ui::ButtonStyle controlButton; // "green" and "white" control-bar buttons
    QColor resizeGrip;
    QSize resizeGripSize;
    int resizeGripStroke = 0;
    // The pixel sizes that titles given as markup write: a title and the line under it,
    // and the smaller pair of a title with a longer explanation.
    int markupTitleSize = 0;
    int markupSubtitleSize = 0;
    int markupSmallTitleSize = 0;
    int markupSmallSubtitleSize = 0;

    // Built in TitleWindowStyle.cpp.
    static const TitleWindowStyle& standard();
};

// The solid fill behind the window's content; its alpha is the window's
// transparency.
class FillPart : public platform::ui::AlphaPart {
    Q_OBJECT
public:
    explicit FillPart(QObject* parent = nullptr) : AlphaPart(1.0, parent) {}
};

// The tablet title window's look: a bordered panel with a title bar (icon,
// title, contract toggle, close icon, drag area), a separator line, the
// content column and, in the withControls states, the control bar.
class TitleWindowAttendeeSkin : public platform::ui::Skin {
    Q_OBJECT
public:
    static inline const QString NORMAL = QStringLiteral("normal");
    static inline const QString INACTIVE = QStringLiteral("inactive");
    static inline const QString DISABLED = QStringLiteral("disabled");
    static inline const QString NORMAL_WITHOUT_TITLE = QStringLiteral("normalWithoutTitle");
    static inline const QString INACTIVE_WITHOUT_TITLE = QStringLiteral("inactiveWithoutTitle");
    static inline const QString DISABLED_WITHOUT_TITLE = QStringLiteral("disabledWithoutTitle");
    static inline const QString NORMAL_WITH_CONTROL_BAR = QStringLiteral("normalWithControlBar");
    static inline const QString INACTIVE_WITH_CONTROL_BAR = QStringLiteral("inactiveWithControlBar");
    static inline const QString DISABLED_WITH_CONTROL_BAR = QStringLiteral("disabledWithControlBar");
    static inline const QString NORMAL_WITH_CONTROL_BAR_WITHOUT_TITLE =
        QStringLiteral("normalWithControlBarWithoutTitle");
    static inline const QString INACTIVE_WITH_CONTROL_BAR_WITHOUT_TITLE =
        QStringLiteral("inactiveWithControlBarWithoutTitle");
    static inline const QString DISABLED_WITH_CONTROL_BAR_WITHOUT_TITLE =
        QStringLiteral("disabledWithControlBarWithoutTitle");

    explicit TitleWindowAttendeeSkin(const TitleWindowStyle& style = TitleWindowStyle::standard(),
                                     QWidget* parent = nullptr);
    ~TitleWindowAttendeeSkin() override;

    const TitleWindowStyle& style() const { return _st; }
    // What the window's frame takes around the content in the current state.
    QMargins chrome() const;
    // Lays the parts out again (the host calls it when visibility changes).
    void relayout();

protected:
    void skinStateChanged(const QString& oldState, const QString& newState) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    TitleWindowAttendee* window() const;
    int titleBarHeight() const;

    TitleWindowStyle _st;
    QWidget* _topGroup;
    QWidget* _titleAndIconWrapper;
    platform::ui::ImageView* _iconDisplay;
    platform::ui::RichTextView* _titleDisplay;
    platform::ui::Button* _closeButton;
    platform::ui::ToggleButton* _contractEnlargeButton;
    QWidget* _moveArea;
    FillPart* _backgroundFill;
    QWidget* _separatorLineGroup;
    QWidget* _contentGroup;
    QWidget* _controlBarGroup;
};

} // namespace vx::infra
