#pragma once

#include <QColor>
#include <QIcon>
#include <QList>
#include <QString>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace vx::platform::ui {
class Component;
class ImageView;
} // namespace vx::platform::ui

namespace vx::attendee::topbar {

struct TopBarButtonData;
class SearchTopBarButton;
class SettingsButtonList;
class TopBarAttendeeButton;
class BriefcaseTopBarButton;

// What mediators reach of a top bar view. The tablet bar fills the bar's
// half; the phone side menu's user bar fills the user half. A member a view
// does not have is none, and writes to it are ignored.
class TopBarAttendeeInterface {
public:
    virtual ~TopBarAttendeeInterface() = default;

    virtual platform::ui::Component* component() = 0;

    // The tablet bar.
    virtual SearchTopBarButton* searchButton() const { return nullptr; }
    virtual SettingsButtonList* settingsButton() const { return nullptr; }
    virtual TopBarAttendeeButton* whatsNewButton() const { return nullptr; }
    virtual BriefcaseTopBarButton* briefcaseButton() const { return nullptr; }
    virtual TopBarAttendeeButton* nowLiveButton() const { return nullptr; }
    virtual QWidget* preLoader() const { return nullptr; }
    virtual platform::ui::ImageView* backgroundImage() const { return nullptr; }
    virtual platform::ui::ImageView* logoImage() const { return nullptr; }
    virtual QWidget* logoWrapper() const { return nullptr; }
    virtual void setButtons(const QList<TopBarButtonData>&) {}
    virtual void setWhatsNewVisible(bool) {}
    virtual void setColorFill(const QColor&) {}
    // A built-in picture by name (WhatsNewIcon, AnnouncementsIcon ...), or none.
    virtual QIcon builtInIcon(const QString&) const { return {}; }

    // The user bar.
    virtual void setUserImageUrl(const QString&) {}
    virtual void setUserName(const QString&) {}
    virtual void setUserCompnay(const QString&) {}
};

} // namespace vx::attendee::topbar
