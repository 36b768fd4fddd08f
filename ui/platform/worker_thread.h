// One background job at a time on a thread of its own. The job hands its results to the GUI
// thread as Qt queued calls; a job that has been joined delivers nothing more.
#pragma once

#include <QObject>

#include <functional>
#include <thread>

namespace xq {

class WorkerThread : public QObject {
    Q_OBJECT

  public:
    // Lives on the GUI thread; start, join and hasJob are called there only.
    explicit WorkerThread(QObject* parent = nullptr);
    // Joins: the owner asks the job to stop before it lets this go.
    ~WorkerThread() override;

    // Starts `job` on a new thread. Refused (false) while an earlier job has not been joined,
    // and when the system cannot start a thread.
    bool start(std::function<void()> job);

    // Waits for the job to return; the caller has asked it to stop first, or knows that it is
    // ending. The calls the job posted and that were not yet delivered are dropped. Does nothing
    // when no job was started. May be called from inside a delivered call.
    void join();

    bool hasJob() const { return thread_.joinable(); }

    // From the job's thread: run `call` on the GUI thread, after every call posted before it.
    void post(std::function<void()> call);

  private:
    std::thread thread_;
    // Changed only while no job runs, so the job reads it freely; a delivered call carries the
    // number of the job that posted it and is dropped once that job has been joined.
    unsigned jobNumber_ = 0;
};

}  // namespace xq
