/*
 * Turns the core's sketch items, messages and report documents into Json values for the web page.
 * The variant items and report blocks are dispatched with std::visit, and each becomes an object
 * tagged with a "type" string for the page to switch on. Enums become fixed lowercase names, and
 * colours become [r, g, b] arrays. sketchJson serves both for stand-alone sketches and for the
 * drawings nested inside report blocks.
 */
#include "JsonViews.h"

#include <type_traits>

namespace hpc::web {

namespace {

// An Rgb becomes a three-element array, for example {255, 0, 0} becomes [255, 0, 0].
Json colour(const Rgb& c) { return Json::array({c.r, c.g, c.b}); }

// Solid, and any value the switch does not list, falls through to "solid".
const char* fillName(SketchFill fill)
{
    switch (fill) {
    case SketchFill::UpwardHatch: return "upward";
    case SketchFill::DownwardHatch: return "downward";
    case SketchFill::Solid: break;
    }
    return "solid";
}

Json itemJson(const SketchItem& item)
{
    return std::visit(
        [](const auto& p) -> Json {
            using T = std::decay_t<decltype(p)>;
            // The last else serves every alternative not matched above, which here is the text
            // item.
            if constexpr (std::is_same_v<T, SketchRect>)
                return {{"type", "rect"}, {"left", p.left}, {"top", p.top}, {"right", p.right}, {"bottom", p.bottom},
                        {"border", colour(p.border)}, {"fill", fillName(p.fill)}, {"fillColour", colour(p.fillColour)}};
            else if constexpr (std::is_same_v<T, SketchLine>)
                return {{"type", "line"}, {"x1", p.x1}, {"y1", p.y1}, {"x2", p.x2}, {"y2", p.y2},
                        {"colour", colour(p.colour)}, {"dashDot", p.dashDot}, {"width", p.width_px}};
            else if constexpr (std::is_same_v<T, SketchCircle>)
                return {{"type", "circle"}, {"x", p.centreX}, {"y", p.centreY}, {"r", p.radius},
                        {"outline", colour(p.outline)}, {"fill", colour(p.fill)}, {"width", p.width_px}};
            else
                return {{"type", "text"}, {"left", p.left}, {"top", p.top}, {"text", p.text},
                        {"colour", colour(p.colour)}, {"height", p.height_twips}, {"bold", p.bold}};
        },
        item);
}

// Info, and any value the switch does not list, becomes "info".
const char* kindName(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning: return "warning";
    case MessageKind::Error: return "error";
    case MessageKind::Question: return "question";
    case MessageKind::Status: return "status";
    case MessageKind::Info: break;
    }
    return "info";
}

Json styleJson(const reports::TextStyle& s)
{
    return {{"bold", s.bold}, {"size", s.size_pt}, {"spaceAfter", s.spaceAfter_pt}, {"justified", s.justified}};
}

// Floor, and any value the switch does not list, becomes "floor".
const char* pictureName(reports::ReportPicture picture)
{
    switch (picture) {
    case reports::ReportPicture::Column: return "column";
    case reports::ReportPicture::Beam: return "beam";
    case reports::ReportPicture::Floor: break;
    }
    return "floor";
}

Json blockJson(const reports::ReportBlock& block)
{
    return std::visit(
        [](const auto& b) -> Json {
            using T = std::decay_t<decltype(b)>;
            if constexpr (std::is_same_v<T, reports::TextRun>)
                return {{"type", "text"}, {"text", b.text}, {"style", styleJson(b.style)}};
            else if constexpr (std::is_same_v<T, reports::ParagraphMark>)
                return {{"type", "mark"}, {"style", styleJson(b.style)}};
            else if constexpr (std::is_same_v<T, reports::PageBreak>)
                return {{"type", "pageBreak"}};
            else if constexpr (std::is_same_v<T, reports::ReportTable>) {
                // The cells form one flat list; rows and columns are given beside it. A cell
                // without a picture gets a JSON null.
                Json cells = Json::array();
                for (const reports::TableCell& cell : b.cells)
                    cells.push_back({{"text", cell.text},
                                     {"picture", cell.picture ? Json(pictureName(*cell.picture)) : Json(nullptr)}});
                return {{"type", "table"}, {"rows", b.rows}, {"columns", b.columns}, {"cells", cells},
                        {"widths", b.columnWidths_pt}, {"spaceAfter", b.spaceAfter_pt}, {"style", styleJson(b.style)}};
            } else
                return {{"type", "drawing"}, {"width", b.width_twips}, {"height", b.height_twips},
                        {"items", sketchJson(b.items)}};
        },
        block);
}

} // namespace

Json sketchJson(const std::vector<SketchItem>& items)
{
    Json list = Json::array();
    for (const SketchItem& item : items) list.push_back(itemJson(item));
    return list;
}

Json messagesJson(const std::vector<Message>& messages)
{
    Json list = Json::array();
    // Each message becomes {kind, title, text}, with kind given as its lowercase name.
    for (const Message& m : messages) list.push_back({{"kind", kindName(m.kind)}, {"title", m.title}, {"text", m.text}});
    return list;
}

Json reportJson(const reports::ReportDocument& document)
{
    Json blocks = Json::array();
    for (const reports::ReportBlock& block : document.blocks) blocks.push_back(blockJson(block));
    // The document's member is copied as is, next to its converted blocks in their original order.
    return {{"member", document.member}, {"blocks", blocks}};
}

} // namespace hpc::web
