#pragma once

#include "common/helpScreen/model/HelpScreenItemData.h"
#include "common/helpScreen/view/renderers/HelpScreenItemRenderer.h"
#include "platform/ui/Component.h"

#include <QHash>
#include <QPointer>
#include <QSet>

#include <optional>

QT_BEGIN_NAMESPACE
class QThreadPool;
QT_END_NAMESPACE

namespace vx::platform::ui {
class List;
}
namespace vx::mobile {
class PagedListSkin;
}

namespace vx::common::helpScreen {

class HelpScreenPagesModel;

// The full-screen overlay of annotated help pages. Placed in the frame and
// created "hidden"; in "displayed" its content opens in the frame's popup
// layer, above the windows open at that moment, with the page list shown,
// once the shown page's picture has been read.
// A tap on the pages dispatches HIDE_REQUEST.
class HelpScreenView : public platform::ui::Component {
    Q_OBJECT
public:
    static constexpr const char* HIDE_REQUEST = "hideRequest";

    explicit HelpScreenView(QWidget* parent = nullptr, const HelpScreenStyle& style = HelpScreenStyle::standard());
    ~HelpScreenView() override;

    // Null until the first pages arrive.
    const std::optional<HelpScreenPages>& helpScreenData() const { return _helpScreenData; }
    void setHelpScreenData(HelpScreenPages pages);

    platform::ui::List* pagedList() const { return _pagedList; }
    platform::ui::List* navigationList() const { return _navigationList; }
    QWidget* content() const { return _content; }
    // The page dots, once the pages page sideways; null before.
    mobile::PagedListSkin* pagedListSkin() const { return _pagedListSkin; }

    // Selects the page in both lists and scrolls the page list to it.
    void showPage(int page);
    // Gives the page list its sideways paging under page dots.
    void usePagedLook();

    // Scales every page to the overlay's size again and keeps the selected page in view.
    void fixSize();

    // Whether the page's picture is being read: the page is drawn once it is in.
    bool isReading(int page) const;
    // The one thread that reads the pages' pictures, below the GUI thread.
    static QThreadPool& pictureReaders();

protected:
    void createChildren() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void enterDisplayed();
    // Lays the content over the frame, in its popup layer.
    void present();
    void leaveDisplayed();
    // The pictures of pages from files, read aside at the size they are
    // drawn and taken in as they come; or let go.
    void readPictures();
    void readNext();
    void pictureRead(quint64 readings, int page, QSize drawn, QImage picture, const QString& error);
    void dropPictures();
    QWidget* frame() const;

    const HelpScreenStyle _st;
    std::optional<HelpScreenPages> _helpScreenData;
    HelpScreenPagesModel* _model;
    // While displayed it lies in the frame's popup layer, which may go first.
    QPointer<QWidget> _content;
    platform::ui::List* _pagedList;
    platform::ui::List* _navigationList;
    mobile::PagedListSkin* _pagedListSkin = nullptr;
    QPointer<QWidget> _frame;
    QPointer<QWidget> _hostWindow; // while displayed in a desktop window
    // Bumped when what is being read is no longer wanted (the help hid).
    quint64 _readings = 0;
    // Per page of a file, the size its picture was last asked for.
    QHash<int, QSize> _readFor;
    // The pages whose picture for that size is still on its way; those not
    // begun, in order; whether one is being read.
    QSet<int> _reading;
    QList<int> _toRead;
    bool _readingOne = false;
    bool _presented = false; // the content lies in the popup layer
    QPoint _pressAt;
    bool _pressed = false;
};

} // namespace vx::common::helpScreen
