#include "platform/web/StageWebView.h"

#include <QJsonDocument>

#include <utility>

namespace vx::platform::web {

namespace {

// Without an engine: keeps the address it was given and shows nothing.
class BlankStageWebView : public StageWebView {
public:
    QUrl location() const override { return _location; }
    QString title() const override { return {}; }

protected:
    void load(const QUrl& address) override { _location = address; }
    void runScript(const QString&) override {}
    void placeOnStage() override {}

private:
    QUrl _location;
};

} // namespace

StageWebView::~StageWebView() = default;

std::unique_ptr<StageWebView> StageWebViews::create() const
{
    if (_factory)
        if (auto view = _factory())
            return view;
    return std::make_unique<BlankStageWebView>();
}

StageWebViews::Factory StageWebViews::setFactory(Factory factory)
{
    return std::exchange(_factory, std::move(factory));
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

void StageWebView::loadBlank()
{
    load(QUrl(QStringLiteral("about:blank")));
}

QString StageWebView::originOf(const QUrl& address)
{
    const QString scheme = address.scheme().toLower();
    if ((scheme != QLatin1String("http") && scheme != QLatin1String("https")) || address.host().isEmpty())
        return {};
    const int defaultPort = scheme == QLatin1String("http") ? 80 : 443;
    QString origin = scheme + QStringLiteral("://") + address.host(QUrl::FullyEncoded).toLower();
    if (address.port() != -1 && address.port() != defaultPort)
        origin += QLatin1Char(':') + QString::number(address.port());
    return origin;
}

bool StageWebView::runPageFunction(const QString& name, const QJsonArray& arguments, const QUrl& origin)
{
    if (name.isEmpty())
        return false;
    // The name, the arguments and the origin reach the page as one JSON
    // array, which is a script literal: no value can end it and run as code.
    const QJsonArray call{name, arguments, origin.isEmpty() ? QJsonValue() : QJsonValue(originOf(origin))};
    const QString literal = QString::fromUtf8(QJsonDocument(call).toJson(QJsonDocument::Compact));
    runScript(QStringLiteral("(function(name, args, origin) {"
                             " if (origin !== null && window.location.origin !== origin) return;"
                             " if (typeof window[name] === 'function') window[name].apply(window, args);"
                             " }).apply(null, %1);")
                  .arg(literal));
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
