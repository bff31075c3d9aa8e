#pragma once

#include "platform/ui/Component.h"

#include <QImage>

namespace vx::attendee::webcast {

// A slide picture that tries a failed address again at once, up to
// MAX_ATTEMPTS times in a row, before it reports the failure.
class SmartSlideImage : public platform::ui::Component {
    Q_OBJECT
public:
    static inline const QString COMPLETE = QStringLiteral("complete");
    static inline const QString IO_ERROR = QStringLiteral("ioError");
    static constexpr int MAX_ATTEMPTS = 4;

    explicit SmartSlideImage(QWidget* parent = nullptr);
    ~SmartSlideImage() override;

    // Remembers the address and starts loading it.
    void setSource(const QString& address);
    const QString& source() const { return _pending; }
    int retryCount() const { return _retries; }
    const QImage& picture() const { return _picture; }
    // The loaded picture's natural size; 0 before one has loaded.
    int internalWidth() const { return _picture.width(); }
    int internalHeight() const { return _picture.height(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void load();

    QString _pending;
    int _retries = 0;
    QImage _picture;
};

} // namespace vx::attendee::webcast
