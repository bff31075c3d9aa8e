#pragma once

#include "mobile/phone/skins/PhoneButtonSkins.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Skin.h"

#include <functional>

namespace vx::attendee::webcast {

struct ControlBarStyle;

// One picture per button state ("up", "over", "down", "disabled"), each with
// its own picture element and backing group, made the first time its state
// is entered and shown only in it. No label or icon shows. The pictures are
// the icon of the picture's file, in the bar's colour for each state.
class StateImageButtonSkin : public platform::ui::Skin {
    Q_OBJECT
public:
    explicit StateImageButtonSkin(QString picture, QWidget* parent = nullptr);
    // An icon of its own (of several layers) for the picture.
    StateImageButtonSkin(QString picture, platform::ui::Icon icon, QWidget* parent = nullptr);

    // The element names shown now ("bitmapimage0" / "group0" for "up" ...).
    QStringList shownElements() const;
    const QString& picture() const { return _picture; }
    const platform::ui::Icon& icon() const { return _icon; }
    QSize sizeHint() const override;

protected:
    void skinStateChanged(const QString& oldState, const QString& newState) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int stateIndex() const;
    QString _picture;
    platform::ui::Icon _icon;
    QList<int> _made; // states whose elements exist
};

class MobilePlayButtonSkin : public StateImageButtonSkin {
    Q_OBJECT
public:
    explicit MobilePlayButtonSkin(QWidget* parent = nullptr);
};
class MobilePauseButtonSkin : public StateImageButtonSkin {
    Q_OBJECT
public:
    explicit MobilePauseButtonSkin(QWidget* parent = nullptr);
};
// Offers "dropDown", a factory of its callouts.
class MobileChaptersButtonSkin : public StateImageButtonSkin {
    Q_OBJECT
public:
    explicit MobileChaptersButtonSkin(QWidget* parent = nullptr);
};
class MobileMaximizeScreenButtonSkin : public StateImageButtonSkin {
    Q_OBJECT
public:
    explicit MobileMaximizeScreenButtonSkin(QWidget* parent = nullptr);
};
class MobileMuteButtonSkin : public StateImageButtonSkin {
    Q_OBJECT
public:
    explicit MobileMuteButtonSkin(QWidget* parent = nullptr);
};
class MobileVolumeButtonSkin : public StateImageButtonSkin {
    Q_OBJECT
public:
    explicit MobileVolumeButtonSkin(QWidget* parent = nullptr);
};
// The phone catalogue's leave-full-screen picture, pressed while down.
class MobileMinimizeScreenButtonSkin : public mobile::PictureButtonSkin {
    Q_OBJECT
public:
    explicit MobileMinimizeScreenButtonSkin(QWidget* parent = nullptr);
};

// The caption callout button: off or on pictures after its selected flag,
// a tap area wider than the pictures, and "dropDown".
class CaptionButtonSkin : public platform::ui::Skin {
    Q_OBJECT
public:
    bool selected() const { return _selected; }
    void setSelected(bool selected);
    // The pictures drawn now.
    virtual QStringList shownPictures() const = 0;
    QSize sizeHint() const override;

protected:
    explicit CaptionButtonSkin(QWidget* parent);
    void paintEvent(QPaintEvent* event) override;
    void skinStateChanged(const QString& oldState, const QString& newState) override;

private:
    bool _selected = false;
};

class MobileCaptionButtonSkin : public CaptionButtonSkin {
    Q_OBJECT
public:
    static inline const QString ICON_CC = QStringLiteral("com/kestrova/attendee/webcast/controlBar/view/components/videoControls/assets/images/icon_cc.png");
    static inline const QString ICON_CC_TXT = QStringLiteral("com/kestrova/attendee/webcast/controlBar/view/components/videoControls/assets/images/icon_cc_txt.png");
    static inline const QString ICON_CC_ON = QStringLiteral("com/kestrova/attendee/webcast/controlBar/view/components/videoControls/assets/images/icon_cc_on.png");
    static inline const QString ICON_CC_TXT_ON = QStringLiteral("com/kestrova/attendee/webcast/controlBar/view/components/videoControls/assets/images/icon_cc_txt_on.png");
    explicit MobileCaptionButtonSkin(QWidget* parent = nullptr);
    QStringList shownPictures() const override;
};

class PhoneCaptionButtonSkin : public CaptionButtonSkin {
    Q_OBJECT
public:
    static inline const QString CC_ICON = QStringLiteral("assets/mobile/phone/cc_icon.png");
    static inline const QString CC_SELECTED = QStringLiteral("assets/mobile/phone/cc_selected.png");
    static inline const QString CC_ICON_PRESSED = QStringLiteral("assets/mobile/phone/cc_icon_pressed.png");
    explicit PhoneCaptionButtonSkin(QWidget* parent = nullptr);
    QStringList shownPictures() const override;
};

// The phone bar's picture skins, from the phone catalogue.
namespace phone {
class MobilePlayButtonSkin : public mobile::PictureButtonSkin {
    Q_OBJECT
public:
    explicit MobilePlayButtonSkin(QWidget* parent = nullptr);
};
class MobilePauseButtonSkin : public mobile::PictureButtonSkin {
    Q_OBJECT
public:
    explicit MobilePauseButtonSkin(QWidget* parent = nullptr);
};
class MobileChaptersButtonSkin : public mobile::PictureButtonSkin {
    Q_OBJECT
public:
    explicit MobileChaptersButtonSkin(QWidget* parent = nullptr);
};
} // namespace phone
class FullScreenButtonSkin : public mobile::PictureButtonSkin {
    Q_OBJECT
public:
    explicit FullScreenButtonSkin(QWidget* parent = nullptr);
};
class MinimizeScreenButtonSkin : public mobile::PictureButtonSkin {
    Q_OBJECT
public:
    explicit MinimizeScreenButtonSkin(QWidget* parent = nullptr);
};

} // namespace vx::attendee::webcast
