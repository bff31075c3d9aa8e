#pragma once

#include "mobile/webcast/mobileTemplates/MobileWebcastTemplate.h"

#include <QPointer>

namespace vx::mobile {

// The tablet's talking-head layout: a column with the speaker cards, the
// promotion image and the sponsors (the base holder), which the social
// column replaces while a feed is open; beside it the stage, where video and
// slides change places between a small box and the large area, with the
// slides/video switch on the small box. Only the enhanced questions panel
// shows here, over the speaker list.
//
// Every element exists from construction, so no operation waits for one.
class TalkingHeadMobile : public MobileWebcastTemplate {
    Q_OBJECT
public:
    explicit TalkingHeadMobile(QWidget* parent = nullptr);
    ~TalkingHeadMobile() override;

    void setQna(QWidget* qna) override;
    void showQnA() override;
    void setSpeakers(const QList<QWidget*>& speakers) override;
    void setSwitchButton(attendee::webcast::SwitchStateButton* button) override;

    QWidget* baseHolder() const { return _payload.baseHolder; }
    QWidget* speakersList() const { return _speakersList; }
    QWidget* userSwitchPH() const { return _userSwitchPH; }
    QWidget* stageArea() const { return _stage; }

protected:
    void stateChanged(const QString& oldState, const QString& newState) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isEnhanced() const;
    void placeStage();
    void placeQna();

    QPointer<QWidget> _qna;
    QWidget* _speakersList;
    QWidget* _userSwitchPH;
    QWidget* _stage;
};

} // namespace vx::mobile
