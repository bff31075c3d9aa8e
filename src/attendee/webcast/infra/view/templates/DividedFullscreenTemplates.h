#pragma once

#include "attendee/webcast/infra/view/templates/BaseWebcastTemplate.h"

#include "platform/ui/Effect.h"

#include <QPointer>

QT_BEGIN_NAMESPACE
class QSplitter;
QT_END_NAMESPACE


namespace vx::attendee::webcast {

// The full-screen layouts that show video and slides side by side, in a row
// the attendee divides by dragging; the social column sits left of the row.
class DividedFullscreen : public BaseWebcastTemplate {
    Q_OBJECT
public:
    ~DividedFullscreen() override;

    void setTitlePadding(int) override {}
    QSplitter* contentContainer() const { return _contentContainer; }
    // The placeholder that comes first in the row.
    QWidget* firstPane() const;

protected:
    // The video pane's share of the row, against the slides' (wide slides leave the video less).
    DividedFullscreen(const QString& name, int videoShare, int slidesShare, QWidget* parent);
    void putFirst(QWidget* placeholder);
    void setSocialWidth(int width);
    void resizeEvent(QResizeEvent* event) override;
    virtual void placeOverlays();

    QSplitter* _contentContainer;
    QWidget* _socialColumn;
    QWidget* _row;
};

class TalkingHeadFullscreen : public DividedFullscreen {
    Q_OBJECT
public:
    explicit TalkingHeadFullscreen(QWidget* parent = nullptr);
    ~TalkingHeadFullscreen() override;

    void setTemplateState(const QString& state) override;
    void setSwitchButton(SwitchStateButton* button) override;

    int socialHolderSpace() const { return _socialHolderSpace; }
    QWidget* userSwitchPH() const { return _userSwitchPH; }
    platform::ui::Effect* fader() const { return _fader; }

protected:
    void placeOverlays() override;
    void afterSocialChange(bool shown) override;

private:
    int _socialHolderSpace = 0;
    QString _lastState;
    QWidget* _userSwitchPH;
    QPointer<platform::ui::Effect> _fader;
};

// Video and slides side by side; with isVideoOnRight the slides come first.
// Swapping slides and video changes nothing here.
class SideBySideFullscreen : public DividedFullscreen {
    Q_OBJECT
public:
    void setTemplateState(const QString& state) override;
    void setIsVideoOnRight(bool onRight) { _isVideoOnRight = onRight; }
    bool isVideoOnRight() const { return _isVideoOnRight; }

    int leftContainerWidth() const { return _leftContainerWidth; }

protected:
    using DividedFullscreen::DividedFullscreen;
    void beforeSocialChange(bool shown) override;

private:
    bool _isVideoOnRight = false;
    int _leftContainerWidth = 0;
};

class SideBySideWideSlideFullscreen : public SideBySideFullscreen {
    Q_OBJECT
public:
    explicit SideBySideWideSlideFullscreen(QWidget* parent = nullptr);
};

class SideBySideNormalSlideFullscreen : public SideBySideFullscreen {
    Q_OBJECT
public:
    explicit SideBySideNormalSlideFullscreen(QWidget* parent = nullptr);
};

} // namespace vx::attendee::webcast
