/*
 * Creates the parts once, in the constructor, as Qt children of the view, and later takes in the
 * webcast's model, from which it uses just the display name for the title.
 */
#include "attendee/webcast/bootstrap/PlaceholderWebcastMain.h"

#include "attendee/webcast/infra/model/interfaces/KestrovaWebcastProxyInterface.h"
#include "attendee/webcast/infra/view/components/VideoContainer.h"
#include "platform/ui/Label.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QVBoxLayout>

namespace vx::attendee::webcast {

PlaceholderWebcastMain::PlaceholderWebcastMain(QWidget* parent) : Component(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* title = new platform::ui::Label(QStringLiteral("Webcast"), this);
    title->setObjectName(QStringLiteral("webcastTitle"));
    _title = title;
    layout->addWidget(title, 0, Qt::AlignHCenter);
    _videoContainer = new VideoContainer(this);
    _slides = new platform::ui::Component(this);
    // Child of the slides part, so it is hidden, moved and deleted together with it.
    _whiteBoard = new platform::ui::Component(_slides);
    _controlBar = new platform::ui::Component(this);
    _twitter = new platform::ui::Component(this);
    _yammer = new platform::ui::Component(this);
    _qna = new platform::ui::Component(this);
    _luckyDraw = new platform::ui::Component(this);
    // The cast gives the braced list one element type, as the container's pointer type differs
    // from the others. Equal stretch shares out the height that the title, with stretch 0, leaves
    // over.
    for (QWidget* part : {static_cast<QWidget*>(_videoContainer.data()), _slides.data(), _controlBar.data()})
        layout->addWidget(part, 1);
    // These parts are outside the layout; unhidden, they would appear with the view at its top
    // left corner, over the laid-out parts.
    for (QWidget* hidden : {_twitter.data(), _yammer.data(), _qna.data(), _luckyDraw.data()})
        hidden->hide();
}

PlaceholderWebcastMain::~PlaceholderWebcastMain() = default;

void PlaceholderWebcastMain::setWebcastProxy(std::shared_ptr<KestrovaWebcastProxyInterface> model)
{
    _model = std::move(model);
    // Read through _model, since the move has emptied the parameter. If any link down to the name
    // is null, or the name is empty, the title keeps its last text: "Webcast" at first, or the
    // previous webcast's name after a later null model.
    const auto lecture = _model ? _model->lectureInit() : nullptr;
    const auto details = lecture ? lecture->locationDetails : nullptr;
    if (details && details->name && !details->name->displayName.isEmpty())
        static_cast<platform::ui::Label*>(_title.data())->setText(details->name->displayName);
}

void PlaceholderWebcastMain::dispatchFullWindow()
{
    dispatchEvent(FULL_WINDOW, true);
}

} // namespace vx::attendee::webcast
