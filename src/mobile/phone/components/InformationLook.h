#pragma once

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Label.h"

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QSize>
#include <QSizePolicy>
#include <QWidget>

namespace vx::mobile {

// The look of the phone webcast's information area, its sections and rows:
// plain units, as the area lays itself out (no scale factor). Colours are
// the palette's, by name.
struct InformationLook {
    QColor background = infra::attendeePalette().informationBackground;
    QColor rowFill = infra::attendeePalette().informationRowFill;
    QColor rowPressed = infra::attendeePalette().informationRowPressed;
    QColor rowStroke = infra::attendeePalette().informationRowStroke;
    QColor title = infra::attendeePalette().informationTitle;
    QColor text = infra::attendeePalette().informationText;
    QColor link = infra::attendeePalette().informationLink;
    QColor tabFill = infra::attendeePalette().informationTabFill;
    QColor tabSelected = infra::attendeePalette().informationTabSelected;
    QColor tabText = infra::attendeePalette().informationTabText;
    QColor tabSelectedText = infra::attendeePalette().informationTabSelectedText;
    // The fonts, in plain pixels.
    QFont titleFont = plainFont(22, QFont::Bold);  // a section's and the webcast's title
    QFont nameFont = plainFont(20, QFont::Bold);   // a speaker's name, a row's, the tabs
    QFont rowFont = plainFont(20);                 // a row's name that is not a heading
    QFont textFont = plainFont(18);                // running text
    QFont linkFont = plainFont(18, QFont::Bold);   // a link below running text
    int rowRadius = 8;               // the corners that isFirst / isLast round
    // A section: its title over its content or rows.
    QMargins section{16, 16, 16, 16};
    int sectionSpacing = 8;          // between the title and the rows
    int textSectionSpacing = 30;     // between a text section's parts
    int tileSpacing = 12;            // between the sponsors' tiles
    // The rows: a speaker's, with its picture, and the picture rows (files, social pages).
    QMargins speakerRow{20, 20, 20, 20};
    QSize speakerPicture{100, 100};
    int speakerTextSpacing = 4;      // between a speaker's name and title
    QMargins pictureRow{20, 0, 20, 0};
    QSize rowPicture{40, 40};
    int rowSpacing = 16;             // between a row's picture and its text
    QMargins tile{10, 10, 10, 10};   // around a sponsor's logo
    int pictureMinimumHeight = 200;  // a before or after picture of a section
    // The area's tabs and head.
    QMargins selectedTabInset{4, 8, 4, 8};
    QSize tabIcon{40, 40}; // a tab's picture is fitted into it
    QMargins eventImage{16, 0, 16, 0};
    int eventImageMinimumHeight = 160;
    int tabsHeight = 90;             // the head's strip under the tabs
    int noTabsHeight = 20;           // and the strip that stands for them when there are none
    QMargins content{0, 0, 0, 16};
    QMargins webcastName{16, 16, 16, 0};

    static const InformationLook& standard()
    {
        static const InformationLook look;
        return look;
    }

private:
    static QFont plainFont(int pixelSize, QFont::Weight weight = QFont::Normal)
    {
        QFont f;
        f.setPixelSize(pixelSize);
        f.setWeight(weight);
        return f;
    }
};

// A plain label of the information area.
inline platform::ui::Label* informationLabel(QWidget* parent, const char* name, const QFont& font, QColor colour,
                                             bool wrap = false)
{
    platform::ui::LabelStyle style;
    style.font = font;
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
