#pragma once

#include "attendee/booth/view/BoothModuleI.h"
#include "attendee/infra/view/BaseModule.h"

#include <QList>
#include <memory>

namespace vx::flashproxy::booth {
struct BoothLabelFDTO;
}
namespace vx::infra {
class SmartMovieClipLoader;
class UserImageSmartLoader;
} // namespace vx::infra
namespace vx::platform::ui {
class Button;
class ImageView;
class Label;
} // namespace vx::platform::ui
namespace vx::attendee {
struct BoothMenuButtonData;
class CommunicationPanel;
class FullyCustomizedPlayerControls;
class JumbotronPlayer;
class PlayerComponentI;
} // namespace vx::attendee

namespace vx::attendee::booth {

// The tablet booth of a fully customised design: the booth's theme picture
// with, at fixed places over it, the grey top strip, slogan, logo, ticker,
// Information button, communication panel and jumbotron.
class BoothFullyCustomizedModule : public BaseModule, public BoothModuleI {
    Q_OBJECT
public:
    // Its registry name and object name.
    static inline const QString NAME = QStringLiteral("BoothFullyCustomizedModule");

    // The plain event the Information button raises on the module.
    static inline const QString OPEN_KIOSK = QStringLiteral("OpenKiosk");

    explicit BoothFullyCustomizedModule(QWidget* parent = nullptr);
    ~BoothFullyCustomizedModule() override;

    // The theme picture's full address.
    QString themeUrl;

    void loadTheme();
    void setRepOnline(bool online);
    void changeRepStatus(bool online) { setRepOnline(online); }
    void changeRepAvailability(bool available) { _repAvailable = available; }
    bool repAvailability() const { return _repAvailable; }
    // The button shows exactly when there is a label.
    void setInformationMenuLabels(const QList<std::shared_ptr<flashproxy::booth::BoothLabelFDTO>>& labels);
    const QList<std::shared_ptr<flashproxy::booth::BoothLabelFDTO>>& informationMenuLabels() const
    {
        return _informationMenuLabels;
    }
    // The communication panel's entries; the panel keeps its place at its new size.
    void setComStandEntries(const QList<std::shared_ptr<const BoothMenuButtonData>>& entries);
    // Places and shows the jumbotron.
    void addJumboTron();
    void playGreetingClicked();

    // What the booth mediators reach; this screen has no logo loader, no
    // background loader and no sub-menu anchor.
    QWidget* asWidget() override { return this; }
    InformationPanelWrapperI* informationPanel() const override { return _informationPanelWrapper; }
    // The kiosk's holder, made under this module by the booth's start-up from
    // the client's BoothParts, before its mediators; it fills the module,
    // over the elements above the theme. The first holder stays.
    void setInformationPanel(InformationPanelWrapperI* holder);
    BoothTicker* ticker() const override { return _boothTicker; }
    infra::UserImageSmartLoader* logo() const override { return nullptr; }
    PlayerComponentI* jumboTron() const override;
    infra::BackgroundSwfLoader* backgroundImage() const override { return nullptr; }
    infra::SmartMovieClipLoader* templateLoader() const override { return _boothTemplateLoader; }
    int moduleWidth() const override { return width(); }
    QWidget* subMenuPopUp() const override { return nullptr; }

    infra::SmartMovieClipLoader* boothTemplateLoader() const { return _boothTemplateLoader; }
    JumbotronPlayer* jumbotronPlayer() const { return _jumbotronPlayer; }
    FullyCustomizedPlayerControls* greetingPlayerControls() const { return _greetingPlayerControls; }
    platform::ui::ImageView* topBackgroundImage() const { return _topBackgroundImage; }
    CommunicationPanel* mobileCommunicationPanel() const { return _mobileCommunicationPanel; }
    platform::ui::Label* sloganLabel() const { return _sloganLabel; }
    infra::UserImageSmartLoader* companyLogo() const { return _companyLogo; }
    platform::ui::Button* informationButton() const { return _informationButton; }

protected:
    void createChildren() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Puts the element's centre at the offset from the module's centre.
    void placeCentred(QWidget* element, int centreOffset, int y);
    void place();
    // Below the layout's three top elements, above those inserted before.
    void insertBelowTop(QWidget* element);

    infra::SmartMovieClipLoader* _boothTemplateLoader = nullptr;
    JumbotronPlayer* _jumbotronPlayer = nullptr;
    BoothTicker* _boothTicker = nullptr;
    InformationPanelWrapperI* _informationPanelWrapper = nullptr;
    FullyCustomizedPlayerControls* _greetingPlayerControls = nullptr;
    QWidget* _lowestOfTop = nullptr;
    platform::ui::ImageView* _topBackgroundImage = nullptr;
    CommunicationPanel* _mobileCommunicationPanel = nullptr;
    platform::ui::Label* _sloganLabel = nullptr;
    infra::UserImageSmartLoader* _companyLogo = nullptr;
    platform::ui::Button* _informationButton = nullptr;
    bool _repAvailable = false;
    bool _jumbotronAdded = false;
    QList<std::shared_ptr<flashproxy::booth::BoothLabelFDTO>> _informationMenuLabels;
};

} // namespace vx::attendee::booth
