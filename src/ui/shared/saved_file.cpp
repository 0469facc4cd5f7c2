#include "ui/shared/saved_file.h"

#include "export/document_file.h"
#include "ui/shared/path_text.h"

#include <string_view>

namespace vkt {

SaveOutcome SaveFileBytes(const std::filesystem::path& file, const QByteArray& bytes) {
    try {
        WriteDocument(file,
                      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    } catch (const DocumentWriteError& error) {
        return SaveOutcome::Failed(QString::fromStdString(RussianWriteFailure(error)));
    }
    return {};
}

SaveOutcome NotComposed(const std::filesystem::path& file, const QString& reason) {
    return SaveOutcome::Failed(
        QStringLiteral("Не удалось сохранить %1: %2").arg(PathText(file), reason));
}

} // namespace vkt
