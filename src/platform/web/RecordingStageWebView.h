#pragma once

#include "platform/web/StageWebView.h"

#include <QList>

namespace vx::platform::web {

// Keeps what it is asked to do and shows nothing (tests). Its location is
// the last address it loaded; it has no title.
class RecordingStageWebView : public StageWebView {
    Q_OBJECT
public:
    QList<QUrl> loads;
    int placements = 0;

    QUrl location() const override { return _location; }
    QString title() const override { return {}; }

protected:
    void load(const QUrl& address) override;
    void placeOnStage() override { ++placements; }

private:
    QUrl _location;
};

// Installs a factory of recording views for its lifetime.
class ScopedRecordingWebViews {
public:
    ScopedRecordingWebViews();
    ~ScopedRecordingWebViews();
    ScopedRecordingWebViews(const ScopedRecordingWebViews&) = delete;
    ScopedRecordingWebViews& operator=(const ScopedRecordingWebViews&) = delete;

private:
    StageWebView::Factory _previous;
};

} // namespace vx::platform::web
