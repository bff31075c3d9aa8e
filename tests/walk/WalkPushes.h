// What the platform's server pushes while the attendee stands somewhere, and
// what a person must then see there: the walk sends each push of the sample
// once it has walked the location the push applies at.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace vx::walk {

struct PushScene {
    // The sample's push; empty for what the location shows on arrival.
    QString push;
    // The location it applies at, by its key.
    QString at;
    // What a person must see, for the walk's messages; empty when the push
    // shows nothing of its own and only must not fail.
    QString shows;
    // The widget that shows it within the client, null while none does;
    // unset with `opensPopup`: the popup it opened.
    std::function<QWidget*(QWidget& client)> shown;
    bool opensPopup = false;
    // Sent once the location's controls were pressed: what it adds (an
    // announcement's row) would change what the walk presses there.
    bool afterPresses = false;
    // Phones show it too.
    bool onPhone = true;
    // The call that pressing what it opened must send, as a person answers
    // it (a poll's vote); empty when what it opened is only looked at.
    QString answeredBy;
    // What it shows is a part of the screen that changed (a count), not
    // laid over the location.
    bool inPlace = false;
    // It belongs to another location: what `shown` finds must not show here.
    bool elsewhere = false;
    // What a person presses first, in order, to bring up what shows it (a
    // panel, a window and its tab): patterns of the controls' names. A
    // panel opened in place is closed after with its first control.
    QStringList openedBy;
    // How long it may take to show, where the client holds it back by
    // design (with `elsewhere`: how long it is watched for); zero for the
    // walk's own bound.
    int boundMs = 0;
};

// In the order they are sent at each location.
const QList<PushScene>& pushScenes();

} // namespace vx::walk
