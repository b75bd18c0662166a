#pragma once
// The core's records as JSON for the page: drawing primitives, messages, report
// descriptions and the boxes of a form. Only copies; nothing is computed here.

#include <nlohmann/json.hpp>
#include <vector>

#include "reports/ReportDocument.h"
#include "form/FormState.h"
#include "drawing/Sketch.h"
#include "session/UserInterface.h"

namespace hpc::web {

using Json = nlohmann::ordered_json;

Json sketchJson(const std::vector<SketchItem>& items);
Json messagesJson(const std::vector<Message>& messages);
Json reportJson(const reports::ReportDocument& document);

template <typename Box, std::size_t N>
Json boxesJson(const ControlArray<Box, N>& boxes)
{
    Json list = Json::array();
    for (const Box& box : boxes)
        list.push_back({{"text", box.text},
                        {"enabled", box.enabled},
                        {"background", {box.background.r, box.background.g, box.background.b}}});
    return list;
}

} // namespace hpc::web
