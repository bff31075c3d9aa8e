#pragma once

#include "platform/ui/Component.h"

#include <QIcon>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <functional>
#include <stdexcept>
#include <utility>

namespace vx::platform::ui {

class SkinnableComponent;

// The look of a host control: a child that covers its host, paints from a
// style struct according to the skin state the host gives it, and offers
// named parts (child widgets, or the small painted parts below) that the
// host finds by name and fills. Mouse input falls through to the host
// wherever no interactive part takes it.
class Skin : public Component {
    Q_OBJECT
public:
    explicit Skin(QWidget* parent = nullptr);
    ~Skin() override;

    SkinnableComponent* hostComponent() const;

    const QString& skinState() const { return _skinState; }
    // Set by the host. Enters the Component state of that name when the skin
    // declares one, and repaints.
    void setSkinState(const QString& state);

    QObject* part(const QString& name) const;
    QStringList partNames() const;

protected:
    void registerPart(const QString& name, QObject* part);
    // A state change, after the new state is set; skins start transitions here.
    virtual void skinStateChanged(const QString& oldState, const QString& newState);

private:
    QString _skinState;
    QList<std::pair<QString, QPointer<QObject>>> _parts;
};

// A skin factory with the skin's class name, the value of a host's skinClass.
class SkinClass {
public:
    SkinClass() = default;
    SkinClass(const QMetaObject* meta, std::function<Skin*()> create)
        : _meta(meta), _create(std::move(create))
    {
    }
    // A skin class of S, built with the given constructor arguments.
    template <typename S, typename... Args>
    static SkinClass of(Args... args)
    {
        return SkinClass(&S::staticMetaObject, [=] { return new S(args...); });
    }

    bool isNull() const { return !_create; }
    QString name() const;
    const QMetaObject* metaObject() const { return _meta; }
    Skin* create() const { return _create ? _create() : nullptr; }

private:
    const QMetaObject* _meta = nullptr;
    std::function<Skin*()> _create;
};

// A part that a host needs (required) or uses when the skin has it.
struct SkinPartInfo {
    QString name;
    bool required = false;
};

// One row of a host's part table: the part's name, whether the host needs
// it, and what the host does when a skin offers it (nothing when empty). The
// table gives the host both its skinParts() and its partAdded() dispatch, so
// that each name is written once.
template <typename Host>
struct SkinPartRoute {
    QString name;
    bool required = false;
    std::function<void(Host&, QObject*)> added;
};

// The parts of a host's table, as skinParts() gives them.
template <typename Host>
QList<SkinPartInfo> skinPartsOf(const QList<SkinPartRoute<Host>>& routes)
{
    QList<SkinPartInfo> parts;
    parts.reserve(routes.size());
    for (const auto& route : routes)
        parts.append({route.name, route.required});
    return parts;
}

// Hands an added part to the row of its name; a name outside the table, or a
// row without an action, does nothing.
template <typename Host>
void routePartAdded(const QList<SkinPartRoute<Host>>& routes, Host& host, const QString& name, QObject* part)
{
    for (const auto& route : routes)
        if (route.name == name) {
            if (route.added)
                route.added(host, part);
            return;
        }
}

// A required part that the skin lacks.
class SkinPartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that a skin paints ("labelDisplay").
class TextPart : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    const QString& text() const { return _text; }
    void setText(const QString& text);
signals:
    void changed();

private:
    QString _text;
};

// An icon that a skin paints ("iconDisplay").
class IconPart : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    const QIcon& icon() const { return _icon; }
    void setIcon(const QIcon& icon);
signals:
    void changed();

private:
    QIcon _icon;
};

// A control whose look is a skin. It owns the control's state (its skin
// state name), finds the skin's parts by name and keeps the skin over its
// whole area.
class SkinnableComponent : public Component {
    Q_OBJECT
public:
    explicit SkinnableComponent(QWidget* parent = nullptr);
    ~SkinnableComponent() override;

    // Drops the current skin (and its parts) and attaches a new one made by
    // the class. A required part that the new skin lacks throws SkinPartError.
    void setSkinClass(const SkinClass& skinClass);
    const SkinClass& skinClass() const { return _skinClass; }
    // The attached skin; the default skin is attached on first need.
    Skin* skin();

    template <typename T>
    T* findPart(const QString& name)
    {
        Skin* s = skin();
        return s ? qobject_cast<T*>(s->part(name)) : nullptr;
    }

    // Works the skin state out again and hands it to the skin.
    void invalidateSkinState();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    virtual QList<SkinPartInfo> skinParts() const;
    // The skin used when none was set; none by default.
    virtual SkinClass defaultSkinClass() const;
    virtual QString getCurrentSkinState() const;
    virtual void partAdded(const QString& name, QObject* part);
    virtual void partRemoved(const QString& name, QObject* part);

    void createChildren() override;
    int resizeGetHeight(int newWidth) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void attachSkin(const SkinClass& skinClass);
    void detachSkin();
    Skin* sizingSkin() const;

    SkinClass _skinClass;
    QPointer<Skin> _skin;
    bool _attaching = false;
};

} // namespace vx::platform::ui
