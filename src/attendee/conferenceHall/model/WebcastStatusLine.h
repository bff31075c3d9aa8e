#pragma once

#include <QString>

namespace vx::flashproxy::webcastsummary {
struct WebcastHallLinkFDTO;
}

namespace vx::attendee::conferenceHall {

// What a webcast row's status line says, by the webcast's status and kind:
// the status and date texts, which of them show, and whether the webcast is
// live. The rows of both devices fill their labels from it.
struct WebcastStatusLine {
    QString status;
    QString date;
    bool statusShown = true;
    bool dateShown = true;
    // The separator between status and date.
    bool separatorShown = true;
    bool live = false;

    static WebcastStatusLine of(const flashproxy::webcastsummary::WebcastHallLinkFDTO& webcast);
    // The badge's tooltip for a row that shows this line.
    QString toolTip(const flashproxy::webcastsummary::WebcastHallLinkFDTO& webcast) const;
};

} // namespace vx::attendee::conferenceHall
