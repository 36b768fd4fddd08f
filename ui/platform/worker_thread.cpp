#include "ui/platform/worker_thread.h"

#include <QMetaObject>

#include <system_error>

namespace xq {

WorkerThread::WorkerThread(QObject* parent) : QObject(parent) {}

WorkerThread::~WorkerThread() {
    join();
}

bool WorkerThread::start(std::function<void()> job) {
    if (thread_.joinable()) return false;
    ++jobNumber_;
    try {
        thread_ = std::thread(std::move(job));
    } catch (const std::system_error&) {
        return false;  // no thread to be had: the job does not run
    }
    return true;
}

void WorkerThread::join() {
    if (!thread_.joinable()) return;
    thread_.join();
    ++jobNumber_;  // what the job posted and is still queued is dropped on arrival
}

void WorkerThread::post(std::function<void()> call) {
    const unsigned job = jobNumber_;
    std::lock_guard lock(handOver_);
    QMetaObject::invokeMethod(
        this,
        [this, job, call = std::move(call)] {
            { std::lock_guard handedOver(handOver_); }
            if (job == jobNumber_) call();
        },
        Qt::QueuedConnection);
}

}  // namespace xq
