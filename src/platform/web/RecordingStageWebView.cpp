#include "platform/web/RecordingStageWebView.h"

#include <utility>

namespace vx::platform::web {

void RecordingStageWebView::load(const QUrl& address)
{
    loads << address;
    _location = address;
    emit locationChanged(address);
}

ScopedRecordingWebViews::ScopedRecordingWebViews()
{
    _previous = StageWebView::setFactory([] { return std::make_unique<RecordingStageWebView>(); });
}

ScopedRecordingWebViews::~ScopedRecordingWebViews()
{
    StageWebView::setFactory(std::move(_previous));
}

} // namespace vx::platform::web
