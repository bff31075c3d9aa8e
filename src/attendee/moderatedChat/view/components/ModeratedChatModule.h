#pragma once

#include "attendee/infra/view/BaseModule.h"
#include "attendee/moderatedChat/view/components/ModeratedChatStyle.h"

QT_BEGIN_NAMESPACE
class QPlainTextEdit;
QT_END_NAMESPACE

namespace vx::infra {
class BackgroundSwfLoader;
class BaseHTMLText;
} // namespace vx::infra
namespace vx::platform::ui {
class Button;
class ImageView;
class Label;
} // namespace vx::platform::ui
namespace vx::common::moderatedChat {
class ModeratedChatAttendeeStreamComponent;
}
namespace vx::attendee::webcast {
class BitmapFill;
class CountDown;
class SolidColorFill;
class WebcastPromoAd;
} // namespace vx::attendee::webcast

namespace vx::attendee {
class ButtonAttendee;
class RatingComponent;
} // namespace vx::attendee

namespace vx::attendee::moderatedChat {

// The tablet moderated chat room: before the start a text, a picture and a
// count-down; while it runs and when archived the post stream with the
// question entry; after the end a closing text and picture. Beside it the
// rating, the files and summary buttons, the speakers and either the
// promotion picture or the sponsor strip. Behind it the location's picture;
// the room's window takes the player design's colour and picture.
class ModeratedChatModule : public BaseModule {
    Q_OBJECT
public:
    // Its registry name and object name.
    static inline const QString NAME = QStringLiteral("ModeratedChatModule");

    explicit ModeratedChatModule(QWidget* parent = nullptr,
                                 const ModeratedChatStyle& style = ModeratedChatStyle::standard());
    ~ModeratedChatModule() override;

    // The location design's picture, behind the room's window.
    infra::BackgroundSwfLoader* backgroundImageLoader() const { return _backgroundImageLoader; }
    QWidget* mainTitleWindow() const { return _mainTitleWindow; }
    // The room window's own colour and, over it, its picture.
    webcast::SolidColorFill* backgroundFill() const { return _backgroundFill; }
    webcast::BitmapFill* backgroundImage() const { return _backgroundImage; }
    platform::ui::Label* mainTitleWindowHeader() const { return _mainTitleWindowHeader; }
    QWidget* leftSideComponentsGroup() const { return _leftSideComponentsGroup; }
    QWidget* leftContentPrePostGroup() const { return _leftContentPrePostGroup; }
    QWidget* countDown() const { return _countDown; }
    webcast::CountDown* countDownRep() const { return _countDownRep; }
    infra::BaseHTMLText* prePostText() const { return _prePostText; }
    platform::ui::ImageView* contentImage() const { return _contentImage; }
    platform::ui::Label* liveIndicator() const { return _liveIndicator; }
    common::moderatedChat::ModeratedChatAttendeeStreamComponent* streamScroller() const { return _streamScroller; }
    QPlainTextEdit* question() const { return _question; }
    ButtonAttendee* submitBtn() const { return _submitBtn; }
    RatingComponent* ratingComponent() const { return _ratingComponent; }
    QWidget* rightSideComponentsGroup() const { return _rightSideComponentsGroup; }
    QWidget* filesSummaryButtonsGroup() const { return _filesSummaryButtonsGroup; }
    ButtonAttendee* filesBtn() const { return _filesBtn; }
    ButtonAttendee* summaryBtn() const { return _summaryBtn; }
    // One speaker card per speaker.
    QWidget* speakersContainer() const { return _speakersContainer; }
    webcast::WebcastPromoAd* promoAd() const { return _promoAd; }
    // Holds the sponsor strip, when there is one.
    QWidget* sponsorsPH() const { return _sponsorsPH; }

    // Loads the picture into the window's picture fill, tiled or scaled to
    // the window; a picture that does not load leaves the fill empty.
    void setPlayerBackgroundImage(const QString& address, bool tiled);

    // The question field shows its prompt again, empty.
    void restorePrompt();

protected:
    void createChildren() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The question field and its Submit, which an empty field leaves disabled.
    void createQuestionField();
    const ModeratedChatStyle& _st;
    void place();

    infra::BackgroundSwfLoader* _backgroundImageLoader = nullptr;
    QWidget* _mainTitleWindow = nullptr;
    webcast::SolidColorFill* _backgroundFill = nullptr;
    webcast::BitmapFill* _backgroundImage = nullptr;
    platform::ui::Label* _mainTitleWindowHeader = nullptr;
    QWidget* _leftSideComponentsGroup = nullptr;
    QWidget* _leftContentPrePostGroup = nullptr;
    QWidget* _countDown = nullptr;
    webcast::CountDown* _countDownRep = nullptr;
    infra::BaseHTMLText* _prePostText = nullptr;
    platform::ui::ImageView* _contentImage = nullptr;
    platform::ui::Label* _liveIndicator = nullptr;
    common::moderatedChat::ModeratedChatAttendeeStreamComponent* _streamScroller = nullptr;
    QPlainTextEdit* _question = nullptr;
    ButtonAttendee* _submitBtn = nullptr;
    RatingComponent* _ratingComponent = nullptr;
    QWidget* _rightSideComponentsGroup = nullptr;
    QWidget* _filesSummaryButtonsGroup = nullptr;
    ButtonAttendee* _filesBtn = nullptr;
    ButtonAttendee* _summaryBtn = nullptr;
    QWidget* _speakersContainer = nullptr;
    webcast::WebcastPromoAd* _promoAd = nullptr;
    QWidget* _sponsorsPH = nullptr;
};

} // namespace vx::attendee::moderatedChat
