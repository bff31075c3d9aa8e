#include "common/helpScreen/view/components/HelpScreenView.h"

#include "common/helpScreen/HelpScreenConstants.h"
#include "mobile/infra/skins/PagedListSkin.h"
#include "platform/logging/Log.h"
#include "platform/ui/List.h"
#include "platform/ui/PopupManager.h"
#include "platform/ui/StageHost.h"

#include <QAbstractListModel>
#include <QFutureWatcher>
#include <QImageReader>
#include <QListView>
#include <QMouseEvent>
#include <QPromise>
#include <QScrollBar>
#include <QThreadPool>

#include <algorithm>
#include <memory>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace vx::common::helpScreen {

// One row per page; the renderers read the pages themselves.
class HelpScreenPagesModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : _rows; }
    QVariant data(const QModelIndex&, int) const override { return {}; }
    void setRows(int rows)
    {
        beginResetModel();
        _rows = rows;
        endResetModel();
    }

private:
    int _rows = 0;
};

namespace {

// A press and release this close together is a tap, not a drag of the pages.
constexpr int TAP_SLOP = 10;
// How far below the GUI thread the pictures are read.
constexpr int READER_NICENESS = 10;

const platform::logging::Logger& logger()
{
    static const platform::logging::Logger l =
        platform::logging::Log::getLogger(QStringLiteral("vx.common.helpScreen.HelpScreenView"));
    return l;
}

} // namespace

HelpScreenView::HelpScreenView(QWidget* parent, const HelpScreenStyle& style)
    : Component(parent), _st(style), _model(new HelpScreenPagesModel(this)), _content(new QWidget(this)),
      _pagedList(new platform::ui::List(_content)), _navigationList(new platform::ui::List(_content))
{
    // The overlay itself takes no input where it lies in the frame; its content does, in the popup layer.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    _content->hide();
    _pagedList->setModel(_model);
    _pagedList->setItemRenderer(std::make_shared<HelpScreenItemRenderer>(
        [this]() -> const HelpScreenPages* { return _helpScreenData ? &*_helpScreenData : nullptr; },
        [this] { return _pagedList->view()->viewport()->height(); }, _st,
        [this](int page) { return isReading(page); }));
    // Where a page is not drawn yet, what lies under the overlay shows.
    _pagedList->view()->viewport()->setAutoFillBackground(false);
    _pagedList->view()->viewport()->installEventFilter(this);
    _navigationList->setModel(_model);
    _navigationList->setItemRenderer(std::make_shared<HelpScreenNavigationItemRenderer>(_st));
    _navigationList->view()->setFlow(QListView::LeftToRight);
    _navigationList->hide();
    _pagedList->addEventListener(QString::fromLatin1(platform::ui::List::CHANGE), this, [this](platform::ui::Event&) {
        _navigationList->setSelectedIndex(_pagedList->selectedIndex());
    });
    _navigationList->addEventListener(QString::fromLatin1(platform::ui::List::CHANGE), this,
                                      [this](platform::ui::Event&) { showPage(_navigationList->selectedIndex()); });
}

HelpScreenView::~HelpScreenView()
{
    // The content may sit in the popup layer; it goes with the view, unless
    // the layer took it with it already.
    if (!_content)
        return;
    if (_frame && _content->parentWidget() != this)
        platform::ui::PopupManager::of(_frame)->takePopup(_content);
    delete _content;
}

void HelpScreenView::createChildren()
{
    platform::ui::State hidden(HelpScreenConstants::HIDDEN_STATE);
    hidden.set(_pagedList, "visible", false);
    // Hidden, the overlay draws nothing; shown over the frame it would still
    // count as lying over what changes under it (a video's pictures).
    hidden.set(this, "visible", false);
    addState(std::move(hidden));
    platform::ui::State displayed(HelpScreenConstants::DISPLAYED_STATE);
    displayed.apply([this] { enterDisplayed(); }, [this] { leaveDisplayed(); });
    addState(std::move(displayed));
    setCurrentState(HelpScreenConstants::HIDDEN_STATE);
}

QWidget* HelpScreenView::frame() const
{
    // The frame that holds the overlay, whose popup layer holds the windows.
    return parentWidget();
}

void HelpScreenView::enterDisplayed()
{
    _frame = frame();
    _pagedList->show();
    if (!_frame)
        return;
    _frame->installEventFilter(this);
    _content->setGeometry(_frame->rect());
    // The window that draws the stage scaled: its size sets the pictures'.
    if (const auto* host = platform::ui::StageHost::of(this)) {
        _hostWindow = host->window();
        _hostWindow->installEventFilter(this);
    }
    // The pages open over the frame once the shown page's picture is in:
    // until then the location coming under them (on a first launch) is not
    // held up by laying them over it.
    readPictures();
    if (_reading.isEmpty())
        present();
}

void HelpScreenView::present()
{
    _presented = true;
    // Under the windows open now: one opened for the attendee to answer (the
    // restart dialog of a start-up that could not go on) stays in reach.
    platform::ui::PopupManager::of(_frame)->addPopupUnder(_content);
    _content->setGeometry(_frame->rect());
    _content->show();
    fixSize();
}

void HelpScreenView::leaveDisplayed()
{
    // What is still being read is no longer wanted.
    ++_readings;
    _reading.clear();
    _toRead.clear();
    _readingOne = false;
    if (!_frame)
        return;
    _frame->removeEventFilter(this);
    if (_hostWindow)
        _hostWindow->removeEventFilter(this);
    _hostWindow = nullptr;
    if (_presented) {
        platform::ui::PopupManager::of(_frame)->takePopup(_content);
        _content->setParent(this);
    }
    _presented = false;
    _content->hide();
    dropPictures();
}

QThreadPool& HelpScreenView::pictureReaders()
{
    static QThreadPool* const readers = [] {
        auto* pool = new QThreadPool;
        pool->setMaxThreadCount(1);
        return pool;
    }();
    return *readers;
}

namespace {

// Runs on the reader thread: touches nothing but its own reader.
QImage readPicture(const QString& file, QSize drawn, QString* error)
{
#ifdef Q_OS_LINUX
    // Below the GUI thread, which the first location's answer may be waiting
    // for. A thread's niceness is its own on Linux; it is raised once, as it
    // cannot be lowered again.
    static thread_local const bool niced = setpriority(PRIO_PROCESS, gettid(), READER_NICENESS) == 0;
    Q_UNUSED(niced);
#endif
    QImageReader reader(file);
    // Smaller when drawn smaller; never larger than the picture is: the
    // painter stretches it at no cost in memory.
    const QSize natural = reader.size();
    const QSize size =
        natural.isValid() && natural.width() >= drawn.width() && natural.height() >= drawn.height() ? drawn : natural;
    if (size.isValid())
        reader.setScaledSize(size);
    QImage picture = reader.read();
    if (picture.isNull())
        *error = reader.errorString();
    return picture;
}

} // namespace

void HelpScreenView::readPictures()
{
    if (!_helpScreenData || currentState() != HelpScreenConstants::DISPLAYED_STATE)
        return;
    // Each page fills the overlay, drawn in a desktop window at the window's
    // scale.
    QSize drawn = _content->size();
    if (const auto* host = platform::ui::StageHost::of(_content); host && host->scale() < 1)
        drawn = (QSizeF(drawn) * host->scale()).toSize();
    if (drawn.isEmpty())
        return;
    // A large picture takes a good part of a second to decode and scale: on
    // a first launch that is while the first location's answer comes. The
    // pictures are read on the reader thread, one at a time, the shown
    // page's first.
    const int count = int(_helpScreenData->size());
    const int first = std::clamp(_pagedList->selectedIndex(), 0, std::max(0, count - 1));
    for (int k = 0; k < count; ++k) {
        const int page = (first + k) % count;
        if (_helpScreenData->at(page).imageFile.isEmpty() || _readFor.value(page) == drawn)
            continue;
        _readFor[page] = drawn;
        _reading.insert(page);
        _toRead.removeAll(page);
        _toRead.append(page);
    }
    readNext();
}

void HelpScreenView::readNext()
{
    if (_readingOne || _toRead.isEmpty() || !_helpScreenData)
        return;
    const int page = _toRead.takeFirst();
    const QSize drawn = _readFor.value(page);
    _readingOne = true;
    struct Read {
        QImage picture;
        QString error;
    };
    auto read = std::make_shared<Read>();
    auto done = std::make_shared<QPromise<void>>();
    auto* watcher = new QFutureWatcher<void>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, read, page, drawn, readings = _readings] {
        watcher->deleteLater();
        pictureRead(readings, page, drawn, std::move(read->picture), read->error);
    });
    watcher->setFuture(done->future());
    done->start();
    pictureReaders().start([file = _helpScreenData->at(page).imageFile, drawn, read, done] {
        read->picture = readPicture(file, drawn, &read->error);
        done->finish();
    });
}

void HelpScreenView::pictureRead(quint64 readings, int page, QSize drawn, QImage picture, const QString& error)
{
    if (readings != _readings || !_helpScreenData || page >= _helpScreenData->size())
        return;
    _readingOne = false;
    HelpScreenItemData& data = (*_helpScreenData)[page];
    // A picture read for a size since left still stands in until the one for
    // the new size comes.
    const bool wanted = _readFor.value(page) == drawn;
    if (wanted)
        _reading.remove(page);
    if (picture.isNull())
        logger().warn("the help picture {0} cannot be read: {1}", data.imageFile, error);
    else if (wanted || data.imageSource.isNull())
        data.imageSource = std::move(picture);
    if (!_presented && _frame && currentState() == HelpScreenConstants::DISPLAYED_STATE)
        present();
    else
        _pagedList->view()->viewport()->update();
    readNext();
}

bool HelpScreenView::isReading(int page) const
{
    return _reading.contains(page);
}

void HelpScreenView::dropPictures()
{
    _readFor.clear();
    if (!_helpScreenData)
        return;
    for (HelpScreenItemData& page : *_helpScreenData)
        if (!page.imageFile.isEmpty())
            page.imageSource = QImage();
}

void HelpScreenView::setHelpScreenData(HelpScreenPages pages)
{
    ++_readings;
    _reading.clear();
    _toRead.clear();
    _readingOne = false;
    _readFor.clear();
    _helpScreenData = std::move(pages);
    readPictures();
    _model->setRows(int(_helpScreenData->size()));
}

void HelpScreenView::showPage(int page)
{
    if (page < 0)
        return;
    _pagedList->setSelectedIndex(page);
    _navigationList->setSelectedIndex(page);
    QListView* view = _pagedList->view();
    if (_model->rowCount() > page)
        view->scrollTo(_model->index(page), QAbstractItemView::PositionAtTop);
    if (_pagedListSkin)
        view->horizontalScrollBar()->setValue(page * view->viewport()->width());
    else
        view->verticalScrollBar()->setValue(page * view->viewport()->height());
}

void HelpScreenView::usePagedLook()
{
    if (_pagedListSkin)
        return;
    _pagedListSkin = new mobile::PagedListSkin(_pagedList);
    _pagedListSkin->setScrollPolicies(mobile::PagedListSkin::ScrollPolicy::On,
                                      mobile::PagedListSkin::ScrollPolicy::Auto);
    _pagedListSkin->show();
}

void HelpScreenView::fixSize()
{
    readPictures();
    const QSize size = _content->size();
    _pagedList->setGeometry(QRect(QPoint(0, 0), size));
    const int rows = _model->rowCount();
    const int w = rows * (_st.navigationSize + _st.navigationGap);
    _navigationList->setGeometry((size.width() - w) / 2, size.height() - 3 * _st.navigationSize, w,
                                 2 * _st.navigationSize);
    _pagedList->view()->doItemsLayout();
    showPage(_pagedList->selectedIndex());
}

bool HelpScreenView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _frame && event->type() == QEvent::Resize) {
        _content->setGeometry(_frame->rect());
        if (_presented)
            fixSize();
        else
            readPictures();
    } else if (watched == _hostWindow && event->type() == QEvent::Resize) {
        // Once the window has rescaled the stage to its new size.
        QMetaObject::invokeMethod(
            this,
            [this] {
                readPictures();
                _pagedList->view()->viewport()->update();
            },
            Qt::QueuedConnection);
    } else if (watched == _pagedList->view()->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            _pressed = true;
            _pressAt = static_cast<QMouseEvent*>(event)->position().toPoint();
        } else if (event->type() == QEvent::MouseButtonRelease && _pressed) {
            _pressed = false;
            const QPoint moved = static_cast<QMouseEvent*>(event)->position().toPoint() - _pressAt;
            if (moved.manhattanLength() <= TAP_SLOP)
                callLater([this] { dispatchEvent(QString::fromLatin1(HIDE_REQUEST)); });
        }
    }
    return Component::eventFilter(watched, event);
}

} // namespace vx::common::helpScreen
