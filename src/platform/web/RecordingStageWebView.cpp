#include "platform/web/RecordingStageWebView.h"

#include <QJsonDocument>
#include <QRegularExpression>

#include <utility>

namespace vx::platform::web {

void RecordingStageWebView::load(const QUrl& address)
{
    loads << address;
    steps << QStringLiteral("load ") + address.toString();
    _location = address;
    emit locationChanged(address);
}

void RecordingStageWebView::setTitle(const QString& title)
{
    _title = title;
    emit titleChanged(title);
}

void RecordingStageWebView::runScript(const QString& script)
{
    // The call's one JSON literal, as runPageFunction writes it.
    static const QRegularExpression literal(QStringLiteral("\\.apply\\(null, (\\[.*\\])\\);$"));
    const QJsonArray call = QJsonDocument::fromJson(literal.match(script).captured(1).toUtf8()).array();
    calls << PageCall{call.at(0).toString(), call.at(1).toArray(), call.at(2).toString()};
    steps << QStringLiteral("call ") + call.at(0).toString();
}

ScopedRecordingWebViews::ScopedRecordingWebViews(StageWebViews& views)
    : _views(views), _previous(views.setFactory([] { return std::make_unique<RecordingStageWebView>(); }))
{
}

ScopedRecordingWebViews::~ScopedRecordingWebViews()
{
    _views.setFactory(std::move(_previous));
}

} // namespace vx::platform::web
