#pragma once

#include "attendee/infra/view/components/MediaWallComponent.h"
#include "attendee/infra/view/templates/BaseAdapter.h"

#include <QPointF>
#include <QPointer>
#include <memory>

namespace vx::attendee {
class MobileLocationDataPanel;
struct MainHallRefData;
} // namespace vx::attendee

namespace vx::attendee::mainhall {

struct LocationButtonData;

// What a tablet main hall asks of the adapter over its template.
class MainHallAdapterI {
public:
    using Buttons = QList<std::shared_ptr<const LocationButtonData>>;

    virtual ~MainHallAdapterI() = default;
    virtual void setHasGreeting(bool hasGreeting) = 0;
    virtual void setHasJumbotron(bool hasJumbotron) = 0;
    // Places the hall's jumbotron player, or hides it.
    virtual void setJumbotronMeasurements(QWidget* player) = 0;
    virtual void setBrandingColors(const QString& primary, const QString& secondary) = 0;
    virtual QPointF sponsorsPH() const = 0;
    virtual qreal sponsorsWidth() const = 0;
    virtual qreal sponsorsHeight() const = 0;
    virtual std::shared_ptr<BaseRefData> refData() const = 0;
    // Builds a link panel of the buttons.
    virtual void setButtons(const Buttons& buttons) = 0;
    virtual void setMenuPH(QWidget* group) = 0;
    // Raises the greeting's play event.
    virtual void greetingPlayClickHandler() = 0;
    // The adapter as the source of its LOCATION_CLICKED and play events.
    virtual platform::ui::EventDispatcher& events() = 0;
};

// The adapter over a main hall's template picture and its placeholder
// record: a link panel beside the record's link area, the jumbotron over its
// placeholder.
class MainHallAdapter : public BaseAdapter, public MainHallAdapterI {
    Q_OBJECT
public:
    // The greeting's play request, as the player controls name it.
    static inline const QString& PLAY = MediaWallComponent::PLAY;

    explicit MainHallAdapter(TemplateLayer* templateLayer, QObject* parent = nullptr);
    ~MainHallAdapter() override;

    void setHasGreeting(bool hasGreeting) override { BaseAdapter::setHasGreeting(hasGreeting); }
    void setHasJumbotron(bool hasJumbotron) override { BaseAdapter::setHasJumbotron(hasJumbotron); }
    void setJumbotronMeasurements(QWidget* player) override;
    void setBrandingColors(const QString& primary, const QString& secondary) override
    {
        BaseAdapter::setBrandingColors(primary, secondary);
    }
    QPointF sponsorsPH() const override;
    qreal sponsorsWidth() const override;
    qreal sponsorsHeight() const override;
    std::shared_ptr<BaseRefData> refData() const override { return BaseAdapter::refData(); }
    void setButtons(const Buttons& buttons) override;
    void setMenuPH(QWidget* group) override { _menuPH = group; }
    void greetingPlayClickHandler() override;
    platform::ui::EventDispatcher& events() override { return *this; }

    // The panels made so far, the last one last.
    const QList<QPointer<MobileLocationDataPanel>>& panels() const { return _panels; }

private:
    std::shared_ptr<MainHallRefData> record() const;

    QPointer<QWidget> _menuPH;
    QList<QPointer<MobileLocationDataPanel>> _panels;
};

} // namespace vx::attendee::mainhall
