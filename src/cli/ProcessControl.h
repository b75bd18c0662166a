#pragma once
// What the batch calculator needs from its process: standard output written
// with every write checked, and SIGINT/SIGTERM turned into a clean stop between
// two projects (the private folder removed, the domain lock released).

#include <string_view>

namespace hpc::cli {

// Standard output, every write checked; after the first failure nothing more is
// written and `failure()` says why.
class StandardOutput {
public:
    // Makes sure descriptors 0 to 2 are open: a closed one is taken by /dev/null,
    // so that no file the run opens later (a domain file, the lock) takes its
    // number and receives the report. A standard output that was closed counts
    // as failed.
    StandardOutput();

    bool write(std::string_view text);
    // Closes standard output, which reports a failure a file system kept until then.
    bool close();
    bool failed() const { return error_ != 0; }
    // "standard output: No space left on device".
    const char* failure() const;

private:
    int error_ = 0;
    bool closedAtStart_ = false;
};

// Writes to standard error, as far as it can.
void writeError(std::string_view text);

// From now on SIGINT and SIGTERM only mark the run as interrupted, and SIGPIPE
// (a reader that went away) is a failed write like any other.
void catchInterruptions();

// The signal that asked the run to stop, 0 when none.
int interruptingSignal();

} // namespace hpc::cli
