#pragma once

#include <QObject>

#include <functional>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace vx::common::profile {

// Makes a plain part (a label, a row) tappable: the call runs on a release
// inside it. Lives as long as the part.
class TapFilter : public QObject {
public:
    TapFilter(QWidget* target, std::function<void()> tapped);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> _tapped;
};

// The taps of a part go to the call; a second call replaces the first.
void onTap(QWidget* target, std::function<void()> tapped);

} // namespace vx::common::profile
