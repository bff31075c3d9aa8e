#pragma once

#include "attendee/networking/view/skins/NetworkingBarStyle.h"
#include "platform/ui/Skin.h"

namespace vx::attendee::networking {

// A bordered panel that fills its parent; its children go into the skin's
// content group. SparkBaseBorderContainerSkin is its default skin.
class SparkBaseBorderContainer : public platform::ui::SkinnableComponent, public BorderContainerHost {
    Q_OBJECT
public:
    explicit SparkBaseBorderContainer(QWidget* parent = nullptr);
    ~SparkBaseBorderContainer() override;

    const BorderContainerStyles& styles() const override { return _styles; }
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
