#pragma once

#include "attendee/webcast/infra/view/templates/BaseWebcastTemplate.h"

namespace vx::mobile {

// What the tablet's webcast templates share beyond the base: the title,
// status strip, social and questions holders, sponsor and information
// places, the control bar's strip and the background fills, made and named
// for the payload; the desktop-sharing alert; the display rule on creation.
class MobileWebcastTemplate : public attendee::webcast::BaseWebcastTemplate {
    Q_OBJECT
public:
    ~MobileWebcastTemplate() override;

    QWidget* titleGroup() const { return _titleGroup; }
    QWidget* desktopSharingAlert() const { return _desktopSharingAlert; }

    void showDesktopSharingAlert() override;
    void hideDesktopSharingAlert() override;

protected:
    explicit MobileWebcastTemplate(QWidget* parent);
    // Makes the shared places as children of the template and fills their
    // payload fields; the subclass lays them out. The alert lies over `over`.
    void buildSharedPlaces();
    void makeDesktopSharingAlert(QWidget* over);
    // On creation: the normal display again, unless the webcast is a course
    // activity, which keeps the display as it is.
    void createChildren() override;
    // The height the questions panel needs at least.
    static int panelMinHeight(const QWidget& panel);

    QWidget* _titleGroup = nullptr;
    QWidget* _desktopSharingAlert = nullptr;
};

} // namespace vx::mobile
