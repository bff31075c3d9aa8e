#pragma once

#include <QObject>
#include <QPointer>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace vx::platform::ui {

class Effect;
class PopupLayer;

// The popups of one host widget (the frame). Attached to the host, it makes
// the host's popup layer on first use; modality, centring and raising are
// the layer's.
class PopupManager : public QObject {
    Q_OBJECT
public:
    // The host's manager, made and attached on first use.
    static PopupManager* of(QWidget* host);

    QWidget* host() const;
    PopupLayer* layer();
    bool hasLayer() const { return !_layer.isNull(); }

    void addPopup(QWidget* popup, bool modal = false);
    void addPopupUnder(QWidget* popup);
    void removePopup(QWidget* popup, Effect* closeEffect = nullptr);
    void takePopup(QWidget* popup);
    void centerPopup(QWidget* popup);
    void bringToFront(QWidget* popup);
    void blink(QWidget* popup);
    // Bottom first; empty while no layer exists.
    QList<QWidget*> popups() const;

private:
    explicit PopupManager(QWidget* host);

    QPointer<PopupLayer> _layer;
};

} // namespace vx::platform::ui
