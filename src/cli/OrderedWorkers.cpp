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

    // A worker: takes the next project while it lies within the window ahead of
    // the report being handed on.
    void work()
    {
        for (;;) {
            std::size_t index = 0;
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [&] { return stopped_ || next_ >= files_.size() || next_ < handedOn_ + window_; });
                if (stopped_ || next_ >= files_.size()) return;
                index = next_++;
            }
            if (stopRequested_()) {
                stop();
                return;
            }
            FileReport report = run_(files_[index]);
            {
                const std::lock_guard lock(mutex_);
                reports_[index] = std::move(report);
            }
            changed_.notify_all();
        }
    }

    // The calling thread: hands the reports on in input order.
    void handOn(const std::function<Continue(FileReport&)>& consume)
    {
        for (std::size_t index = 0; index < files_.size(); ++index) {
            FileReport report;
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [&] { return stopped_ || reports_[index].has_value(); });
                if (!reports_[index]) return; // stopped before this project ran
                report = std::move(*reports_[index]);
                reports_[index].reset();
            }
            if (stopRequested_() || consume(report) == Continue::No) return;
            {
                const std::lock_guard lock(mutex_);
                handedOn_ = index + 1;
            }
            changed_.notify_all();
        }
    }

    void stop()
    {
        {
            const std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        changed_.notify_all();
    }

private:
    const std::vector<std::string>& files_;
    const std::function<FileReport(const std::string&)>& run_;
    const std::function<bool()>& stopRequested_;
    std::vector<std::optional<FileReport>> reports_;
    const std::size_t window_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::size_t next_ = 0; // the next project a worker takes
    std::size_t handedOn_ = 0; // reports handed on so far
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
    std::vector<std::thread> threads;
    threads.reserve(workers);
    const auto finish = [&] {
        batch.stop(); // the workers finish the project in hand and take no other
        for (std::thread& t : threads) t.join();
    };
    try {
        for (unsigned i = 0; i < workers; ++i) threads.emplace_back([&batch] { batch.work(); });
    } catch (const std::system_error&) {
        // The system gave fewer threads than asked: those started do the work,
        // or, with none, the calling thread does it alone.
        if (threads.empty()) {
            runOneAfterAnother(files, run, consume, stopRequested);
            return;
        }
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
