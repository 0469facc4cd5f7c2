// Where every save dialog of the window opens (one chart, all charts, the diagram, the
// report's PDF, the data exports): in the folder the operator last saved into, kept in
// the user's settings; at first the user's pictures folder for pictures and documents
// folder for documents (the home folder where they do not exist). Never the archive's
// folder unless the operator saved there.
#pragma once

#include <QString>

#include <filesystem>

namespace vkt {

enum class SavedFile { Picture, Document };

std::filesystem::path SaveFolder(SavedFile kind);
// The path the dialog proposes: the file name in the save folder.
QString ProposedSavePath(SavedFile kind, const QString& fileName);
// After a save: the folder of the file written (or, for a folder of charts, that folder).
void RememberSaveFolder(const std::filesystem::path& folder);

// The name of a picture or document of the primary flight: "20090115-1130_ChrtTemp.png"
// for the flight "20090115-1130.TAE3" and the what "ChrtTemp.png"; the what alone
// without a flight.
QString FlightFileName(const std::string& primaryFileName, const QString& what);

} // namespace vkt
