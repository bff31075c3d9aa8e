#pragma once

namespace vx::common::mobileStageWebView {
class MobileStageWebView;
}

namespace vx::mobile {

// An application frame that holds the in-app web view panel over its content.
class StageWebViewEnabledApplicationInterface {
public:
    virtual ~StageWebViewEnabledApplicationInterface() = default;

    virtual common::mobileStageWebView::MobileStageWebView* stageWebView() = 0;
};

} // namespace vx::mobile
