#pragma once
// Building blocks of the module windows' state, kept free of any toolkit: the
// windows bind their widgets to these, the drivers and tests work on them alone.

#include <array>
#include <cstddef>
#include <string>
#include <type_traits>

#include "session/UserInterface.h"

namespace hpc {

// An input box: text, enabled state, tab-order membership and background colour.
struct InputBox {
    std::string text;
    bool enabled = true;
    bool tabStop = true;
    Rgb background = colours::white;

    // Cleared, enabled or disabled as a whole: enabled boxes are white and in the
    // tab order, disabled ones take the panel colour and leave the tab order.
    void setActive(bool active)
    {
        enabled = active;
        tabStop = active;
        background = active ? colours::white : colours::panel;
    }
};

// A locked result box.
struct ResultBox {
    std::string text;
    Rgb background = colours::panel;
};

// The status-bar panel at the bottom of a module window.
struct StatusBar {
    std::string caption;
    Rgb background = colours::statusBar;
    // A hint about what a box accepts: it stays while the user goes on typing,
    // until the next calculation.
    bool inputHint = false;
};

// The boxes or results of a module window, indexed like the window's control
// arrays wholeBoxes(i) / decimalBoxes(i) by the window's index, which is never negative.
template <typename Box, std::size_t N>
struct ControlArray : std::array<Box, N> {
    using std::array<Box, N>::operator[];
    Box& operator[](int index) { return (*this)[static_cast<std::size_t>(index)]; }
    const Box& operator[](int index) const { return (*this)[static_cast<std::size_t>(index)]; }
    // By a module's named box (an enumeration whose values are the window's indices).
    template <typename Name>
    requires std::is_enum_v<Name> Box& operator[](Name name) { return (*this)[static_cast<std::size_t>(name)]; }
    template <typename Name>
    requires std::is_enum_v<Name>
    const Box& operator[](Name name) const { return (*this)[static_cast<std::size_t>(name)]; }
};

// The window's index of a named box.
template <typename Name>
requires std::is_enum_v<Name>
constexpr int boxIndex(Name name) { return static_cast<int>(name); }

// Reference to one element of the wholeBoxes / decimalBoxes box arrays, e.g. wholeBoxes(4).
struct BoxRef {
    enum Kind { Int, Dec } kind = Int;
    int index = 0;
    std::string name() const { return std::string(kind == Int ? "txInt(" : "txDec(") + std::to_string(index) + ")"; }
    friend bool operator==(const BoxRef&, const BoxRef&) = default;
};

} // namespace hpc
