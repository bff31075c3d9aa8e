#pragma once

#include "platform/web/StageWebView.h"

#include <QJsonArray>
#include <QList>

namespace vx::platform::web {

// Keeps what it is asked to do and shows nothing (tests). Its location is
// the last address it loaded; its title is what the test gives it.
class RecordingStageWebView : public StageWebView {
    Q_OBJECT
public:
    // A page function it was asked to run.
    struct PageCall {
        QString name;
        QJsonArray arguments;
        QString origin; // empty for any
        bool operator==(const PageCall&) const = default;
    };
    QList<QUrl> loads;
    QList<PageCall> calls;
    // Loads and calls in the order they came, as "load ADDRESS" and "call NAME".
    QStringList steps;
    int placements = 0;

    QUrl location() const override { return _location; }
    QString title() const override { return _title; }
    // As the page would: the title changes and is told.
    void setTitle(const QString& title);

protected:
    void load(const QUrl& address) override;
    void runScript(const QString& script) override;
    void placeOnStage() override { ++placements; }

private:
    QUrl _location;
    QString _title;
};

// Has the views make recording views for its lifetime.
class ScopedRecordingWebViews {
public:
    explicit ScopedRecordingWebViews(StageWebViews& views);
    ~ScopedRecordingWebViews();
    ScopedRecordingWebViews(const ScopedRecordingWebViews&) = delete;
    ScopedRecordingWebViews& operator=(const ScopedRecordingWebViews&) = delete;

private:
    StageWebViews& _views;
    StageWebViews::Factory _previous;
};

} // namespace vx::platform::web
