/*
 * Builds the widgets of the template booth and fits its full-size layers to the module.
 * createChildren makes the children, adds the two states and then starts the booth through init.
 * The layout step, place, runs from there, on a resize and when the kiosk's holder arrives, so it
 * has to cope with being called before the children exist.
 */
#include "attendee/booth/view/module/BoothModule.h"

#include "attendee/booth/BoothNotificationNames.h"
#include "attendee/booth/control/BoothAttendeeInitAllCommand.h"
#include "attendee/booth/view/InformationPanelWrapperI.h"
#include "attendee/booth/view/components/BoothMenu.h"
#include "attendee/booth/view/components/BoothTicker.h"
#include "attendee/infra/view/components/DottedLine.h"
#include "attendee/infra/view/components/player/JumbotronPlayer.h"
#include "attendee/infra/view/components/player/PlayerComponent.h"
#include "common/infra/view/components/BackgroundSwfLoader.h"
#include "common/infra/view/components/SmartMovieClipLoader.h"
#include "common/infra/view/components/UserImageSmartLoader.h"

namespace vx::attendee::booth {

using platform::ui::State;

BoothModule::BoothModule(QWidget* parent) : BaseModule(parent)
{
    setObjectName(NAME);
}

BoothModule::~BoothModule() = default;

BoothTicker* BoothModule::ticker() const
{
    // Held in a QPointer, so this turns null by itself if the ticker is deleted.
    return _boothTicker.data();
}

PlayerComponentI* BoothModule::jumboTron() const
{
    return _jumbotronPlayer ? _jumbotronPlayer->jumbotron() : nullptr;
}

void BoothModule::createChildren()
{
    // Qt stacks later siblings above earlier ones, so the order of creation puts the background
    // lowest, the template over it and the rest above both.
    _boothBackgroundImage = new infra::BackgroundSwfLoader(this);
    _boothBackgroundImage->setObjectName(QStringLiteral("boothBackgroundImage"));
    _boothBackgroundImage->hide();
    _boothTemplateLoader = new infra::SmartMovieClipLoader(this);
    _boothTemplateLoader->setObjectName(QStringLiteral("boothTemplateLoader"));
    _boothLogo = new infra::UserImageSmartLoader(this);
    _boothLogo->setObjectName(QStringLiteral("boothLogo"));
    _boothLogo->hide();
    _boothTicker = new BoothTicker(this);
    _boothTicker->hide();
    _comStand = new BoothMenu(this);
    _comStand->setObjectName(QStringLiteral("comStand"));
    _comStand->hide();
    _informationMenuGroup = new GroupWithMeasurements(this);
    _informationMenuGroup->setObjectName(QStringLiteral("informationMenuGroup"));
    // Stands where the template wants the jumbotron; hidden until the
    // location media gives it a jumbotron to play.
    _jumbotronPlayer = new JumbotronPlayer(this);
    _jumbotronPlayer->setObjectName(QStringLiteral("jumbotronPlayer"));
    _jumbotronPlayer->hide();
    _subMenuPopUpAnchor = new QWidget(this);
    _subMenuPopUpAnchor->setObjectName(QStringLiteral("subMenuPopUpAnchor"));
    _subMenuPopUpAnchor->resize(0, 0);

    addState(State(REGULAR));
    // REGULAR changes nothing, so the stand menu stays hidden there as it was made.
    addState(State(FULLY_CUSTOMIZED).set(_comStand, "visible", true));
    setCurrentState(REGULAR);
    place();
    // Comes after the children, the states and the first layout, so that the start-up finds them
    // behind the getters.
    init(BoothNotificationNames::START_UP_BOOTH, BoothNotificationNames::UNREGISTER_BOOTH,
         platform::mvc::CommandClass::of<BoothAttendeeInitAllCommand>(), this);
    _boothLogo->setStretch(true);
}

void BoothModule::setInformationPanel(InformationPanelWrapperI* holder)
{
    // A null holder is ignored as well, so a later call can still bring the real one.
    if (_informationPanelWrapper || !holder)
        return;
    _informationPanelWrapper = holder;
    // No resize need follow, so the holder is fitted now. Before createChildren this does nothing,
    // and the call there catches up.
    place();
}

void BoothModule::resizeEvent(QResizeEvent* event)
{
    place();
    BaseModule::resizeEvent(event);
}

void BoothModule::place()
{
    // The background is the first child made: while it is null, none of the others exist.
    if (!_boothBackgroundImage)
        return;
    const QRect all(QPoint(), size());
    _boothBackgroundImage->setGeometry(all);
    _boothTemplateLoader->setGeometry(all);
    // Only the size is set here; the menu's position is left alone.
    _comStand->resize(_comStand->sizeHint());
    if (_informationPanelWrapper && _informationPanelWrapper->asWidget()) {
        _informationPanelWrapper->asWidget()->setGeometry(all);
        _informationPanelWrapper->asWidget()->raise();
    }
}

} // namespace vx::attendee::booth
