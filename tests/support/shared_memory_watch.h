#pragma once

#include "support/proc_fields.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

// The machine's shared memory (Shmem in /proc/meminfo, what /dev/shm and
// the browser engine's buffers hold), in kilobytes; -1 when not told. It
// belongs to no process: a process's peak never shows it.
inline qint64 SharedMemoryKb()
{
    return ProcFieldKb(QStringLiteral("/proc/meminfo"), "Shmem:");
}

// The highest rise of the machine's shared memory over where it stood when
// the watch began, sampled on a thread of its own every few milliseconds
// while the watch lives (the engine's buffers come and go within a second,
// while the main thread is busy with the engine).
class SharedMemoryWatch {
public:
    SharedMemoryWatch() : start_(SharedMemoryKb()), peak_(start_)
    {
        sampler_ = std::thread([this] {
            while (!stop_) {
                const qint64 now = SharedMemoryKb();
                qint64 seen = peak_;
                while (now > seen && !peak_.compare_exchange_weak(seen, now)) {
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    }
    ~SharedMemoryWatch()
    {
        stop_ = true;
        sampler_.join();
    }
    SharedMemoryWatch(const SharedMemoryWatch&) = delete;
    SharedMemoryWatch& operator=(const SharedMemoryWatch&) = delete;

    bool measures() const { return start_ >= 0; }
    // In kilobytes.
    qint64 peakRiseKb() const { return std::max<qint64>(0, peak_ - start_); }

private:
    const qint64 start_;
    std::atomic<qint64> peak_;
    std::atomic<bool> stop_{false};
    std::thread sampler_;
};
