#pragma once

#include "mobile/webcast/mobileTemplates/MobileWebcastTemplate.h"

#include <QList>
#include <QPointer>

QT_BEGIN_NAMESPACE
class QHBoxLayout;
class QVBoxLayout;
QT_END_NAMESPACE

namespace vx::attendee::webcast {
class HorizontalTileSlider;
}

namespace vx::mobile {

// The tablet's side-by-side layouts: video and slides next to each other in
// the content row, the speaker strip under it, and a left column that holds
// the social feeds and the enhanced questions panel while one of them is
// open. With isVideoOnRight the video sits right of the slides; a switch of
// slides and video moves nothing. The row's height follows the template's
// width (nominalHeight); the two layouts differ in the room they give the
// slides.
//
// Every element exists from construction, so no operation waits for one;
// only the state waits for the first layout.
class SideBySideMobile : public MobileWebcastTemplate {
    Q_OBJECT
public:
    ~SideBySideMobile() override;

    void setIsVideoOnRight(bool onRight) { _isVideoOnRight = onRight; }
    bool isVideoOnRight() const { return _isVideoOnRight; }
    bool isQnaEnhanced() const { return _isQnaEnhanced; }
    qreal nominalHeight() const { return _nominalHeight; }

    void setTemplateState(const QString& state) override;
    void setQna(QWidget* qna) override;
    void showQnA() override;
    void hideQnA() override;
    void showTwitter() override;
    void hideTwitter() override;
    void showYammer() override;
    void hideYammer() override;
    void setSpeakers(const QList<QWidget*>& speakers) override;
    QWidget* leftContainer() const { return _leftContainer; }
    QWidget* contentContainer() const { return _contentContainer; }
    QWidget* speakersPH() const { return _speakersPH; }
    // The strip now in speakersPH; none before the first build.
    attendee::webcast::HorizontalTileSlider* speakerStrip() const;

protected:
    // The share of the row that the video and the slides take.
    SideBySideMobile(const QString& name, int videoShare, int slidesShare, QWidget* parent);
    void createChildren() override;
    void stateChanged(const QString& oldState, const QString& newState) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showLeftColumn(bool shown);
    void updateNominalHeight();
    void rebuildSpeakerStrip();
    void arrangeRow();
    void placeOverlays();

    const int _videoShare;
    const int _slidesShare;
    qreal _nominalHeight = 0;
    QList<QPointer<QWidget>> _speakers;
    bool _isQnaEnhanced = false;
    bool _isVideoOnRight = false;
    bool _stateWaitsForCreation = false;
    QWidget* _leftContainer;
    QVBoxLayout* _leftLayout;
    QWidget* _contentContainer;
    QHBoxLayout* _row;
    QWidget* _media;
    QHBoxLayout* _mediaRow;
    QWidget* _speakersPH;
    QHBoxLayout* _bottomRow;
};

// Slides laid out for wide slides: the slides take three fifths of the row.
class SideBySideWideSlideMobile : public SideBySideMobile {
    Q_OBJECT
public:
    explicit SideBySideWideSlideMobile(QWidget* parent = nullptr);
};

// Slides of normal proportions: video and slides share the row evenly.
class SideBySideNormalSlideMobile : public SideBySideMobile {
    Q_OBJECT
public:
    explicit SideBySideNormalSlideMobile(QWidget* parent = nullptr);
};

} // namespace vx::mobile
