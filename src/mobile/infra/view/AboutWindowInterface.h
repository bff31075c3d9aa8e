#pragma once

namespace vx::platform::ui {
class ImageView;
class Label;
} // namespace vx::platform::ui

namespace vx::mobile {

// What the About window's mediator fills in either view: the brand text and
// the brand picture.
class AboutWindowInterface {
public:
    virtual ~AboutWindowInterface() = default;
    virtual platform::ui::Label* wholesaleLable() const = 0;
    virtual platform::ui::ImageView* wholesaleImage() const = 0;
};

} // namespace vx::mobile
