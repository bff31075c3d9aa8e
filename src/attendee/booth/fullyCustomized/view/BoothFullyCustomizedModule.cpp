/*
 * Builds the booth's widgets and keeps them at their fixed places whenever the module changes
 * size. createChildren makes the layers that lie lowest and highest first and then slips the other
 * elements in between. The booth's mediator later fills them through the setters, which use the
 * child widgets without a null check and so need createChildren to have finished. Clicks go the
 * other way: the panel and the Information button raise events that are stopped here and sent on
 * as the module's own. Positions come from BoothFullyCustomizedStyle and are applied by place().
 */
#include "attendee/booth/fullyCustomized/view/BoothFullyCustomizedModule.h"

#include "attendee/booth/BoothNotificationNames.h"
#include "attendee/booth/fullyCustomized/control/BoothFullyCustomizedInitAllCommand.h"
#include "attendee/booth/view/InformationPanelWrapperI.h"
#include "attendee/booth/view/components/BoothTicker.h"
#include "attendee/booth/view/events/BoothEvent.h"
#include "attendee/booth/fullyCustomized/view/BoothFullyCustomizedStyle.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/infra/view/components/CommunicationPanel.h"
#include "attendee/infra/view/components/player/JumbotronPlayer.h"
#include "attendee/infra/view/components/player/PlayerComponent.h"
#include "attendee/infra/view/components/player/PlayerControls.h"
#include "attendee/infra/view/templates/XMLTemplateLoader.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/components/SmartMovieClipLoader.h"
#include "common/infra/view/components/UserImageSmartLoader.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Icon.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "proxy/flashproxy/features/booth/pub/BoothRecords.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"

namespace vx::attendee::booth {

BoothFullyCustomizedModule::BoothFullyCustomizedModule(QWidget* parent) : BaseModule(parent)
{
    setObjectName(NAME);
}

BoothFullyCustomizedModule::~BoothFullyCustomizedModule() = default;

void BoothFullyCustomizedModule::createChildren()
{
    // The layout: the theme under everything, then the three elements that
    // stay above what is made in code: jumbotron, ticker and the kiosk's
    // holder over them all.
    _boothTemplateLoader = new infra::SmartMovieClipLoader(this);
    _boothTemplateLoader->setObjectName(QStringLiteral("boothTemplateLoader"));
    _greetingPlayerControls = new FullyCustomizedPlayerControls(this);
    _jumbotronPlayer = new JumbotronPlayer(this);
    _jumbotronPlayer->setObjectName(QStringLiteral("jumbotronPlayer"));
    // Hidden until the booth has a jumbotron.
    _jumbotronPlayer->hide();
    // Qt puts a later sibling above an earlier one, so the jumbotron, made before the ticker, is
    // the lower of the two. It is the mark that insertBelowTop stacks against, and has to be set
    // before the first insertion.
    _lowestOfTop = _jumbotronPlayer;
    // A direct child: the booth mediator takes it out of the module when it goes.
    _boothTicker = new BoothTicker(this);
    _boothTicker->setObjectName(QStringLiteral("boothTicker"));
    _boothTicker->resize(BoothFullyCustomizedStyle::standard().tickerWidth,
                         BoothFullyCustomizedStyle::standard().tickerHeight);
    init(BoothNotificationNames::START_UP_BOOTH, BoothNotificationNames::UNREGISTER_BOOTH,
         platform::mvc::CommandClass::of<BoothFullyCustomizedInitAllCommand>(), this,
         BoothNotificationNames::REGISTER_MEDIATORS_BOOTH);
    // This first load uses whatever themeUrl holds now. The mediator calls loadTheme again once
    // the booth's answer has been read and the address may have changed.
    loadTheme();

    const auto& st = BoothFullyCustomizedStyle::standard();
    const platform::ui::Icon& strip = st.topStrip;
    _topBackgroundImage = new platform::ui::ImageView(this);
    _topBackgroundImage->setObjectName(QStringLiteral("topBackgroundImage"));
    // The image is drawn at the scaled design size and the widget gets that same size, so the
    // strip needs no second stretching.
    _topBackgroundImage->setImage(strip.image(platform::ui::scaled(strip.designSize())));
    _topBackgroundImage->resize(platform::ui::scaled(strip.designSize()));
    insertBelowTop(_topBackgroundImage);

    _mobileCommunicationPanel = new CommunicationPanel(this);
    _mobileCommunicationPanel->setObjectName(QStringLiteral("mobileCommunicationPanel"));
    _mobileCommunicationPanel->addEventListener(
        CommunicationPanelClickEvent::MOBILE_COMMNICATION_PANEL_CLICK_EVENT, this, [this](platform::ui::Event& event) {
            auto* click = dynamic_cast<CommunicationPanelClickEvent*>(&event);
            if (!click)
                return;
            // The panel's own event ends here and its data travels on in a BoothEvent, the type
            // the mediator listens for on the module. An event of another class returns above and
            // is not stopped.
            event.stopPropagation();
            BoothEvent stand(BoothEvent::CLICK, click->data);
            dispatchEvent(stand);
        });
    insertBelowTop(_mobileCommunicationPanel);

    _sloganLabel = new platform::ui::Label(this);
    _sloganLabel->setObjectName(QStringLiteral("sloganLabel"));
    _sloganLabel->setStyle(st.sloganText);
    _sloganLabel->resize(st.sloganSize);
    insertBelowTop(_sloganLabel);

    _companyLogo = new infra::UserImageSmartLoader(this);
    _companyLogo->setObjectName(QStringLiteral("companyLogo"));
    _companyLogo->setStretch(true);
    _companyLogo->resize(st.logoSize);
    insertBelowTop(_companyLogo);

    _informationButton = new ButtonAttendee(this);
    _informationButton->setObjectName(QStringLiteral("informationButton"));
    _informationButton->resize(st.informationButtonSize);
    // Stays hidden until setInformationMenuLabels receives a list with at least one label.
    _informationButton->hide();
    _informationButton->addEventListener(QString::fromLatin1(platform::ui::Button::CLICK), this,
                                         [this](platform::ui::Event& event) {
                                             event.stopPropagation();
                                             dispatchEvent(OPEN_KIOSK);
                                         });
    insertBelowTop(_informationButton);
    place();
}

void BoothFullyCustomizedModule::setInformationPanel(InformationPanelWrapperI* holder)
{
    // A later holder is ignored, not swapped in, so pointers already taken from informationPanel()
    // keep meaning the same holder.
    if (_informationPanelWrapper || !holder)
        return;
    _informationPanelWrapper = holder;
    holder->asWidget()->setObjectName(QStringLiteral("informationPanelWrapper"));
    // Raised above all present siblings. Elements inserted afterwards go under the jumbotron, so
    // they cannot cover the holder.
    holder->asWidget()->raise();
    place();
}

void BoothFullyCustomizedModule::insertBelowTop(QWidget* element)
{
    // stackUnder puts the element directly beneath the jumbotron, hence above those inserted
    // earlier. The calls in createChildren therefore run from back to front: strip, panel, slogan,
    // logo, button.
    element->stackUnder(_lowestOfTop);
}

void BoothFullyCustomizedModule::resizeEvent(QResizeEvent* event)
{
    place();
    BaseModule::resizeEvent(event);
}

// Uses the element's present width, so it must be resized before it is placed. In a module 1024
// wide, an element 160 wide with offset 350 gets its left edge at 512 + 350 - 80 = 782. A null
// element is skipped, which lets place() run while children are still being made.
void BoothFullyCustomizedModule::placeCentred(QWidget* element, int centreOffset, int y)
{
    if (element)
        element->move(width() / 2 + centreOffset - element->width() / 2, y);
}

void BoothFullyCustomizedModule::place()
{
    // A resize can arrive before createChildren has run; with no theme loader there is nothing to
    // lay out yet.
    if (!_boothTemplateLoader)
        return;
    _boothTemplateLoader->setGeometry(rect());
    if (_informationPanelWrapper)
        _informationPanelWrapper->asWidget()->setGeometry(rect());
    const auto& st = BoothFullyCustomizedStyle::standard();
    placeCentred(_topBackgroundImage, st.topBackground.centreOffset, st.topBackground.y);
    placeCentred(_mobileCommunicationPanel, st.communicationPanel.centreOffset, st.communicationPanel.y);
    placeCentred(_sloganLabel, st.slogan.centreOffset, st.slogan.y);
    placeCentred(_companyLogo, st.logo.centreOffset, st.logo.y);
    placeCentred(_informationButton, st.informationButton.centreOffset, st.informationButton.y);
    // addJumboTron places the player by placeCentred and does not call place(), so this does not
    // recurse. Before the first addJumboTron the flag keeps a resize from showing the player.
    if (_jumbotronAdded)
        addJumboTron();
}

void BoothFullyCustomizedModule::loadTheme()
{
    // Both location types are set before the source, so they are in place when the address is
    // handed over.
    XMLTemplateLoader::setNewLocationType(flashproxy::LocationTypeConstants::BOOTH);
    _boothTemplateLoader->setLocationType(flashproxy::LocationTypeConstants::BOOTH);
    _boothTemplateLoader->setSource(themeUrl);
}

// Reads the stored availability, so changeRepAvailability has to come first; that call alone
// changes a flag and leaves the panel as it was.
void BoothFullyCustomizedModule::setRepOnline(bool online)
{
    const auto& captions = infra::CaptionDictionary::instance();
    // The availability both shows the offline representative's picture and
    // says that the booth has representatives at all.
    _mobileCommunicationPanel->isRepOnline(online, captions.translate(QStringLiteral("booth.repOnLine"), QStringLiteral("Rep Online")),
                                           captions.translate(QStringLiteral("booth.repOffLine"), QStringLiteral("Rep Offline")),
                                           _repAvailable, _repAvailable);
}

void BoothFullyCustomizedModule::setInformationMenuLabels(
    const QList<std::shared_ptr<flashproxy::booth::BoothLabelFDTO>>& labels)
{
    _informationMenuLabels = labels;
    _informationButton->setVisible(!labels.isEmpty());
}

void BoothFullyCustomizedModule::setComStandEntries(const QList<std::shared_ptr<const BoothMenuButtonData>>& entries)
{
    _mobileCommunicationPanel->setDataProvider(entries);
    // The representative's part and a row per entry.
    const auto& look = CommunicationPanelStyle::standard();
    // The height follows the number of entries, and an empty list still gets what heightFor gives
    // for zero rows. place() must follow, because the left edge depends on the panel's width.
    _mobileCommunicationPanel->resize(look.width, look.heightFor(int(entries.size())));
    place();
}

void BoothFullyCustomizedModule::addJumboTron()
{
    const auto& st = BoothFullyCustomizedStyle::standard();
    // Remembered so that later resizes centre the player again through place().
    _jumbotronAdded = true;
    _jumbotronPlayer->resize(st.jumbotronSize);
    placeCentred(_jumbotronPlayer, 0, st.jumbotronY);
    _jumbotronPlayer->show();
}

void BoothFullyCustomizedModule::playGreetingClicked()
{
    _greetingPlayerControls->playGreetingClicked();
}

// Hands out the component inside the player, not the player widget itself; null until
// createChildren has made the player.
PlayerComponentI* BoothFullyCustomizedModule::jumboTron() const
{
    return _jumbotronPlayer ? _jumbotronPlayer->jumbotron() : nullptr;
}

} // namespace vx::attendee::booth
