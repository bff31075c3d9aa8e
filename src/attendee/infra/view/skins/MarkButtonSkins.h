#pragma once

#include "attendee/infra/view/skins/AttendeeSkinsStyle.h"
#include "platform/ui/Skin.h"

class QPainter;

namespace vx::attendee {

// The mark's picture, then the host's label; hovering and pressing change
// nothing, the selected states show the selected mark.
class MarkButtonSkin : public platform::ui::Skin {
    Q_OBJECT
public:
    explicit MarkButtonSkin(const MarkButtonStyle& style, QWidget* parent = nullptr);

    bool showsSelectedMark() const { return skinState().endsWith(QLatin1String("AndSelected")); }
    qreal currentOpacity() const;
    // The host's size factor (1 for hosts without one).
    qreal hostScale() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintMark(QPainter& p) const;

    MarkButtonStyle _st;
    platform::ui::TextPart* _label;
};

class MobileCheckBoxAttendeeSkin : public MarkButtonSkin {
    Q_OBJECT
public:
    explicit MobileCheckBoxAttendeeSkin(const MarkButtonStyle& style = MarkButtonStyle::checkBox(),
                                        QWidget* parent = nullptr)
        : MarkButtonSkin(style, parent)
    {
    }
};

class MobileCheckBoxAttendeeGreenSkin : public MarkButtonSkin {
    Q_OBJECT
public:
    explicit MobileCheckBoxAttendeeGreenSkin(const MarkButtonStyle& style = MarkButtonStyle::greenCheckBox(),
                                             QWidget* parent = nullptr)
        : MarkButtonSkin(style, parent)
    {
    }
};

class RadioButtonAttendeeSkinMobile : public MarkButtonSkin {
    Q_OBJECT
public:
    explicit RadioButtonAttendeeSkinMobile(const MarkButtonStyle& style = MarkButtonStyle::radio(),
                                           QWidget* parent = nullptr)
        : MarkButtonSkin(style, parent)
    {
    }
};

} // namespace vx::attendee
