#pragma once

#include "attendee/webcast/infra/view/templates/BaseWebcastTemplate.h"

namespace vx::platform::ui {
class Label;
}

namespace vx::attendee::webcast {

// The content area both single-content layouts share: video or slides in
// the centre (only the one of the state shows), the status strip above, the
// subtitle strip, the lucky-draw view and the buffering indicator over it.
class SingleContentBase : public BaseWebcastTemplate {
    Q_OBJECT
public:
    ~SingleContentBase() override;

    void onBufferOnEvent() override;
    void onBufferOffEvent() override;

    QWidget* contentArea() const { return _content; }
    QWidget* bufferAlert() const { return _bufferAlert; }

protected:
    explicit SingleContentBase(QWidget* parent);
    // Fills the content fields of the payload.
    void buildContent();
    void placeContent();
    void showCentre();
    void stateChanged(const QString& oldState, const QString& newState) override;
    void resizeEvent(QResizeEvent* event) override;

    QWidget* _content = nullptr;
    QWidget* _bufferAlert = nullptr;
};

// The normal template of single-content webcasts: the content with the
// information bar under it, speakers, sponsors and promotion to its left,
// the questions or social column to its right.
class SingleContentMobile : public SingleContentBase {
    Q_OBJECT
public:
    explicit SingleContentMobile(QWidget* parent = nullptr);
    ~SingleContentMobile() override;

    void setQna(QWidget* qna) override;
    void setSpeakers(const QList<QWidget*>& speakers) override;
    void showDesktopSharingAlert() override;
    void hideDesktopSharingAlert() override;

    bool gotSpeakers() const { return _gotSpeakers; }
    QWidget* speakersList() const { return _speakersList; }
    QWidget* desktopSharingAlert() const { return _desktopSharingAlert; }

private:
    bool _gotSpeakers = false;
    QWidget* _speakersList;
    QWidget* _speakerSection;
    QWidget* _desktopSharingAlert;
};

// The full-screen template in use: the content over the whole screen, the
// control bar, and the social column on demand. No title.
class SingleContentFullscreen : public SingleContentBase {
    Q_OBJECT
public:
    explicit SingleContentFullscreen(QWidget* parent = nullptr);
    ~SingleContentFullscreen() override;

    void setWebcastProxy(const std::shared_ptr<KestrovaWebcastProxyInterface>& proxy) override;
    void setTitlePadding(int) override {}

    int socialHolderSpace() const { return _socialHolderSpace; }

protected:
    void createChildren() override;
    void afterSocialChange(bool shown) override;

private:
    int _socialHolderSpace = 0;
    QWidget* _socialColumn;
};

} // namespace vx::attendee::webcast
