#pragma once

#include "attendee/networking/view/skins/NetworkingBarStyle.h"
#include "platform/ui/Button.h"

#include <QPointer>

namespace vx::attendee::networking {

// One rounded rectangle of the panel: where it lies and its corner radii.
struct PanelRect {
    qreal top = 0;
    qreal radius = 0;
    qreal topLeftRadius = 0;
};

// The look of SparkBaseBorderContainer: a frame that casts a shadow, the
// visible frame and a gradient body under the content group; with a tab
// label, a tab button above the box that sends "clickExpand". Each layout
// pass picks the plain or tabbed state from the host's tab label and, when
// a background colour is set, takes the host's colours, alphas, ratios,
// rotation and corner radius.
class SparkBaseBorderContainerSkin : public platform::ui::Skin {
    Q_OBJECT
public:
    static constexpr const char* CLICK_EXPAND = "clickExpand"; // bubbles

    explicit SparkBaseBorderContainerSkin(const BorderContainerStyle& style = BorderContainerStyle::standard(),
                                          QWidget* parent = nullptr);
    ~SparkBaseBorderContainerSkin() override;

    // Reads the host's styles (run on every resize; the host runs it when
    // its styles change).
    void layoutPass();

    // What the pass set, for the painter and tests.
    bool backgroundVisible() const { return _backgroundVisible; }
    QColor firstStop() const { return _first; }
    QColor secondStop() const { return _second; }
    qreal firstRatio() const { return _firstRatio; }
    qreal secondRatio() const { return _secondRatio; }
    qreal rotation() const { return _rotation; }
    const PanelRect& outerStroke() const { return _outer; }
    const PanelRect& background() const { return _background; }
    qreal contentTop() const { return _contentTop; }
    platform::ui::Button* expandButton() const { return _expandButton; }

protected:
    void skinStateChanged(const QString& oldState, const QString& newState) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void placeContent();

    BorderContainerStyle _st;
    QWidget* _contentGroup;
    QPointer<platform::ui::Button> _expandButton;
    bool _backgroundVisible = false;
    QColor _first;
    QColor _second;
    qreal _firstRatio = 0;
    qreal _secondRatio = 1;
    qreal _rotation = 90;
    qreal _cornerRadius = 0;
    PanelRect _outer;
    PanelRect _background;
    qreal _contentTop = 0;
    QString _tabText;
};

} // namespace vx::attendee::networking
