/*
 * Lays out a forum as one column of header, loading row and message list, with a form for new
 * threads and a list of search results that are built when first needed. stateChanged decides
 * which of these parts show in the base, new thread and search states. Message containers are
 * added, counted and removed through the two list layouts, which also hold a trailing stretch. The
 * column and main list exist only after createChildren, so addToMain and addToSearch call
 * initialize before they touch them. A press on the post button is passed on as POST_MESSAGE for a
 * listener to handle.
 */
#include "common/forum/view/components/Forum.h"

#include "attendee/infra/view/skins/AttendeeButtonSkins.h"
#include "common/forum/ForumNotificationNames.h"
#include "common/forum/view/components/MessageContainer.h"
#include "common/infra/model/CaptionDictionary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Divider.h"
#include "platform/ui/Label.h"
#include "platform/ui/PaintedWidget.h"
#include "platform/ui/Layout.h"

#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScroller>
#include <QVBoxLayout>

namespace vx::common::forum {

using namespace platform::ui;

namespace {

// A rule of the border's colour and width across its box.
Divider* rule(const QString& name, const ForumStyle& st, QWidget* parent)
{
    auto* line = new Divider(st.border, parent);
    line->setObjectName(name);
    line->setThickness(st.borderWidth);
    return line;
}

using infra::caption;

// Makes a vertical list that can be dragged with the left button, and returns its content widget
// and layout through the two reference parameters. The stretch is added first and stays last,
// because containers are inserted in front of it; it keeps a short list at the top.
QScrollArea* scroller(const QString& name, QWidget*& content, QVBoxLayout*& layout, const Box& box, QWidget* parent)
{
    auto* area = new QScrollArea(parent);
    area->setObjectName(name);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    content = new QWidget(area);
    layout = new QVBoxLayout(content);
    layout->setContentsMargins(box.padding);
    layout->setSpacing(box.spacing);
    layout->addStretch(1);
    area->setWidget(content);
    QScroller::grabGesture(area->viewport(), QScroller::LeftMouseButtonGesture);
    return area;
}

// Collects the containers in display order. The stretch has no widget, so the cast gives null and
// it drops out; a list that is not built yet gives an empty result.
QList<MessageContainer*> containersOf(const QVBoxLayout* layout)
{
    QList<MessageContainer*> list;
    if (!layout)
        return list;
    for (int i = 0; i < layout->count(); ++i)
        if (auto* c = qobject_cast<MessageContainer*>(layout->itemAt(i)->widget()))
            list << c;
    return list;
}

void clearLayout(QVBoxLayout* layout)
{
    if (!layout)
        return;
    // Walks a separate list, since each removal shifts the layout's own indexes. The stretch stays
    // in place for the next containers.
    for (MessageContainer* c : containersOf(layout)) {
        layout->removeWidget(c);
        c->hide();
        // Deletion waits for the event loop, so a container can be cleared while one of its own
        // handlers is still running. Hiding it first takes it off the screen at once.
        c->deleteLater();
    }
}

} // namespace

Forum::Forum(QWidget* parent, const ForumStyle& style) : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("forum"));
    addState(State(BASE_STATE));
    addState(State(NEW_THREAD_STATE));
    addState(State(SEARCH_STATE));
}

Forum::~Forum() = default;

QSize Forum::sizeHint() const { return {_st.defaultWidth, _st.defaultHeight}; }

void Forum::createChildren()
{
    // A frame round the whole forum, the pen's width inside it.
    _border = new PaintedWidget(
        [this](QPainter& p, const QRect& r) {
            p.setPen(QPen(_st.border, _st.borderWidth));
            p.setBrush(Qt::NoBrush);
            // With a one-pixel pen, drawRect puts the right edge at x plus width. For a box 100
            // wide, the reduced width of 99 puts that edge on pixel 99, the last one inside.
            p.drawRect(r.adjusted(0, 0, -_st.borderWidth, -_st.borderWidth));
        },
        this);
    _border->setObjectName(QStringLiteral("border"));
    // The frame spans the whole forum, so it must let mouse events through.
    _border->setAttribute(Qt::WA_TransparentForMouseEvents);
    _headerPH = new QWidget(this);
    _headerPH->setObjectName(QStringLiteral("headerPH"));
    Stack::row(_headerPH);
    _topRow = new QWidget(this);
    _topRow->setObjectName(QStringLiteral("topRow"));
    _loadingLabel = new Label(caption("common.forum.loading", "Loading..."), _topRow);
    _loadingLabel->setObjectName(QStringLiteral("loadingLabel"));
    _loadingLabel->setSkinClass(SkinClass::of<LabelSkin>(_st.loading));
    Stack::column(_topRow).add(_loadingLabel);
    _scrlr = scroller(QStringLiteral("scrlr"), _mainC, _mainLayout, _st.list, this);
    _mainC->setObjectName(QStringLiteral("mainC"));
    _lineUnderSearch = rule(QStringLiteral("_lineUnderSearch"), _st, this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(_st.body.padding);
    column->setSpacing(_st.body.spacing);
    column->addWidget(_headerPH);
    column->addWidget(_topRow);
    column->addWidget(_scrlr, 1);
    // stateChanged does nothing while this is null. It is set once _topRow and _scrlr exist, since
    // stateChanged uses both without a check.
    _column = column;
    // Places a header that was given before creation; setHeader places one that comes later.
    if (_header) {
        QWidget* h = _header->asWidget();
        h->setParent(_headerPH);
        _headerPH->layout()->addWidget(h);
        h->show();
    }
    setCurrentState(BASE_STATE);
}

void Forum::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    if (_border) {
        _border->setGeometry(rect());
        // The frame and the search line are outside the column layout, so they are placed by hand
        // on each resize: the frame beneath the content, the line above it.
        _border->lower();
    }
    if (_lineUnderSearch) {
        _lineUnderSearch->setGeometry(0, _st.lineUnderSearch, width(), _st.borderWidth);
        _lineUnderSearch->raise();
    }
}

void Forum::setHeader(ForumHeaderInterface* header)
{
    _header = header;
    if (!header || !_headerPH)
        return;
    QWidget* h = header->asWidget();
    h->setParent(_headerPH);
    _headerPH->layout()->addWidget(h);
    h->show();
}

void Forum::donePopulating()
{
    // Remembered so that later state changes do not bring the loading row back.
    _populated = true;
    if (_loadingLabel)
        _loadingLabel->hide();
    if (_topRow && currentState() != NEW_THREAD_STATE)
        _topRow->setVisible(false);
}

void Forum::createNewThreadForm()
{
    _newPostWindow = new QWidget(this);
    _newPostWindow->setObjectName(QStringLiteral("newPostWindow"));
    auto* subjectCaption = new Label(caption("common.forum.new.thread.subject", "Subject:"), _newPostWindow);
    subjectCaption->setSkinClass(SkinClass::of<LabelSkin>(_st.caption));
    _subjectText = new QLineEdit(_newPostWindow);
    _subjectText->setObjectName(QStringLiteral("subjectText"));
    _subjectText->setFixedHeight(_st.inputHeight);
    _subjectText->setFont(_st.input);
    auto* messageCaption = new Label(caption("common.forum.new.thread.message", "Message:"), _newPostWindow);
    messageCaption->setSkinClass(SkinClass::of<LabelSkin>(_st.caption));
    _messageText = new QPlainTextEdit(_newPostWindow);
    _messageText->setObjectName(QStringLiteral("messageText"));
    _messageText->setFixedHeight(_st.textAreaHeight);
    _messageText->setFont(_st.input);
    auto* line = rule(QStringLiteral("formLine"), _st, _newPostWindow);
    _cancelButton = new Button(_newPostWindow);
    _cancelButton->setObjectName(QStringLiteral("cancelButton"));
    _cancelButton->setLabel(caption("common.forum.new.thread.cancel", "Cancel"));
    _cancelButton->setFixedSize(_st.buttonWidth, _st.buttonHeight);
    _postButton = new Button(_newPostWindow);
    _postButton->setObjectName(QStringLiteral("postButton"));
    _postButton->setLabel(caption("common.forum.new.thread.post", "Post"));
    _postButton->setFixedSize(_st.buttonWidth, _st.buttonHeight);
    _cancelButton->addEventListener(QString::fromLatin1(Button::CLICK), this, [this](Event& e) {
        // Ends the click here, so that listeners further up do not hear it as well.
        e.stopPropagation();
        setCurrentState(BASE_STATE);
    });
    _postButton->addEventListener(QString::fromLatin1(Button::CLICK), this, [this](Event& e) {
        e.stopPropagation();
        // The form stays open with its text; neither is changed here.
        dispatchEvent(POST_MESSAGE);
    });
    auto form = Stack::column(_newPostWindow, _st.form);
    form.gap(_st.formTopSpace).add(subjectCaption).add(_subjectText).add(messageCaption).add(_messageText).add(line);
    form.row({.padding = {}, .spacing = _st.form.spacing, .align = {}}).rest().add(_cancelButton).add(_postButton);
    // The form goes in just before the loading row. With the header at 0 and that row at 1, the
    // form takes 1 and the row moves to 2, so the form sits above the message list.
    _column->insertWidget(_column->indexOf(_topRow), _newPostWindow);
}

void Forum::createSearchList()
{
    _scrlrSearch = scroller(QStringLiteral("scrlrSearch"), _searchC, _searchLayout, _st.list, this);
    _searchC->setObjectName(QStringLiteral("searchC"));
    _column->addWidget(_scrlrSearch, 1);
}

void Forum::stateChanged(const QString&, const QString& newState)
{
    if (!_column)
        return;
    // Built on the first entry into the state and merely hidden afterwards, so the fields and
    // buttons are null until then.
    if (newState == NEW_THREAD_STATE && !_newPostWindow)
        createNewThreadForm();
    if (newState == SEARCH_STATE && !_scrlrSearch)
        createSearchList();
    if (_newPostWindow) {
        _newPostWindow->setVisible(newState == NEW_THREAD_STATE);
        if (newState == NEW_THREAD_STATE) {
            _cancelButton->setSkinClass(SkinClass::of<attendee::MobileButtonAttendeeSkin>());
            _postButton->setSkinClass(SkinClass::of<attendee::MobileButtonAttendeeSkin>());
        }
    }
    // Before donePopulating the loading row shows in the base and search states; afterwards it
    // shows in none. The main list stays visible below the new thread form and gives way only to
    // the search list.
    _topRow->setVisible(newState != NEW_THREAD_STATE && !_populated);
    _scrlr->setVisible(newState != SEARCH_STATE);
    if (_scrlrSearch)
        _scrlrSearch->setVisible(newState == SEARCH_STATE);
}

QList<MessageContainer*> Forum::mainContainers() const { return containersOf(_mainLayout); }
QList<MessageContainer*> Forum::searchContainers() const { return containersOf(_searchLayout); }

void Forum::addToMain(MessageContainer* container, int index)
{
    // Must come first, as _mainLayout is null until the children are created.
    initialize();
    if (!container)
        return;
    const int count = int(containersOf(_mainLayout).size());
    // The index counts containers and not layout items, so nothing lands behind the stretch. With
    // three containers, index 1 inserts before the second, while -1 or 7 appends a fourth.
    _mainLayout->insertWidget(index < 0 || index > count ? count : index, container);
    container->initialize();
    container->show();
}

void Forum::removeFromMain(MessageContainer* container)
{
    // A container that is not in the main list, such as a search result, is left untouched.
    if (!container || !_mainLayout || _mainLayout->indexOf(container) < 0)
        return;
    _mainLayout->removeWidget(container);
    container->hide();
    container->deleteLater();
}

bool Forum::mainHolds(const MessageContainer* container) const
{
    return container && _mainLayout && _mainLayout->indexOf(container) >= 0;
}

void Forum::clearMain()
{
    clearLayout(_mainLayout);
    // Lays out the emptied list now instead of on a later pass of the event loop.
    if (_mainLayout)
        _mainLayout->activate();
}

void Forum::addToSearch(MessageContainer* container)
{
    initialize();
    // Results may arrive before the search state is first entered; stateChanged then finds this
    // list and does not build another.
    if (!_scrlrSearch)
        createSearchList();
    if (!container)
        return;
    const int count = int(containersOf(_searchLayout).size());
    _searchLayout->insertWidget(count, container);
    container->initialize();
    container->show();
}

// Does nothing before the search list exists, because clearLayout accepts a null layout.
void Forum::clearSearch() { clearLayout(_searchLayout); }

} // namespace vx::common::forum
