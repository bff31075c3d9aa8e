/*
 * Builds the hall screen in layers: background and template cover the whole module, and a panel
 * with the title, filter and list lies above them. createChildren() makes the widgets, sets the
 * panel's top edge, lays everything out through place() and then starts the module's command.
 * place() keeps whatever y the panel has, which lets a resize happen during the fall without a
 * jump. Measures and colours come from a style object that the module holds by reference.
 */
#include "attendee/conferenceHall/view/modules/ConferenceHallModule.h"

#include "attendee/conferenceHall/ConferenceHallNotificationNames.h"
#include "attendee/conferenceHall/control/ConferenceHallAttendeeCommand.h"
#include "attendee/infra/view/components/DropDownListAttendee.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/components/BackgroundSwfLoader.h"
#include "common/infra/view/components/SmartMovieClipLoader.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Effect.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"
#include "platform/ui/WidgetList.h"

#include <QAbstractItemModel>
#include <QPalette>

namespace vx::attendee::conferenceHall {

namespace ui = platform::ui;

// Built on the first call and then kept for the whole run. The palette, text ramp and scale are
// read at that moment, so they must be ready before the first module is created, and later changes
// to them do not reach this style.
const ConferenceHallModuleStyle& ConferenceHallModuleStyle::standard()
{
    static const ConferenceHallModuleStyle style = [] {
        ConferenceHallModuleStyle st;
        st.padding = ui::scaled(QMargins(12, 10, 12, 10));
        st.spacing = ui::scaled(8);
        st.enterY = ui::unscaled(20);
        // Negative, so the fall begins above the module's top edge.
        st.fallFrom = ui::scaled(-300);
        st.fallMs = 400;
        st.listSpacing = ui::scaled(2);
        st.margin = ui::scaled(20);
        st.panel = infra::attendeePalette().conferenceHallPanel;
        st.title.font = ui::textRamp().display(QFont::Bold);
        st.title.color = infra::attendeePalette().text;
        st.filterTitle.font = ui::textRamp().body();
        st.filterTitle.color = infra::attendeePalette().text;
        return st;
    }();
    return style;
}

// Only a reference to the style is stored, so a caller's own style must outlive the module; the
// default is static and does.
ConferenceHallModule::ConferenceHallModule(QWidget* parent, const ConferenceHallModuleStyle& style)
    : BaseModule(parent), _st(style)
{
    setObjectName(NAME);
}

ConferenceHallModule::~ConferenceHallModule() = default;

void ConferenceHallModule::createChildren()
{
    // Creation order is stacking order among these siblings: the background is lowest, the
    // template above it, the panel above both.
    _locationBackGround = new infra::BackgroundSwfLoader(this);
    _locationBackGround->setObjectName(QStringLiteral("locationBackGround"));
    _locationBackGround->hide();
    _locationTemplate = new infra::SmartMovieClipLoader(this);
    _locationTemplate->setObjectName(QStringLiteral("locationTemplate"));
    _confContainer = new QWidget(this);
    _confContainer->setObjectName(QStringLiteral("confContainer"));
    // A plain child widget does not paint its own background, so without this the template would
    // show through the panel.
    _confContainer->setAutoFillBackground(true);
    QPalette panel = _confContainer->palette();
    panel.setColor(QPalette::Window, _st.panel);
    _confContainer->setPalette(panel);
    _locationTitle = new ui::Label(_confContainer);
    _locationTitle->setObjectName(QStringLiteral("locationTitle"));
    _locationTitle->setSkinClass(ui::SkinClass::of<ui::LabelSkin>(_st.title));
    _filterTitle = new ui::Label(infra::CaptionDictionary::instance().translate(
                                     QStringLiteral("attendee.conferenceHall.filter.title"), QStringLiteral("Category:")),
                                 _confContainer);
    _filterTitle->setObjectName(QStringLiteral("filterTitle"));
    _filterTitle->setSkinClass(ui::SkinClass::of<ui::LabelSkin>(_st.filterTitle));
    _filterDropDown = new DropDownListAttendee(_confContainer);
    _filterDropDown->setObjectName(QStringLiteral("filterDropDown"));
    _conferenceList = new ui::WidgetList(_confContainer);
    _conferenceList->setObjectName(QStringLiteral("conferenceList"));
    _conferenceList->setSpacing(_st.listSpacing);
    // Never filled: the location's sponsors show in the frame's strip.
    _sponsorsWrapper = new QWidget(this);
    _sponsorsWrapper->setObjectName(QStringLiteral("sponsorsWrapper"));
    _sponsorsWrapper->hide();

    ui::Stack column = ui::Stack::column(_confContainer, {.padding = _st.padding, .spacing = _st.spacing});
    column.row({.spacing = _st.spacing})
        .fill(_locationTitle)
        .add(_filterTitle, Qt::AlignVCenter)
        .add(_filterDropDown, Qt::AlignVCenter);
    column.fill(_conferenceList);
    // Must precede place(), which reads the current y back; otherwise the panel would stay at 0
    // until the first fall.
    _confContainer->move(_confContainer->x(), _st.enterY);
    place();
    // Comes last because it hands this module on, and the accessors return null until the widgets
    // above exist.
    init(ConferenceHallNotificationNames::START_UP, ConferenceHallNotificationNames::UNREGISTER,
         platform::mvc::CommandClass::of<ConferenceHallAttendeeCommand>(), this);
}

QRect ConferenceHallModule::shownArea() const
{
    // A tablet module is larger than most windows: the catalogue stays in
    // the part that its holder shows.
    QSize shown = size();
    // Width and height are limited separately: a 1280x800 module in a 1400x700 holder gives
    // 1280x700.
    if (const QWidget* holder = parentWidget())
        shown = shown.boundedTo(holder->size());
    return QRect(QPoint(), shown);
}

void ConferenceHallModule::place()
{
    // A resize can arrive before createChildren(). The panel is created after the background and
    // the template, so its presence means that those two exist as well.
    if (!_confContainer)
        return;
    const QRect shown = shownArea();
    _locationBackGround->setGeometry(rect());
    _locationTemplate->setGeometry(rect());
    const int margin = _st.margin;
    // With a shown area of 1024x700 and both margin and enterY at 20, the panel gets x 20, width
    // 984 and height 660, so at rest it ends at 680, one margin above the bottom. The height uses
    // enterY rather than the current y, so the panel keeps its final size while it falls.
    _confContainer->setGeometry(QRect(shown.left() + margin, _confContainer->y(), shown.width() - 2 * margin,
                                      shown.height() - _st.enterY - margin));
}

void ConferenceHallModule::playEnterAnimation()
{
    // Ends at y = enterY, whatever the width the catalogue has by then.
    if (_fallDown)
        _fallDown->end();
    // Read after a running fall has been ended, so that two effects never move the panel at once.
    // The same x serves as start and end, which makes the movement purely vertical.
    const int x = _confContainer->x();
    _fallDown = ui::Effect::move(_confContainer, QPoint(x, _st.fallFrom), QPoint(x, _st.enterY), _st.fallMs, this);
    _fallDown->play();
}

void ConferenceHallModule::resizeEvent(QResizeEvent* event)
{
    place();
    BaseModule::resizeEvent(event);
}

} // namespace vx::attendee::conferenceHall
