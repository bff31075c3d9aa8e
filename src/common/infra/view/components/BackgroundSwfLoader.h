#pragma once

#include "platform/ui/Component.h"

namespace vx::platform::ui {
class ImageView;
}

namespace vx::infra {

// A location's background picture, scaled to cover the location area (the
// application's width and its height less the frame's bars) and clipped to
// this component. Passes the picture's COMPLETE and IO_ERROR on as its own.
class BackgroundSwfLoader : public platform::ui::Component {
    Q_OBJECT
public:
    explicit BackgroundSwfLoader(QWidget* parent = nullptr);
    ~BackgroundSwfLoader() override;

    void setSource(const QString& source);
    QString source() const;
    // The loaded picture; null until it has come.
    QImage content() const;
    platform::ui::ImageView* backgroundImage() const { return _image; }

    // The height of the frame around a location: its bars and margins.
    static int reservedHeight();

private:
    void contentSized();

    platform::ui::ImageView* _image;
};

} // namespace vx::infra
