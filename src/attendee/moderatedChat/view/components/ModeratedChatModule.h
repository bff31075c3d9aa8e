#pragma once

#include "attendee/infra/view/BaseModule.h"

QT_BEGIN_NAMESPACE
class QPlainTextEdit;
QT_END_NAMESPACE

namespace vx::infra {
class BaseHTMLText;
}
namespace vx::platform::ui {
class Button;
class ImageView;
class Label;
} // namespace vx::platform::ui
namespace vx::common::moderatedChat {
class ModeratedChatAttendeeStreamComponent;
}
namespace vx::attendee::webcast {
class CountDown;
}

namespace vx::attendee {
class ButtonAttendee;
class RatingComponent;
} // namespace vx::attendee

namespace vx::attendee::moderatedChat {

// The tablet moderated chat room: before the start a text, a picture and a
// count-down; while it runs and when archived the post stream with the
// question entry; after the end a closing text and picture. Beside it the
// rating and the files and summary buttons.
class ModeratedChatModule : public BaseModule {
    Q_OBJECT
public:
    static constexpr int MINIMUM_IMAGE_HEIGHT = 140;

    explicit ModeratedChatModule(QWidget* parent = nullptr);
    ~ModeratedChatModule() override;

    QWidget* mainTitleWindow() const { return _mainTitleWindow; }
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

    // The question field shows its prompt again, empty.
    void restorePrompt();

protected:
    void createChildren() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();

    QWidget* _mainTitleWindow = nullptr;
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
};

} // namespace vx::attendee::moderatedChat
