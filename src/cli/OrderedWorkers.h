#pragma once
// Projects shared among worker threads, their reports handed on in input order.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "cli/Batch.h"

namespace hpc::cli {

// What the consumer says after a report: go on, or stop taking further reports
// (standard output failed, a signal came).
enum class Continue { Yes, No };

// Runs `run(i)` for every index of `files` on `workers` threads (1: on the
// calling thread, one after another) and hands each report to `consume` on the
// calling thread, in input order, as soon as it and every report before it are
// ready. `stopRequested` is asked before each project is started and before each
// report is handed on: once true, no project is started and no further report
// handed on (a report computed but not yet handed on is dropped whole). At most a
// few reports per worker wait ahead of the one being handed on.
void runInInputOrder(const std::vector<std::string>& files, unsigned workers,
                     const std::function<FileReport(const std::string&)>& run,
                     const std::function<Continue(FileReport&)>& consume, const std::function<bool()>& stopRequested);

// The number of worker threads `--jobs N` asks for: N, or the number of cores
// for 0 (at least 1).
unsigned workerCount(unsigned requested);

} // namespace hpc::cli
