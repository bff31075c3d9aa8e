/*
 * Holds a template's picture with an optional layer over it, leaving the loading to a replaceable
 * loader made by a shared factory. Source and location type are stored here and passed on, at once
 * if the loader exists or else when createChildren() makes it. The loader's completion and failure
 * come back as events; the holder fits the layer or logs the reason, then sends the event on as
 * its own.
 */
#include "common/infra/view/components/SmartMovieClipLoader.h"

#include "platform/logging/Log.h"
#include "platform/ui/ImageView.h"

namespace vx::infra {

namespace {

// A template that is only its picture: it has no layer.
class PictureTemplateLoader final : public platform::ui::ImageView, public TemplateLoaderI {
public:
    explicit PictureTemplateLoader(QWidget* parent) : ImageView(parent)
    {
        setFillMode(FillMode::Fit);
        setAnimated(false);
    }
    platform::ui::Component* loaderView() override { return this; }
    void setSource(const QString& address) override { ImageView::setSource(address); }
    QString source() const override { return ImageView::source(); }
    QWidget* movieClip() const override { return nullptr; }
    void setLocationType(const QString&) override {}
};

TemplateLoaderI* makePictureLoader(QWidget* parent)
{
    return new PictureTemplateLoader(parent);
}

// One setting shared by all holders, starting as the picture loader. A change affects loaders
// created afterwards; existing ones stay as they are.
SmartMovieClipLoader::LoaderFactory& factory()
{
    static SmartMovieClipLoader::LoaderFactory make = makePictureLoader;
    return make;
}

const platform::logging::Logger& logger()
{
    static const platform::logging::Logger log = platform::logging::Log::getLogger(
        QStringLiteral("com.kestrova.common.infra.view.components.SmartMovieClipLoader"));
    return log;
}

} // namespace

TemplateLoaderI::~TemplateLoaderI() = default;

SmartMovieClipLoader::SmartMovieClipLoader(QWidget* parent) : Component(parent) {}

SmartMovieClipLoader::~SmartMovieClipLoader() = default;

void SmartMovieClipLoader::setLoaderFactory(LoaderFactory make)
{
    factory() = make ? std::move(make) : makePictureLoader;
}

void SmartMovieClipLoader::createChildren()
{
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        delete child;
    _loader = factory()(this);
    platform::ui::Component* view = _loader->loaderView();
    // Both listeners are attached before the source is set below, so a loader that finishes or
    // fails inside setSource() is still heard.
    view->addEventListener(QString::fromLatin1(platform::ui::ImageView::COMPLETE), this,
                           [this](platform::ui::Event&) { completed(); });
    view->addEventListener(QString::fromLatin1(platform::ui::ImageView::IO_ERROR), this,
                           [this](platform::ui::Event& event) {
                               failed(event.data().has_value() ? event.dataAs<QString>() : QString());
                           });
    _loader->setLocationType(_locationType);
    place();
    if (!_source.isEmpty())
        _loader->setSource(_source);
}

void SmartMovieClipLoader::setSource(const QString& address)
{
    _source = address;
    if (_loader)
        _loader->setSource(address);
}

QString SmartMovieClipLoader::source() const
{
    // The loader's answer may differ from the address given, as a loader is free to rewrite it.
    return _loader ? _loader->source() : _source;
}

void SmartMovieClipLoader::setLocationType(const QString& type)
{
    _locationType = type;
    if (_loader)
        _loader->setLocationType(type);
}

void SmartMovieClipLoader::completed()
{
    // The loader may have taken its template's size by now, so it is placed first and the layer
    // below gets the final size.
    place();
    _movieClip = _loader->movieClip();
    if (_movieClip) {
        // Over the picture, as large as the loader.
        platform::ui::Component* view = _loader->loaderView();
        _movieClip->setParent(view);
        _movieClip->setGeometry(QRect(QPoint(), view->size()));
        // setParent() hides a widget, so the layer has to be shown again.
        _movieClip->show();
        _movieClip->raise();
    }
    // Sent last, so that listeners find the layer already in place.
    dispatchEvent(QString::fromLatin1(platform::ui::ImageView::COMPLETE));
}

void SmartMovieClipLoader::failed(const QString& reason)
{
    logger().error("unable to load template, error:{0}", reason);
    dispatchEvent(QString::fromLatin1(platform::ui::ImageView::IO_ERROR), false, reason);
}

void SmartMovieClipLoader::resizeEvent(QResizeEvent* event)
{
    place();
    Component::resizeEvent(event);
}

void SmartMovieClipLoader::place()
{
    if (!_loader)
        return;
    platform::ui::Component* view = _loader->loaderView();
    // As large as the holder, unless the loader has taken a size of its own
    // (its template's): then centred on the holder.
    const bool ownSize = view->minimumSize() == view->maximumSize();
    // Equal minimum and maximum sizes mark a fixed size. A loader fixed at 800 x 600 in a holder
    // of 640 x 480 goes to (-80, -60), overhanging evenly on all sides; a plain widget's limits
    // differ, so it fills the holder from (0, 0).
    const QSize size = ownSize ? view->minimumSize() : this->size();
    view->setGeometry(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size));
    // A layer that is not a child of the present view is left alone, since its geometry would be
    // relative to another parent.
    if (_movieClip && _movieClip->parentWidget() == view)
        _movieClip->setGeometry(QRect(QPoint(), view->size()));
}

} // namespace vx::infra
