#pragma once

#include "mobile/phone/PhoneAssets.h"
#include "platform/ui/Label.h"
#include "platform/ui/Skin.h"

namespace vx::mobile {

// The label and sizes of the phone button skins.
struct PhoneButtonStyle {
    platform::ui::LabelStyle label;
    int height = 0;              // 0: the host decides
    qreal disabledOpacity = 1.0; // of the whole skin, label included
    int iconSpacing = 0;         // the menu row: between icon and label
    int rowPadding = 0;
    QColor rowRule;              // the menu row: the line drawn over the row's foot

    static const PhoneButtonStyle& black();
    static const PhoneButtonStyle& vote();
    static const PhoneButtonStyle& green();
    static const PhoneButtonStyle& mainMenu();
    // The radio button's label beside its picture.
    static const PhoneButtonStyle& radio();
};

// Three pictures from the phone catalogue, left end, stretched middle and
// right end, under the host's label; "down" shows the pressed pictures.
// The host's icon is not drawn. A skin starts "disabled" until its host
// names a state.
class ThreeSliceButtonSkin : public platform::ui::Skin {
    Q_OBJECT
public:
    struct Slices {
        QString left, center, right;
        QString leftPressed, centerPressed, rightPressed;
    };

    ThreeSliceButtonSkin(Slices slices, const PhoneButtonStyle& style, QWidget* parent = nullptr);

    // The catalogue entries drawn now, left to right.
    QStringList shownSlices() const;
    qreal currentOpacity() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Slices _slices;
    PhoneButtonStyle _st;
    platform::ui::TextPart* _label;
};

class BlackButtonSkin : public ThreeSliceButtonSkin {
    Q_OBJECT
public:
    explicit BlackButtonSkin(const PhoneButtonStyle& style = PhoneButtonStyle::black(), QWidget* parent = nullptr);
};

class VoteButtonSkin : public ThreeSliceButtonSkin {
    Q_OBJECT
public:
    explicit VoteButtonSkin(const PhoneButtonStyle& style = PhoneButtonStyle::vote(), QWidget* parent = nullptr);
};

class GreenButtonSkin : public ThreeSliceButtonSkin {
    Q_OBJECT
public:
    explicit GreenButtonSkin(const PhoneButtonStyle& style = PhoneButtonStyle::green(), QWidget* parent = nullptr);
};

// One picture that is the whole button, exchanged for its pressed form while
// held down; neither label nor icon shows.
class PictureButtonSkin : public platform::ui::Skin {
    Q_OBJECT
public:
    PictureButtonSkin(PictureClass plain, PictureClass pressed, QWidget* parent = nullptr);

    const PictureClass& shownPicture() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PictureClass _plain;
    PictureClass _pressed;
};

class PhonePopupBackButtonSkin : public PictureButtonSkin {
    Q_OBJECT
public:
    explicit PhonePopupBackButtonSkin(QWidget* parent = nullptr);
};

class MenuButtonSkin : public PictureButtonSkin {
    Q_OBJECT
public:
    explicit MenuButtonSkin(QWidget* parent = nullptr);
};

class SettingsButtonSkin : public PictureButtonSkin {
    Q_OBJECT
public:
    explicit SettingsButtonSkin(QWidget* parent = nullptr);
};

// A full-width menu row: the menu strip under the host's icon and label, a
// rule over the row's foot; "down" lays the pressed strip over the strip.
class MainMenuButtonSkin : public platform::ui::Skin {
    Q_OBJECT
public:
    explicit MainMenuButtonSkin(const PhoneButtonStyle& style = PhoneButtonStyle::mainMenu(),
                                QWidget* parent = nullptr);

    // The catalogue entries under the row, bottom first.
    QStringList shownStrips() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PhoneButtonStyle _st;
    platform::ui::TextPart* _label;
    platform::ui::IconPart* _icon;
};

} // namespace vx::mobile
