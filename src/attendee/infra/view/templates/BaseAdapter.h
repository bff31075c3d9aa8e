#pragma once

#include "platform/ui/Event.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <memory>

QT_BEGIN_NAMESPACE
class QLabel;
class QWidget;
QT_END_NAMESPACE

namespace vx::attendee {

struct BaseRefData;
class MovieClipBase;
class TemplateLayer;
class TemplateToolTip;

// Puts a location's live parts where its loaded template wants them, and
// gives location adapters shared services over the template layer. It is
// an event source: subclasses send their own events from it. Every
// placeholder is tested before use; a layer without record, or no layer at
// all, places, shows and hides nothing.
class BaseAdapter : public QObject, public platform::ui::EventDispatcher {
    Q_OBJECT
public:
    static constexpr const char* QUALIFIED_NAME = "com.kestrova.attendee.infra.view.BaseAdapter";

    explicit BaseAdapter(TemplateLayer* templateLayer, QObject* parent = nullptr);
    ~BaseAdapter() override;

    // False also hides the greeting button and its caption.
    virtual void setHasGreeting(bool hasGreeting);
    // Shows or hides the template's drawn jumbotron.
    virtual void setHasJumbotron(bool hasJumbotron);
    // Places the player over the jumbotron placeholder, size included, when
    // the location has a jumbotron.
    virtual void setJumbotronMeasurements(QWidget* component);
    virtual void setGreetingMeasurements(QWidget* component);
    // Changes nothing; kept so that every location adapter answers it.
    virtual void setBrandingColors(const QString& primary, const QString& secondary);
    // Buttons are built from definitions that come with a template's own
    // content; a layer built from a layout descriptor carries none, so this
    // gives no component.
    virtual QWidget* createButtonByLinkage(const QString& linkageName, const QString& label);
    // Gives no component.
    virtual QWidget* createMovieClipByLinkage(const QString& linkageName);

protected:
    // The template's record; null without layer or record.
    std::shared_ptr<BaseRefData> refData() const;

    // Moves the component to the placeholder's x and y as they stand in the
    // layer and, when resizing and the placeholder is wider than 0, gives it
    // the placeholder's size.
    void placeUIcomponent(MovieClipBase* placeholder, QWidget* component, bool resize = true);
    // Centres the component on the placeholder, in the component's parent's
    // coordinates.
    void centerToUIcomponent(MovieClipBase* placeholder, QWidget* component);
    // Steps from the root down the children named by the parts of a dotted
    // path; null when a step is missing or the end is not a clip.
    MovieClipBase* getMovieClipFromPath(QWidget* root, const QString& path) const;
    // Paints each clip a flat area of the colour (0xRRGGBB), keeping its
    // alpha multiplier.
    void setBrandingColor(const QList<MovieClipBase*>& clips, quint32 color);
    // Shortens the field's text from its end until it fits with the suffix;
    // true when it was shortened. The flag is not consulted.
    bool truncate(QLabel* field, bool flag = true, const QString& suffix = QStringLiteral("..."));
    // Shows the text at the point of the application's window, moved left
    // where it would pass the window's right edge. Only the tooltip shown
    // last is kept: showing one removes the one before.
    TemplateToolTip* showTemplateToolTip(const QString& text, qreal x, qreal y);

    QPointer<TemplateLayer> _template;
    bool _hasGreeting = false;
    bool _hasJumbotron = false;

private:
    QPointer<TemplateToolTip> _toolTip;
};

} // namespace vx::attendee
