#pragma once

#include "platform/ui/Label.h"

#include <QColor>
#include <QFont>
#include <QSizePolicy>
#include <QWidget>

namespace vx::mobile {

// The look of the phone webcast's information area, its sections and rows:
// plain units, as the area lays itself out (no scale factor).
struct InformationLook {
    QColor background{0xF4F1EA};     // the area behind every section
    QColor rowFill{0xFFFFFF};        // list rows and tiles
    QColor rowPressed{0xE2E8EE};     // a row under a finger
    QColor rowStroke{0xD0D0D0};      // between rows; the rounded ends of a group
    QColor title{0x333333};          // section titles and names
    QColor text{0x555555};           // summaries, job titles
    QColor link{0x2F6FA8};           // "continue reading", "more"
    QColor tabFill{0xE6E6E6};        // the tab bar
    QColor tabSelected{0x2B2B2B};    // the chosen tab's fill
    QColor tabText{0x333333};
    QColor tabSelectedText{0xFFFFFF};
    int titleSize = 22;              // pixel sizes of the fonts
    int nameSize = 20;
    int textSize = 18;
    int sectionPadding = 16;
    int rowRadius = 8;               // the corners that isFirst / isLast round

    static const InformationLook& standard()
    {
        static const InformationLook look;
        return look;
    }
    QFont font(int pixelSize, bool bold = false) const
    {
        QFont f;
        f.setPixelSize(pixelSize);
        f.setBold(bold);
        return f;
    }
};

// A plain label of the information area.
inline platform::ui::Label* informationLabel(QWidget* parent, const char* name, int pixelSize, bool bold, QColor colour,
                                             bool wrap = false)
{
    platform::ui::LabelStyle style;
    style.font = InformationLook::standard().font(pixelSize, bold);
    style.color = colour;
    style.wordWrap = wrap;
    auto* label = new platform::ui::Label(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setSkinClass(platform::ui::SkinClass::of<platform::ui::LabelSkin>(style));
    return label;
}

// Shown and in the layout, or hidden and out of it.
inline void includeInLayout(QWidget* widget, bool shown)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(false);
    widget->setSizePolicy(policy);
    widget->setVisible(shown);
}

} // namespace vx::mobile
