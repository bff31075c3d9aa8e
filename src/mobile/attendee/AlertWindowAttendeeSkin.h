#pragma once

#include "common/infra/view/popup/TitleWindowAttendeeSkin.h"

namespace vx::mobile {

// The tablet title window's look for alert-like windows: the move area, the
// close button, the content and the button bar, without title display, icon,
// contract/enlarge toggle or separator line.
class AlertWindowAttendeeSkin : public infra::TitleWindowAttendeeSkin {
    Q_OBJECT
public:
    explicit AlertWindowAttendeeSkin(QWidget* parent = nullptr);
    ~AlertWindowAttendeeSkin() override;

protected:
    void skinStateChanged(const QString& oldState, const QString& newState) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void hideTitleParts();
};

} // namespace vx::mobile
