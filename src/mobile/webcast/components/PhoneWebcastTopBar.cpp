#include "mobile/webcast/components/PhoneWebcastTopBar.h"

#include "common/infra/model/CaptionDictionary.h"
#include "mobile/phone/PhoneAssets.h"
#include "mobile/phone/PhoneLook.h"
#include "mobile/webcast/components/PhoneWebcastTopBarStyle.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Scale.h"

#include <QIcon>
#include <QPainter>

namespace vx::mobile {

namespace ui = platform::ui;

namespace {

ui::Button* menuButton(QWidget* parent, const char* name, const char* key, const char* english)
{
    auto* button = new ui::Button(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setLabel(infra::CaptionDictionary::instance().translate(QString::fromLatin1(key), QString::fromLatin1(english)));
    return button;
}

ui::Label* label(QWidget* parent, const char* name, const QFont& font)
{
    ui::LabelStyle style;
    style.font = font;
    style.color = PhoneLook().control;
    auto* l = new ui::Label(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setSkinClass(ui::SkinClass::of<ui::LabelSkin>(style));
    return l;
}

} // namespace

PhoneWebcastTopBar::PhoneWebcastTopBar(QWidget* parent) : Component(parent)
{
    setObjectName(QStringLiteral("phoneWebcastTopBar"));
    _userGroup = new QWidget(this);
    _userGroup->setObjectName(QStringLiteral("userGroup"));
    _userImage = new ui::ImageView(_userGroup);
    _userImage->setObjectName(QStringLiteral("_userImage"));
    _userImage->setFixedSize(PhoneWebcastTopBarStyle::standard().userImage);
    _userName = label(_userGroup, "_userName", PhoneWebcastTopBarStyle::standard().userNameFont);
    _userTitle = label(_userGroup, "_userTitle", PhoneWebcastTopBarStyle::standard().userTitleFont);
    ui::Stack user = ui::Stack::row(_userGroup, PhoneWebcastTopBarStyle::standard().user);
    user.add(_userImage, Qt::AlignVCenter);
    user.column().add(_userName).add(_userTitle);

    _about = menuButton(this, "_about", "phone.webcast.topbar.about", "About");
    _announcements = menuButton(this, "_announcements", "phone.webcast.topbar.announcements", "Announcements");
    _changeLanguage = menuButton(this, "_changeLanguage", "phone.webcast.topbar.language", "Language");
    _help = menuButton(this, "_help", "phone.webcast.topbar.help", "Help");
    _logout = menuButton(this, "_logout", "phone.webcast.topbar.logout", "Log out");
    _refresh = menuButton(this, "_refresh", "phone.webcast.topbar.refresh", "Refresh");
    _supportButton = menuButton(this, "_supportButton", "phone.webcast.topbar.support", "Support");
    ui::Stack column = ui::Stack::column(this, PhoneWebcastTopBarStyle::standard().menu);
    column.add(_userGroup);
    for (ui::Button* b : {_about, _announcements, _changeLanguage, _help, _logout, _refresh, _supportButton})
        column.add(b);
    column.rest();
}

QWidget* PhoneWebcastTopBar::supportButton() const
{
    return _supportButton;
}

void PhoneWebcastTopBar::showAnnouncementsIndication(bool show)
{
    _announcements->setIcon(show ? QIcon(PhoneAssets::red_dot().pixmap()) : QIcon());
}

void PhoneWebcastTopBar::userMenuSelectionChanged()
{
    dispatchEvent(standaloneWebcast::WebcastTopBarConstants::MENU_ACTION, false);
}

void PhoneWebcastTopBar::paintEvent(QPaintEvent*)
{
    // The background rectangle; the bar clips what it holds.
    QPainter(this).fillRect(rect(), PhoneLook().darkStripBottom);
}

} // namespace vx::mobile
