// The archive scan of the panel, on a thread of its own so that the window never waits:
// progress is polled from the scan's counters, the result comes back on the window's
// thread. A new scan or a cancel stops the one running (it ends after the flights its
// threads are reading).
#pragma once

#ifndef Q_MOC_RUN // moc does not parse the standard library headers these include
#include "archive/archive_scan.h"
#endif

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace vkt {

class ArchiveScanner : public QObject {
    Q_OBJECT
public:
    explicit ArchiveScanner(QObject* parent = nullptr);
    ~ArchiveScanner() override;

    void Start(const ArchiveScanOptions& options);
    void Cancel();
    bool Running() const { return running_; }

signals:
    void Progress(qulonglong done, qulonglong total);
    // Direct connections only: the entries are in the archive's order; problems are the
    // texts of what the scan left out or could not keep (ScanProblemText).
    void Finished(const std::vector<vkt::ArchiveEntry>& entries, bool cancelled,
                  const QStringList& problems);

private:
    void Stop();
    void ReportProgress();

    std::jthread worker_;
    QTimer poll_;
    std::atomic<std::size_t> done_{0}, total_{0};
    unsigned generation_ = 0;
    bool running_ = false;
};

} // namespace vkt
