#include "attendee/mainhall/view/MainHallFullyCustomizedModule.h"

#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/infra/view/components/MobileLocationDataPanel.h"
#include "attendee/infra/view/components/player/JumbotronPlayer.h"
#include "attendee/infra/view/components/player/PlayerComponent.h"
#include "attendee/infra/view/components/player/PlayerControls.h"
#include "attendee/infra/view/templates/XMLTemplateLoader.h"
#include "attendee/mainhall/MainHallNotificationNames.h"
#include "attendee/mainhall/control/MainHallFullyCustomizedAttendeeCommand.h"
#include "attendee/mainhall/view/MainHallStyle.h"
#include "attendee/mainhall/view/events/LocationClickedEvent.h"
#include "common/infra/view/components/SmartMovieClipLoader.h"
#include "platform/ui/Scale.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"

namespace vx::attendee::mainhall {

MainHallFullyCustomizedModule::MainHallFullyCustomizedModule(QWidget* parent) : BaseModule(parent)
{
    setObjectName(NAME);
}

MainHallFullyCustomizedModule::~MainHallFullyCustomizedModule() = default;

PlayerComponentI* MainHallFullyCustomizedModule::jumbotron() const
{
    return _jumbotronPlayer ? _jumbotronPlayer->jumbotron() : nullptr;
}

void MainHallFullyCustomizedModule::createChildren()
{
    _hallLoader = new infra::SmartMovieClipLoader(this);
    _hallLoader->setObjectName(QStringLiteral("hallLoader"));
    // Stands where the jumbotron plays; hidden until the location media
    // gives it a jumbotron to play.
    _jumbotronPlayer = new JumbotronPlayer(this);
    _jumbotronPlayer->setObjectName(QStringLiteral("jumbotronPlayer"));
    _jumbotronPlayer->hide();
    _greetingPlayerControls = new FullyCustomizedPlayerControls(this);
    _mobileMenuPH = new QWidget(this);
    _mobileMenuPH->setObjectName(QStringLiteral("mobileMenuPH"));
    _mobileMenuPH->hide();
    // Never filled: the location's sponsors show in the frame's strip.
    _sponsorsWrapper = new QWidget(this);
    _sponsorsWrapper->setObjectName(QStringLiteral("sponsorsWrapper"));
    _sponsorsWrapper->hide();
    _greetingButton = new ButtonAttendee(this);
    _greetingButton->setObjectName(QStringLiteral("greetingButton"));
    _greetingButton->resize(MainHallStyle::standard().greetingButton);
    _greetingButton->hide();
    _greetingButton->addEventListener(QString::fromLatin1(platform::ui::Button::CLICK), this,
                                      [this](platform::ui::Event&) { playGreetingClicked(); });
    init(MainHallNotificationNames::START_UP, MainHallNotificationNames::UNREGISTER,
         platform::mvc::CommandClass::of<MainHallFullyCustomizedAttendeeCommand>(), this,
         MainHallNotificationNames::REGISTER_MEDIATORS);
    _jumbotronPlayer->setGeometry(JUMBO_X, JUMBO_Y, JUMBO_WIDTH, JUMBO_HEIGHT);
    place();
}

void MainHallFullyCustomizedModule::resizeEvent(QResizeEvent* event)
{
    place();
    BaseModule::resizeEvent(event);
}

void MainHallFullyCustomizedModule::place()
{
    if (!_hallLoader)
        return;
    _hallLoader->setGeometry(rect());
    // The menu and the greeting button stay in the part the holder shows.
    QSize shown = size();
    if (const QWidget* holder = parentWidget())
        shown = shown.boundedTo(holder->size());
    _mobileMenuPH->setGeometry(QRect(QPoint(), shown));
    const int inset = MainHallStyle::standard().greetingInset;
    _greetingButton->move(shown.width() - _greetingButton->width() - inset, inset);
}

void MainHallFullyCustomizedModule::setButtons(const QList<std::shared_ptr<const LocationButtonData>>& buttons)
{
    auto* panel = new MobileLocationDataPanel(_mobileMenuPH);
    panel->setObjectName(QStringLiteral("locationDataPanel"));
    panel->setDataProvider(buttons);
    panel->resize(panel->sizeHint());
    const QPoint centre = _mobileMenuPH->rect().center();
    const auto& st = MainHallStyle::standard();
    panel->move(centre.x() + st.menuRight - panel->width() / 2, centre.y() - st.menuAbove - panel->height() / 2);
    panel->addEventListener(LocationClickedEvent::LOCATION_CLICKED, this, [this](platform::ui::Event& event) {
        if (auto* clicked = dynamic_cast<LocationClickedEvent*>(&event)) {
            // Raised again on the module, where the mediator listens.
            event.stopPropagation();
            auto again = clicked->clone();
            dispatchEvent(*again);
        }
    });
    panel->show();
    _mobileMenuPH->show();
}

void MainHallFullyCustomizedModule::loadTheme()
{
    XMLTemplateLoader::setNewLocationType(flashproxy::LocationTypeConstants::MAIN_HALL);
    _hallLoader->setSource(themeUrl);
}

void MainHallFullyCustomizedModule::setGreetingVisible(bool visible)
{
    _greetingVisible = visible;
    _greetingButton->setLabel(greetingBtnLabel);
    _greetingButton->setVisible(visible);
}

void MainHallFullyCustomizedModule::playGreetingClicked()
{
    _greetingPlayerControls->playGreetingClicked();
}

} // namespace vx::attendee::mainhall
