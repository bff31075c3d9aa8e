#pragma once

#include "platform/ui/Component.h"
#include "platform/ui/Scale.h"

namespace vx::infra {
class UserImageSmartLoader;
}

namespace vx::attendee::webcast {

// The location's promotion picture. Whether a tap raises PROMO_CLICKED is
// decided when a picture has loaded, from the clickable flag of that moment,
// so that a box never offers a link its picture does not show.
class WebcastPromoAd : public platform::ui::Component {
    Q_OBJECT
public:
    static inline const QString PROMO_CLICKED = QStringLiteral("promo_clicked");

    explicit WebcastPromoAd(QWidget* parent = nullptr);
    ~WebcastPromoAd() override;

    // An empty address hides the box and takes it out of the layout.
    void setImageUrl(const QString& address, bool padded = false);
    bool clickable() const { return _clickable; }
    void setClickable(bool clickable) { _clickable = clickable; }
    // Whether the picture on show takes taps.
    bool takesTaps() const { return _takesTaps; }

    infra::UserImageSmartLoader* promoAdImage() const { return _promoAdImage; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void pictureLoaded();

    infra::UserImageSmartLoader* _promoAdImage;
    bool _clickable = false;
    bool _takesTaps = false;
    bool _pressed = false;
    bool _listening = false;
};

} // namespace vx::attendee::webcast
