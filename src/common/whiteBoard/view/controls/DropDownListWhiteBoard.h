#pragma once

#include "common/whiteBoard/view/controls/WhiteBoardControls.h"
#include "platform/ui/Skin.h"

#include <QList>
#include <optional>

namespace vx::common::whiteBoard {

using DropListItem = std::optional<DropListWhiteBoardItemObject>;

// One row of a whiteboard drop-down, also its closed face: a picture across
// the full width for picture items, a size caption for size items.
class DropDownListWhiteBoardItemRenderer : public platform::ui::Component {
    Q_OBJECT
public:
    static constexpr const char* ROW_CLICK = "rowClick"; // does not bubble

    explicit DropDownListWhiteBoardItemRenderer(QWidget* parent = nullptr);

    // The item, its index in the owner's list and the list's number of
    // items (-1: no list).
    void setItem(const DropListItem& item, int index = 0, int ownerCount = -1);
    const DropListItem& item() const { return _item; }
    int index() const { return _index; }

    bool isDrawLine() const { return _isDrawLine; }
    void setIsDrawLine(bool on) { _isDrawLine = on; }

    bool isImageShown() const { return _imageShown; }
    bool isCaptionShown() const { return _captionShown; }
    bool isSeparatorShown() const { return _separatorShown; }
    bool fillsWidth() const { return _fillsWidth; }
    const QString& caption() const { return _caption; }
    // The caption's font size: the size times the board text factor in an
    // open list, the label's own in the closed one.
    int captionFontSize() const;

    // The caption of a text size: "Small", "Medium", "Large", "Huge".
    static QString sizeCaption(int size);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int paintedCaptionSize() const;

    const DropDownListWhiteBoardItemStyle& _st;
    DropListItem _item;
    int _index = 0;
    bool _isDrawLine = true;
    bool _imageShown = false;
    bool _captionShown = false;
    bool _separatorShown = false;
    bool _fillsWidth = false;
    QString _caption;
    int _captionSize = 0;
};

// A drop-down list of the tool bar: a closed face showing the selected
// item over its open button, and a pop-up of rows while open.
class DropDownListWhiteBoard : public platform::ui::SkinnableComponent {
    Q_OBJECT
public:
    static constexpr const char* CHANGE = "change"; // the user chose an item; does not bubble

    explicit DropDownListWhiteBoard(QWidget* parent = nullptr);
    ~DropDownListWhiteBoard() override;

    const QList<DropListWhiteBoardItemObject>& dataProvider() const { return _items; }
    // Keeps the selected position when the new list has it, else the first.
    void setDataProvider(const QList<DropListWhiteBoardItemObject>& items);
    int selectedIndex() const { return _selectedIndex; }
    // From code: raises no CHANGE.
    void setSelectedIndex(int index);
    DropListItem selectedItem() const;

    bool popUpWidthMatchesAnchorWidth() const { return _matchWidth; }
    void setPopUpWidthMatchesAnchorWidth(bool match);

    bool isOpen() const { return _open; }
    void openDropDown();
    void closeDropDown();
    // What a tap on a row of the pop-up does.
    void choose(int index);

signals:
    void selectionChanged();
    void dataProviderChanged();
    void popUpWidthChanged();

protected:
    QList<platform::ui::SkinPartInfo> skinParts() const override;
    platform::ui::SkinClass defaultSkinClass() const override;
    QString getCurrentSkinState() const override;
    void partAdded(const QString& name, QObject* part) override;
    void changeEvent(QEvent* event) override;

private:
    QList<DropListWhiteBoardItemObject> _items;
    int _selectedIndex = -1;
    bool _matchWidth = true;
    bool _open = false;
};

// The skin of the whiteboard drop-down: the open button, the selected-item
// display, and in the state "open" a pop-up built anew each time.
class DropDownListWhiteBoardSkin : public platform::ui::Skin {
    Q_OBJECT
public:
    explicit DropDownListWhiteBoardSkin(QWidget* parent = nullptr);
    ~DropDownListWhiteBoardSkin() override;

    QWidget* popUp() const { return _popUp; }
    QList<DropDownListWhiteBoardItemRenderer*> rows() const;

    QSize sizeHint() const override;

protected:
    void skinStateChanged(const QString& oldState, const QString& newState) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    DropDownListWhiteBoard* host() const;
    void showSelected();
    void createPopUp();
    void destroyPopUp();
    void placePopUp();

    const DropDownListWhiteBoardStyle& _st;
    platform::ui::Button* _openButton;
    DropDownListWhiteBoardItemRenderer* _selectedItemDisplay;
    QPointer<QWidget> _popUp;
    bool _connected = false;
};

} // namespace vx::common::whiteBoard
