#pragma once

#include "platform/ui/Component.h"

#include <QList>
#include <QSet>
#include <memory>

QT_BEGIN_NAMESPACE
class QScrollArea;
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
namespace vx::infra {
class BaseHTMLText;
}

namespace vx::common::moderatedChat {

// The stream of a moderated chat: posts, questions and their answers as one
// rich-text document, newest at the bottom. Pages enter at once; single
// pushed items wait and enter together ADDITIONS_TIMER_INTERVAL after the
// first of them, so that a burst renders once. The document holds at most
// MAX_ITEMS items: the oldest leave as new ones come, so a long chat neither
// grows nor re-renders without limit. An item the stream already holds (the
// same answer id, from a page and from a push) enters once.
class ModeratedChatAttendeeStreamComponent : public platform::ui::Component {
    Q_OBJECT
public:
    using Item = std::shared_ptr<flashproxy::questions::QuestionAnswerFDTO>;

    static inline const QString LOAD_PREVIOUS_MESSAGES = QStringLiteral(
        "LOAD_PREVIOUS_MESSAGES_com.kestrova.common.moderatedChat.view.components.ModeratedChatAttendeeStreamComponent");
    static constexpr int ADDITIONS_TIMER_INTERVAL = 10000;
    // Four pages of the chat: more than a screen shows, enough to scroll back.
    static constexpr int MAX_ITEMS = 200;

    explicit ModeratedChatAttendeeStreamComponent(QWidget* parent = nullptr);
    ~ModeratedChatAttendeeStreamComponent() override;

    void insertPostsToFlow(const QList<Item>& items);
    void insertPreviousPostsToFlow(const QList<Item>& items);
    void clearText();
    void setLoadPreviousMessagesVisibility(bool visible);

    // The markup shown, in display order, and the markup waiting for the timer.
    QString postStream() const;
    QString groupedAdditions() const;
    int itemCount() const { return int(_shown.size()); }
    bool isAdditionsTimerRunning() const;
    bool autoScroll() const { return _autoScroll; }
    bool isLoadPreviousMessagesVisible() const { return _loadPreviousVisible; }
    bool isNoQuestionsMessageShown() const;

    platform::ui::Label* loadPreviousMessagesLabel() const { return _loadPreviousMessagesLabel; }
    platform::ui::Label* noQuestionsMessage() const { return _noQuestionsMessage; }
    infra::BaseHTMLText* streamView() const { return _streamView; }
    QScrollArea* scroller() const { return _scroller; }

protected:
    void createChildren() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        double answerId = 0; // 0: none known, never matched
        QString markup;
    };

    QList<Entry> format(const QList<Item>& items);
    bool isKnown(double answerId) const;
    void additionsTick();
    void trimOldest();
    void render();
    void followNewest();
    void updateNoQuestionsMessage();
    int viewWidth() const;

    QList<Entry> _shown;
    QList<Entry> _grouped;
    // A cleared stream shows a single blank, which counts as empty.
    bool _cleared = false;
    bool _autoScroll = true;
    bool _loadPreviousVisible = false;
    std::unique_ptr<platform::runtime::Timer> _additionsTimer;
    QScrollArea* _scroller = nullptr;
    QWidget* _streamContainer = nullptr;
    platform::ui::Label* _loadPreviousMessagesLabel = nullptr;
    platform::ui::Label* _noQuestionsMessage = nullptr;
    infra::BaseHTMLText* _streamView = nullptr;
};

} // namespace vx::common::moderatedChat
