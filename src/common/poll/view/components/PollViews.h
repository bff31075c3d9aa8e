#pragma once

#include "common/infra/view/popup/PopableInterfaces.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Component.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"

#include <QColor>
#include <QList>
#include <array>
#include <functional>
#include <memory>

QT_BEGIN_NAMESPACE
class QScrollArea;
QT_END_NAMESPACE

namespace vx::flashproxy::poll {
struct PollAnswerFDTO;
}
namespace vx::infra {
class BaseHTMLText;
class VisualTimer;
}
namespace vx::attendee {
class ButtonAttendee;
}

namespace vx::common::poll {

using AnswerList = QList<std::shared_ptr<flashproxy::poll::PollAnswerFDTO>>;

// The six colours of the answer rows and of the first stop of the result
// bars, by position modulo 6.
inline const std::array<quint32, 6> ANSWER_COLORS{
    infra::attendeePalette().pollAnswer1.rgb(), infra::attendeePalette().pollAnswer2.rgb(),
    infra::attendeePalette().pollAnswer3.rgb(), infra::attendeePalette().pollAnswer4.rgb(),
    infra::attendeePalette().pollAnswer5.rgb(), infra::attendeePalette().pollAnswer6.rgb()};

struct PollViewStyle {
    int width = 0;          // the tablet view; the phone view fills its parent
    int minHeight = 0;
    platform::ui::Box body;
    platform::ui::Box row;
    int mark = 0;           // side of a row's mark area
    int rowHeight = 0;
    platform::ui::LabelStyle answer;
    platform::ui::LabelStyle notice;
    QColor rowBackground;
    QColor rowOver;
    int leastStrip = 3; // the chosen row's strip on its left, at the least
    // The marks' pictures, unselected and selected.
    platform::ui::Icon checkBoxOff;
    platform::ui::Icon checkBoxOn;
    platform::ui::Icon radioOff;
    platform::ui::Icon radioOn;
    int answersHeight = 0;  // the tablet's answer scroller

    static const PollViewStyle& tablet();
    static const PollViewStyle& phone();
};

// Rows made at once by the poll and results views: more than their scrollers
// show on either device.
inline constexpr int ROWS_AT_ONCE = 40;

// Calls more() on the next turn whenever the scroller, shown, is scrolled or
// laid out to within a page of its end while hasMore() holds: a long list
// makes its rows as a person reaches them.
void growNearEnd(QScrollArea* scroller, QObject* owner, std::function<bool()> hasMore, std::function<void()> more);

// A two-picture mark: a background and, while selected, the mark on it.
class SmartMark : public platform::ui::Component {
    Q_OBJECT
public:
    enum class Kind { CheckBox, Radio };
    SmartMark(Kind kind, const PollViewStyle& style, QWidget* parent = nullptr);

    bool selected() const { return _selected; }
    void setSelected(bool selected);
    Kind kind() const { return _kind; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Kind _kind;
    const PollViewStyle& _st;
    bool _selected = false;
};

class SmartCheckBox : public SmartMark {
    Q_OBJECT
public:
    explicit SmartCheckBox(const PollViewStyle& style, QWidget* parent = nullptr) : SmartMark(Kind::CheckBox, style, parent) {}
};

class SmartRadioButton : public SmartMark {
    Q_OBJECT
public:
    explicit SmartRadioButton(const PollViewStyle& style, QWidget* parent = nullptr) : SmartMark(Kind::Radio, style, parent) {}
};

// One answer row: its mark (check box or radio mark, one shown) and its
// text. Only the mark takes taps.
class Answer : public platform::ui::Component {
    Q_OBJECT
public:
    // Asks the view to change this row's mark (plain, not bubbling).
    static inline const QString MARK_REQUESTED = QStringLiteral("MARK_REQUESTED");

    explicit Answer(const PollViewStyle& style, QWidget* parent = nullptr);

    void setAnswer(const std::shared_ptr<flashproxy::poll::PollAnswerFDTO>& answer, bool single, int index);
    const std::shared_ptr<flashproxy::poll::PollAnswerFDTO>& answerObject() const { return _answer; }
    bool isSelected() const;
    void setSelection(bool selected);
    bool hovered() const { return _hovered; }
    QColor highlightColor() const { return _highlight; }
    const QString& text() const { return _text; }

    QWidget* signGroup() const { return _signGroup; }
    SmartCheckBox* checkBox() const { return _checkBox; }
    SmartRadioButton* radioBox() const { return _radioBox; }
    platform::ui::Label* answerText() const { return _answerText; }
    // What a tap on the mark does.
    void markTapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    SmartMark* shownMark() const;

    const PollViewStyle& _st;
    std::shared_ptr<flashproxy::poll::PollAnswerFDTO> _answer;
    QString _text;
    bool _single = false;
    QColor _highlight;
    bool _selected = false;
    bool _hovered = false;
    QWidget* _signGroup = nullptr;
    SmartCheckBox* _checkBox = nullptr;
    SmartRadioButton* _radioBox = nullptr;
    platform::ui::Label* _answerText = nullptr;
};

// What the poll mediator needs of a poll view.
class PollInterface {
public:
    virtual ~PollInterface() = default;
    virtual void setFocus() = 0;
    virtual infra::BaseHTMLText* pollTitle() const = 0;
    virtual bool isSingle() const = 0;
    virtual void setIsSingle(bool single) = 0;
    virtual attendee::ButtonAttendee* voteButton() const = 0;
    virtual void setAnswers(const AnswerList& answers) = 0;
    virtual QList<qint32> getChosenAnswersIDs() const = 0;
    // None on the phone view.
    virtual QWidget* assestationTitleGroup() const = 0;
    virtual QWidget* assestationTimerGroup() const = 0;
    virtual infra::VisualTimer* visualTimer() const = 0;
    virtual platform::ui::EventDispatcher* dispatcher() = 0;
};

// The poll views of both devices: the question, the answer rows, the
// attestation and countdown rows and the vote button, which dispatches
// POLL_ANSWERED. No popup buttons: the vote happens inside the view. The
// answer rows are made as the answers scroll into sight, a batch at a time,
// so that a poll of thousands of answers costs what a person sees.
class BasePollView : public platform::ui::Component, public PollInterface, public infra::PopableComponentI {
    Q_OBJECT
public:
    static inline const QString POLL_ANSWERED = QStringLiteral("POLL_ANSWERED");

    void setFocus() override { QWidget::setFocus(); }
    infra::BaseHTMLText* pollTitle() const override { return _pollTitle; }
    bool isSingle() const override { return _isSingle; }
    void setIsSingle(bool single) override { _isSingle = single; }
    attendee::ButtonAttendee* voteButton() const override { return _voteButton; }
    void setAnswers(const AnswerList& answers) override;
    QList<qint32> getChosenAnswersIDs() const override;
    QWidget* assestationTitleGroup() const override { return _attestationGroup; }
    QWidget* assestationTimerGroup() const override { return _timerGroup; }
    infra::VisualTimer* visualTimer() const override { return _visualTimer; }
    platform::ui::EventDispatcher* dispatcher() override { return this; }

    // The rows made so far, in answer order: the first answers, up to the
    // ones scrolled to.
    const QList<Answer*>& answersDOC() const { return _answersDOC; }
    QList<infra::TitleWindowButtonObject> popupButtons() const override { return {}; }
    QSize sizeHint() const override;

protected:
    BasePollView(bool phone, const PollViewStyle& style, QWidget* parent);
    void createChildren() override;

private:
    void markRequested(Answer* row);
    void makeRows(int upTo);
    void followAnswersScroller();

    const bool _phone;
    const PollViewStyle& _st;
    bool _isSingle = false;
    infra::BaseHTMLText* _pollTitle = nullptr;
    QWidget* _answersContainer = nullptr;
    QWidget* _attestationGroup = nullptr;
    QWidget* _timerGroup = nullptr;
    infra::VisualTimer* _visualTimer = nullptr;
    attendee::ButtonAttendee* _voteButton = nullptr;
    QScrollArea* _answersScroller = nullptr;
    AnswerList _answers;
    QList<Answer*> _answersDOC;
};

class PollView : public BasePollView {
    Q_OBJECT
public:
    explicit PollView(QWidget* parent = nullptr) : BasePollView(false, PollViewStyle::tablet(), parent) {}
};

// Fills its parent and has no attestation row.
class PollPhoneView : public BasePollView {
    Q_OBJECT
public:
    explicit PollPhoneView(QWidget* parent = nullptr) : BasePollView(true, PollViewStyle::phone(), parent) {}
};

} // namespace vx::common::poll
