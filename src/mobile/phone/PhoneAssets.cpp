/*
 * Builds the phone picture catalogue and the single PhoneLook whose colours tint it. On first use
 * the entry names are expanded from the header's list, each is paired with an icon of its file,
 * and that icon is wrapped in a named factory. Reads, replacements and the change notifier then
 * share one static catalogue, so a replaced picture is seen by each later read.
 */
#include "mobile/phone/PhoneAssets.h"

#include "mobile/phone/PhoneLook.h"

#include "platform/ui/Icon.h"

#include <QHash>

namespace vx::mobile {

const PhoneLook& phoneLook()
{
    static const PhoneLook look;
    return look;
}

namespace {

// The first picture of every entry, by entry name: its file under
// ":/assets/mobile/phone/", named after the entry. The one-colour glyphs are
// masks in a colour of the look; the rest are pictures drawn as they are.
QHash<QString, platform::ui::Icon> firstPictures(const QStringList& names)
{
    const PhoneLook& c = phoneLook();
    // A name without a row here, such as back, gets an invalid QColor from tints.value and so no
    // tint.
    const QHash<QString, QColor> tints = {
        {"qa_icon", c.iconDark},
        {"qa_white_icon", c.iconWhite},
        {"twitter_icon", c.iconDark},
        {"twitter_white_icon", c.iconWhite},
        {"poll_icon", c.iconWhite},
        {"announcement_icon", c.iconWhite},
        {"support_icon", c.iconWhite},
        {"red_dot", c.iconRed},
        {"check_icon", c.iconGreen},
        {"open_in_browser", c.iconDark},
        {"arrow", c.arrow},
        {"arrow_x2", c.arrow},
        {"arrow_down_x2", c.arrow},
        {"chevronX2", c.arrow},
        {"chevron_left", c.arrow},
        {"play_icon", c.control},
        {"play_icon_pressed", c.controlPressed},
        {"pause_icon", c.control},
        {"pause_icon_pressed", c.controlPressed},
        {"chapters_icon", c.control},
        {"chapters_icon_pressed", c.controlPressed},
        {"maximize_icon", c.control},
        {"maximize_icon_pressed", c.controlPressed},
        {"minimize_icon", c.control},
        {"minimize_icon_pressed", c.controlPressed},
        {"cc_icon", c.control},
        {"cc_icon_pressed", c.controlPressed},
        {"cc_selected", c.controlSelected},
        {"controller_grip", c.grip},
    };
    QHash<QString, platform::ui::Icon> pictures;
    for (const QString& name : names)
        pictures.insert(name, platform::ui::Icon(PhoneAssets::iconPath(name), tints.value(name)));
    return pictures;
}

struct Catalogue {
    QHash<QString, PictureClass> entries;
    platform::ui::EventDispatcher notifier;
    // Keeps the header's order, which the hash of entries does not.
    QStringList names;

    Catalogue()
    {
#define VX_PHONE_ASSET_NAME(name) names << QStringLiteral(#name);
        VX_PHONE_ASSETS(VX_PHONE_ASSET_NAME)
#undef VX_PHONE_ASSET_NAME
        const auto pictures = firstPictures(names);
        for (const QString& name : names) {
            const QString picture = QStringLiteral("PhoneAssets_") + name;
            const platform::ui::Icon icon = pictures.value(name);
            // The lambda holds its own copy of the icon, so the factory outlives this loop. An
            // image is asked of the icon at each call, not stored here.
            entries.insert(name, PictureClass(picture, [icon] { return icon.image(); }));
        }
    }
};

Catalogue& catalogue()
{
    // Built once, on the first call. Code run by the constructor must not call catalogue() again,
    // as re-entering a static's initialisation is undefined; phoneLook() and iconPath() stay clear
    // of it.
    static Catalogue c;
    return c;
}

} // namespace

PhoneAssets::PhoneAssets() : EventDispatcher(nullptr) {}

PictureClass PhoneAssets::entry(const QString& name)
{
    // An unknown name yields a default PictureClass: isNull() is true and image() is empty.
    return catalogue().entries.value(name);
}

void PhoneAssets::setEntry(const QString& name, const PictureClass& picture)
{
    Catalogue& c = catalogue();
    auto it = c.entries.find(name);
    // Pictures compare by name alone, so a new factory under the current name is ignored. An
    // unknown name adds no entry.
    if (it == c.entries.end() || *it == picture)
        return;
    // The old picture is copied before it is overwritten, and the entry is updated before the
    // dispatch, so a listener that calls entry() already gets the new one.
    PhoneAssetChange change{name, *it, picture};
    *it = picture;
    c.notifier.dispatchEvent(QString::fromLatin1(PROPERTY_CHANGE), false, change);
}

QString PhoneAssets::iconPath(const QString& name)
{
    // For example, arrow gives ":/assets/mobile/phone/arrow.svg".
    return QStringLiteral(":/assets/mobile/phone/") + name + QStringLiteral(".svg");
}

QStringList PhoneAssets::entryNames()
{
    return catalogue().names;
}

platform::ui::EventDispatcher& PhoneAssets::staticEventDispatcher()
{
    return catalogue().notifier;
}

} // namespace vx::mobile
