#pragma once

#include "platform/ui/Component.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"

#include <QPointer>

#include <functional>
#include <memory>

namespace vx::flashproxy::office {
struct ConversationFDTO;
struct NoteFDTO;
struct SenderFDTO;
} // namespace vx::flashproxy::office
namespace vx::flashproxy::course {
struct BriefcaseCourseFDTO;
}
namespace vx::infra {
class BaseHTMLText;
class BaseRichText;
class UserImageSmartLoader;
} // namespace vx::infra
namespace vx::platform::ui {
class ImageView;
}

namespace vx::attendee {
struct ContactWrapperData;
class ButtonAttendee;
class RowIconButton;
} // namespace vx::attendee

namespace vx::attendee::briefcase {

// Sizes, texts and pictures of the briefcase's rows and of the notes of the
// conversation popup, in design pixels scaled once here.
struct BriefcaseRowStyle {
    QMargins padding;
    int spacing = 0;
    int picture = 0;    // the person's, sender's or course's picture
    int statusIcon = 0; // online and offline
    int actionIcon = 0; // delete, chat (the content rows' pictures)
    QSize cardIcon;     // the business-card mark
    int checkIcon = 0;  // the completed course's mark
    QSize notePointer;  // a note bubble's pointer
    int noteRadius = 0; // a note bubble's corners
    int nameSize = 0;   // the bold name in the rich-text name lines (font size)
    int companySize = 0;
    platform::ui::LabelStyle name;
    platform::ui::LabelStyle nameHovered;
    platform::ui::LabelStyle detail;
    platform::ui::LabelStyle status; // the course status, coloured per state
    platform::ui::LabelStyle link;   // "Show credit list"
    QColor hover;
    QColor rule;
    QColor action;
    QColor nameHoveredColour;
    QColor completed;
    QColor closed;
    QColor enrolled;
    platform::ui::Icon online;
    platform::ui::Icon offline;
    platform::ui::Icon card;
    platform::ui::Icon check;
    // A note's pointers, drawn in the note's fill.
    platform::ui::Icon noteFromLeft;
    platform::ui::Icon noteFromRight;

    static const BriefcaseRowStyle& standard();
};

// The base of the briefcase's rows: the record is applied at once when the
// row is created and otherwise once creation is complete, every time it is
// handed one (a missing record leaves the row as it was). A press puts the
// row into "hovered" for good, so that its action buttons show on a touch
// screen; the completed press is a tap on the row, which raises the row's
// bubbling tap event. Rows call no service and
// send no notification: their events bubble to the list's owner, which reads
// the row's record.
class BriefcaseRow : public platform::ui::Component {
    Q_OBJECT
public:
    static inline const QString NORMAL = QStringLiteral("normal");
    static inline const QString HOVERED = QStringLiteral("hovered");
    static inline const QString SELECTED = QStringLiteral("selected");

    BriefcaseRow(const BriefcaseRowStyle& style, QString tapEvent, QWidget* parent = nullptr);

    bool isHovered() const { return currentState() == HOVERED || currentState() == SELECTED; }
    // None while the row is not hovered, and in rows that delete nothing.
    RowIconButton* deleteBtn() const { return _deleteBtn; }
    // What a completed press on the row's own area does, also for tests.
    void tapped();

protected:
    // Fills the controls from the record; a record handed over before
    // creation waits for it.
    void refresh();
    virtual void apply() = 0;
    // The state decides which action buttons exist.
    virtual void stateApplied() {}
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // The holder of the buttons a hovered row shows, spaced by the spacing.
    QWidget* createActionButtons(int spacing);
    QWidget* actionButtons() const { return _actionButtons; }
    // While the row is hovered its holder shows the row's own buttons (the
    // call makes them and adds them to the holder) and then the delete
    // button, whose tap raises the bubbling event and stays with it; leaving
    // the row drops them all.
    void showButtonsWhileHovered(const QString& deleteEvent, const std::function<void()>& makeOwn = {});

    const BriefcaseRowStyle& _st;

private:
    QString _tapEvent;
    bool _pending = false;
    QWidget* _actionButtons = nullptr;
    RowIconButton* _deleteBtn = nullptr;
};

// A briefcase row of one kind of record, which it holds and applies.
template <typename Record>
class BriefcaseRecordRow : public BriefcaseRow {
public:
    const std::shared_ptr<Record>& data() const { return _data; }
    void setData(std::shared_ptr<Record> data)
    {
        if (!data)
            return;
        _data = std::move(data);
        refresh();
    }

protected:
    using BriefcaseRow::BriefcaseRow;

    std::shared_ptr<Record> _data;
};

// The name line of a user sender, or of a booth: a bold name at the
// name size, a blank and the company in normal weight at the company size
// when there is one; names are escaped. Empty for no sender or another type.
QString senderNameLine(const std::shared_ptr<flashproxy::office::SenderFDTO>& sender, int nameSize, int companySize,
                       bool withCompany = true);
// A note's text with the client's old embedded font name changed to the one
// the client embeds now; nothing else changes.
QString renameNoteFont(const QString& text);

// A contact of the briefcase (a ContactWrapperData): picture, online
// status, name, title, company, the business-card mark and, while hovered,
// the chat and delete buttons.
class ContactItemRenderer : public BriefcaseRecordRow<ContactWrapperData> {
    Q_OBJECT
public:
    static inline const QString SUFFIX = QStringLiteral("_com.kestrova.attendee.briefcase.view.renderers.ContactItemRenderer");
    static inline const QString DELETE_EVENT = QStringLiteral("deleteEvent") + SUFFIX;
    static inline const QString CHAT_EVENT = QStringLiteral("chatEvent") + SUFFIX;
    static inline const QString VIEW_EVENT = QStringLiteral("viewEvent") + SUFFIX;

    explicit ContactItemRenderer(QWidget* parent = nullptr, const BriefcaseRowStyle& style = BriefcaseRowStyle::standard());

    platform::ui::Label* nameLabel() const { return _name; }
    platform::ui::Label* titleLabel() const { return _title; }
    platform::ui::Label* companyLabel() const { return _company; }
    infra::UserImageSmartLoader* userIcon() const { return _userIcon; }
    platform::ui::ImageView* statusIcon() const { return _statusIcon; }
    bool isOnlineShown() const { return _onlineShown; }
    platform::ui::ImageView* businessCardIcon() const { return _cardIcon; }
    // None while the row is not hovered.
    RowIconButton* chatBtn() const;
    bool chatVisible() const { return _chatVisible; }

protected:
    void createChildren() override;
    void apply() override;
    void stateApplied() override;

private:
    void updateChatButton();

    bool _chatVisible = false;
    bool _onlineShown = false;
    infra::UserImageSmartLoader* _userIcon = nullptr;
    platform::ui::ImageView* _statusIcon = nullptr;
    platform::ui::Label* _name = nullptr;
    platform::ui::Label* _title = nullptr;
    platform::ui::Label* _company = nullptr;
    platform::ui::ImageView* _cardIcon = nullptr;
    QPointer<RowIconButton> _chatBtn;
};

// A conversation of the briefcase (a ConversationFDTO): the sender's
// picture and status, the sender line, the latest note (bold while unread)
// and its date, and while hovered the delete button.
class ConversationItemRenderer : public BriefcaseRecordRow<flashproxy::office::ConversationFDTO> {
    Q_OBJECT
public:
    static inline const QString SUFFIX =
        QStringLiteral("_com.kestrova.attendee.briefcase.view.renderers.ConversationItemRenderer");
    static inline const QString DELETE_EVENT = QStringLiteral("deleteEvent") + SUFFIX;
    static inline const QString VIEW_EVENT = QStringLiteral("viewEvent") + SUFFIX;

    explicit ConversationItemRenderer(QWidget* parent = nullptr,
                                      const BriefcaseRowStyle& style = BriefcaseRowStyle::standard());

    infra::BaseRichText* displayName() const { return _displayName; }
    infra::UserImageSmartLoader* senderIcon() const { return _senderIcon; }
    platform::ui::ImageView* statusIcon() const { return _statusIcon; }
    bool isOnlineShown() const { return _onlineShown; }
    infra::BaseHTMLText* lastNoteText() const { return _lastNoteText; }
    bool isNoteBold() const { return _bold; }
    platform::ui::Label* timestampLabel() const { return _timestamp; }

protected:
    void createChildren() override;
    void apply() override;
    void stateApplied() override;

private:
    void showSender();

    bool _onlineShown = false;
    bool _bold = false;
    infra::UserImageSmartLoader* _senderIcon = nullptr;
    platform::ui::ImageView* _statusIcon = nullptr;
    infra::BaseRichText* _displayName = nullptr;
    infra::BaseHTMLText* _lastNoteText = nullptr;
    platform::ui::Label* _timestamp = nullptr;
};

// A course of the briefcase (a BriefcaseCourseFDTO): picture, name, status
// and end date, the check mark and score of a completed course, its credits
// and, under the pointer, Continue for a course not completed.
class CourseBriefcaseItemRenderer : public BriefcaseRecordRow<flashproxy::course::BriefcaseCourseFDTO> {
    Q_OBJECT
public:
    static inline const QString SUFFIX =
        QStringLiteral("_com.kestrova.attendee.briefcase.view.renderers.CourseBriefcaseItemRenderer");
    static inline const QString CONTINUE_EVENT = QStringLiteral("continueEvent") + SUFFIX;
    static inline const QString SHOW_MULTI_CREDITS_CLICKED = QStringLiteral("show_multi_credits_clicked") + SUFFIX;

    explicit CourseBriefcaseItemRenderer(QWidget* parent = nullptr,
                                         const BriefcaseRowStyle& style = BriefcaseRowStyle::standard());

    bool isCompleted() const { return _completed; }
    platform::ui::Label* nameLabel() const { return _name; }
    infra::UserImageSmartLoader* image() const { return _image; }
    platform::ui::Label* statusLabel() const { return _status; }
    const QColor& statusColor() const { return _statusColor; }
    platform::ui::Label* dateLabel() const { return _date; }
    QWidget* completedImage() const { return _completedImage; }
    platform::ui::Label* scoreTitle() const { return _scoreTitle; }
    platform::ui::Label* scoreValue() const { return _scoreValue; }
    QWidget* creditsGroup() const { return _creditsGroup; }
    platform::ui::Label* creditsData() const { return _creditsData; }
    bool isCreditsLink() const { return _creditsLink; }
    ButtonAttendee* continueBtn() const { return _continueBtn; }

    void setCourseStatusTextAndColor();
    // A press on the credits figure: the credit list when it is the link.
    void creditsPressed();

protected:
    void createChildren() override;
    void apply() override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateCredits();

    bool _completed = false;
    bool _creditsLink = false;
    QColor _statusColor;
    infra::UserImageSmartLoader* _image = nullptr;
    platform::ui::Label* _name = nullptr;
    platform::ui::Label* _status = nullptr;
    platform::ui::Label* _date = nullptr;
    QWidget* _completedImage = nullptr;
    platform::ui::Label* _scoreTitle = nullptr;
    platform::ui::Label* _scoreValue = nullptr;
    QWidget* _creditsGroup = nullptr;
    platform::ui::Label* _creditsTitle = nullptr;
    platform::ui::Label* _creditsData = nullptr;
    ButtonAttendee* _continueBtn = nullptr;
};

// One note of the conversation popup: its bubble on the right for the
// attendee's own note, on the left with the sender's status otherwise; the
// sender line, the date and the note's text reduced to plain text.
class NoteItemRenderer : public platform::ui::Component {
    Q_OBJECT
public:
    // myUserPk is the attendee's user key, whose own notes take the right.
    explicit NoteItemRenderer(QString myUserPk, QWidget* parent = nullptr,
                              const BriefcaseRowStyle& style = BriefcaseRowStyle::standard());

    const std::shared_ptr<flashproxy::office::NoteFDTO>& data() const { return _data; }
    void setData(std::shared_ptr<flashproxy::office::NoteFDTO> data);

    bool isOwn() const { return _own; }
    QColor backgroundFill() const { return _fill; }
    QColor backgroundStroke() const { return _stroke; }
    infra::BaseRichText* displayName() const { return _displayName; }
    infra::UserImageSmartLoader* senderIcon() const { return _senderIcon; }
    platform::ui::ImageView* statusIcon() const { return _statusIcon; }
    bool isOnlineShown() const { return _onlineShown; }
    platform::ui::Label* timestampLabel() const { return _timestamp; }
    infra::BaseHTMLText* lastNoteText() const { return _text; }
    platform::ui::ImageView* noteFromLeftIndicator() const { return _left; }
    platform::ui::ImageView* noteFromRightIndicator() const { return _right; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void createChildren() override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void apply();
    QRect bubbleRect() const;
    void place();

    const BriefcaseRowStyle& _st;
    const QString _myUserPk;
    std::shared_ptr<flashproxy::office::NoteFDTO> _data;
    bool _pending = false;
    bool _own = false;
    bool _onlineShown = false;
    QColor _fill;
    QColor _stroke;
    QWidget* _dataGroup = nullptr;
    infra::UserImageSmartLoader* _senderIcon = nullptr;
    platform::ui::ImageView* _statusIcon = nullptr;
    infra::BaseRichText* _displayName = nullptr;
    platform::ui::Label* _timestamp = nullptr;
    infra::BaseHTMLText* _text = nullptr;
    platform::ui::ImageView* _left = nullptr;
    platform::ui::ImageView* _right = nullptr;
};

} // namespace vx::attendee::briefcase
