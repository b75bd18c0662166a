// Fuzz target: arbitrary bytes as a table of design actions. Never a crash; a
// refusal leaves no action and has a message; an accepted table holds at most
// 10 000 actions, every number finite.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "beamcolumn/DesignActionTable.h"
#include "session/Session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace hpc::beamcolumn;
    const ActionReading reading = readDesignActions(std::string_view(reinterpret_cast<const char*>(data), size));
    if (reading.error) {
        if (!reading.actions.empty()) std::abort();
        for (const std::int16_t language : {hpc::NotChosen, hpc::Italian, hpc::Spanish, hpc::English})
            if (actionReadMessage(language, *reading.error).empty()) std::abort();
        return 0;
    }
    if (reading.actions.empty() || reading.actions.size() > kMaxDesignActions) std::abort();
    for (const NamedAction& a : reading.actions)
        if (a.name.empty() || !std::isfinite(a.N_kN) || !std::isfinite(a.M_kNm) || (a.V_kN && !std::isfinite(*a.V_kN)))
            std::abort();
    return 0;
}
