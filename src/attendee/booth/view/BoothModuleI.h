#pragma once

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace vx::infra {
class BackgroundSwfLoader;
class SmartMovieClipLoader;
class UserImageSmartLoader;
} // namespace vx::infra

namespace vx::attendee {
class PlayerComponentI;
}

namespace vx::attendee::booth {

class BoothTicker;
class InformationPanelWrapperI;

// What the booth mediators need of either booth module. The module is also
// the container the mediators add views to and take them out of.
class BoothModuleI {
public:
    virtual ~BoothModuleI() = default;

    virtual QWidget* asWidget() = 0;
    // None when the client is built without the information kiosk.
    virtual InformationPanelWrapperI* informationPanel() const = 0;
    virtual BoothTicker* ticker() const = 0;
    virtual infra::UserImageSmartLoader* logo() const = 0;
    virtual PlayerComponentI* jumboTron() const = 0;
    virtual infra::BackgroundSwfLoader* backgroundImage() const = 0;
    virtual infra::SmartMovieClipLoader* templateLoader() const = 0;
    virtual int moduleWidth() const = 0;
    virtual QWidget* subMenuPopUp() const = 0;
};

} // namespace vx::attendee::booth
