#pragma once

#include "attendee/infra/view/BaseModule.h"
#include "attendee/webcast/bootstrap/KestrovaWebcastInterface.h"
#include "attendee/webcast/bootstrap/WebcastViewFactories.h"
#include "common/luckyDraw/view/components/LuckyDrawPresentationView.h"
#include "common/whiteBoard/view/WhiteBoardView.h"

#include "common/infra/view/components/SmartMovieClipLoader.h"
#include "platform/ui/ImageView.h"

#include <QPointer>

#include <memory>

namespace vx::platform::mvc {
class ClientContext;
}

namespace vx::infra {
struct LocationKey;
}

namespace vx::attendee::webcast {

class WebcastAdapter;

// The tablet module of a webcast location: holds the main webcast view,
// starts the webcast core when it is created and takes it down when it
// leaves the screen, and switches between its normal and full-screen layouts
// on the main view's requests. The whiteboard and the lucky-draw overlay of
// its main view are what their commands take from it at start-up.
class WebcastModule : public BaseModule,
                      public KestrovaWebcastInterface,
                      public common::whiteBoard::WhiteBoardEnabledApplicationI,
                      public common::luckyDraw::LuckyDrawPresentationViewI {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("WebcastModule");
    // The locations a webcast's module opens: every webcast type, and a
    // course entered at its webcast activity; on phones the phone's module.
    static QList<infra::LocationKey> locations(bool phone);
    static inline const QString NORMAL = QStringLiteral("Normal");
    static inline const QString FULLSCREEN = QStringLiteral("Fullscreen");
    static inline const QString& FULLSCREEN_ON = KestrovaWebcastMainI::FULLSCREEN_ON;
    static inline const QString& FULLSCREEN_OFF = KestrovaWebcastMainI::FULLSCREEN_OFF;
    static inline const QString& PROMOTION_ENABLED = KestrovaWebcastMainI::PROMOTION_ENABLED;

    // Without a maker of the main view (the core alone), the module holds a
    // main view with no parts.
    explicit WebcastModule(QWidget* parent = nullptr);
    explicit WebcastModule(WebcastViewFactories::MainViewFactory createMainView, QWidget* parent = nullptr);
    ~WebcastModule() override;

    KestrovaWebcastMainI* mainUiComponent() override { return _main; }
    QWidget* whiteBoardView() override;
    // The main view's board; none when the main view holds no real board.
    common::whiteBoard::WhiteBoardView* whiteBoardView() const override;
    common::luckyDraw::LuckyDrawPresentationView* luckyDrawPresentationView() override;

    QString layoutState() const { return _layoutState; }
    bool isFullWindow() const { return _fullWindow; }
    bool isPromotionEnabled() const { return false; }
    QWidget* activityBorder() const { return _activityBorder; }
    platform::ui::ImageView* backgroundImage() const { return _backgroundImage; }
    infra::SmartMovieClipLoader* templateLoader() const { return _templateLoader; }
    const WebcastDesignObject& design() const { return _design; }
    WebcastAdapter* adapter() const { return _adapter.get(); }

protected:
    void createChildren() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void enter(const QString& state);
    void loadTemplate(const WebcastDesignObject& design);
    void templateLoaded();

    WebcastViewFactories::MainViewFactory _createMainView;
    KestrovaWebcastMainI* _main = nullptr;
    QPointer<QWidget> _activityBorder;
    QPointer<platform::ui::ImageView> _backgroundImage;
    QPointer<infra::SmartMovieClipLoader> _templateLoader;
    std::unique_ptr<WebcastAdapter> _adapter;
    WebcastDesignObject _design;
    QString _layoutState = NORMAL;
    bool _fullWindow = false;
};

// Puts the webcast location into the client: the module in the navigation's
// table of location modules and the mediator factories of its screen.
void registerWebcast(platform::mvc::ClientContext& context);

} // namespace vx::attendee::webcast
