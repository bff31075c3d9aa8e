#pragma once

#include "platform/ui/Button.h"

#include <QVariant>
#include <memory>
#include <optional>

namespace vx::attendee {

// A tab of a tab bar: its kind, caption and the icons shown while it is
// selected and while it is not.
struct TabBarAttendeeDualIconData {
    QString tabType;
    QString label;
    QString iconNormalURL;
    QString iconDisabledURL;
};

// A tab that shows its item's normal icon while selected and its disabled
// icon otherwise; a missing icon takes no room. It carries the styles its
// skin reads at every display update: cornerRadius and fillColors (two
// colours: not selected, selected).
class ButtonBarAttendeeDualIconButton : public platform::ui::ToggleButton {
    Q_OBJECT
public:
    explicit ButtonBarAttendeeDualIconButton(QWidget* parent = nullptr);

    const std::shared_ptr<TabBarAttendeeDualIconData>& data() const { return _data; }
    void setData(std::shared_ptr<TabBarAttendeeDualIconData> data);

    std::optional<qreal> cornerRadius() const { return _cornerRadius; }
    void setCornerRadius(std::optional<qreal> radius);
    const QVariant& fillColors() const { return _fillColors; }
    void setFillColors(const QVariant& colours);

protected:
    QList<platform::ui::SkinPartInfo> skinParts() const override;
    platform::ui::SkinClass defaultSkinClass() const override;
    QString getCurrentSkinState() const override;
    void partAdded(const QString& name, QObject* part) override;

private:
    void showIcon(const QString& url) const;

    std::shared_ptr<TabBarAttendeeDualIconData> _data;
    std::optional<qreal> _cornerRadius;
    QVariant _fillColors;
};

} // namespace vx::attendee
