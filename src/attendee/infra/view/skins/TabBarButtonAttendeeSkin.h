#pragma once

#include "attendee/infra/view/skins/AttendeeSkinsStyle.h"
#include "platform/ui/Skin.h"

class QPainter;

namespace vx::platform::ui {
class ImageView;
}

namespace vx::attendee {

// The look of a tab: a border and a fill with rounded top corners, the fill
// in one colour while not selected and another while selected, with the
// label and the item's icon. Each drawing first reads the host's
// cornerRadius and fillColors styles.
class TabBarButtonAttendeeSkin : public platform::ui::Skin {
    Q_OBJECT
public:
    explicit TabBarButtonAttendeeSkin(const TabButtonStyle& style = TabButtonStyle::standard(),
                                      QWidget* parent = nullptr);

    QColor fillColorNotSelected() const { return _fillNotSelected; }
    void setFillColorNotSelected(const QColor& colour);
    QColor fillColorSelected() const { return _fillSelected; }
    void setFillColorSelected(const QColor& colour);

    // Reads the host's styles; runs before every drawing.
    void updateDisplay();

    qreal borderTopRadius() const { return _borderRadius; }
    qreal fillTopRadius() const { return _fillRadius; }
    bool isSelectedState() const { return skinState().endsWith(QLatin1String("AndSelected")); }
    QColor currentFill() const { return isSelectedState() ? _fillSelected : _fillNotSelected; }
    QColor currentLabelColour() const;
    qreal currentOpacity() const;
    // The hand cursor shows only over tabs that are not selected.
    bool handCursor() const { return !isSelectedState(); }

    QSize sizeHint() const override;

protected:
    void skinStateChanged(const QString& oldState, const QString& newState) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void paintTab(QPainter& p) const;
    void layoutRow();

    TabButtonStyle _st;
    platform::ui::TextPart* _label;
    platform::ui::ImageView* _icon;
    QColor _fillNotSelected;
    QColor _fillSelected;
    qreal _lastRadius = 4;
    qreal _borderRadius;
    qreal _fillRadius;
};

} // namespace vx::attendee
