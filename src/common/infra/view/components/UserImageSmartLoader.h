#pragma once

#include "platform/ui/Component.h"

#include <memory>

namespace vx::platform::ui {
class ImageView;
}

namespace vx::infra {

// The picture box: user pictures, logos and thumbnails brought to the view
// scale and fitted into the box (stretched to fit, or only shrunk when too
// large), centred across. Animated pictures show as plain pictures.
// Dispatches COMPLETE once a picture is in place. Pictures are read no
// larger than the box, under the loader's cap for thumbnails.
class UserImageSmartLoader : public platform::ui::Component {
    Q_OBJECT
public:
    static constexpr const char* COMPLETE = "complete";

    explicit UserImageSmartLoader(QWidget* parent = nullptr);
    ~UserImageSmartLoader() override;

    // Empty clears the box. Before the box is created it is applied one frame later.
    void setSource(const QString& source);
    const QString& source() const { return _source; }
    bool stretch() const { return _stretch; }
    void setStretch(bool stretch) { _stretch = stretch; }
    void setSmoothBitmapContent(bool smooth);

    platform::ui::Component* picContainer() const { return _picContainer; }
    // Made on first use.
    platform::ui::ImageView* pic();
    // An animated-image player made on first use; nothing is loaded into it
    // and it is never placed in the box.
    platform::ui::ImageView* gifPlayer();
    // The largest frame size of the player's picture; 0 without one.
    int getMaxGifHeight() const;
    int getMaxGifWidth() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void apply();
    void picLoaded();

    platform::ui::Component* _picContainer;
    platform::ui::ImageView* _pic = nullptr;
    std::unique_ptr<platform::ui::ImageView> _gifPlayer;
    QString _source;
    bool _stretch = true;
    bool _smooth = false;
};

} // namespace vx::infra
