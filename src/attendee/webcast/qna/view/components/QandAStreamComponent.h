#pragma once

#include "platform/ui/Component.h"

#include <QList>
#include <memory>

QT_BEGIN_NAMESPACE
class QScrollArea;
class QVBoxLayout;
QT_END_NAMESPACE

namespace vx::flashproxy::questions {
struct QuestionAnswerFDTO;
}
namespace vx::platform::runtime {
class Timer;
}
namespace vx::platform::ui {
class Label;
}

namespace vx::attendee::webcast {

using QuestionAnswer = std::shared_ptr<flashproxy::questions::QuestionAnswerFDTO>;

// The audience stream of the enhanced questions and answers: each entry the
// question and the presenters' answer. Single entries wait GROUPING_DELAY
// and arrive together, so that a burst of pushes lands in one step; a load
// of several arrives at once. Older pages go on top.
class QandAStreamComponent : public platform::ui::Component {
    Q_OBJECT
public:
    // Raised when the attendee taps the load-previous line.
    static inline const QString LOAD_PREVIOUS_MESSAGES = QStringLiteral("LOAD_PREVIOUS_MESSAGES");
    static constexpr int GROUPING_DELAY = 10000;

    explicit QandAStreamComponent(QWidget* parent = nullptr);
    ~QandAStreamComponent() override;

    void insertPostsToFlow(const QList<QuestionAnswer>& posts);
    void insertPreviousPostsToFlow(const QList<QuestionAnswer>& posts);
    void clearText();
    void setLoadPreviousMessagesVisibility(bool visible);
    bool isLoadPreviousMessagesVisible() const { return _loadPreviousVisible; }

    // What the stream shows, oldest first.
    const QList<QuestionAnswer>& posts() const { return _posts; }
    // Single entries waiting for the grouping delay.
    const QList<QuestionAnswer>& pendingPosts() const { return _pending; }
    bool isNoQuestionsMessageShown() const;
    // Taps the load-previous line.
    void loadPrevious();

protected:
    void createChildren() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* rowFor(const QuestionAnswer& post);
    void flushPending();
    void updateEmpty();

    QList<QuestionAnswer> _posts;
    QList<QuestionAnswer> _pending;
    std::unique_ptr<platform::runtime::Timer> _grouping;
    bool _loadPreviousVisible = false;
    QScrollArea* _scroller = nullptr;
    QVBoxLayout* _rows = nullptr;
    platform::ui::Label* _loadPrevious = nullptr;
    platform::ui::Label* _noQuestions = nullptr;
};

} // namespace vx::attendee::webcast
