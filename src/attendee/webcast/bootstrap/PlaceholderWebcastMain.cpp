#include "attendee/webcast/bootstrap/PlaceholderWebcastMain.h"

#include <QVBoxLayout>

namespace vx::attendee::webcast {

PlaceholderWebcastMain::PlaceholderWebcastMain(QWidget* parent) : Component(parent)
{
    auto* layout = new QVBoxLayout(this);
    _videoContainer = new platform::ui::Component(this);
    _slides = new platform::ui::Component(this);
    _whiteBoard = new platform::ui::Component(_slides);
    _controlBar = new platform::ui::Component(this);
    _twitter = new platform::ui::Component(this);
    _yammer = new platform::ui::Component(this);
    _qna = new platform::ui::Component(this);
    _luckyDraw = new platform::ui::Component(this);
    for (QWidget* part : {static_cast<QWidget*>(_videoContainer.data()), _slides.data(), _controlBar.data()})
        layout->addWidget(part, 1);
    for (QWidget* hidden : {_twitter.data(), _yammer.data(), _qna.data(), _luckyDraw.data()})
        hidden->hide();
}

PlaceholderWebcastMain::~PlaceholderWebcastMain() = default;

void PlaceholderWebcastMain::dispatchFullWindow()
{
    dispatchEvent(FULL_WINDOW, true);
}

} // namespace vx::attendee::webcast
