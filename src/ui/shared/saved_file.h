// Writing a file of the window (a chart picture, the report, print to a file): the bytes
// composed in memory go through the whole-or-nothing document file, so a full disk or a
// read-only folder leaves an earlier file of that name as it was, and the outcome says
// why in the operator's words («Не удалось сохранить …: нет места на диске»).
#pragma once

#include <QByteArray>
#include <QString>

#include <filesystem>

namespace vkt {

class SaveOutcome {
public:
    SaveOutcome() = default; // saved
    static SaveOutcome Failed(QString failure) {
        SaveOutcome outcome;
        outcome.failure_ = std::move(failure);
        return outcome;
    }
    explicit operator bool() const { return failure_.isEmpty(); }
    // «Не удалось сохранить <file>: <reason>»; empty when the file was saved.
    const QString& Failure() const { return failure_; }

private:
    QString failure_;
};

// Replaces the file with the bytes, whole or not at all.
SaveOutcome SaveFileBytes(const std::filesystem::path& file, const QByteArray& bytes);

// A file that could not even be composed: «Не удалось сохранить <file>: <reason>».
SaveOutcome NotComposed(const std::filesystem::path& file, const QString& reason);

} // namespace vkt
