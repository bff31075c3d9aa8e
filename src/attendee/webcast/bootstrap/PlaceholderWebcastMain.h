/*
 * Implements the main view's interface with bare parts and simple records of the calls made on it.
 * Getters hand out the parts for mediators to work on, while calls meant for a player, focus or
 * whiteboard merely raise a counter or store a value that can be read back. Component has to
 * remain the first base, because Qt's meta-object system needs the QObject side first.
 */
#pragma once

#include "attendee/webcast/bootstrap/KestrovaWebcastInterface.h"
#include "platform/ui/Component.h"

#include <QPointer>

namespace vx::attendee::webcast {

// The main webcast view until the webcast screen's own view is registered:
// empty parts in a plain layout, enough to carry the chain and its events.
class PlaceholderWebcastMain : public platform::ui::Component, public KestrovaWebcastMainI {
    Q_OBJECT
public:
    explicit PlaceholderWebcastMain(QWidget* parent = nullptr);
    ~PlaceholderWebcastMain() override;

    platform::ui::Component* component() override { return this; }
    // The part getters return borrowed pointers, which turn null once the part has been deleted.
    QWidget* slides() override { return _slides; }
    QWidget* controlBar() override { return _controlBar; }
    platform::ui::Component* videoContainer() override { return _videoContainer; }
    QWidget* twitterView() override { return _twitter; }
    QWidget* yammerView() override { return _yammer; }
    QWidget* qna() override { return _qna; }
    QWidget* luckyDrawPresentation() override { return _luckyDraw; }
    QWidget* whiteBoardView() override { return _whiteBoard; }

    void setWebcastProxy(std::shared_ptr<KestrovaWebcastProxyInterface> model) override;
    std::shared_ptr<KestrovaWebcastProxyInterface> webcastProxy() const { return _model; }
    void initOSMF() override { ++initOSMFCalls; }
    void setPlayerCdnType(const QString& cdnType) override { playerCdnType = cdnType; }
    QString viewState() const override { return _viewState; }
    // Stored as given, with no check against the two state names; viewState is empty until the
    // first call.
    void setViewState(const QString& state) override { _viewState = state; }
    void takeFocus() override { ++takeFocusCalls; }
    void hidePhoneControls() override {}
    void clearWhiteBoard() override { ++whiteBoardClears; }
    // True although no button is built; the enabled state is just kept in nextActivityEnabled.
    bool hasNextActivityButton() const override { return true; }
    void setNextActivityEnabled(bool enabled) override { nextActivityEnabled = enabled; }
    void dispatchFullWindow() override;

    // The counters run for the life of the view and are not reset when a new model is set.
    int initOSMFCalls = 0;
    int takeFocusCalls = 0;
    int whiteBoardClears = 0;
    bool nextActivityEnabled = false;
    QString playerCdnType;

private:
    // Must hold a Label, because setWebcastProxy casts it back to one without a check.
    QPointer<QWidget> _title;
    QPointer<QWidget> _slides;
    QPointer<QWidget> _controlBar;
    QPointer<platform::ui::Component> _videoContainer;
    QPointer<QWidget> _twitter;
    QPointer<QWidget> _yammer;
    QPointer<QWidget> _qna;
    QPointer<QWidget> _luckyDraw;
    QPointer<QWidget> _whiteBoard;
    // Shared ownership: the model lives at least as long as this view holds it, even once it is
    // removed elsewhere.
    std::shared_ptr<KestrovaWebcastProxyInterface> _model;
    QString _viewState;
};

} // namespace vx::attendee::webcast
