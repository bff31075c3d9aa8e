#pragma once

#include "attendee/infra/view/BaseModule.h"

namespace vx::infra {
class BackgroundSwfLoader;
class SmartMovieClipLoader;
class TitleWindowAttendee;
} // namespace vx::infra
namespace vx::platform::ui {
class Effect;
}
namespace vx::attendee::information {
class InformationPanel;
}

namespace vx::attendee::resourceJobCenter {

struct ResourceJobCenterModuleStyle {
    int windowTop = 0;     // the kiosk window's place below the module's top
    int openDrop = 0;      // how far above its place the window starts its opening move
    int openMs = 0;

    static const ResourceJobCenterModuleStyle& standard();
};

// The resource or job centre on a tablet: the location's background and
// template picture, and over them the kiosk in a window of its own, hidden
// until the opening move after the location switch has ended.
class ResourceJobCenterModule : public BaseModule {
    Q_OBJECT
public:
    // Its registry name and object name.
    static inline const QString NAME = QStringLiteral("ResourceJobCenterModule");

    explicit ResourceJobCenterModule(QWidget* parent = nullptr,
                                     const ResourceJobCenterModuleStyle& style = ResourceJobCenterModuleStyle::standard());
    ~ResourceJobCenterModule() override;

    infra::BackgroundSwfLoader* backgroundImageLoader() const { return _backgroundImageLoader; }
    infra::SmartMovieClipLoader* templateLoader() const { return _templateLoader; }
    QWidget* sponsorsWrapper() const { return _sponsorsWrapper; }
    infra::TitleWindowAttendee* informationPanelWindow() const { return _informationPanelWindow; }
    information::InformationPanel* informationPanel() const { return _informationPanel; }

    // The window's x; it keeps its own y.
    void setWindowX(int x);
    // Moves the window down into its place, then shows it for good.
    void playOpenEffect();
    platform::ui::Effect* openEffect() const { return _openEffect; }

protected:
    void createChildren() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();

    const ResourceJobCenterModuleStyle& _st;
    infra::BackgroundSwfLoader* _backgroundImageLoader = nullptr;
    infra::SmartMovieClipLoader* _templateLoader = nullptr;
    QWidget* _sponsorsWrapper = nullptr;
    infra::TitleWindowAttendee* _informationPanelWindow = nullptr;
    information::InformationPanel* _informationPanel = nullptr;
    platform::ui::Effect* _openEffect = nullptr;
    int _windowX = 0;
};

} // namespace vx::attendee::resourceJobCenter
