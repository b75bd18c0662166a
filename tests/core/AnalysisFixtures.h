#pragma once
// The analysis records (AnalysisRecords.h) and the checks the analysis tests share.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "support/AnalysisRecords.h"

namespace hpc::beamcolumn::fixtures {

inline void expectEveryFieldFinite(const SectionRecord& p)
{
    forEachField(p, [](const char* name, double value) { EXPECT_TRUE(std::isfinite(value)) << name; });
}

} // namespace hpc::beamcolumn::fixtures
