#pragma once

#include "common/whiteBoard/view/controls/DropDownListWhiteBoard.h"
#include "common/whiteBoard/view/mediators/RestoreColorAndSizePayload.h"
#include "platform/ui/Component.h"

#include <QColor>

namespace vx::platform::ui {
class Label;
}

namespace vx::common::whiteBoard {

// A row of colour swatches; a tap chooses one and raises CHANGE with it.
class WhiteBoardColorPicker : public platform::ui::Component {
    Q_OBJECT
public:
    static constexpr const char* CHANGE = "change"; // data: the colour (quint32)

    explicit WhiteBoardColorPicker(QWidget* parent = nullptr);
    quint32 selectedColor() const { return _selected; }
    // From code: raises no CHANGE.
    void setSelectedColor(quint32 color);
    const QList<quint32>& palette() const { return _palette; }
    void choose(quint32 color);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRect swatch(int index) const;

    const WhiteBoardControlsStyle& _st;
    QList<quint32> _palette;
    quint32 _selected; // the palette's pen until one is chosen
};

class WhiteBoardControlsViewI {
public:
    virtual ~WhiteBoardControlsViewI() = default;
    virtual void changeWhiteScreenSelection(bool selected) = 0;
    virtual void changeControlsVisibility(bool visible) = 0;
    virtual void restoreColorAndSize(const RestoreColorAndSizePayload& payload) = 0;
};

// The drawing tool bar. It draws nothing itself: it raises the action,
// colour or size chosen, and shows what a mediator tells it. The state is
// the tool in use; the tool's button is selected and takes no pointer
// input while it is.
class WhiteBoardControlsView : public platform::ui::Component, public WhiteBoardControlsViewI {
    Q_OBJECT
public:
    static inline const QString FREE_HAND_STATE = QStringLiteral("freeHand");
    static inline const QString MARKER_STATE = QStringLiteral("marker");
    static inline const QString TEXT_STATE = QStringLiteral("text");
    static inline const QString LINE_STATE = QStringLiteral("line");
    static inline const QString ARROW_STATE = QStringLiteral("arrow");
    static inline const QString SHAPES_STATE = QStringLiteral("shapes");
    // The line sizes behind the pictures width_1 to width_5.
    static inline const QList<int> LINE_SIZES{1, 2, 4, 6, 8};

    explicit WhiteBoardControlsView(QWidget* parent = nullptr);
    ~WhiteBoardControlsView() override;

    void changeDrawType(const QString& type);
    void changeWhiteScreenSelection(bool selected) override;
    void restoreColorAndSize(const RestoreColorAndSizePayload& payload) override;
    void changeControlsVisibility(bool visible) override;

    ToggleButtonWhiteBoard* freeHandBtn = nullptr;
    ToggleButtonWhiteBoard* markerBtn = nullptr;
    ToggleButtonWhiteBoard* writeTextBtn = nullptr;
    ToggleButtonWhiteBoard* lineBtn = nullptr;
    ToggleButtonWhiteBoard* arrowBtn = nullptr;
    ToggleButtonWhiteBoard* shapesBtn = nullptr;
    DropDownListWhiteBoard* shapePicker = nullptr;
    platform::ui::Label* sizeCaption = nullptr;
    DropDownListWhiteBoard* sizePicker = nullptr;
    WhiteBoardColorPicker* colorPicker = nullptr;
    platform::ui::Label* shapesCaption = nullptr;
    ToggleButtonWhiteBoard* whiteScreenBtn = nullptr;
    ButtonWhiteBoard* undo = nullptr;
    ButtonWhiteBoard* clearBtn = nullptr;
    BrenmoorBaseButton* closeBtn = nullptr;

    static QList<DropListWhiteBoardItemObject> shapeItems();
    static QList<DropListWhiteBoardItemObject> lineSizeItems();
    static QList<DropListWhiteBoardItemObject> textSizeItems();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool componentEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void listenToControls();
    void fillParent();

    struct Tool {
        ToggleButtonWhiteBoard* button;
        QString state;
        QString type; // none for the shapes button
    };
    void addToolState(const Tool& tool);
    void toolChosen(const Tool& tool);

    const WhiteBoardControlsStyle& _st;
    QList<Tool> _tools;
    QPointer<QWidget> _filled;
};

} // namespace vx::common::whiteBoard
