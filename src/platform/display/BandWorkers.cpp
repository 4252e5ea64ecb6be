/*
 * Each run publishes one callback under the mutex, wakes the threads, draws band 0 on the calling
 * thread and blocks until the other bands are done.
 */
#include "platform/display/BandWorkers.hpp"

namespace boxcar {

BandWorkers::BandWorkers(int count) {
    for (int band = 1; band < count; ++band)
        _threads.emplace_back([this, band] { work(band); });
}

BandWorkers::~BandWorkers() {
    {
        const std::lock_guard lock(_mutex);
        _isStopping = true;
    }
    _started.notify_all();
    for (auto& thread : _threads)
        thread.join();
}

void BandWorkers::run(const std::function<void(int)>& draw) {
    {
        const std::lock_guard lock(_mutex);
        _draw = &draw;
        _unfinished = static_cast<int>(_threads.size());
        ++_frame;
    }
    _started.notify_all();
    draw(0);
    std::unique_lock lock(_mutex);
    // The threads call through a pointer to the caller's function, so returning earlier could
    // leave it dangling.
    _finished.wait(lock, [&] { return _unfinished == 0; });
    _draw = nullptr;
}

void BandWorkers::work(int band) {
    // A thread that first gets the lock after `run` has raised `_frame` to 1 still sees a
    // difference and draws.
    long drawn = 0;
    for (std::unique_lock lock(_mutex);;) {
        _started.wait(lock, [&] { return _isStopping || _frame != drawn; });
        if (_isStopping)
            return;
        drawn = _frame;
        const auto* const draw = _draw;
        lock.unlock();
        (*draw)(band);
        lock.lock();
        if (--_unfinished == 0)
            _finished.notify_one();
    }
}

} // namespace boxcar
