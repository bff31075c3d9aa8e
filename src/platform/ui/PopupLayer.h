#pragma once

#include "platform/ui/Component.h"
#include "platform/ui/Effect.h"

#include <QColor>
#include <QList>
#include <QPointer>

namespace vx::platform::ui {

struct PopupLayerStyle {
    QColor scrim;   // under the topmost modal popup
    GlowStyle glow; // of a blinking popup

    static const PopupLayerStyle& standard();
};

// The overlay that holds a frame's popups: a child covering its parent,
// taking input only over its popups (everywhere while a modal popup is
// open). Popups are child widgets here, stacked in the order they were
// added or raised; the scrim lies right under the topmost modal popup.
class PopupLayer : public Component {
    Q_OBJECT
public:
    // Dispatched when popups are added, removed or restacked.
    static constexpr const char* CHANGE = "change";

    explicit PopupLayer(QWidget* host, const PopupLayerStyle& style = PopupLayerStyle::standard());
    ~PopupLayer() override;

    // Puts the popup on top. A popup already here is only raised (and takes
    // the new modality).
    void addPopup(QWidget* popup, bool modal = false);
    // Puts the popup, not modal, under the popups open now.
    void addPopupUnder(QWidget* popup);
    // Takes the popup off the layer at once and deletes it later. With a
    // closing effect (whose target is the popup) it stays in view, taking no
    // input, until the effect ends; the layer takes the effect over.
    void removePopup(QWidget* popup, Effect* closeEffect = nullptr);
    // Takes the popup off the layer without deleting it: it is hidden and
    // handed back without a parent, for a window that is reopened later.
    void takePopup(QWidget* popup);
    void bringToFront(QWidget* popup);
    // Places the popup in the middle of the layer.
    void centerPopup(QWidget* popup);
    // After a popup changed its size where it stood (its geometry was
    // `before`): one that was centred is centred again, any other moves only
    // as far as it takes to lie within the layer, its top left first.
    void refitPopup(QWidget* popup, const QRect& before);
    // Where a popup of that size sits centred in an area of that size;
    // halves round up, and a popup larger than the area sticks out evenly.
    static QPoint centeredPosition(const QSize& area, const QSize& popup);
    // Plays the glow on the popup once, to draw the eye to it.
    void blink(QWidget* popup);

    // Bottom first.
    QList<QWidget*> popups() const;
    QWidget* topPopup() const;
    bool contains(QWidget* popup) const;
    bool isModal(QWidget* popup) const;
    // The scrim while a modal popup is open, else null.
    QWidget* scrim() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        QPointer<QWidget> popup;
        bool modal = false;
    };
    class Scrim;

    int indexOf(const QWidget* popup) const;
    // Takes the popup into the layer, or out of its place in the stack.
    void adopt(QWidget* popup);
    void restack();
    void updateMask();
    void prune();

    PopupLayerStyle _st;
    QList<Entry> _entries;
    QList<QPointer<QWidget>> _closing;
    Scrim* _scrim;
};

} // namespace vx::platform::ui
