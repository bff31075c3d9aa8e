#pragma once

#include "attendee/webcast/infra/view/templates/TemplatePlaceHoldersPayload.h"
#include "attendee/webcast/infra/view/templates/WebcastTemplateStyle.h"
#include "platform/ui/Component.h"
#include "platform/ui/Scale.h"

#include <QList>
#include <QPointer>
#include <memory>

QT_BEGIN_NAMESPACE
class QVBoxLayout;
QT_END_NAMESPACE

namespace vx::infra {
class StatusAlertsStrip;
}

namespace vx::attendee::webcast {

class KestrovaWebcastProxyInterface;
class SubtitleView;
class SwitchStateButton;
class WebcastInformationContainer;
class WebcastPromoAd;
class WebcastSponsorCrossFadeHorizontal;

// The base of the tablet's layout templates: a frame of named placeholders
// (its payload) into which the main webcast view moves the shared screen
// elements. A subclass builds its layout, fills the payload when it
// initialises, and overrides what its layout needs.
//
// Elements whose views other parts of the client build (video, control bar,
// slides, questions panel) are placed as plain widgets.
class BaseWebcastTemplate : public platform::ui::Component {
    Q_OBJECT
public:
    explicit BaseWebcastTemplate(QWidget* parent = nullptr);
    ~BaseWebcastTemplate() override;

    const TemplatePlaceHoldersPayload& payload() const { return _payload; }
    const std::shared_ptr<KestrovaWebcastProxyInterface>& proxy() const { return _proxy; }

    virtual void setWebcastProxy(const std::shared_ptr<KestrovaWebcastProxyInterface>& proxy);
    virtual void setPlayer(QWidget* videoContainer);
    virtual void setControls(QWidget* controlsBar);
    virtual void setSlides(QWidget* slides);
    virtual void setSponsors(WebcastSponsorCrossFadeHorizontal* sponsors);
    virtual void setSpeakers(const QList<QWidget*>& speakers);
    virtual void setSubtitleView(SubtitleView* view);
    virtual void setQna(QWidget* qna);
    // The social panels go into the social place only for an enabled roll;
    // a panel's close control hides its column.
    virtual void setTwitter(QWidget* view);
    virtual void setYammer(QWidget* view);
    // Placed as it is: the overlay shows itself while a draw runs.
    virtual void setLuckyDraw(QWidget* view);
    virtual void setSwitchButton(SwitchStateButton* button);
    virtual void setStatusAlertsStrip(infra::StatusAlertsStrip* strip);
    virtual void setWebcastInformationContainer(WebcastInformationContainer* bar);
    virtual void setWebcastPromoAd(WebcastPromoAd* box);
    // The fills handed in are not used: each template colours its own.
    virtual void setPlayerBackgroundColor(QWidget* fill = nullptr);
    virtual void setPlayerBackgroundImage(QWidget* fill = nullptr);
    virtual void setTemplateState(const QString& state);
    virtual void setTitlePadding(int padding);
    virtual void showQnA();
    virtual void hideQnA();
    // The social column, for the feed whose roll is enabled; a feed that is
    // not enabled leaves everything as it is.
    virtual void showTwitter();
    virtual void hideTwitter();
    virtual void showYammer();
    virtual void hideYammer();
    // Buffering of the video: nothing here; single-content layouts show an indicator.
    virtual void onBufferOnEvent() {}
    virtual void onBufferOffEvent() {}
    virtual void showDesktopSharingAlert() {}
    virtual void hideDesktopSharingAlert() {}
    void enableSubs();
    void disableSubs();
    void enableOLVDesktopShare();
    void disableOLVDesktopShare();

    QWidget* getPlayer() const;
    QWidget* getControls() const;
    QWidget* getSlides() const;
    QWidget* getQna() const;
    QWidget* getTwitter() const;
    QWidget* getYammer() const;
    QWidget* getLuckyDraw() const;
    SubtitleView* getSubtitleView() const;
    infra::StatusAlertsStrip* getStatusAlertsStrip() const;
    WebcastInformationContainer* getWebcastInformationContainer() const;
    WebcastPromoAd* getWebcastPromoAd() const;
    QWidget* getPlayerBackgroundColor() const { return _payload.backgroundColor; }
    QWidget* getPlayerBackgroundImage() const { return _payload.backgroundImage; }

    bool isSocialEnabled() const { return _isSocialEnabled; }
    bool isTwitterEnabled() const { return _isTwitterEnabled; }
    bool isYammerEnabled() const { return _isYammerEnabled; }
    int controlBarHeight() const { return _st.controlBarHeight; }
    int subsBottom() const { return _subsBottom; }
    int desktopShareStripHeight() const { return _desktopShareStripHeight; }

signals:
    // A layout measure changed; the layout binds its placeholder sizes to them.
    void measuresChanged();

protected:
    const WebcastTemplateStyle& _st = WebcastTemplateStyle::standard();
    // The subclass fills it when it initialises, before the main view's first call.
    TemplatePlaceHoldersPayload _payload;
    bool _isSocialEnabled = false;
    bool _isTwitterEnabled = false;
    bool _isYammerEnabled = false;

    // Puts the element into the placeholder, filling it; false without a placeholder.
    static bool place(QWidget* placeholder, QWidget* element, bool fullSize = true, bool keepVisibility = false);
    template <typename T>
    static T* firstOf(QWidget* placeholder)
    {
        if (!placeholder)
            return nullptr;
        const auto children = placeholder->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        return children.isEmpty() ? nullptr : qobject_cast<T*>(children.first());
    }
    static void showIn(QWidget* placeholder, bool shown);
    // Around every show or hide of an enabled feed's column: layouts that
    // make room for it.
    virtual void beforeSocialChange(bool /*shown*/) {}
    virtual void afterSocialChange(bool /*shown*/) {}

    // A named empty group, and a column layout without margins on a host.
    static QWidget* group(const QString& name, QWidget* parent);
    // A place laid over others, shown only while something in it shows.
    static QWidget* overlayGroup(const QString& name, QWidget* parent);
    static QVBoxLayout* column(QWidget* host, int spacing = 0);
    // A speaker list: a column whose last item is its stretch.
    static QWidget* speakerColumn(QWidget* parent);
    static void appendCards(QWidget* speakerColumn, const QList<QWidget*>& cards);

    // The frame of the information pages (pre-, post- and external webcast):
    // title over the left column, the centre and a side column with the
    // questions, social, sponsor and promotion places, the control bar
    // under them, the background fills behind. Fills those payload fields.
    void buildInformationFrame(QWidget* left, QWidget* centre);
    void resizeEvent(QResizeEvent* event) override;

private:
    void showSocial(bool enabled);
    void hideSocial(bool enabled);
    void closeColumns();
    void placeSocial(QWidget* view, bool enabled, QPointer<QWidget>& held, void (BaseWebcastTemplate::*show)(),
                     void (BaseWebcastTemplate::*hide)());
    // The first panel of the social place when it is the one asked for.
    QWidget* firstSocial(const QPointer<QWidget>& held) const;

    std::shared_ptr<KestrovaWebcastProxyInterface> _proxy;
    QPointer<QWidget> _twitter;
    QPointer<QWidget> _yammer;
    int _subsBottom = 0;
    int _desktopShareStripHeight = 0;
};

} // namespace vx::attendee::webcast
