#pragma once

#include "standaloneWebcast/view/BrandingPackage.h"
#include "platform/ui/Component.h"

#include <QColor>

namespace vx::platform::ui {
class ImageView;
}

namespace vx::standaloneWebcast {

// The branded footer of a webcast shown on its own: a colour under the mask
// picture, or the branding's own picture.
class WebcastFooter : public platform::ui::Component {
    Q_OBJECT
public:
    static inline const QString COLOR_MODE = QStringLiteral("colorMode");
    static inline const QString IMAGE_MODE = QStringLiteral("imageMode");

    explicit WebcastFooter(QWidget* parent = nullptr);
    ~WebcastFooter() override;

    // Before the footer is complete the call comes again at the next frame,
    // until it is (or the footer is gone).
    void setPackage(const BrandingPackage& branding);

    QColor colorFill() const { return _colorFill; }
    platform::ui::ImageView* footerImage() const { return _footerImage; }
    QWidget* colorRect() const { return _colorRect; }
    QWidget* mask() const { return _mask; }

protected:
    void createChildren() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void pictureLoaded();

    QColor _colorFill;
    QWidget* _colorRect = nullptr;
    QWidget* _mask = nullptr;
    platform::ui::ImageView* _footerImage = nullptr;
};

} // namespace vx::standaloneWebcast
