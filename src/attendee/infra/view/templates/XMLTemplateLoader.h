#pragma once

#include "attendee/infra/view/templates/TemplateLayer.h"
#include "common/infra/view/components/SmartMovieClipLoader.h"

#include <QList>
#include <QPointer>

QT_BEGIN_NAMESPACE
class QNetworkReply;
QT_END_NAMESPACE

namespace vx::platform::ui {
class ImageView;
}

namespace vx::attendee {

// Loads a location template: first its layout descriptor (a JSON text
// beside the picture), from which it builds an invisible layer of
// placeholders with their record, then the picture. When the descriptor
// cannot be fetched it falls back on the built-in layout of the location
// type set last application-wide, and completes without a picture.
// It dispatches ImageView's COMPLETE and IO_ERROR (body: the reason).
class XMLTemplateLoader : public platform::ui::Component, public infra::TemplateLoaderI {
    Q_OBJECT
public:
    static constexpr const char* QUALIFIED_NAME = "com.kestrova.attendee.infra.view.XMLTemplateLoader";
    // Listened for by the venue-data mediators; nothing dispatches it.
    static constexpr const char* MOBILE_LOCATION_ERROR = "MOBILE_LOCATION_ERROR";
    // A longer descriptor is dropped as not fetched; real ones are a few KB.
    static constexpr qint64 MAX_DESCRIPTOR_BYTES = 1024 * 1024;

    explicit XMLTemplateLoader(QWidget* parent = nullptr);
    ~XMLTemplateLoader() override;

    // The location type whose built-in layout the next failed descriptor
    // request gives; one value for the whole application, "normal" at first.
    static QString newLocationType();
    static void setNewLocationType(const QString& type);

    platform::ui::Component* loaderView() override { return this; }
    // Starts a load; empty only clears what the loader shows.
    void setSource(const QString& address) override;
    // The picture's address.
    QString source() const override { return _source; }
    // The layer built for the last answer, or none.
    TemplateLayer* movieClip() const override { return _movieClip; }
    // Kept for the holder; the loader does not consult it.
    void setLocationType(const QString& type) override { _locationType = type; }
    const QString& locationType() const { return _locationType; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void descriptorAnswered(QNetworkReply* reply);
    void replaceLayer(TemplateLayer* layer);
    void completed(bool withPicture);
    void abortRequests();

    platform::ui::ImageView* _picture;
    QString _source;
    QString _locationType = QStringLiteral("normal");
    QPointer<TemplateLayer> _movieClip;
    QList<QPointer<QNetworkReply>> _requests;
    bool _completedOnce = false;
};

} // namespace vx::attendee
