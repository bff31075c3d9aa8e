#pragma once

#include "mobile/infra/MobileOLVDesktopShare/DesktopSharingStyle.h"
#include "common/infra/view/popup/PopableInterfaces.h"
#include "platform/ui/Component.h"
#include "platform/ui/Scale.h"

namespace vx::platform::ui {
class Label;
}
namespace vx::attendee {
class ButtonAttendee;
}

namespace vx::mobile {

class MobileOLVDesktopShareStageWebView;

// The desktop-sharing viewer's popup: a top strip with the webcast's name,
// the message, a grey screen icon and Back; under the strip the viewer
// page's web view is drawn over the application, not inside this widget.
class MobileOLVDesktopSharing : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    explicit MobileOLVDesktopSharing(QWidget* parent = nullptr);
    ~MobileOLVDesktopSharing() override;

    platform::ui::Label* webcastName() const { return _webcastName; }
    platform::ui::Label* subTitle() const { return _subTitle; }
    attendee::ButtonAttendee* closeButton() const { return _closeButton; }
    int padding() const { return _padding; }

    // Shows the view and draws the viewer's page under its top strip, over
    // the whole landscape width of the application.
    void showWebStageView(MobileOLVDesktopShareStageWebView& viewer);
    void hideWebView(MobileOLVDesktopShareStageWebView& viewer);

    QList<infra::TitleWindowButtonObject> popupButtons() const override { return {}; }
    QSize sizeHint() const override;

protected:
    void createChildren() override;
    void paintEvent(QPaintEvent* event) override;

private:
    platform::ui::Label* _webcastName;
    platform::ui::Label* _subTitle;
    attendee::ButtonAttendee* _closeButton;
    QWidget* _icon;
    int _padding = DesktopSharingStyle::standard().padding;
};

} // namespace vx::mobile
