#pragma once

#include "attendee/exhibition/view/ExhibitionHallStyle.h"
#include "platform/ui/Skin.h"

namespace vx::attendee::exhibition {

// A page arrow of the booth strip: one picture filling the button, at a
// quarter alpha while disabled; up, over and down look the same. A new skin
// starts disabled.
class ExhibitionArrowButtonSkin : public platform::ui::Skin {
    Q_OBJECT
public:
    ExhibitionArrowButtonSkin(platform::ui::Icon picture, const HallArrowStyle& style, QWidget* parent = nullptr);

    qreal currentOpacity() const;
    const platform::ui::Icon& picture() const { return _picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    platform::ui::Icon _picture;
    HallArrowStyle _st;
};

class ExhibitionNextArrowButtonSkin : public ExhibitionArrowButtonSkin {
    Q_OBJECT
public:
    explicit ExhibitionNextArrowButtonSkin(const HallArrowStyle& style = HallArrowStyle::standard(),
                                           QWidget* parent = nullptr);
};

class ExhibitionPreviousArrowButtonSkin : public ExhibitionArrowButtonSkin {
    Q_OBJECT
public:
    explicit ExhibitionPreviousArrowButtonSkin(const HallArrowStyle& style = HallArrowStyle::standard(),
                                               QWidget* parent = nullptr);
};

} // namespace vx::attendee::exhibition
