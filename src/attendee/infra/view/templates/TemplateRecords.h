#pragma once

#include "attendee/infra/view/templates/MovieClipBase.h"

#include <QLabel>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtNumeric>

namespace vx::attendee {

// A clip of a template: a placeholder in (or beside) the template layer.
using TemplateClip = QPointer<MovieClipBase>;
// A text field of a template; those the loader makes stay hidden, out of
// the layer.
using TemplateTextField = QPointer<QLabel>;

// The record of a location template's placeholders: the template loader
// fills it, the template adapters read it. Plain fields, no behaviour;
// clips and text fields are null where the template has none.
struct BaseRefData {
    virtual ~BaseRefData();

    TemplateClip jumbotronPH;
    // The template's drawn jumbotron, shown only when the location has one.
    TemplateClip jumbotronGFX;
    TemplateClip sponsorsPH;
    qreal sponsorsWidth = qQNaN();
    qreal sponsorsHeight = qQNaN();
    // Dotted clip paths.
    QStringList brandingPrimaryColorObjects;
    QStringList brandingSecondaryColorObjects;
    TemplateClip greetingPH;
    TemplateClip greetingBtnMC;
    TemplateTextField greetingBtnText;
    QString background;
};

struct MainHallRefData : BaseRefData {
    TemplateClip buttonsMC;
    // The place of the menu of location buttons.
    TemplateClip locationPH;
    QStringList buttonsArray;
    QString menuLocation;
};

struct LoungeRefData : BaseRefData {
    TemplateClip chatWindowPH;
    TemplateClip forumWindowPH;
};

struct BoothRefData : BaseRefData {
    TemplateClip comStand;
    TemplateClip repComStandMC;
    TemplateClip signMC;
    TemplateClip logoPH;
    TemplateClip repFullPH;
    TemplateClip repFullMask;
    TemplateClip tickerPH;
    TemplateClip informationBtn;
    TemplateTextField sloganText;
    QString tickerColor;
    bool commStandAlignTop = false;
    bool isInformationOnLeft = false;
    bool isWideMediaWall = false;
    qreal commStandLeft = qQNaN();
    qreal commStandTop = qQNaN();
    qreal commStandBottom = qQNaN();

    TemplateClip repStatusPH;
    TemplateClip hitAreaMC;
    TemplateTextField informationText;
    QStringList informationButtons;
    TemplateClip informationButtonsMC;
    TemplateClip informationHitArea;
    QStringList informationExtraButtons;
    QStringList comStandButtons;
    TemplateClip repSmallPH;
    TemplateClip repSmallMask;
    TemplateClip repStatusTextMC;
    bool isInformationMenuOpen = false;
};

struct ExhibitionRefData : BaseRefData {
    TemplateClip nextBtn;
    TemplateClip previousBtn;
    bool isHorizontal = false;
    bool isUniqueBeehive = false;
};

} // namespace vx::attendee
