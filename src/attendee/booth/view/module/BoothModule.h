#pragma once

#include "attendee/booth/view/BoothModuleI.h"
#include "attendee/infra/view/BaseModule.h"

#include <QPointer>

namespace vx::attendee {
class GroupWithMeasurements;
class JumbotronPlayer;
} // namespace vx::attendee

namespace vx::attendee::booth {

class BoothMenu;

// The template booth on a tablet: the template picture with its
// placeholders, or in its fully customised state a background with the
// stand menu; the logo, ticker, jumbotron and the kiosk's holder over them.
class BoothModule : public BaseModule, public BoothModuleI {
    Q_OBJECT
public:
    // Its registry name and object name.
    static inline const QString NAME = QStringLiteral("BoothModule");

    static inline const QString REGULAR = QStringLiteral("regular");
    static inline const QString FULLY_CUSTOMIZED = QStringLiteral("fullyCustomized");

    explicit BoothModule(QWidget* parent = nullptr);
    ~BoothModule() override;

    QWidget* asWidget() override { return this; }
    InformationPanelWrapperI* informationPanel() const override { return _informationPanelWrapper; }
    // The kiosk's holder, made under this module by the booth's start-up from
    // the client's BoothParts, before its mediators; it fills the module, over
    // everything. The first holder stays.
    void setInformationPanel(InformationPanelWrapperI* holder);
    BoothTicker* ticker() const override;
    infra::UserImageSmartLoader* logo() const override { return _boothLogo; }
    PlayerComponentI* jumboTron() const override;
    infra::BackgroundSwfLoader* backgroundImage() const override { return _boothBackgroundImage; }
    infra::SmartMovieClipLoader* templateLoader() const override { return _boothTemplateLoader; }
    int moduleWidth() const override { return width(); }
    QWidget* subMenuPopUp() const override { return _subMenuPopUpAnchor; }

    // The stand menu: shown only in the fully customised state.
    BoothMenu* comStand() const { return _comStand; }
    GroupWithMeasurements* informationMenuGroup() const { return _informationMenuGroup; }
    JumbotronPlayer* jumbotronPlayer() const { return _jumbotronPlayer; }

protected:
    void createChildren() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();

    infra::BackgroundSwfLoader* _boothBackgroundImage = nullptr;
    infra::UserImageSmartLoader* _boothLogo = nullptr;
    infra::SmartMovieClipLoader* _boothTemplateLoader = nullptr;
    QPointer<BoothTicker> _boothTicker;
    BoothMenu* _comStand = nullptr;
    GroupWithMeasurements* _informationMenuGroup = nullptr;
    InformationPanelWrapperI* _informationPanelWrapper = nullptr;
    JumbotronPlayer* _jumbotronPlayer = nullptr;
    QWidget* _subMenuPopUpAnchor = nullptr;
};

} // namespace vx::attendee::booth
