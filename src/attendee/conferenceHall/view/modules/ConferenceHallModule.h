#pragma once

#include "attendee/infra/view/BaseModule.h"
#include "platform/ui/Label.h"

#include <QPointer>

namespace vx::infra {
class BackgroundSwfLoader;
class SmartMovieClipLoader;
} // namespace vx::infra
namespace vx::platform::ui {
class Effect;
class Label;
class WidgetList;
} // namespace vx::platform::ui
namespace vx::attendee {
class DropDownListAttendee;
}

namespace vx::attendee::conferenceHall {

struct ConferenceHallModuleStyle {
    QMargins padding;
    int spacing = 0;
    int enterY = 20; // where the catalogue ends its fall, not scaled
    int fallFrom = 0;
    int fallMs = 0;
    int listSpacing = 0; // between the catalogue's webcasts
    int margin = 0; // around the catalogue's container, inside the module
    QColor panel;
    platform::ui::LabelStyle title;
    platform::ui::LabelStyle filterTitle;

    static const ConferenceHallModuleStyle& standard();
};

// The tablet conference hall: the hall's name, the category filter and the
// catalogue of webcasts, over the hall's template picture.
class ConferenceHallModule : public BaseModule {
    Q_OBJECT
public:
    // Its registry name and object name.
    static inline const QString NAME = QStringLiteral("ConferenceHallModule");

    explicit ConferenceHallModule(QWidget* parent = nullptr,
                                  const ConferenceHallModuleStyle& style = ConferenceHallModuleStyle::standard());
    ~ConferenceHallModule() override;

    platform::ui::Label* locationTitle() const { return _locationTitle; }
    platform::ui::Label* filterTitle() const { return _filterTitle; }
    DropDownListAttendee* filterDropDown() const { return _filterDropDown; }
    platform::ui::WidgetList* conferenceList() const { return _conferenceList; }
    infra::SmartMovieClipLoader* locationTemplate() const { return _locationTemplate; }
    infra::BackgroundSwfLoader* locationBackGround() const { return _locationBackGround; }
    QWidget* confContainer() const { return _confContainer; }
    QWidget* sponsorsWrapper() const { return _sponsorsWrapper; }

    void playEnterAnimation();

protected:
    void createChildren() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();
    QRect shownArea() const;

    const ConferenceHallModuleStyle& _st;
    platform::ui::Label* _locationTitle = nullptr;
    platform::ui::Label* _filterTitle = nullptr;
    DropDownListAttendee* _filterDropDown = nullptr;
    platform::ui::WidgetList* _conferenceList = nullptr;
    infra::SmartMovieClipLoader* _locationTemplate = nullptr;
    infra::BackgroundSwfLoader* _locationBackGround = nullptr;
    QWidget* _confContainer = nullptr;
    QWidget* _sponsorsWrapper = nullptr;
    QPointer<platform::ui::Effect> _fallDown;
};

} // namespace vx::attendee::conferenceHall
