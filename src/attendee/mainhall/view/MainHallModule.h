#pragma once

#include "attendee/infra/view/BaseModule.h"
#include "attendee/mainhall/view/MainHallModuleI.h"

namespace vx::infra {
class BackgroundSwfLoader;
class SmartMovieClipLoader;
} // namespace vx::infra

namespace vx::attendee {
class JumbotronPlayer;
class MediaWallComponent;
}

namespace vx::attendee::mainhall {

// The tablet main hall: a media wall of tiles over the background (the state
// it is made in), or a template picture with its link panel and jumbotron.
class MainHallModule : public BaseModule, public MainHallModuleI {
    Q_OBJECT
public:
    // Its registry name and object name.
    static inline const QString NAME = QStringLiteral("MainHallModule");

    static inline const QString MEDIA_WALL = QStringLiteral("mediaWall");
    static inline const QString MAIN_HALL = QStringLiteral("mainHall");

    explicit MainHallModule(QWidget* parent = nullptr);
    ~MainHallModule() override;

    PlayerComponentI* jumbotron() const override;

    infra::BackgroundSwfLoader* backgroundLoader() const { return _backgroundLoader; }
    infra::SmartMovieClipLoader* hallLoader() const { return _hallLoader; }
    JumbotronPlayer* jumbotronPlayer() const { return _jumbotronPlayer; }
    MediaWallComponent* mediaWall() const { return _mediaWall; }
    QWidget* mobileMenuPH() const { return _mobileMenuPH; }
    QWidget* sponsorsWrapper() const { return _sponsorsWrapper; }

protected:
    void createChildren() override;
    void resizeEvent(QResizeEvent* event) override;
    // Follows the link panels in the menu's place.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    // The menu's place spans the hall, above the jumbotron: it takes presses
    // only where a panel of it shows, so that the jumbotron's link answers.
    void fitMenuToItsPanels();

    infra::BackgroundSwfLoader* _backgroundLoader = nullptr;
    infra::SmartMovieClipLoader* _hallLoader = nullptr;
    JumbotronPlayer* _jumbotronPlayer = nullptr;
    MediaWallComponent* _mediaWall = nullptr;
    QWidget* _mobileMenuPH = nullptr;
    QWidget* _sponsorsWrapper = nullptr;
};

} // namespace vx::attendee::mainhall
