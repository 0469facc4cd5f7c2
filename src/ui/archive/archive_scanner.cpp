/*
 * Runs ScanArchive on a worker thread and hands its result to the thread this object lives in.
 * Start ends the worker before it, clears the counters and starts the poll timer. The worker then
 * only writes the atomic counters, which ReportProgress reads, and posts the result as a queued
 * call that emits Finished.
 */
#include "ui/archive/archive_scanner.h"

#include <memory>

namespace vkt {

ArchiveScanner::ArchiveScanner(QObject* parent) : QObject(parent) {
    poll_.setInterval(100);
    connect(&poll_, &QTimer::timeout, this, &ArchiveScanner::ReportProgress);
}

ArchiveScanner::~ArchiveScanner() {
    Stop();
}

// Blocks until the worker has ended. The worker holds this, so the destructor has to join it
// before the members go.
void ArchiveScanner::Stop() {
    if (worker_.joinable()) {
        worker_.request_stop();
        worker_.join();
    }
}

void ArchiveScanner::Start(const ArchiveScanOptions& options) {
    Stop();
    const unsigned generation = ++generation_;
    done_ = 0;
    total_ = 0;
    running_ = true;
    poll_.start();
    worker_ = std::jthread([this, options, generation](std::stop_token stop) {
        auto scan = std::make_shared<ArchiveScan>(ScanArchive(
            options,
            [this](std::size_t done, std::size_t total) {
                total_ = total;
                done_ = done;
            },
            stop));
        QMetaObject::invokeMethod(
            this,
            [this, scan, generation] {
                // Joining a worker does not take back a result it has already posted. After a
                // second Start such a result carries 1 while generation_ is 2, and is dropped.
                if (generation != generation_)
                    return; // a later scan replaced this one
                running_ = false;
                poll_.stop();
                QStringList problems;
                for (const ScanProblem& problem : scan->problems)
                    problems << QString::fromStdString(ScanProblemText(problem));
                emit Finished(scan->entries, scan->cancelled, problems);
            },
            Qt::QueuedConnection);
    });
}

void ArchiveScanner::Cancel() {
    if (worker_.joinable())
        worker_.request_stop();
}

void ArchiveScanner::ReportProgress() {
    emit Progress(done_.load(), total_.load());
}

} // namespace vkt
