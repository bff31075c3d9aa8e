// A native extension's context as the client sees it: named functions called
// with their arguments and no result, and status reports (a code and a level)
// that come back as events.
#pragma once

#include <QObject>
#include <QVariantList>

namespace vx::platform::media {

class ExtensionContext : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~ExtensionContext() override;

    virtual void call(const QString& function, const QVariantList& arguments) = 0;

signals:
    void status(const QString& code, const QString& level);
};

} // namespace vx::platform::media
