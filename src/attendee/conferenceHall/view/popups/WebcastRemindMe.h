#pragma once

#include "common/infra/view/popup/PopableInterfaces.h"
#include "platform/ui/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Scale.h"

QT_BEGIN_NAMESPACE
class QComboBox;
QT_END_NAMESPACE

namespace vx::attendee::conferenceHall {

// One reminder interval, kept in milliseconds.
struct RemindTimeIDO {
    static constexpr qint64 SECOND = 1000;
    static constexpr qint64 MINUTE = 60 * SECOND;
    static constexpr qint64 HOUR = 60 * MINUTE;
    static constexpr qint64 DAY = 24 * HOUR;
    static constexpr qint64 WEEK = 7 * DAY;

    explicit RemindTimeIDO(int seconds = 0, int minutes = 0, int hours = 0, int days = 0, int weeks = 0);

    qint32 timeStamp;
    // Only the largest whole unit is named: "1 Hours ", "3 Day "...
    QString timeString() const;
};

struct WebcastRemindMeStyle {
    QSize size = platform::ui::scaled(QSize(300, 110));
    platform::ui::Box body{.padding = platform::ui::scaled(QMargins(10, 10, 10, 10)), .spacing = platform::ui::scaled(10)};
    platform::ui::LabelStyle label;
    platform::ui::LabelStyle link;
    platform::ui::LabelStyle linkOver; // underlined while the pointer is over it

    static const WebcastRemindMeStyle& standard();
};

// The reminder popup's body: the interval drop-down and the calendar link;
// Reminder and Remove stand in the window's control bar.
class WebcastRemindMe : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    static inline const QString REMIND_ME_CLICKED = QStringLiteral("REMIND_ME_CLICKED");
    static inline const QString REMOVE_CLICKED = QStringLiteral("REMOVE_CLICKED");
    static inline const QString CALENDAR_CLICKED = QStringLiteral("CALENDAR_CLICKED");

    explicit WebcastRemindMe(QWidget* parent = nullptr, const WebcastRemindMeStyle& style = WebcastRemindMeStyle::standard());
    ~WebcastRemindMe() override;

    bool showRemindButton = false;
    bool showRemoveButton = false;

    QList<infra::TitleWindowButtonObject> popupButtons() const override;
    void remindClicked();
    void removeClicked();

    const QList<RemindTimeIDO>& remindTimes() const { return _remindTimes; }
    // Index into remindTimes; -1 when no choice is selected.
    int selectedIndex() const;
    void setSelectedIndex(int index);
    platform::ui::Label* calendarLabel() const { return _calendarLabel; }

    QSize sizeHint() const override;

protected:
    void createChildren() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const WebcastRemindMeStyle& _st;
    QList<RemindTimeIDO> _remindTimes;
    QComboBox* _timeSelector = nullptr;
    platform::ui::Label* _calendarLabel = nullptr;
};

} // namespace vx::attendee::conferenceHall
