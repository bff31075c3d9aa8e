#include "attendee/conferenceHall/view/popups/WebcastRemindMe.h"

#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/style/TextRamp.h"

#include <QComboBox>
#include <QMouseEvent>
#include <QPointer>

namespace vx::attendee::conferenceHall {

namespace {

using vx::infra::caption;

} // namespace

RemindTimeIDO::RemindTimeIDO(int seconds, int minutes, int hours, int days, int weeks)
    : timeStamp(static_cast<qint32>(seconds * SECOND + minutes * MINUTE + hours * HOUR + days * DAY + weeks * WEEK))
{
}

QString RemindTimeIDO::timeString() const
{
    const qint64 t = timeStamp;
    auto named = [t](qint64 unit, const char* key, const char* english) {
        return QString::number(t / unit) + ' ' + caption(key, english) + ' ';
    };
    if (t >= WEEK)
        return named(WEEK, "attendee.conferencehall.remindme.week", "Week");
    if (t >= DAY)
        return named(DAY, "attendee.conferencehall.remindme.day", "Day");
    if (t >= HOUR)
        return named(HOUR, "attendee.conferencehall.remindme.hours", "Hours");
    if (t >= MINUTE)
        return named(MINUTE, "webcast.reminder.minutes", "Minutes");
    if (t >= SECOND)
        return named(SECOND, "attendee.conferencehall.remindme.seconds", "Seconds");
    return {};
}

const WebcastRemindMeStyle& WebcastRemindMeStyle::standard()
{
    static const WebcastRemindMeStyle style = [] {
        WebcastRemindMeStyle st;
        st.label.font = platform::ui::textRamp().body();
        st.label.color = infra::attendeePalette().text;
        st.link.font = platform::ui::textRamp().body();
        st.link.color = infra::attendeePalette().link;
        st.linkOver = st.link;
        st.linkOver.font.setUnderline(true);
        return st;
    }();
    return style;
}

WebcastRemindMe::WebcastRemindMe(QWidget* parent, const WebcastRemindMeStyle& style) : Component(parent), _st(style) {}

WebcastRemindMe::~WebcastRemindMe() = default;

QSize WebcastRemindMe::sizeHint() const
{
    return _st.size;
}

void WebcastRemindMe::createChildren()
{
    auto* label = new platform::ui::Label(caption("webcast.reminder.remindMe", "Remind me before:"), this);
    label->setSkinClass(platform::ui::SkinClass::of<platform::ui::LabelSkin>(_st.label));
    _timeSelector = new QComboBox(this);
    _timeSelector->setObjectName("timeSelector");
    // The choices read at the size of the label beside them, not the
    // toolkit's default, which the stage draws at half its size.
    _timeSelector->setFont(_st.label.font);
    _calendarLabel = new platform::ui::Label(caption("webcast.reminder.calendar", "Add to calendar"), this);
    _calendarLabel->setObjectName("calendarLabel");
    _calendarLabel->setSkinClass(platform::ui::SkinClass::of<platform::ui::LabelSkin>(_st.link));
    _calendarLabel->setCursor(Qt::PointingHandCursor);
    _calendarLabel->installEventFilter(this);
    auto column = platform::ui::Stack::column(this, _st.body);
    column.row().add(label).fill(_timeSelector);
    column.add(_calendarLabel).rest();

    _remindTimes = {RemindTimeIDO(0, 5),     RemindTimeIDO(0, 10),   RemindTimeIDO(0, 20), RemindTimeIDO(0, 30),
                    RemindTimeIDO(0, 0, 1),  RemindTimeIDO(0, 0, 3), RemindTimeIDO(0, 0, 0, 1),
                    RemindTimeIDO(0, 0, 0, 0, 1)};
    for (const RemindTimeIDO& time : _remindTimes)
        _timeSelector->addItem(time.timeString());
}

int WebcastRemindMe::selectedIndex() const
{
    return _timeSelector ? _timeSelector->currentIndex() : -1;
}

void WebcastRemindMe::setSelectedIndex(int index)
{
    if (_timeSelector)
        _timeSelector->setCurrentIndex(index);
}

bool WebcastRemindMe::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _calendarLabel) {
        if (event->type() == QEvent::Enter || event->type() == QEvent::Leave)
            _calendarLabel->setStyle(event->type() == QEvent::Enter ? _st.linkOver : _st.link);
        else if (event->type() == QEvent::MouseButtonRelease)
            dispatchEvent(CALENDAR_CLICKED);
    }
    return Component::eventFilter(watched, event);
}

void WebcastRemindMe::remindClicked()
{
    dispatchEvent(REMIND_ME_CLICKED);
}

void WebcastRemindMe::removeClicked()
{
    dispatchEvent(REMOVE_CLICKED);
}

QList<infra::TitleWindowButtonObject> WebcastRemindMe::popupButtons() const
{
    using infra::TitleWindowButtonObject;
    QPointer<WebcastRemindMe> self(const_cast<WebcastRemindMe*>(this));
    QList<TitleWindowButtonObject> buttons;
    if (showRemindButton)
        buttons << TitleWindowButtonObject(caption("attendee.conferenceHall.remind", "Reminder"), QIcon(),
                                           [self](platform::ui::Event&) {
                                               if (self)
                                                   self->remindClicked();
                                           },
                                           "remindBtn", "small", TitleWindowButtonObject::WHITE);
    if (showRemoveButton)
        buttons << TitleWindowButtonObject(caption("webcast.reminder.Remove", "Remove"), QIcon(),
                                           [self](platform::ui::Event&) {
                                               if (self)
                                                   self->removeClicked();
                                           },
                                           "removeBtn", "small", TitleWindowButtonObject::WHITE);
    return buttons;
}

} // namespace vx::attendee::conferenceHall
