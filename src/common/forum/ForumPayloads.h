#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cmath>
#include <limits>

namespace vx::infra {
class SearchTextInput;
}

namespace vx::common::forum {

// The attendee whose message was opened (common/forum/model/ForumMessage.h).
struct VisitorSelectedPayload;

// The header row a forum window carries at its top: a search input and
// whatever else the header holds. A visual element (a QWidget).
class ForumHeaderInterface {
public:
    virtual ~ForumHeaderInterface() = default;
    virtual void setText(const QString& text) = 0;
    virtual infra::SearchTextInput* searchBox() const = 0;
    virtual QWidget* asWidget() = 0;
};

// Asks for a forum (body of SHOW_FORUM), and, built by the forum command,
// the data of the forum popup. The senders fill the key and the name only.
struct ForumPreloadingPayload {
    ForumPreloadingPayload(QString forumPkString = {}, QString forumName = {})
        : forumPkString(std::move(forumPkString)), forumName(std::move(forumName))
    {
    }
    QString forumPkString;
    double forumWidth = std::numeric_limits<double>::quiet_NaN();
    double forumHeight = std::numeric_limits<double>::quiet_NaN();
    QString forumName;
    bool isPopup = false;
    bool hideBorder = false;
    // The header instance the view places at its top; the view takes it over.
    QPointer<QWidget> headerClass;
};

} // namespace vx::common::forum
