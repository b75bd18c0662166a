#include "cli/OrderedWorkers.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

namespace hpc::cli {

namespace {

// Reports computed ahead of the one being handed on, per worker: enough to keep
// every worker busy while the calling thread writes, little enough that a batch
// of many thousand projects does not pile its reports up in memory.
constexpr std::size_t kReadyAheadPerWorker = 4;

class OrderedBatch {
public:
    OrderedBatch(const std::vector<std::string>& files, unsigned workers,
                 const std::function<FileReport(const std::string&)>& run, const std::function<bool()>& stopRequested)
        : files_(files), run_(run), stopRequested_(stopRequested), reports_(files.size()),
          window_(kReadyAheadPerWorker * workers + 1)
    {
    }

    // A worker thread: runs projects while there are any within the window.
    void work()
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            if (runNext(lock)) continue;
            if (stopped_ || next_ >= files_.size()) return;
            ++workersWaiting_;
            roomAhead_.wait(lock, [&] { return stopped_ || next_ >= files_.size() || next_ < handedOn_ + window_; });
            --workersWaiting_;
        }
    }

    // The calling thread: hands the reports on in input order, and runs the
    // next project itself while the report it needs is still being computed,
    // so that it waits (and is woken) only when there is nothing to take.
    void handOn(const std::function<Continue(FileReport&)>& consume)
    {
        for (std::size_t index = 0; index < files_.size(); ++index) {
            FileReport report;
            {
                std::unique_lock lock(mutex_);
                while (!reports_[index]) {
                    if (stopped_) return; // stopped before this project ran
                    if (!runNext(lock) && !stopped_)
                        reportReady_.wait(lock, [&] { return stopped_ || reports_[index].has_value(); });
                }
                report = std::move(*reports_[index]);
                reports_[index].reset();
            }
            if (stopRequested_() || consume(report) == Continue::No) return;
            bool workersWait = false;
            {
                const std::lock_guard lock(mutex_);
                handedOn_ = index + 1;
                workersWait = workersWaiting_ > 0;
            }
            if (workersWait) roomAhead_.notify_all();
        }
    }

    void stop()
    {
        {
            const std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        roomAhead_.notify_all();
        reportReady_.notify_all();
    }

private:
    // Takes the next project when one lies within the window ahead of the report
    // being handed on, runs it without the lock and stores its report; false when
    // there is none to take (or a stop was asked for). The calling thread is woken
    // only when the report it waits for lands.
    bool runNext(std::unique_lock<std::mutex>& lock)
    {
        if (stopped_ || next_ >= files_.size() || next_ >= handedOn_ + window_) return false;
        const std::size_t index = next_++;
        lock.unlock();
        if (stopRequested_()) {
            stop();
            lock.lock();
            return false;
        }
        FileReport report = run_(files_[index]);
        lock.lock();
        reports_[index] = std::move(report);
        if (index == handedOn_) reportReady_.notify_one();
        return true;
    }

    const std::vector<std::string>& files_;
    const std::function<FileReport(const std::string&)>& run_;
    const std::function<bool()>& stopRequested_;
    std::vector<std::optional<FileReport>> reports_;
    const std::size_t window_;
    std::mutex mutex_;
    std::condition_variable roomAhead_; // worker threads wait here for the window to move on
    std::condition_variable reportReady_; // the calling thread waits here for the report it needs
    std::size_t next_ = 0; // the next project to take
    std::size_t handedOn_ = 0; // reports handed on so far
    unsigned workersWaiting_ = 0; // worker threads waiting for room in the window
    bool stopped_ = false;
};

void runOneAfterAnother(const std::vector<std::string>& files, const std::function<FileReport(const std::string&)>& run,
                        const std::function<Continue(FileReport&)>& consume, const std::function<bool()>& stopRequested)
{
    for (const std::string& file : files) {
        if (stopRequested()) return;
        FileReport report = run(file);
        if (stopRequested() || consume(report) == Continue::No) return;
    }
}

} // namespace

void runInInputOrder(const std::vector<std::string>& files, unsigned workers,
                     const std::function<FileReport(const std::string&)>& run,
                     const std::function<Continue(FileReport&)>& consume, const std::function<bool()>& stopRequested)
{
    if (workers > files.size()) workers = static_cast<unsigned>(files.size());
    if (workers <= 1) {
        runOneAfterAnother(files, run, consume, stopRequested);
        return;
    }
    OrderedBatch batch(files, workers, run, stopRequested);
    // The calling thread is one of the workers: it runs projects between the
    // reports it hands on.
    std::vector<std::thread> threads;
    threads.reserve(workers - 1);
    const auto finish = [&] {
        batch.stop(); // the workers finish the project in hand and take no other
        for (std::thread& t : threads) t.join();
    };
    try {
        for (unsigned i = 1; i < workers; ++i) threads.emplace_back([&batch] { batch.work(); });
    } catch (const std::system_error&) {
        // The system gave fewer threads than asked: those started share the
        // work with the calling thread, which can also do it alone.
    }
    try {
        batch.handOn(consume);
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

unsigned workerCount(unsigned requested)
{
    if (requested != 0) return requested;
    const unsigned cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : cores;
}

} // namespace hpc::cli
