#pragma once

#include "platform/ui/Skin.h"

#include <QColor>
#include <optional>

namespace vx::attendee::networking {

// The styles a rounded panel's skin reads; a style left unset reads as not
// set (numbers as not-a-number).
struct BorderContainerStyles {
    QString tabLabel;
    std::optional<QColor> backgroundColor;
    std::optional<qreal> backgroundAlpha;
    std::optional<QColor> backgroundColorSecondary;
    std::optional<qreal> backgroundAlphaSecondary;
    std::optional<qreal> gradientRatio;
    std::optional<qreal> gradientRatioSecondary;
    std::optional<qreal> backgroundRotation;
    qreal cornerRadius = 0;
};

// A bordered panel that fills its parent; its children go into the skin's
// content group. SparkBaseBorderContainerSkin is its default skin.
class SparkBaseBorderContainer : public platform::ui::SkinnableComponent {
    Q_OBJECT
public:
    explicit SparkBaseBorderContainer(QWidget* parent = nullptr);
    ~SparkBaseBorderContainer() override;

    const BorderContainerStyles& styles() const { return _styles; }
    // Takes effect at the skin's next layout pass.
    void setStyles(const BorderContainerStyles& styles);

    // Where the panel's children go: the skin's content group once there is one.
    QWidget* contentGroup();

protected:
    QList<platform::ui::SkinPartInfo> skinParts() const override;
    platform::ui::SkinClass defaultSkinClass() const override;

private:
    BorderContainerStyles _styles;
};

} // namespace vx::attendee::networking
