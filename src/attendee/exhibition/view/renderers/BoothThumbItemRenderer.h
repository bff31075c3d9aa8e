#pragma once

#include "attendee/exhibition/model/ExhibitorRows.h"
#include "attendee/exhibition/view/ExhibitionHallStyle.h"
#include "platform/ui/Component.h"

#include <QPointer>
#include <memory>

namespace vx::infra {
class UserImageSmartLoader;
}
namespace vx::platform::runtime {
class Timer;
}
namespace vx::platform::ui {
class Effect;
class ImageView;
class Label;
} // namespace vx::platform::ui
namespace vx::attendee {
class ButtonAttendee;
}

namespace vx::attendee::exhibition {

// One booth of the hall's strip: its thumbnail picture with the logo, and an
// information popup (name, slogan, visit button) that opens when the pointer
// rests on the roll-over area. A click on the popup asks for the visit. A
// wrapped hall link shows at full size, a plain one small, none as an
// invisible spacer.
class BoothThumbItemRenderer : public platform::ui::Component {
    Q_OBJECT
public:
    // Bubbles from the thumbnail, whose data is the hall link.
    static inline const QString VISIT_BOOTH_EVENT =
        QStringLiteral("visitBooth_com.kestrova.attendee.exhibition.view.renderers.BoothThumbItemRenderer");

    explicit BoothThumbItemRenderer(QWidget* parent = nullptr, const BoothThumbStyle& style = BoothThumbStyle::standard());
    ~BoothThumbItemRenderer() override;

    // A plain hall link shows small; a null one makes the spacer.
    void setData(const HallLink& link);
    // A wrapped hall link shows at full size.
    void setData(const std::shared_ptr<BoothHallLinkWrapperData>& wrapped);
    // The hall link shown, or none.
    const HallLink& data() const { return _link; }
    bool isFullSize() const { return _fullSize; }
    bool isSpacer() const { return !_link; }

    // Where the popup shows; by default the thumbnail's window.
    void setPopupHost(QWidget* host) { _popupHost = host; }
    // The drawing scale the strip gives (0.9 on the back line).
    void setScale(qreal scale);
    qreal scale() const { return _scale; }
    // The size at scale 1.
    QSize baseSize() const;

    platform::ui::ImageView* thumbLoader() const { return _thumbLoader; }
    QWidget* logoGroup() const { return _logoGroup; }
    infra::UserImageSmartLoader* boothLogoImage() const { return _boothLogoImage; }
    infra::UserImageSmartLoader* boothLogoImageForSWF() const { return _boothLogoImageForSWF; }
    platform::ui::Label* boothNameLabel() const { return _boothNameLabel; }
    platform::ui::Label* boothSloganLabel() const { return _boothSloganLabel; }
    QWidget* popupGroup() const { return _popupGroup; }
    ButtonAttendee* visitBoothBtn() const { return _visitBoothBtn; }
    QWidget* rollOverArea() const { return _rollOverArea; }
    bool isPopupOpen() const;
    bool isThumbnailLoaded() const { return _thumbLoaded; }

protected:
    void createChildren() override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows what the data says, once the children are there.
    void showData();
    void showLink(const HallLink& link, bool fullSize);
    void showSpacer();
    void thumbLoaded();
    void place();
    void rollOverTick();
    void openPopup();
    void closePopup();
    void placePopup();
    void fadeInEnded();
    void visit();

    const BoothThumbStyle& _st;
    HallLink _link;
    bool _fullSize = false;
    bool _thumbLoaded = false;
    QString _logoUrl;
    qreal _scale = 1.0;
    bool _overArea = false;
    bool _overPopup = false;
    QPointer<QWidget> _popupHost;
    std::unique_ptr<platform::runtime::Timer> _rollOverTimer;
    platform::ui::ImageView* _thumbLoader = nullptr;
    QWidget* _logoGroup = nullptr;
    infra::UserImageSmartLoader* _boothLogoImage = nullptr;
    infra::UserImageSmartLoader* _boothLogoImageForSWF = nullptr;
    platform::ui::Label* _boothNameLabel = nullptr;
    platform::ui::Label* _boothSloganLabel = nullptr;
    QPointer<QWidget> _popupGroup;
    ButtonAttendee* _visitBoothBtn = nullptr;
    QWidget* _rollOverArea = nullptr;
    platform::ui::Effect* _fadeIn = nullptr;
    platform::ui::Effect* _fadeOut = nullptr;
};

} // namespace vx::attendee::exhibition
