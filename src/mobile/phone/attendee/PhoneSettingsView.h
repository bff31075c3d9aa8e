#pragma once

#include "common/infra/view/popup/PopableInterfaces.h"
#include "platform/ui/Component.h"

#include <QColor>
#include <QFont>

namespace vx::platform::ui {
class Label;
}

namespace vx::mobile {

struct PhoneSettingsStyle {
    int rowHeight = 0;
    int rowMinimumWidth = 0;
    QSize size; // what the view asks for; the frame gives it the screen
    int padding = 0;    // around the groups and inside the rows
    int groupGap = 0;
    int radius = 0;
    QFont font;
    QColor text;
    QColor background;
    QColor row;
    QColor rowPressed;
    QColor divider;

    static const PhoneSettingsStyle& standard();
};

// One row of a rounded group: its caption and a chevron; the first row of
// a group takes the rounded top corners, the last the bottom ones. A tap
// raises the row's event (bubbling).
class PhoneSettingsRow : public platform::ui::Component {
    Q_OBJECT
public:
    PhoneSettingsRow(const PhoneSettingsStyle& style, QString eventName, QWidget* parent = nullptr);

    platform::ui::Label* label() const { return _label; }
    const QString& eventName() const { return _eventName; }
    bool isFirst() const { return _isFirst; }
    bool isLast() const { return _isLast; }
    void setIsFirst(bool first);
    void setIsLast(bool last);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    PhoneSettingsStyle _st;
    QString _eventName;
    platform::ui::Label* _label;
    QWidget* _chevron;
    bool _isFirst = false;
    bool _isLast = false;
    bool _down = false;
};

// The phone's settings screen: rows for support, announcements, language,
// help, about, refresh, terms of use, privacy policy and logout, in rounded
// groups over a scrolling column. It shows no buttons of its own.
class PhoneSettingsView : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    static inline const QString PHONE_OPEN_SUPPORT_EVENT = QStringLiteral("PHONE_OPEN_SUPPORT_EVENT");
    static inline const QString PHONE_OPEN_ANNOUNCEMENTS__EVENT = QStringLiteral("PHONE_OPEN_ANNOUNCEMENTS__EVENT");
    static inline const QString PHONE_OPEN_CHANGE_LANGUAGES_EVENT = QStringLiteral("PHONE_OPEN_CHANGE_LANGUAGES_EVENT");
    static inline const QString PHONE_OPEN_HELP_EVENT = QStringLiteral("PHONE_OPEN_HELP_EVENT");
    static inline const QString PHONE_OPEN_ABOUT_EVENT = QStringLiteral("PHONE_OPEN_ABOUT_EVENT");
    static inline const QString PHONE_OPEN_REFRESH_EVENT = QStringLiteral("PHONE_OPEN_REFRESH_EVENT");
    static inline const QString PHONE_OPEN_TOU = QStringLiteral("PHONE_OPEN_TOU");
    static inline const QString PHONE_OPEN_PRIVACY_POLICY = QStringLiteral("PHONE_OPEN_PRIVACY_POLICY");
    static inline const QString PHONE_OPEN_LOGOUT_EVENT = QStringLiteral("PHONE_OPEN_LOGOUT_EVENT");

    explicit PhoneSettingsView(const PhoneSettingsStyle& style = PhoneSettingsStyle::standard(),
                               QWidget* parent = nullptr);
    ~PhoneSettingsView() override;

    QList<infra::TitleWindowButtonObject> popupButtons() const override { return {}; }

    PhoneSettingsRow* support() const { return _support; }
    PhoneSettingsRow* announcements() const { return _announcements; }
    PhoneSettingsRow* changeLang() const { return _changeLang; }
    PhoneSettingsRow* help() const { return _help; }
    PhoneSettingsRow* about() const { return _about; }
    PhoneSettingsRow* refresh() const { return _refresh; }
    PhoneSettingsRow* tou() const { return _tou; }
    PhoneSettingsRow* privcyPolicy() const { return _privcyPolicy; }
    PhoneSettingsRow* logout() const { return _logout; }
    platform::ui::Label* touLabel() const;
    platform::ui::Label* ppLable() const;
    // Shows or hides the support row together with its place; the
    // announcements row then starts its group.
    void setSupportShown(bool shown);
    QList<PhoneSettingsRow*> rows() const;

    QSize sizeHint() const override;

protected:
    void createChildren() override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void layoutRows();

    PhoneSettingsStyle _st;
    PhoneSettingsRow* _support = nullptr;
    PhoneSettingsRow* _announcements = nullptr;
    PhoneSettingsRow* _changeLang = nullptr;
    PhoneSettingsRow* _help = nullptr;
    PhoneSettingsRow* _about = nullptr;
    PhoneSettingsRow* _refresh = nullptr;
    PhoneSettingsRow* _tou = nullptr;
    PhoneSettingsRow* _privcyPolicy = nullptr;
    PhoneSettingsRow* _logout = nullptr;
    QWidget* _content = nullptr;
};

} // namespace vx::mobile
