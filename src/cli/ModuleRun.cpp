#include "ModuleRun.h"

namespace hpc::cli {

std::string inputCheckLine(const std::optional<BoxRef>& failedBox)
{
    return "Input check: " + (failedBox ? "failed at " + failedBox->name() : std::string("passed")) + "\n";
}

std::string messageLines(const std::vector<Message>& messages)
{
    std::ostringstream out;
    for (const Message& m : messages) {
        out << '[' << messageKindName(m.kind) << "] ";
        if (!m.title.empty())
            out << m.title << ": ";
        out << m.text << '\n';
    }
    return out.str();
}

} // namespace hpc::cli
