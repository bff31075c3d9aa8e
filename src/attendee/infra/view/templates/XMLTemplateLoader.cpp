/*
 * Turns a template address into a picture and a hidden layer of placeholders. setSource() derives
 * the picture and descriptor addresses and requests the descriptor; descriptorAnswered() builds a
 * layer from the answer, or from a built-in layout when the fetch failed, and swaps it in. The
 * picture is requested after a fetched descriptor, and its own completion event then ends the
 * load, while a failed fetch completes at once. Fetched and built-in descriptors take the same
 * path through buildLayer(), so both are scaled and overridden alike.
 */
#include "attendee/infra/view/templates/XMLTemplateLoader.h"

#include "attendee/infra/view/templates/TemplateRecords.h"
#include "platform/logging/Log.h"
#include "platform/ui/ImageLoader.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Scale.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <cmath>
#include <optional>
#include <utility>

namespace vx::attendee {

using flashproxy::LocationTypeConstants;
using platform::ui::FACTOR;
using platform::ui::ImageView;

namespace {

const platform::logging::Logger& logger()
{
    static const platform::logging::Logger log =
        platform::logging::Log::getLogger(QString::fromLatin1(XMLTemplateLoader::QUALIFIED_NAME));
    return log;
}

// Returns a reference to the one string behind both static accessors, so the setter writes through
// it and all loaders see the change.
QString& sharedNewLocationType()
{
    static QString type = QStringLiteral("normal");
    return type;
}

// The layouts a template falls back on when its descriptor cannot be had,
// written as descriptors so that they are read like fetched ones.
struct BuiltInLayout {
    const QString& locationType;
    const char* descriptor;
};

// The numbers are unscaled, as in a fetched descriptor; buildLayer() applies FACTOR, so scaling
// them here would apply it twice.
const BuiltInLayout BUILT_IN_LAYOUTS[] = {
    {LocationTypeConstants::MAIN_HALL, R"({
        "type": "MainHallRefData",
        "menuLocation": "right",
        "buttonsMC": {"x": -23.05, "y": 34.3, "width": 154.5, "height": 50.3},
        "sponsorsPH": {"x": 326, "y": 20, "width": 0, "height": 0},
        "jumbotronPH": {"x": 198.35, "y": 289.75, "width": 234, "height": 131},
        "greetingBtnMC": {"x": 943.35, "y": 25.95, "width": 40, "height": 41}
    })"},
    {LocationTypeConstants::BOOTH, R"({
        "type": "BoothRefData",
        "tickerColor": "#333333",
        "commStandLocation": {"alignTop": true, "left": 325, "top": 98},
        "signMC": {"x": 371.1, "y": -10.2, "width": 720.05, "height": 75.05},
        "logoPH": {"x": -30.2, "y": 29.3, "width": 120, "height": 60},
        "tickerPH": {"x": 119, "y": 57.15, "width": 546.85, "height": 32.4},
        "sloganText": {"x": 114, "y": 28.5, "width": 546.95, "height": 29.2},
        "comStand": {"x": 286.25, "y": 4.05, "width": 212, "height": 70.05},
        "repComStandMC": {"x": 0.25, "y": 80.55, "width": 171, "height": 32},
        "repFullPH": {"x": 571.75, "y": 221.3, "width": 0, "height": 0},
        "repFullMask": {"x": 393.1, "y": 257.6, "width": 87.65, "height": 118.2},
        "informationBtn": {"x": 992.4, "y": 177.55, "width": 116.95, "height": 85},
        "jumbotronPH": {"x": 678.45, "y": 107.5, "width": 294, "height": 165},
        "greetingBtnMC": {"x": 737.75, "y": 343.9, "width": 32.8, "height": 32.6}
    })"},
    {LocationTypeConstants::EXHIBITION_HALL, R"({"type": "ExhibitionRefData"})"},
    {LocationTypeConstants::LOUNGE, R"({
        "type": "LoungeRefData",
        "jumbotronPH": {"x": 596.45, "y": 174.45, "width": 234, "height": 131}
    })"},
};

// Null for a location type without a built-in layout; the caller then ends up with no layer at
// all.
const char* builtInDescriptor(const QString& locationType)
{
    for (const BuiltInLayout& layout : BUILT_IN_LAYOUTS) {
        if (layout.locationType == locationType)
            return layout.descriptor;
    }
    return nullptr;
}

// The picture's address: on an address whose lower case holds ".swf", the
// first "swf" in lower-case letters becomes "jpg".
QString pictureAddressOf(const QString& address)
{
    QString picture = address;
    // The test ignores case but the replacement does not: "hall.swf" gives "hall.jpg", while an
    // address without ".swf" is returned unchanged.
    if (address.toLower().contains(QLatin1String(".swf"))) {
        const qsizetype at = picture.indexOf(QLatin1String("swf"));
        if (at >= 0)
            picture.replace(at, 3, QStringLiteral("jpg"));
    }
    return picture;
}

// Expects what pictureAddressOf() returned, so "hall.swf" ends up as "hall.txt" by way of
// "hall.jpg".
QString descriptorAddressOf(const QString& pictureAddress)
{
    QString descriptor = pictureAddress;
    const qsizetype at = descriptor.indexOf(QLatin1String("jpg"));
    if (at >= 0)
        descriptor.replace(at, 3, QStringLiteral("txt"));
    return descriptor;
}

// Rectangles (values with any of x, y, width, height) get those numbers
// multiplied by FACTOR and are not entered; other objects and lists are.
QJsonValue scaled(const QJsonValue& value)
{
    if (value.isArray()) {
        QJsonArray list;
        for (const QJsonValue& item : value.toArray())
            list.append(scaled(item));
        return list;
    }
    if (!value.isObject())
        return value;
    QJsonObject object = value.toObject();
    static const QLatin1String dimensions[] = {QLatin1String("x"), QLatin1String("y"), QLatin1String("width"),
                                               QLatin1String("height")};
    bool isRectangle = false;
    for (const QLatin1String& key : dimensions)
        isRectangle = isRectangle || object.contains(key);
    // One dimension key is enough to make a rectangle. With a FACTOR of 2, {"x": 10, "width": 30}
    // becomes {"x": 20, "width": 60}, and any object nested in it stays as written.
    if (isRectangle) {
        for (const QLatin1String& key : dimensions) {
            // A dimension that is not a number is left alone; numberOr() later puts a fallback in
            // its place.
            if (object.value(key).isDouble())
                object[key] = object.value(key).toDouble() * FACTOR;
        }
        return object;
    }
    for (auto it = object.begin(); it != object.end(); ++it)
        it.value() = scaled(it.value());
    return object;
}

// A field that is missing, null, false, 0 or empty counts as not given.
bool truthy(const QJsonValue& value)
{
    // Only the empty string is false among strings, so the text "false" counts as given, and so do
    // empty lists and objects. The default case covers null and the undefined value that a missing
    // key yields.
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool();
    case QJsonValue::Double:
        return value.toDouble() != 0;
    case QJsonValue::String:
        return !value.toString().isEmpty();
    case QJsonValue::Array:
    case QJsonValue::Object:
        return true;
    default:
        return false;
    }
}

// Numbers written as strings also give the fallback, because isDouble() is false for them.
qreal numberOr(const QJsonObject& object, QLatin1String key, qreal fallback)
{
    const QJsonValue value = object.value(key);
    return value.isDouble() ? value.toDouble() : fallback;
}

// Builds one layer from a scaled descriptor object.
class LayerBuilder {
public:
    // The layer is borrowed and must outlive the builder. The widgets built become children of the
    // layer or of its offstage holder, which delete them.
    LayerBuilder(const QJsonObject& descriptor, TemplateLayer* layer) : _descriptor(descriptor), _layer(layer) {}

    // Checks only that the value is an object, not that it has any dimensions: an empty object
    // still yields a placeholder, at 0, 0 plus any offset.
    std::optional<QJsonObject> rectangle(const char* key) const
    {
        const QJsonValue value = _descriptor.value(QLatin1String(key));
        if (!value.isObject())
            return std::nullopt;
        return value.toObject();
    }

    QString text(const char* key) const
    {
        const QJsonValue value = _descriptor.value(QLatin1String(key));
        return value.isString() ? value.toString() : QString();
    }

    // A placeholder named after its record field; rectangles relative to
    // another are moved by the offset. Position only leaves the size unset.
    enum class Take { Position, Geometry };
    // The key names the descriptor entry and the field becomes the object name; they can differ,
    // as with buttonsMC and locationPH. The parent owns the placeholder, while the returned
    // QPointer only observes it and turns null when the widget is destroyed.
    TemplateClip clip(const char* key, const char* field, Take take, QWidget* parent, QPointF offset = {}) const
    {
        const std::optional<QJsonObject> r = rectangle(key);
        if (!r)
            return nullptr;
        auto* placeholder = new MovieClipBase(parent);
        placeholder->setObjectName(QLatin1String(field));
        placeholder->setX(numberOr(*r, QLatin1String("x"), 0) + offset.x());
        placeholder->setY(numberOr(*r, QLatin1String("y"), 0) + offset.y());
        if (take == Take::Geometry) {
            // A missing size stays NaN, the clip's own mark for unset, so it remains distinct from
            // a given size of 0.
            placeholder->setWidth(numberOr(*r, QLatin1String("width"), qQNaN()));
            placeholder->setHeight(numberOr(*r, QLatin1String("height"), qQNaN()));
        }
        return placeholder;
    }

    TemplateClip inLayer(const char* key, const char* field, Take take, QPointF offset = {}) const
    {
        return clip(key, field, take, _layer, offset);
    }

    void fillMainHall(MainHallRefData& record) const
    {
        const QJsonValue menu = _descriptor.value(QLatin1String("menuLocation"));
        if (menu.isString())
            record.menuLocation = menu.toString();
        // The buttonsMC rectangle marks where the location menu goes, so it fills locationPH; the
        // record's buttonsMC is not set here.
        record.locationPH = inLayer("buttonsMC", "locationPH", Take::Geometry);
        record.sponsorsPH = inLayer("sponsorsPH", "sponsorsPH", Take::Geometry);
    }

    void fillBooth(BoothRefData& record) const
    {
        // Parts of the sign are placed relative to it, when there is one.
        QPointF sign;
        // Without a sign the offset stays 0, 0 and its parts keep their own coordinates. These
        // numbers are already scaled, as are those they are added to.
        if (const std::optional<QJsonObject> r = rectangle("signMC"))
            sign = QPointF(numberOr(*r, QLatin1String("x"), 0), numberOr(*r, QLatin1String("y"), 0));
        // Only the position is taken: a width and height given for the stand are ignored and the
        // clip's size stays NaN.
        record.comStand = inLayer("comStand", "comStand", Take::Position);
        record.repComStandMC = inLayer("repComStandMC", "repComStandMC", Take::Position);
        record.signMC = inLayer("signMC", "signMC", Take::Geometry);
        // In the built-in booth the sign is at 371.1, -10.2 and the logo at -30.2, 29.3 from it,
        // so the logo lands at 340.9, 19.1 before scaling.
        record.logoPH = inLayer("logoPH", "logoPH", Take::Geometry, sign);
        record.repFullPH = inLayer("repFullPH", "repFullPH", Take::Position);
        record.repFullMask = inLayer("repFullMask", "repFullMask", Take::Geometry);
        record.tickerPH = inLayer("tickerPH", "tickerPH", Take::Geometry, sign);
        const QJsonValue color = _descriptor.value(QLatin1String("tickerColor"));
        if (color.isString())
            record.tickerColor = color.toString();
        if (const std::optional<QJsonObject> r = rectangle("sloganText")) {
            auto* field = new QLabel(_layer->offstage());
            field->setObjectName(QStringLiteral("sloganText"));
            field->hide();
            field->move(qRound(numberOr(*r, QLatin1String("x"), 0) + sign.x()),
                        qRound(numberOr(*r, QLatin1String("y"), 0) + sign.y()));
            const qreal width = numberOr(*r, QLatin1String("width"), qQNaN());
            const qreal height = numberOr(*r, QLatin1String("height"), qQNaN());
            // A label needs whole-number sizes and NaN cannot be rounded to one, so it is resized
            // only when both numbers are there.
            if (std::isfinite(width) && std::isfinite(height))
                field->resize(qRound(width), qRound(height));
            record.sloganText = field;
        }
        record.informationBtn = clip("informationBtn", "informationBtn", Take::Position, _layer->offstage());

        const QJsonValue location = _descriptor.value(QLatin1String("commStandLocation"));
        if (location.isObject()) {
            const QJsonObject place = location.toObject();
            // The flags are only ever raised here; a missing or false value leaves the record's
            // default of false.
            if (truthy(place.value(QLatin1String("alignTop"))))
                record.commStandAlignTop = true;
            // The keys left, top and bottom are not among the dimensions that scaled() multiplies,
            // so FACTOR is applied here. Zero counts as not given: the built-in booth has left 325
            // and top 98 but no bottom, so commStandBottom stays NaN.
            const auto scaledNumber = [&place](const char* key, qreal& field) {
                const QJsonValue value = place.value(QLatin1String(key));
                if (value.isDouble() && value.toDouble() != 0)
                    field = value.toDouble() * FACTOR;
            };
            scaledNumber("left", record.commStandLeft);
            scaledNumber("top", record.commStandTop);
            scaledNumber("bottom", record.commStandBottom);
            if (truthy(place.value(QLatin1String("isInformationOnLeft"))))
                record.isInformationOnLeft = true;
            if (truthy(place.value(QLatin1String("isWideMediaWall"))))
                record.isWideMediaWall = true;
        }
    }

    // Runs for every record type after its own fields are filled; an absent rectangle leaves its
    // clip null, as in the built-in exhibition hall.
    void fillCommon(BaseRefData& record) const
    {
        record.background = QStringLiteral("");
        record.jumbotronPH = inLayer("jumbotronPH", "jumbotronPH", Take::Geometry);
        record.greetingBtnMC = inLayer("greetingBtnMC", "greetingBtnMC", Take::Geometry);
    }

private:
    QJsonObject _descriptor;
    TemplateLayer* _layer;
};

// The place of the stand in the booth templates whose stand stands at the
// bottom with the information on its left, whatever their descriptor says.
struct LeftInformationStandStyle {
    // The qualified call scales a plain number; the unqualified scaled() above walks JSON values.
    qreal left = platform::ui::scaled(840);
    qreal bottom = platform::ui::scaled(12);

    static const LeftInformationStandStyle& standard()
    {
        static const LeftInformationStandStyle style;
        return style;
    }
};

// Some booth templates draw their stand and information differently from
// what their descriptors say.
void applyBoothOverrides(BoothRefData& record, const QString& address)
{
    // Must run after fillBooth(), whose values it replaces: a descriptor with alignTop true still
    // ends up aligned to the bottom. The match is a case-sensitive search anywhere in the
    // picture's address.
    if (address.contains(QLatin1String("booth1002")) || address.contains(QLatin1String("booth1003"))) {
        const LeftInformationStandStyle& stand = LeftInformationStandStyle::standard();
        record.isInformationOnLeft = true;
        record.commStandAlignTop = false;
        record.commStandLeft = stand.left;
        record.commStandBottom = stand.bottom;
        record.commStandTop = 0;
    }
    // Only the two flags change here, so the stand keeps the position its descriptor gave.
    if (address.contains(QLatin1String("booth1004")) || address.contains(QLatin1String("booth1005"))) {
        record.isInformationOnLeft = true;
        record.isWideMediaWall = true;
    }
}

// The layer of a descriptor text. Texts without a record ("{no data}",
// empty, no type, an unknown type) give an empty layer; so does a text that
// is not JSON, with a warning.
TemplateLayer* buildLayer(const QString& text, const QString& address, QWidget* parent)
{
    // The parent owns the layer from the start, so each early return below can hand it back as it
    // is, hidden and with a null record.
    auto* layer = new TemplateLayer(parent);
    layer->hide();
    if (text.isEmpty() || text == QLatin1String("{no data}"))
        return layer;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        logger().warn("template layout {0} is not JSON: {1}", address, error.errorString());
        return layer;
    }
    // Valid JSON that is not an object, such as a list, gives an empty layer without a warning.
    if (!document.isObject())
        return layer;
    QJsonObject descriptor = document.object();
    // The values are scaled one by one because a top-level key such as "width" would make scaled()
    // take the whole descriptor for one rectangle and skip the placeholders inside it.
    for (auto it = descriptor.begin(); it != descriptor.end(); ++it)
        it.value() = scaled(it.value());

    const LayerBuilder builder(descriptor, layer);
    const QJsonValue typeValue = descriptor.value(QLatin1String("type"));
    const QString type = typeValue.isString() ? typeValue.toString() : QString();
    std::shared_ptr<BaseRefData> record;
    if (type == QLatin1String("MainHallRefData")) {
        auto mainHall = std::make_shared<MainHallRefData>();
        builder.fillMainHall(*mainHall);
        record = mainHall;
    } else if (type == QLatin1String("BoothRefData")) {
        auto booth = std::make_shared<BoothRefData>();
        builder.fillBooth(*booth);
        record = booth;
    } else if (type == QLatin1String("ExhibitionRefData")) {
        record = std::make_shared<ExhibitionRefData>();
    } else if (type == QLatin1String("LoungeRefData")) {
        record = std::make_shared<LoungeRefData>();
    } else {
        return layer;
    }
    builder.fillCommon(*record);
    // The overrides also reach a built-in booth layout, since they depend on the record's type and
    // the address and not on where the text came from.
    if (auto* booth = dynamic_cast<BoothRefData*>(record.get()))
        applyBoothOverrides(*booth, address);
    layer->setRefData(std::move(record));
    return layer;
}

} // namespace

XMLTemplateLoader::XMLTemplateLoader(QWidget* parent) : Component(parent), _picture(new ImageView(this))
{
    _picture->setFillMode(ImageView::FillMode::Fit);
    _picture->setSmooth(true);
    _picture->setAnimated(false);
    _picture->addEventListener(QString::fromLatin1(ImageView::COMPLETE), this,
                               [this](platform::ui::Event&) { completed(true); });
    // A picture that fails is reported onward with its reason, or an empty string when the event
    // carries none. completed() is not called, so the loader is not sized by it.
    _picture->addEventListener(QString::fromLatin1(ImageView::IO_ERROR), this, [this](platform::ui::Event& event) {
        dispatchEvent(QString::fromLatin1(ImageView::IO_ERROR), false,
                      event.data().has_value() ? event.dataAs<QString>() : QString());
    });
}

XMLTemplateLoader::~XMLTemplateLoader()
{
    // The replies come from the shared network manager, so they would outlive this loader and keep
    // downloading.
    abortRequests();
}

QString XMLTemplateLoader::newLocationType()
{
    return sharedNewLocationType();
}

void XMLTemplateLoader::setNewLocationType(const QString& type)
{
    // The value is read when a request fails, not when it starts, so a change made in between
    // decides the fallback.
    sharedNewLocationType() = type;
}

void XMLTemplateLoader::setSource(const QString& address)
{
    if (address.isEmpty()) {
        // Nothing is shown for an address that is gone: its pending
        // descriptor answers would otherwise still complete the loader.
        abortRequests();
        _source.clear();
    } else {
        // source() therefore reports the picture's address, which can differ from the one passed
        // in.
        _source = pictureAddressOf(address);
        QNetworkRequest request(platform::ui::ImageLoader::resolve(descriptorAddressOf(_source)));
        // Redirects are followed unless they lead from https to http.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        auto& network = platform::ui::ImageLoader::shared();
        QNetworkReply* reply = network.network()->get(request);
        // A descriptor that never comes falls back like one that failed.
        platform::ui::ImageLoader::abortWhenSilent(reply, network.transferTimeout());
        _requests.append(reply);
        // Aborting makes the reply finish with an error, which sends descriptorAnswered() to the
        // built-in layout. Exactly MAX_DESCRIPTOR_BYTES is still accepted.
        connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
            if (received > MAX_DESCRIPTOR_BYTES)
                reply->abort();
        });
        connect(reply, &QNetworkReply::finished, this, [this, reply] { descriptorAnswered(reply); });
    }
    // The old picture and layers go out of sight at once, before any answer; a replaced layer is
    // deleted later, in replaceLayer().
    _picture->setSource(QString());
    for (TemplateLayer* layer : findChildren<TemplateLayer*>(Qt::FindDirectChildrenOnly))
        layer->hide();
}

void XMLTemplateLoader::descriptorAnswered(QNetworkReply* reply)
{
    // This runs inside the reply's own finished signal, so the reply must not be deleted directly.
    reply->deleteLater();
    _requests.removeAll(reply);
    // The status is invalid for replies that did not come over HTTP, and such a reply is judged by
    // its error and size alone.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A body that came all at once slipped past the progress check: measure it.
    const QByteArray body = reply->read(MAX_DESCRIPTOR_BYTES + 1);
    const bool fetched = reply->error() == QNetworkReply::NoError
        && (!status.isValid() || (status.toInt() >= 200 && status.toInt() <= 299))
        && body.size() <= MAX_DESCRIPTOR_BYTES;
    if (!fetched) {
        const char* descriptor = builtInDescriptor(newLocationType());
        replaceLayer(descriptor ? buildLayer(QString::fromUtf8(descriptor), _source, this) : nullptr);
        // No picture was requested on this path, so no event of the image view would end the load.
        completed(false);
        return;
    }
    // The layer is in place before the picture starts, so whoever hears COMPLETE finds the new
    // layer in movieClip().
    replaceLayer(buildLayer(QString::fromUtf8(body), _source, this));
    _picture->setSource(_source);
}

void XMLTemplateLoader::replaceLayer(TemplateLayer* layer)
{
    // The layer replaced is no one's template any more.
    if (_movieClip && _movieClip != layer) {
        _movieClip->hide();
        _movieClip->deleteLater();
    }
    _movieClip = layer;
}

void XMLTemplateLoader::completed(bool withPicture)
{
    // Sizing happens at most once, while the event below goes out on each completion. A picture of
    // 1000 by 500 with a FACTOR of 1.5 would fix the loader at 1500 by 750.
    if (!_completedOnce) {
        _completedOnce = true;
        // Only the first completion sizes the loader, so that its layer's
        // coordinates meet the picture's; completing without a picture keeps
        // the size the loader has. The size is fixed: later loads and the
        // holder's layout keep it.
        if (withPicture)
            setFixedSize(_picture->contentSize() * FACTOR);
    }
    dispatchEvent(QString::fromLatin1(ImageView::COMPLETE));
}

void XMLTemplateLoader::abortRequests()
{
    // The list is emptied before anything is aborted, so the loop walks a copy that no handler can
    // change.
    const QList<QPointer<QNetworkReply>> requests = std::exchange(_requests, {});
    for (const QPointer<QNetworkReply>& reply : requests) {
        if (!reply)
            continue;
        // Must come before abort(), which emits finished at once and would otherwise call
        // descriptorAnswered() and complete a load that was given up. With that handler cut off,
        // the reply has to be scheduled for deletion here.
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void XMLTemplateLoader::resizeEvent(QResizeEvent* event)
{
    // The picture fills the loader at whatever size it gets, including the fixed size set by the
    // first completion.
    _picture->setGeometry(rect());
    Component::resizeEvent(event);
}

} // namespace vx::attendee
