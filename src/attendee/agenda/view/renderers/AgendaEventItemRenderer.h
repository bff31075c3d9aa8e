#pragma once

#include "platform/ui/Component.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"

#include <memory>

namespace vx::infra {
class BaseHTMLText;
}

namespace vx::attendee::agenda {

struct AgendaEventData;

struct AgendaRowStyle {
    QMargins padding;
    int spacing = 0;
    int timeColumn = 0;
    int buttonWidth = 0;
    int icon = 0;
    platform::ui::LabelStyle group;
    platform::ui::LabelStyle time;
    platform::ui::LabelStyle title;
    platform::ui::LabelStyle text;
    platform::ui::LabelStyle button;
    QColor timeText;   // the time column; the title outside rollover
    QColor titleOver;  // #0068A7
    QColor live;       // a live item's status
    QColor normalFill; // #FFFFFF
    QColor overFill;   // #E8E8E8
    QColor selectedFill; // #CEDEE3, the my-agenda highlight
    QColor dots;
    // The dotted rule under a row: dots of one screen pixel, this far apart.
    int dot = 1;
    int dotPitch = 4;
    QColor iconAdd;
    QColor iconRemove;
    // A plus or minus in a circle of the colours above, and the reminder's bell in the button's colour.
    platform::ui::Icon add;
    platform::ui::Icon remove;
    platform::ui::Icon bell;

    static const AgendaRowStyle& standard();
};

// Draws one AgendaEventData, always from the row: group header, time
// column, title, speakers, track, description behind More Details, the
// add/remove and reminder buttons and a dotted rule. Its three events
// bubble and carry nothing: the listener reads the row from the renderer.
class AgendaEventItemRenderer : public platform::ui::Component {
    Q_OBJECT
public:
    static inline const QString MY_AGENDA_CHANGE_EVENT =
        QStringLiteral("my_agenda_change_event_com.kestrova.attendee.agenda.view.renderers.AgendaEventItemRenderer");
    static inline const QString REMINDER_EVENT =
        QStringLiteral("reminder_event_com.kestrova.attendee.agenda.view.renderers.AgendaEventItemRenderer");
    static inline const QString VIEW_EVENT =
        QStringLiteral("view_event_com.kestrova.attendee.agenda.view.renderers.AgendaEventItemRenderer");

    static inline const QString ICON_ADD = QStringLiteral("assets/attendee/agenda/icon_add.png");
    static inline const QString ICON_REMOVE = QStringLiteral("assets/attendee/agenda/icon_remove.png");
    static inline const QString ICON_REMINDER = QStringLiteral("assets/attendee/agenda/icon_reminder.png");
    static inline const QString CHEVRON_UP = QStringLiteral("assets/attendee/agenda/chevron_up.png");
    static inline const QString CHEVRON_DOWN = QStringLiteral("assets/attendee/agenda/chevron_down.png");

    explicit AgendaEventItemRenderer(QWidget* parent = nullptr, const AgendaRowStyle& style = AgendaRowStyle::standard());

    void setData(const std::shared_ptr<AgendaEventData>& data);
    const std::shared_ptr<AgendaEventData>& data() const { return _data; }

    bool isSelectedLook() const { return _selectedLook; }
    const QString& inMyAgendaIcon() const { return _inMyAgendaIcon; }
    const QString& chevron() const { return _chevron; }

    platform::ui::Label* groupHeaderLabel() const { return _groupHeader; }
    QWidget* scheduleGroup() const { return _scheduleGroup; }
    platform::ui::Label* scheduleLabel() const { return _schedule; }
    platform::ui::Label* scheduleStatusLabel() const { return _status; }
    platform::ui::Label* titleLabel() const { return _title; }
    platform::ui::Label* speakersLabel() const { return _speakers; }
    platform::ui::Label* trackLabel() const { return _track; }
    infra::BaseHTMLText* descriptionLabel() const { return _description; }
    platform::ui::Component* moreDetails() const { return _moreDetails; }
    platform::ui::Label* moreDetailsLabel() const { return _moreDetailsLabel; }
    platform::ui::Component* inMyAgendaButton() const { return _inMyAgendaButton; }
    platform::ui::Label* inMyAgendaLabel() const { return _inMyAgendaLabel; }
    platform::ui::Component* reminderButton() const { return _reminderButton; }

    // What taps do, also for tests.
    void toggleDescription();
    void tapRow();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void draw();
    void showDescription();
    void setRollover(bool over);

    const AgendaRowStyle& _st;
    std::shared_ptr<AgendaEventData> _data;
    bool _selectedLook = false;
    bool _over = false;
    QString _inMyAgendaIcon;
    QString _chevron;
    platform::ui::Label* _groupHeader = nullptr;
    QWidget* _scheduleGroup = nullptr;
    platform::ui::Label* _schedule = nullptr;
    platform::ui::Label* _status = nullptr;
    platform::ui::Label* _title = nullptr;
    platform::ui::Label* _speakers = nullptr;
    platform::ui::Label* _track = nullptr;
    infra::BaseHTMLText* _description = nullptr;
    platform::ui::Component* _moreDetails = nullptr;
    platform::ui::Label* _moreDetailsLabel = nullptr;
    platform::ui::Component* _inMyAgendaButton = nullptr;
    platform::ui::Label* _inMyAgendaLabel = nullptr;
    platform::ui::Component* _reminderButton = nullptr;
    QWidget* _body = nullptr;
};

} // namespace vx::attendee::agenda
