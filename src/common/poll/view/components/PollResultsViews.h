#pragma once

#include "common/infra/view/popup/PopableInterfaces.h"
#include "common/poll/view/components/PollViews.h"
#include "platform/ui/Component.h"
#include "platform/ui/Label.h"

#include <memory>

namespace vx::flashproxy::poll {
struct PollQuestionFDTO;
}
namespace vx::platform::ui {
class Effect;
}

namespace vx::common::poll {

struct PollResultsStyle {
    int width = 0;
    platform::ui::Box body;
    platform::ui::Box rows;
    QMargins rowPadding;
    int barHeight = 0;
    platform::ui::Box answerRow; // the answer's share beside its bar
    int minimumHeight = 0;
    platform::ui::LabelStyle answer;
    platform::ui::LabelStyle share;
    QColor outline;
    int barMs = 0;

    static const PollResultsStyle& tablet();
    static const PollResultsStyle& phone();
};

// The bar of one result: a rectangle in a two-stop gradient whose width
// runs to its target. Its state names its colours.
class AnswerBar : public platform::ui::Component {
    Q_OBJECT
public:
    static inline const QString GREEN = QStringLiteral("green");
    static inline const QString ORANGE = QStringLiteral("orange");
    static inline const QString BLUE = QStringLiteral("blue");
    static inline const QString YELLOW = QStringLiteral("yellow");
    static inline const QString PURPLE = QStringLiteral("purple");
    static inline const QString RED = QStringLiteral("red");

    explicit AnswerBar(const PollResultsStyle& style, QWidget* parent = nullptr);
    ~AnswerBar() override;

    void setColorByIndex(int index);
    QColor firstColor() const { return _first; }
    QColor secondColor() const { return _second; }
    // Runs the bar from nothing to the width, which its row makes room for;
    // the width it runs to already is left as it stands.
    void play(int targetWidth);
    int barWidth() const { return _barWidth; }
    bool isPlaying() const;
    void finishAnimating() override;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const PollResultsStyle& _st;
    QColor _first;
    QColor _second;
    int _barWidth = 0;
    int _targetWidth = 0;
    platform::ui::Effect* _effect = nullptr;
};

// One result row: the answer's text, its bar and its share in one of two
// labels: dynamicLabel above 0, staticLabel otherwise.
class AnswerResult : public platform::ui::Component {
    Q_OBJECT
public:
    AnswerResult(const PollResultsStyle& style, QWidget* parent = nullptr);

    void setAnswer(const std::shared_ptr<flashproxy::poll::PollAnswerFDTO>& answer, int total, int index, int width);
    // Works the bar and the labels out again for another width.
    void layoutForWidth(int width);

    // The share, votes × 100 / total rounded to a tenth; 0 without votes.
    static double shareOf(int votes, int total);

    const std::shared_ptr<flashproxy::poll::PollAnswerFDTO>& answerObject() const { return _answer; }
    double result() const { return _result; }
    int targetWidth() const { return _targetWidth; }
    AnswerBar* resultBar() const { return _resultBar; }
    platform::ui::Label* answerText() const { return _answerText; }
    platform::ui::Label* dynamicLabel() const { return _dynamicLabel; }
    platform::ui::Label* staticLabel() const { return _staticLabel; }

private:
    const PollResultsStyle& _st;
    std::shared_ptr<flashproxy::poll::PollAnswerFDTO> _answer;
    double _result = 0;
    int _targetWidth = 0;
    platform::ui::Label* _answerText = nullptr;
    AnswerBar* _resultBar = nullptr;
    platform::ui::Label* _dynamicLabel = nullptr;
    platform::ui::Label* _staticLabel = nullptr;
};

// What the results mediator needs of a results view.
class PollResultsInterface {
public:
    virtual ~PollResultsInterface() = default;
    virtual void setQuestion(const std::shared_ptr<flashproxy::poll::PollQuestionFDTO>& question) = 0;
    virtual infra::BaseHTMLText* pollTitle() const = 0;
    virtual void setAnswers(const AnswerList& answers, int total) = 0;
    virtual void setFocus() = 0;
    virtual platform::ui::EventDispatcher* dispatcher() = 0;
};

// The results of both devices: the question and one row per answer in one
// scroller, the rows made as they scroll into sight. The tablet closes
// through its window's button, the phone through its own; both dispatch
// CLOSE_RESULTS.
class BasePollResultsView : public platform::ui::Component,
                            public PollResultsInterface,
                            public infra::PopableComponentI {
    Q_OBJECT
public:
    static inline const QString CLOSE_RESULTS = QStringLiteral("CLOSE_RESULTS");

    void setQuestion(const std::shared_ptr<flashproxy::poll::PollQuestionFDTO>& question) override { _question = question; }
    const std::shared_ptr<flashproxy::poll::PollQuestionFDTO>& question() const { return _question; }
    infra::BaseHTMLText* pollTitle() const override { return _pollTitle; }
    void setAnswers(const AnswerList& answers, int total) override;
    void setFocus() override { QWidget::setFocus(); }
    platform::ui::EventDispatcher* dispatcher() override { return this; }
    const QList<AnswerResult*>& answersDOC() const { return _answersDOC; }
    QWidget* closeButton() const { return _closeButton; }

    QList<infra::TitleWindowButtonObject> popupButtons() const override;
    QSize sizeHint() const override;

protected:
    BasePollResultsView(bool phone, const PollResultsStyle& style, QWidget* parent);
    void createChildren() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int barRoom() const;
    void makeRows(int upTo);

    const bool _phone;
    const PollResultsStyle& _st;
    std::shared_ptr<flashproxy::poll::PollQuestionFDTO> _question;
    infra::BaseHTMLText* _pollTitle = nullptr;
    QWidget* _answersContainer = nullptr;
    QWidget* _closeButton = nullptr;
    AnswerList _answers;
    int _total = 0;
    QList<AnswerResult*> _answersDOC;
};

class PollResultsView : public BasePollResultsView {
    Q_OBJECT
public:
    explicit PollResultsView(QWidget* parent = nullptr) : BasePollResultsView(false, PollResultsStyle::tablet(), parent) {}
};

class PollResultsPhoneView : public BasePollResultsView {
    Q_OBJECT
public:
    explicit PollResultsPhoneView(QWidget* parent = nullptr)
        : BasePollResultsView(true, PollResultsStyle::phone(), parent)
    {
    }
};

} // namespace vx::common::poll
