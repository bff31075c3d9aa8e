#pragma once

#include <QList>
#include <QString>
#include <QVariant>

class QWidget;

namespace vx::standaloneWebcast {

struct BrandingPackage;

// The event names of a stand-alone webcast's top bar.
struct WebcastTopBarConstants {
    static inline const QString SHOW_ANNOUNCEMENTS = QStringLiteral("SHOW_ANNOUNCEMENTS");
    static inline const QString SHOW_SUPPORT = QStringLiteral("SHOW_SUPPORT");
    static inline const QString MENU_ACTION = QStringLiteral("MENU_ACTION");
    static inline const QString LOGO_CLICKED = QStringLiteral("LOGO_CLICKED");
};

// The top bar of a webcast shown on its own, as the webcast module contract
// names it.
class WebcastTopBarInterface {
public:
    virtual ~WebcastTopBarInterface() = default;

    virtual QVariantList menuOptions() const = 0;
    virtual void setMenuOptions(const QVariantList& options) = 0;
    virtual QVariant selectedUserMenuItem() const = 0;
    virtual QWidget* annoucementButton() const = 0;
    virtual QWidget* supportButton() const = 0;
    virtual QWidget* userMenuList() const = 0;
    virtual void setPackage(const BrandingPackage& branding) = 0;
};

} // namespace vx::standaloneWebcast
