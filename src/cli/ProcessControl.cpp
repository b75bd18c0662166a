/*
 * Keeps descriptors 0 to 2 open and turns stop signals into a flag the run can poll. The
 * StandardOutput constructor fills any closed standard descriptor with /dev/null. Writing and
 * closing then keep the first errno they meet and do nothing once one is stored, and failure()
 * turns that errno into text. catchInterruptions installs a handler that only stores the signal
 * number, which interruptingSignal() reads back. It also ignores SIGPIPE, so a vanished reader
 * shows up as a failed write (EPIPE) instead of ending the process.
 */
#include "cli/ProcessControl.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace hpc::cli {

namespace {

// Holds the number of the last SIGINT or SIGTERM received; 0 until one arrives.
volatile std::sig_atomic_t interruptedBy = 0;

extern "C" void markInterrupted(int signal) { interruptedBy = signal; }

// Returns 0 or an errno value. It loops over partial writes and retries after EINTR, and treats a
// write of zero bytes as EIO so the loop cannot spin forever.
int writeAll(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t done = ::write(fd, text.data(), text.size());
        if (done < 0 && errno == EINTR) continue;
        if (done < 0) return errno;
        if (done == 0) return EIO;
        text.remove_prefix(static_cast<std::size_t>(done));
    }
    return 0;
}

// True when the descriptor was open; otherwise /dev/null now holds its number.
bool keepOpen(int fd)
{
    // Only EBADF means the descriptor is closed; any other fcntl failure is taken as open.
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) return true;
    // open takes the lowest free number, which is why the constructor checks 0, 1 and 2 in that
    // order.
    const int placeholder = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (placeholder >= 0 && placeholder != fd) {
        ::dup2(placeholder, fd);
        ::close(placeholder);
    }
    return false;
}

} // namespace

StandardOutput::StandardOutput()
{
    // In order: a closed 0 must not take the placeholder meant for 1.
    keepOpen(STDIN_FILENO);
    closedAtStart_ = !keepOpen(STDOUT_FILENO);
    keepOpen(STDERR_FILENO);
    if (closedAtStart_) error_ = EBADF;
}

bool StandardOutput::write(std::string_view text)
{
    // The error is sticky: after the first failure later text is dropped and the same errno stays.
    if (error_ == 0) error_ = writeAll(STDOUT_FILENO, text);
    return error_ == 0;
}

bool StandardOutput::close()
{
    // An EINTR from close is not counted as a failure.
    if (error_ == 0 && ::close(STDOUT_FILENO) != 0 && errno != EINTR) error_ = errno;
    return error_ == 0;
}

const char* StandardOutput::failure() const
{
    if (closedAtStart_) return "standard output is closed";
    // The text lives in a per-thread buffer, overwritten by the next call on the same thread.
    static thread_local char text[160];
    std::snprintf(text, sizeof text, "standard output: %s", std::strerror(error_));
    return text;
}

void writeError(std::string_view text) { writeAll(STDERR_FILENO, text); }

void catchInterruptions()
{
    struct sigaction action {};
    action.sa_handler = markInterrupted;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART; // a write in progress completes whole
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
}

int interruptingSignal() { return interruptedBy; }

} // namespace hpc::cli
