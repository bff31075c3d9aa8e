#pragma once

#include "platform/ui/Component.h"

#include <QPointer>
#include <functional>

namespace vx::infra {

// What the template holder needs of a location template loader: a view that
// loads a picture from an address and, with it, a layer of placeholders. It
// dispatches the toolkit image's COMPLETE and IO_ERROR (body: the reason).
class TemplateLoaderI {
public:
    virtual ~TemplateLoaderI();
    // The loader itself, as the view to place.
    virtual platform::ui::Component* loaderView() = 0;
    virtual void setSource(const QString& address) = 0;
    // The picture's address.
    virtual QString source() const = 0;
    // The layer built for the last load, or none.
    virtual QWidget* movieClip() const = 0;
    virtual void setLocationType(const QString& type) = 0;
};

// Holds one location template loader, centred, lays the template's layer
// over the picture once it has loaded, and logs and passes on failures.
class SmartMovieClipLoader : public platform::ui::Component {
    Q_OBJECT
public:
    // Makes the template loader, as a child of the holder.
    using LoaderFactory = std::function<TemplateLoaderI*(QWidget* parent)>;

    explicit SmartMovieClipLoader(QWidget* parent = nullptr);
    ~SmartMovieClipLoader() override;

    // The loader every holder makes; a plain picture loader until the
    // client's template loader is wired in, and again after none is given.
    static void setLoaderFactory(LoaderFactory factory);

    void setSource(const QString& address);
    QString source() const;
    QWidget* movieClip() const { return _movieClip; }
    const QString& locationType() const { return _locationType; }
    void setLocationType(const QString& type);
    // Made before the holder is first shown, or by initialize().
    TemplateLoaderI* swfLoader() const { return _loader; }

protected:
    void createChildren() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void completed();
    void failed(const QString& reason);
    void place();

    TemplateLoaderI* _loader = nullptr;
    QPointer<QWidget> _movieClip;
    QString _source;
    QString _locationType;
};

} // namespace vx::infra
