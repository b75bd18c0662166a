#pragma once
// Whole-file reading and writing for the file-format tests.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace hpc::testing {

inline std::string fileBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void writeBytes(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

} // namespace hpc::testing
