#pragma once
// Drawing primitives of the section sketches, in canvas twips (origin at the
// canvas's top-left corner, y down). The sketch code of each module decides
// every coordinate; the windows only paint the list.

#include <string>
#include <variant>
#include <vector>

#include "session/UserInterface.h"

namespace hpc {

enum class SketchFill { Solid, UpwardHatch, DownwardHatch };

struct SketchRect {
    double left = 0, top = 0, right = 0, bottom = 0;
    Rgb border;
    SketchFill fill = SketchFill::Solid;
    Rgb fillColour;
};

struct SketchLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Rgb colour;
    bool dashDot = false;
    int width_px = 1;
};

struct SketchCircle {
    double centreX = 0, centreY = 0, radius = 0;
    Rgb outline;
    Rgb fill;
    int width_px = 1; // of the outline
};

// Which point of the text's top edge `left` gives: its left end, its middle or
// its right end. A centred or right-aligned text is kept whole inside the
// canvas, moved sideways if it would stick out; a left-aligned one is drawn
// where it is given.
enum class TextAnchor { Left, Centre, Right };

struct SketchText {
    double left = 0, top = 0; // top-left corner of the text (see `anchor`)
    std::string text;
    Rgb colour;
    double height_twips = 180; // 9 points
    bool bold = true;
    TextAnchor anchor = TextAnchor::Left;
};

using SketchItem = std::variant<SketchRect, SketchLine, SketchCircle, SketchText>;

} // namespace hpc
