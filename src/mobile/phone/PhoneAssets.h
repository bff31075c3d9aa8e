#pragma once

#include "platform/ui/Event.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <functional>

namespace vx::mobile {

// A picture class: a named factory of one bitmap. Two are the same picture
// when they have the same name.
class PictureClass {
public:
    PictureClass() = default;
    PictureClass(QString name, std::function<QImage()> make) : _name(std::move(name)), _make(std::move(make)) {}

    const QString& name() const { return _name; }
    bool isNull() const { return !_make; }
    QImage image() const { return _make ? _make() : QImage(); }
    QPixmap pixmap() const { return QPixmap::fromImage(image()); }

    bool operator==(const PictureClass& other) const { return _name == other._name; }

private:
    QString _name;
    std::function<QImage()> _make;
};

// The body of the catalogue's "propertyChange" event.
struct PhoneAssetChange {
    QString property;
    PictureClass oldValue;
    PictureClass newValue;
};

// The entries of the phone picture catalogue, in catalogue order. Names are
// kept as they are written, spelling included.
#define VX_PHONE_ASSETS(X)                                                                                           \
    X(menu_strip) X(pressed_side_menu_strip) X(dark_strip) X(hood_bar) X(no_tabs_strip_20px) X(divide_line)          \
    X(devide_line) X(poll_devide) X(egg_shell_5per_black) X(egg_shell_pattern_dark)                                  \
    X(qa_icon) X(qa_icon_black) X(qa_green_icon) X(qa_white_icon) X(twitter_icon) X(twitter_blue_icon)               \
    X(twitter_white_icon) X(yammer_icon) X(poll_icon) X(announcement_icon) X(announcement_icon_tablet)               \
    X(support_icon) X(support_icon_tablet) X(red_dot) X(check_icon) X(open_in_browser)                               \
    X(arrow) X(arrow_x2) X(arrow_down_x2) X(chevronX2) X(chevron_left) X(back) X(back_pressed)                       \
    X(speaker_frame) X(speaker_frame_big) X(image_frame)                                                             \
    X(vote_button_left) X(vote_button_center) X(vote_button_right) X(vote_button_left_pressed)                       \
    X(vote_button_center_pressed) X(vote_button_right_pressed)                                                       \
    X(green_left) X(green_center) X(green_right) X(green_left_pressed) X(green_center_pressed)                      \
    X(green_right_pressed)                                                                                           \
    X(cancel_button_left) X(cancel_button_middle) X(cancel_button_right) X(cancel_button_left_Pressed)               \
    X(cancel_button_middle_pressed) X(cancel_button_right_pressed)                                                   \
    X(play_icon) X(play_icon_pressed) X(pause_icon) X(pause_icon_pressed) X(chapters_icon) X(chapters_icon_pressed) \
    X(maximize_icon) X(maximize_icon_pressed) X(minimize_icon) X(minimize_icon_pressed) X(cc_icon)                   \
    X(cc_icon_pressed) X(cc_selected) X(controller_grip) X(slide_video_button_glow)                                  \
    X(check_box_off) X(check_box_on) X(radio_btn_off) X(radio_btn_on)

// The phone picture catalogue. Every entry starts with the picture named
// "PhoneAssets_" and the entry's name; entries can be given another picture,
// and everything bound to one hears of it on the catalogue-wide notifier.
// The catalogue fills itself on first use.
class PhoneAssets : public platform::ui::EventDispatcher {
public:
    static constexpr const char* PROPERTY_CHANGE = "propertyChange";

    PhoneAssets();

#define VX_PHONE_ASSET_ACCESSOR(name) static PictureClass name() { return entry(QStringLiteral(#name)); }
    VX_PHONE_ASSETS(VX_PHONE_ASSET_ACCESSOR)
#undef VX_PHONE_ASSET_ACCESSOR

    // The entry's current picture; none for a name the catalogue lacks.
    static PictureClass entry(const QString& name);
    // Gives an entry another picture; sends one PROPERTY_CHANGE (its data a
    // PhoneAssetChange) when the picture differs, none otherwise.
    static void setEntry(const QString& name, const PictureClass& picture);
    static QStringList entryNames();
    // The file of an entry's first picture.
    static QString iconPath(const QString& name);

    // The notifier that everything bound to an entry listens on.
    static platform::ui::EventDispatcher& staticEventDispatcher();
};

} // namespace vx::mobile
