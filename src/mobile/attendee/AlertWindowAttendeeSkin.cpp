#include "mobile/attendee/AlertWindowAttendeeSkin.h"

#include <QEvent>
#include <QWidget>

namespace vx::mobile {

namespace {

// The parts this look never shows, whatever the window asks of them.
const char* const HIDDEN_PARTS[] = {"titleAndIconWrapper", "contractEnlargeButton", "separatorLineGroup"};

} // namespace

AlertWindowAttendeeSkin::AlertWindowAttendeeSkin(QWidget* parent) : TitleWindowAttendeeSkin(infra::TitleWindowStyle::standard(), parent)
{
    for (const char* name : HIDDEN_PARTS) {
        if (auto* widget = qobject_cast<QWidget*>(part(QString::fromLatin1(name))))
            widget->installEventFilter(this);
    }
    hideTitleParts();
}

AlertWindowAttendeeSkin::~AlertWindowAttendeeSkin() = default;

void AlertWindowAttendeeSkin::skinStateChanged(const QString& oldState, const QString& newState)
{
    TitleWindowAttendeeSkin::skinStateChanged(oldState, newState);
    hideTitleParts();
}

bool AlertWindowAttendeeSkin::eventFilter(QObject* watched, QEvent* event)
{
    // The window shows the toggle and the separator when its payload asks;
    // this look takes them down again before they paint.
    if (event->type() == QEvent::Show) {
        if (auto* widget = qobject_cast<QWidget*>(watched)) {
            widget->hide();
            relayout();
        }
    }
    return TitleWindowAttendeeSkin::eventFilter(watched, event);
}

void AlertWindowAttendeeSkin::hideTitleParts()
{
    for (const char* name : HIDDEN_PARTS) {
        if (auto* widget = qobject_cast<QWidget*>(part(QString::fromLatin1(name))))
            widget->hide();
    }
    relayout();
}

} // namespace vx::mobile
