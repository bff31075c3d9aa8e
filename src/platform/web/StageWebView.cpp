#include "platform/web/StageWebView.h"

#include <utility>

namespace vx::platform::web {

namespace {

StageWebView::Factory& factory()
{
    static StageWebView::Factory installed;
    return installed;
}

// Without an engine: keeps the address it was given and shows nothing.
class BlankStageWebView : public StageWebView {
public:
    QUrl location() const override { return _location; }
    QString title() const override { return {}; }

protected:
    void load(const QUrl& address) override { _location = address; }
    void placeOnStage() override {}

private:
    QUrl _location;
};

} // namespace

StageWebView::~StageWebView() = default;

std::unique_ptr<StageWebView> StageWebView::create()
{
    if (factory())
        if (auto view = factory()())
            return view;
    return std::make_unique<BlankStageWebView>();
}

StageWebView::Factory StageWebView::setFactory(Factory f)
{
    return std::exchange(factory(), std::move(f));
}

bool StageWebView::isLoadable(const runtime::GatedAddress& address)
{
    // The gate also lets mail addresses through; a web view shows web pages only.
    const QString scheme = QUrl(address.toString()).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool StageWebView::loadURL(const runtime::GatedAddress& address)
{
    if (!isLoadable(address))
        return false;
    load(QUrl(address.toString(), QUrl::TolerantMode));
    return true;
}

void StageWebView::setStage(QWidget* stage)
{
    _stage = stage;
    placeOnStage();
}

void StageWebView::setViewPort(const QRect& viewPort)
{
    _viewPort = viewPort;
    placeOnStage();
}

} // namespace vx::platform::web
