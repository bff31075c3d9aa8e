#pragma once

#include <concepts>
#include <type_traits>

namespace vx::platform::ui {

// How one style inherits from another.
//
// A style is its base with the few fields that differ, written once, where
// the style is defined:
//
//   const RowStyle& RowStyle::phone()
//   {
//       static const RowStyle style = derive(tablet(), [](RowStyle& st) {
//           st.height = scaled(44);
//       });
//       return style;
//   }
//
// A look that adds fields is a struct deriving from its base's struct, and
// derive<Derived>(base, edit) starts from the base's values with the added
// fields at their defaults. The edit sees the whole struct, so a size can be
// computed from another (`st.toggleWidth = st.iconWidth - scaled(2)`), which
// designated initialisers cannot do over a base. Nothing but the edit runs:
// a derived style costs one copy when it is first asked for.
template <typename Style, typename Edit>
    requires std::invocable<Edit&, Style&>
Style derive(const Style& base, Edit edit)
{
    Style st = base;
    edit(st);
    return st;
}

template <typename Style, typename Base, typename Edit>
    requires(std::derived_from<Style, Base> && !std::same_as<Style, Base> && std::invocable<Edit&, Style&>)
Style derive(const Base& base, Edit edit)
{
    Style st{};
    static_cast<Base&>(st) = base;
    edit(st);
    return st;
}

} // namespace vx::platform::ui
