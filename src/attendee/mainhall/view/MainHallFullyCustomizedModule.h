#pragma once

#include "attendee/infra/view/BaseModule.h"
#include "attendee/mainhall/view/MainHallModuleI.h"
#include "attendee/mainhall/view/MainHallStyle.h"

#include <QList>
#include <memory>

namespace vx::infra {
class SmartMovieClipLoader;
}
namespace vx::platform::ui {
class Button;
}
namespace vx::attendee {
class FullyCustomizedPlayerControls;
class JumbotronPlayer;
} // namespace vx::attendee

namespace vx::attendee::mainhall {

struct LocationButtonData;

// The tablet main hall of a fully customised design: the hall's theme, a
// panel of its links and the jumbotron at a fixed place.
class MainHallFullyCustomizedModule : public BaseModule, public MainHallModuleI {
    Q_OBJECT
public:
    // Its registry name and object name.
    static inline const QString NAME = QStringLiteral("MainHallFullyCustomizedModule");

    // The jumbotron's place, in plain pixels.
    static constexpr int JUMBO_X = MainHallStyle::jumbotron.x();
    static constexpr int JUMBO_Y = MainHallStyle::jumbotron.y();
    static constexpr int JUMBO_WIDTH = MainHallStyle::jumbotron.width();
    static constexpr int JUMBO_HEIGHT = MainHallStyle::jumbotron.height();

    struct ButtonEntry {
        QString id;
        QString label;
    };

    explicit MainHallFullyCustomizedModule(QWidget* parent = nullptr);
    ~MainHallFullyCustomizedModule() override;

    PlayerComponentI* jumbotron() const override;

    void setButtons(const QList<std::shared_ptr<const LocationButtonData>>& buttons);
    void loadTheme();
    void setGreetingVisible(bool visible);
    bool greetingVisible() const { return _greetingVisible; }
    void playGreetingClicked();

    QString themeUrl;
    QList<ButtonEntry> buttonsArray;
    QString greetingBtnLabel;

    infra::SmartMovieClipLoader* hallLoader() const { return _hallLoader; }
    JumbotronPlayer* jumbotronPlayer() const { return _jumbotronPlayer; }
    // The greeting's controls: PLAY on them toggles the greeting.
    FullyCustomizedPlayerControls* greetingPlayerControls() const { return _greetingPlayerControls; }
    QWidget* mobileMenuPH() const { return _mobileMenuPH; }
    QWidget* sponsorsWrapper() const { return _sponsorsWrapper; }
    platform::ui::Button* greetingButton() const { return _greetingButton; }

protected:
    void createChildren() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();

    infra::SmartMovieClipLoader* _hallLoader = nullptr;
    JumbotronPlayer* _jumbotronPlayer = nullptr;
    FullyCustomizedPlayerControls* _greetingPlayerControls = nullptr;
    QWidget* _mobileMenuPH = nullptr;
    QWidget* _sponsorsWrapper = nullptr;
    platform::ui::Button* _greetingButton = nullptr;
    bool _greetingVisible = false;
};

} // namespace vx::attendee::mainhall
