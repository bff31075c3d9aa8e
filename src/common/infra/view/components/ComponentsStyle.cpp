/*
 * Builds the looks of the shared components and hands them out as const references. Each is a
 * function-local static, made on the first call and kept until the program ends, so the palette,
 * fonts and scaled sizes it reads are fixed at that moment. Whatever influences those values has
 * to be in place before a component first asks for its style.
 */
#include "common/infra/view/components/ComponentsStyle.h"

#include "common/infra/view/components/ProgressBarSkin.h"
#include "platform/ui/style/TextRamp.h"

namespace vx::infra {

using namespace platform::ui;

const SearchTitleStyle& SearchTitleStyle::standard()
{
    static const SearchTitleStyle style;
    return style;
}

const SearchInputStyle& SearchInputStyle::standard()
{
    static const SearchInputStyle style;
    return style;
}

const SearchTextInputStyle& SearchTextInputStyle::standard()
{
    static const SearchTextInputStyle style;
    return style;
}

const SearchComponentStyle& SearchComponentStyle::standard()
{
    static const SearchComponentStyle style = [] {
        SearchComponentStyle st;
        // The assignment copies the standard button style first and then binds the reference to
        // the copy, so the changes below leave other buttons alone.
        ButtonStyle& link = st.link = ButtonStyle::standard();
        link.font.setUnderline(true);
        link.strokeWidth = 0;
        const ButtonLook look{Qt::transparent, Qt::transparent, Qt::transparent, attendeePalette().link, 1.0};
        link.up = link.over = link.down = look;
        link.disabled = look;
        link.disabled.opacity = 0.5;
        // Cleared so that no selected look of the standard button carries over to the link.
        link.upAndSelected.reset();
        link.overAndSelected.reset();
        link.downAndSelected.reset();
        link.disabledAndSelected.reset();
        return st;
    }();
    return style;
}

const VisualTimerStyle& VisualTimerStyle::standard()
{
    static const VisualTimerStyle style = [] {
        VisualTimerStyle st;
        st.label = LabelStyle::standard();
        st.label.font = textRamp().callout(QFont::Bold);
        st.label.alignment = Qt::AlignCenter;
        return st;
    }();
    return style;
}

const StatusStripStyle& StatusStripStyle::standard()
{
    static const StatusStripStyle style = [] {
        StatusStripStyle st;
        st.label = LabelStyle::standard();
        st.label.font = textRamp().subtitle(QFont::DemiBold);
        st.label.color = attendeePalette().text;
        return st;
    }();
    return style;
}

const LogViewerStyle& LogViewerStyle::standard()
{
    static const LogViewerStyle style;
    return style;
}

const ProgressBarStyle& ProgressBarStyle::standard()
{
    // Read on every call but used just on the first, when the static is built. The values are
    // positional and must keep the order in which ProgressBarStyle takes them.
    const AttendeePalette& c = attendeePalette();
    static const ProgressBarStyle st{c.track, c.accent, c.accentLight, scaled(6), scaled(3), scaled(200)};
    return st;
}

const ProgressBarStyle& ProgressBarStyle::alternative()
{
    const AttendeePalette& c = attendeePalette();
    static const ProgressBarStyle st{c.darkTrack, c.darkBar, c.darkLimited, scaled(4), 0, scaled(200)};
    return st;
}

} // namespace vx::infra
