#pragma once

#include "platform/ui/Component.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QPointer>
#include <functional>
#include <type_traits>
#include <utility>
#include <variant>

namespace vx::infra {

// A module class as a value: its name and a factory. Only view classes can
// be module types, so anything else is refused when the code is compiled.
class ModuleType {
public:
    ModuleType() = default;
    ModuleType(QString name, std::function<QWidget*()> create) : _name(std::move(name)), _create(std::move(create)) {}

    template <typename T>
    static ModuleType of(const QString& name)
    {
        static_assert(std::is_base_of_v<QWidget, T>, "a module type is a view class");
        return ModuleType(name, [] { return new T; });
    }

    bool isNull() const { return !_create; }
    const QString& name() const { return _name; }
    QWidget* create() const { return _create ? _create() : nullptr; }

private:
    QString _name;
    std::function<QWidget*()> _create;
};

// What picks a location's module besides its type.
enum class LocationVariant {
    Plain,
    // A design that is one picture of the event's own (booths, main halls).
    FullyCustomized,
    // Entered at one of its sub-locations (a course at its webcast activity).
    SubLocation,
};

// The place a location module is registered under: the location's type,
// its design variant, and whether it is the phone's module.
struct LocationKey {
    QString locationType;
    LocationVariant variant = LocationVariant::Plain;
    bool phone = false;

    friend bool operator==(const LocationKey&, const LocationKey&) = default;
};

// The modules that a location or an address may name: a slot of the
// client's context. Code is never loaded from outside: a location's module
// is registered under its type and variant, an address stands for a module
// class built into the client, each by its feature.
class ModuleRegistry {
public:
    // A second registration under the same location replaces the first.
    void registerModule(const LocationKey& location, ModuleType type);
    // A null type when nothing is registered for the location.
    ModuleType find(const LocationKey& location) const;

    // A second registration under the same address replaces the first.
    void registerModule(const QString& address, ModuleType type);
    // The module registered under the address, or else the location module
    // of that name; a null type when there is none.
    ModuleType find(const QString& address) const;

private:
    QList<std::pair<LocationKey, ModuleType>> _locations;
    QHash<QString, ModuleType> _modules;
};

// Hosts one module, filling its parent: a module type is made in place; an
// address is looked up among the registered modules. The previous module
// leaves before the next one exists, which unbinds its notifications.
// A module that keeps a design height below the loader's (a tablet's
// location on a taller stage) has its bottom edge drawn on down to the
// loader's, so that its picture's floor or its ground reaches the bottom.
class SmartModuleLoader : public platform::ui::Component {
    Q_OBJECT
public:
    // Dispatched with the address (QString) when no module is registered under it.
    static constexpr const char* ERROR = "error";

    explicit SmartModuleLoader(QWidget* parent = nullptr);
    ~SmartModuleLoader() override;

    // The modules an address is looked up among, those of the client's
    // context, which outlives the loader; a loader handed none finds no
    // module at any address.
    void setModules(const ModuleRegistry* modules) { _modules = modules; }

    void setSource(const ModuleType& type);
    void setSource(const QString& address);
    void clearSource();
    bool hasModuleTypeSource() const { return std::holds_alternative<ModuleType>(_source); }

    // While the source is a module type only stored (the module reads its
    // parameters from it); otherwise the address to load.
    void setUrl(const QString& url);
    QString url() const;

    // The module shown now, if any.
    QWidget* module() const { return _module; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void removeModule();
    void show(QWidget* module);
    void loadAddress(const QString& address);
    // Hears the paints of the widget and its parts, and of parts added later.
    void watchEdge(QWidget* widget);
    // The module's bottom row of pixels as it draws now.
    QImage moduleEdge();
    // Once the paints now under way are over: the room below is drawn again
    // if the module's bottom row changed.
    void checkEdgeLater();

    const ModuleRegistry* _modules = nullptr;
    std::variant<std::monostate, ModuleType, QString> _source;
    QString _storedUrl;
    QString _address;
    QPointer<QWidget> _module;
    // While the module's bottom edge is drawn for the room below it: the
    // module's paint that this causes asks for no new drawing.
    bool _drawingEdge = false;
    // The bottom row last drawn below the module. A paint of the module's
    // parts is not itself a change: every redraw of the stage paints them.
    QImage _edge;
    bool _edgeCheckPending = false;
};

} // namespace vx::infra
