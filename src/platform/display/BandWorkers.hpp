#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace boxcar {

/// Threads that draw bands of one frame at once beside the caller, and sleep between such frames.
class BandWorkers {
public:
    /// `count` bands in all, the caller's among them.
    explicit BandWorkers(int count);
    BandWorkers(const BandWorkers&) = delete;
    BandWorkers& operator=(const BandWorkers&) = delete;
    ~BandWorkers();

    int count() const { return static_cast<int>(_threads.size()) + 1; }
    /// `draw(band)` for each band from 0 to `count() - 1`, the caller drawing the first; returns when all are drawn.
    void run(const std::function<void(int)>& draw);

private:
    void work(int band);

    std::mutex _mutex;
    std::condition_variable _started;
    std::condition_variable _finished;
    const std::function<void(int)>* _draw = nullptr;
    /// Counts the frames handed out, so that each thread draws each frame once.
    long _frame = 0;
    int _unfinished = 0;
    bool _isStopping = false;
    std::vector<std::thread> _threads;
};

} // namespace boxcar
