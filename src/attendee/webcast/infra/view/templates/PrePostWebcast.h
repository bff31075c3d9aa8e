#pragma once

#include "attendee/webcast/infra/view/templates/BaseWebcastTemplate.h"
#include "attendee/webcast/infra/view/templates/PrePostMeasurement.h"

QT_BEGIN_NAMESPACE
class QScrollArea;
QT_END_NAMESPACE

namespace vx::infra {
class BaseHTMLText;
}
namespace vx::platform::ui {
class ImageView;
}

namespace vx::attendee::webcast {

class CountDown;

// The contract of the screens shown before and after a webcast.
class PrePostWebcastI {
public:
    virtual ~PrePostWebcastI() = default;
    // Reads the texts (and the schedule) again; the image is not reloaded.
    virtual void prePostChanged(const std::shared_ptr<KestrovaWebcastProxyInterface>& proxy) = 0;
};

// What the pre- and post-webcast screens share: the title, a text column
// with an optional countdown, an image under it, the speakers, and the
// questions, social, sponsor and promotion places of the base template.
class PrePostWebcastScreen : public BaseWebcastTemplate, public PrePostWebcastI {
    Q_OBJECT
public:
    // Where the two screens differ.
    struct Kind {
        bool countDown = false;
        int minimumImageHeight = 0;
        int textMargin = 0;
        int enhancedQnaTop = 0;
    };

    ~PrePostWebcastScreen() override;

    void prePostChanged(const std::shared_ptr<KestrovaWebcastProxyInterface>& proxy) override;
    void setSpeakers(const QList<QWidget*>& speakers) override;
    void setQna(QWidget* qna) override;
    void setImage(const QString& address);
    // A new measurement on the next frame.
    void updateSize();

    const QString& text() const { return _text; }
    bool hasImage() const { return _imageReference != nullptr; }
    CountDown* countDownRep() const { return _countDownRep; }
    QWidget* countDown() const { return _countDown; }
    QScrollArea* textScroller() const { return _textScroller; }
    infra::BaseHTMLText* textElement() const { return _textElement; }
    QWidget* textGroup() const { return _textGroup; }
    QWidget* counterAndTextGroup() const { return _counterAndTextGroup; }
    QWidget* imageGroup() const { return _imageGroup; }
    platform::ui::ImageView* contentImage() const { return _contentImage; }
    QWidget* rightContentGroup() const { return _rightContentGroup; }
    QWidget* speakersList() const { return _speakersList; }
    const PrePostMeasurement::Output& lastMeasurement() const { return _measured; }

protected:
    PrePostWebcastScreen(const Kind& kind, QWidget* parent);

    void createChildren() override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void setScreenText(const QString& text);
    // The image address of the model for this screen.
    virtual QString imageAddress() const = 0;
    // Whether the screen leaves full-screen display when it is made.
    virtual bool leavesFullScreen() const = 0;

    const Kind _kind;

private:
    void showImageOnceModelIsThere();
    void measure();
    void placeColumn();

    QString _text;
    QWidget* _imageReference = nullptr;
    bool _measureQueued = false;
    PrePostMeasurement::Output _measured;

    QWidget* _rightContentGroup;
    QWidget* _textGroup;
    QWidget* _counterAndTextGroup;
    QWidget* _countDown = nullptr;
    CountDown* _countDownRep = nullptr;
    QScrollArea* _textScroller;
    infra::BaseHTMLText* _textElement;
    QWidget* _imageGroup;
    platform::ui::ImageView* _contentImage;
    QWidget* _speakersList;
};

// Before the webcast: its pre-webcast text with the audience description,
// the countdown to the start and the pre-webcast image.
class PreWebcastMobile : public PrePostWebcastScreen {
    Q_OBJECT
public:
    explicit PreWebcastMobile(QWidget* parent = nullptr);

    void setWebcastProxy(const std::shared_ptr<KestrovaWebcastProxyInterface>& proxy) override;
    void setPreText(const QString& text) { setScreenText(text); }

protected:
    QString imageAddress() const override;
    bool leavesFullScreen() const override;
};

// After the webcast: the title of its post-webcast text and the post-webcast image.
class PostWebcast : public PrePostWebcastScreen {
    Q_OBJECT
public:
    explicit PostWebcast(QWidget* parent = nullptr);

    void setWebcastProxy(const std::shared_ptr<KestrovaWebcastProxyInterface>& proxy) override;
    void setPostText(const QString& text) { setScreenText(text); }

protected:
    QString imageAddress() const override;
    bool leavesFullScreen() const override { return true; }
};

} // namespace vx::attendee::webcast
