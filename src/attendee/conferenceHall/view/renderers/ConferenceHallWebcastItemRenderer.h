/*
 * Declares the row widget for one webcast and the set of boxes, sizes, label styles and background
 * it is drawn with. A row is built once with its child widgets and can then be filled again and
 * again through setData; the private fill steps each cover one group of children. Listeners reach
 * the children through the getters and the webcast through webcastLinkData().
 */
#pragma once

#include "attendee/conferenceHall/view/events/WebcastHallLinkSelectedEvent.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"

#include <memory>

namespace vx::flashproxy {
struct RatingInfoFDTO;
}
namespace vx::platform::ui {
class Button;
}
namespace vx::attendee {
class CheckBoxAttendee;
class RatingComponent;
} // namespace vx::attendee

namespace vx::attendee::conferenceHall {

struct WebcastHallLinkWrapper;
class WebcastTypeButton;

// Plain values with no behaviour. standard() hands out a shared instance by reference, which rows
// built without a style of their own use together.
struct ConferenceHallRowStyle {
    platform::ui::Box row;
    platform::ui::Box text;
    platform::ui::Box line;
    QSize badge;
    QSize action;
    QSize smallButton;
    platform::ui::LabelStyle title;
    platform::ui::LabelStyle status;
    platform::ui::LabelStyle plain;
    platform::ui::LabelStyle link;
    QColor background;

    static const ConferenceHallRowStyle& standard();
};

// One webcast of the tablet conference hall: its badge, name, status line,
// length and rating, speakers, details link, podcast and transcript, one
// action button and the visit box. Taps become bubbling events for the
// hall's mediator, which finds the row's webcast in webcastLinkData.
class ConferenceHallWebcastItemRenderer : public platform::ui::Component {
    Q_OBJECT
public:
    static inline const QString SHOW_REMIND_ME = QStringLiteral("SHOW_REMIND_ME");
    static inline const QString SHOW_SIGNUP = QStringLiteral("SHOW_SIGNUP");
    static inline const QString SHOW_MORE_DETAILS = QStringLiteral("SHOW_MORE_DETAILS");
    // A reference, not a copy: listeners that use either name wait for the same event.
    static inline const QString& VISITED_CHECKBOX_CLICKED = WebcastRowEvents::VISITED_CHECKBOX_CLICKED;
    static inline const QString SHOW_PODCAST = QStringLiteral("show_podcast");
    // QColor::rgb() carries an opaque alpha in the top byte, and the mask drops it: 0xFF336699
    // becomes 0x336699, the form statusColor() returns. Both colours are read once at static
    // initialisation, so a later palette change does not reach them.
    static inline const quint32 COLOR_ON_DEMAND = infra::attendeePalette().webcastOnDemand.rgb() & RGB_MASK;
    static inline const quint32 COLOR_LIVE = infra::attendeePalette().liveStatus.rgb() & RGB_MASK;

    // The style is held by reference in _st and must outlive the row; a temporary passed here
    // would dangle.
    explicit ConferenceHallWebcastItemRenderer(QWidget* parent = nullptr,
                                               const ConferenceHallRowStyle& style = ConferenceHallRowStyle::standard());
    ~ConferenceHallWebcastItemRenderer() override;

    // None leaves the row as it is.
    void setData(const std::shared_ptr<WebcastHallLinkWrapper>& item);
    void updateRatingValue(const std::shared_ptr<flashproxy::RatingInfoFDTO>& info);
    // Returns the member itself, so the reference follows the next setData. Copy the pointer to
    // hold on to one webcast.
    const std::shared_ptr<WebcastHallLinkWrapper>& webcastLinkData() const { return _item; }

    // A part the webcast has no use for is hidden, not absent: a row without a length still
    // returns its durationLabel(), so test isHidden() rather than null.
    WebcastTypeButton* typeButton() const { return _typeButton; }
    platform::ui::Label* title() const { return _title; }
    QWidget* titleGroup() const { return _titleGroup; }
    platform::ui::Label* webcastStatus() const { return _webcastStatus; }
    platform::ui::Label* dateSeparator() const { return _dateSeparator; }
    platform::ui::Label* date() const { return _date; }
    platform::ui::Label* durationLabel() const { return _durationLabel; }
    platform::ui::Label* durationSeparator() const { return _durationSeparator; }
    RatingComponent* ratingComponent() const { return _ratingComponent; }
    platform::ui::Label* speakers() const { return _speakers; }
    platform::ui::Label* moreDetailsLink() const { return _moreDetailsLink; }
    platform::ui::Button* podcastBtn() const { return _podcastBtn; }
    platform::ui::Button* transcriptBtn() const { return _transcriptBtn; }
    platform::ui::Button* playBtn() const { return _playBtn; }
    platform::ui::Button* signupBtn() const { return _signupBtn; }
    platform::ui::Button* registeredBtn() const { return _registeredBtn; }
    CheckBoxAttendee* visitedInd() const { return _visitedInd; }
    // The status colour in force, 0xRRGGBB.
    quint32 statusColor() const { return _statusColor; }
    QString typeToolTip() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Qt calls this only for objects the filter was installed on; returning true keeps the event
    // from them.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A press on the row outside its own controls opens the webcast, as its
    // name does.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void fillStatus();
    // A positive duration wins over the schedule: 600 with a 5400-second schedule shows 600. With
    // 0 or NaN the span counts, cut to whole seconds, so 30.999 gives 30. An end before the start
    // shows no length.
    void fillLength();
    void fillAction();
    // Ada with the title Analyst and Bob without one read "Ada, Analyst. Bob. ", trailing space
    // included. No speakers hides the line.
    void fillSpeakers();
    // NOT_VISITED disables the box, VISITED enables it unticked, MARKED_AS_VIEWED enables it
    // ticked. A press on the disabled box counts as a press on the row.
    void fillVisit();
    void setStatusColor(quint32 color);
    void selectWebcast();
    void raise(const QString& type);

    const ConferenceHallRowStyle& _st;
    // Empty until setData gives one, so code that reads it must allow for null.
    std::shared_ptr<WebcastHallLinkWrapper> _item;
    quint32 _statusColor = COLOR_ON_DEMAND;
    // These pointers have no initialisers: the constructor must set each one before a getter or
    // handler reads it.
    WebcastTypeButton* _typeButton;
    platform::ui::Label* _title;
    QWidget* _titleGroup;
    platform::ui::Label* _webcastStatus;
    platform::ui::Label* _dateSeparator;
    platform::ui::Label* _date;
    platform::ui::Label* _durationLabel;
    platform::ui::Label* _durationSeparator;
    RatingComponent* _ratingComponent;
    platform::ui::Label* _speakers;
    platform::ui::Label* _moreDetailsLink;
    platform::ui::Button* _podcastBtn;
    platform::ui::Button* _transcriptBtn;
    platform::ui::Button* _playBtn;
    platform::ui::Button* _signupBtn;
    platform::ui::Button* _registeredBtn;
    CheckBoxAttendee* _visitedInd;
};

} // namespace vx::attendee::conferenceHall
