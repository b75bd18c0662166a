#include "Batch.h"

namespace hpc::cli {

FileReport runFloorFile(const std::filesystem::path& file, const BatchOptions&)
{
    return {Unreadable, file.string() + ": floor projects (.hpcf) are not supported by this build\n"};
}

} // namespace hpc::cli
