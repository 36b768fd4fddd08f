#include "ui/platform/worker_thread.h"

#include <QMetaObject>

#include <mutex>
#include <system_error>

namespace xq {

namespace {

// Held while a call is handed to Qt's event queue, and taken by the call before it reads any of
// its captures. Qt's queue orders the two threads already; the lock makes that order visible to
// ThreadSanitizer, which cannot see inside Qt's uninstrumented libraries. It stands outside the
// call, so that taking it reads nothing the posting thread wrote.
std::mutex handOver;

}  // namespace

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
    std::lock_guard lock(handOver);
    QMetaObject::invokeMethod(
        this,
        [this, job, call = std::move(call)] {
            { std::lock_guard handedOver(handOver); }
            if (job == jobNumber_) call();
        },
        Qt::QueuedConnection);
}

}  // namespace xq
