/*
 * Holds the forum window together and hands its parts to outside code through plain getters.
 * Message containers come in from outside through addToMain and addToSearch, which keep two
 * separate ordered lists. The state names base, newThread and search say which part is in use, and
 * a switch between them arrives in stateChanged. Sizes, colours and fonts come from a ForumStyle
 * that is held by reference.
 */
#pragma once

#include "common/forum/view/components/ForumStyle.h"
#include "common/infra/view/popup/PopableInterfaces.h"
#include "platform/ui/Component.h"

#include <QPointer>

QT_BEGIN_NAMESPACE
class QLineEdit;
class QPlainTextEdit;
class QScrollArea;
class QVBoxLayout;
QT_END_NAMESPACE

namespace vx::platform::ui {
class Button;
class Label;
} // namespace vx::platform::ui

namespace vx::common::forum {

class ForumHeaderInterface;
class MessageContainer;

// The forum window: the header, the list of threads, the loading label, the
// new-thread form and, while searching, the list of found threads. Its
// mediator fills the lists and switches the states.
class Forum : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    // POSTFIX has to stay declared above the names built from it, since these static members are
    // initialized in the order they are declared. It is joined on with no separator.
    static inline const QString POSTFIX = QStringLiteral("com.kestrova.rep.forum.view.components.Forum");
    static inline const QString NEW_THREAD_POPUP = QStringLiteral("newThreadCreatePopup") + POSTFIX;
    static inline const QString POST_MESSAGE = QStringLiteral("post_message") + POSTFIX;
    static inline const QString SEARCH_FORUM = QStringLiteral("search_forum") + POSTFIX;
    static inline const QString BASE_STATE = QStringLiteral("base");
    static inline const QString NEW_THREAD_STATE = QStringLiteral("newThread");
    static inline const QString SEARCH_STATE = QStringLiteral("search");

    // The default style is a function-local static, so it outlives every window. A style passed in
    // by the caller must do the same.
    explicit Forum(QWidget* parent = nullptr, const ForumStyle& style = ForumStyle::standard());
    ~Forum() override;

    // The empty list means this popup asks for no title bar buttons of its own.
    QList<infra::TitleWindowButtonObject> popupButtons() const override { return {}; }

    // Null at first, until a header is handed over.
    ForumHeaderInterface* header() const { return _header; }
    // The view takes the header over and shows it in headerPH.
    void setHeader(ForumHeaderInterface* header);
    void donePopulating();

    QWidget* border() const { return _border; }
    QWidget* headerPH() const { return _headerPH; }
    QScrollArea* scrlr() const { return _scrlr; }
    QScrollArea* scrlrSearch() const { return _scrlrSearch; }
    platform::ui::Label* loadingLabel() const { return _loadingLabel; }
    QWidget* lineUnderSearch() const { return _lineUnderSearch; }
    QWidget* newPostWindow() const { return _newPostWindow; }
    QLineEdit* subjectText() const { return _subjectText; }
    QPlainTextEdit* messageText() const { return _messageText; }
    platform::ui::Button* cancelButton() const { return _cancelButton; }
    platform::ui::Button* postButton() const { return _postButton; }

    // The main list and the search list: containers of first messages, in order.
    QList<MessageContainer*> mainContainers() const;
    QList<MessageContainer*> searchContainers() const;
    // The default index of -1 stands for no given position.
    void addToMain(MessageContainer* container, int index = -1);
    void removeFromMain(MessageContainer* container);
    // Takes a const pointer because the container is only looked up, not changed.
    bool mainHolds(const MessageContainer* container) const;
    void clearMain();
    void addToSearch(MessageContainer* container);
    void clearSearch();

    QSize sizeHint() const override;

protected:
    void createChildren() override;
    void stateChanged(const QString& oldState, const QString& newState) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createNewThreadForm();
    void createSearchList();

    // A reference, not a copy: the style must live as long as the window.
    const ForumStyle& _st;
    // The widget pointers from here on start as null, so a getter called too early returns null.
    ForumHeaderInterface* _header = nullptr;
    QWidget* _border = nullptr;
    QWidget* _headerPH = nullptr;
    QWidget* _topRow = nullptr;
    QScrollArea* _scrlr = nullptr;
    QWidget* _mainC = nullptr;
    QVBoxLayout* _mainLayout = nullptr;
    QScrollArea* _scrlrSearch = nullptr;
    QWidget* _searchC = nullptr;
    QVBoxLayout* _searchLayout = nullptr;
    platform::ui::Label* _loadingLabel = nullptr;
    QWidget* _lineUnderSearch = nullptr;
    QWidget* _newPostWindow = nullptr;
    QLineEdit* _subjectText = nullptr;
    QPlainTextEdit* _messageText = nullptr;
    platform::ui::Button* _cancelButton = nullptr;
    platform::ui::Button* _postButton = nullptr;
    QVBoxLayout* _column = nullptr;
    bool _populated = false;
};

} // namespace vx::common::forum
