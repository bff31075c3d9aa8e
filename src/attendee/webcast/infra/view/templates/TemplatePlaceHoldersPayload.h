#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

namespace vx::platform::ui {
class Label;
}

namespace vx::attendee::webcast {

// The placeholders a template's layout has, named for the base template that
// fills them. A template fills the fields its layout has; every operation of
// the base skips an empty one.
struct TemplatePlaceHoldersPayload {
    QString webcastSummary;
    QPointer<QWidget> mainVideoPH;
    QPointer<QWidget> sponsorsPH;
    QPointer<QWidget> baseHolder;
    QPointer<QWidget> controlsPH;
    QPointer<QWidget> slidesPH;
    QPointer<QWidget> socialHolder;
    QPointer<QWidget> socialPH;
    QPointer<QWidget> qnaHolder;
    QPointer<QWidget> qnaPH;
    QPointer<QWidget> subsPH;
    QPointer<QWidget> webcastInformationContainerPH;
    QPointer<QWidget> promoAdPH;
    QPointer<QWidget> twitter;
    QPointer<QWidget> yammer;
    QPointer<QWidget> backgroundColor;
    QPointer<QWidget> backgroundImage;
    QPointer<platform::ui::Label> webcastName;
    QPointer<QWidget> statusAlertsStripPH;
    QPointer<QWidget> luckyDrawPresentationPH;
};

} // namespace vx::attendee::webcast
