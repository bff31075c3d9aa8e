#pragma once

#include "attendee/infra/view/skins/AttendeeSkinsStyle.h"
#include "platform/ui/Skin.h"

class QPainter;

namespace vx::attendee {

// A button drawn in its host's base colour: a frame, the base, two half
// fills (recoloured while pressed), a hover or pressed layer and the label.
// The base colour is read from the host each time the skin draws, so a new
// colour shows at the next repaint; the host's setter asks for none.
class ColorableSkinBase : public platform::ui::Skin {
    Q_OBJECT
public:
    // What one drawing of the skin uses, worked out from the state and host.
    struct Layers {
        QColor base;
        QColor firstFill;
        QColor secondFill;
        QColor overlay; // invalid when the state lays nothing over
        QColor label;
        qreal opacity = 1.0;
    };

    explicit ColorableSkinBase(const ColorableButtonStyle& style, QWidget* parent = nullptr);
    const ColorableButtonStyle& style() const { return _st; }

    Layers currentLayers() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    // The host's base colour, 0xRRGGBB.
    virtual uint hostBackgroundColor() const = 0;
    // Whether the host's `color` style goes onto the label: any value does,
    // 0 included, unless a skin says otherwise.
    virtual bool copiesLabelColor(const QVariant& color) const { return color.isValid(); }
    void paintEvent(QPaintEvent* event) override;

private:
    void paintLayers(QPainter& p, const Layers& layers) const;

    ColorableButtonStyle _st;
    platform::ui::TextPart* _label;
    // The label's colour: the style's, or the last one copied from the host.
    mutable QColor _labelColor;
};

// For ButtonAttendee and its subclasses; an unset colour draws black.
class ColorableButtonSkin : public ColorableSkinBase {
    Q_OBJECT
public:
    explicit ColorableButtonSkin(const ColorableButtonStyle& style = ColorableButtonStyle::standard(),
                                 QWidget* parent = nullptr)
        : ColorableSkinBase(style, parent)
    {
    }

protected:
    uint hostBackgroundColor() const override;
};

// For ToggleButtonAttendee, whose default skin it is; selected states look
// like their plain twins.
class ColorableToggleButtonSkin : public ColorableSkinBase {
    Q_OBJECT
public:
    explicit ColorableToggleButtonSkin(const ColorableButtonStyle& style = ColorableButtonStyle::standard(),
                                       QWidget* parent = nullptr)
        : ColorableSkinBase(style, parent)
    {
    }

protected:
    uint hostBackgroundColor() const override;
};

// For the webcast's callout buttons, which set it when they are made: a
// colour of 0 is not applied, so the base keeps its own colour, or the last
// colour that was.
class ColorableCalloutButtonSkin : public ColorableSkinBase {
    Q_OBJECT
public:
    explicit ColorableCalloutButtonSkin(const ColorableButtonStyle& style = ColorableButtonStyle::standard(),
                                        QWidget* parent = nullptr)
        : ColorableSkinBase(style, parent), _applied(style.base.rgb() & 0xFFFFFF)
    {
    }

protected:
    uint hostBackgroundColor() const override;
    // Neither 0 nor an empty text.
    bool copiesLabelColor(const QVariant& color) const override;

private:
    mutable uint _applied;
};

} // namespace vx::attendee
