#include "ui/dialogs/save_dialog.h"
#include "ui/dialogs/save_folder.h"

#include "temp_folder.h"
#include "ui_test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QStandardPaths>

#include <cstdlib>
#include <fstream>

namespace vkt {
namespace {

FileDialogRequest GpxRequest(const std::filesystem::path& folder) {
    FileDialogRequest request;
    request.title = "Экспорт трека";
    request.filters = {{"Трек GPX (*.gpx)", "*.gpx"}};
    request.fileName = "20081231-0630.gpx";
    request.defaultExt = "gpx";
    request.folder = folder;
    request.save = true;
    return request;
}

TEST(SaveDialog, AsksForANewFileInTheHomeFolderUntilAnotherWasChosen) {
    test::EnsureApplication();
    QFileDialog dialog;
    PrepareSaveDialog(dialog, GpxRequest({}));
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog.fileMode(), QFileDialog::AnyFile);
    EXPECT_EQ(dialog.defaultSuffix(), QStringLiteral("gpx"));
    EXPECT_EQ(dialog.directory().absolutePath(), QDir::homePath());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Экспорт трека"));

    TempFolder chosen;
    PrepareSaveDialog(dialog, GpxRequest(chosen.Path()));
    EXPECT_EQ(dialog.directory().absolutePath().toStdString(), chosen.Path().string());
}

// The user's pictures and documents folders as the desktop names them (user-dirs.dirs in
// the configuration folder the tests give every test of their own).
void NameUserFolders(const std::filesystem::path& pictures,
                     const std::filesystem::path& documents) {
    const std::filesystem::path config = std::getenv("XDG_CONFIG_HOME");
    std::ofstream(config / "user-dirs.dirs")
        << "XDG_PICTURES_DIR=\"" << pictures.string() << "\"\n"
        << "XDG_DOCUMENTS_DIR=\"" << documents.string() << "\"\n";
}

TEST(SaveFolder, AtFirstThePicturesOrDocumentsFolderThenTheFolderLastSavedInto) {
    test::EnsureApplication();
    TempFolder pictures;
    TempFolder documents;
    NameUserFolders(pictures.Path(), documents.Path());
    EXPECT_EQ(SaveFolder(SavedFile::Picture), pictures.Path());
    EXPECT_EQ(SaveFolder(SavedFile::Document), documents.Path());

    TempFolder chosen;
    RememberSaveFolder(chosen.Path());
    for (SavedFile kind : {SavedFile::Picture, SavedFile::Document})
        EXPECT_EQ(SaveFolder(kind), chosen.Path());
    EXPECT_EQ(ProposedSavePath(SavedFile::Picture, QStringLiteral("a.png")).toStdString(),
              (chosen.Path() / "a.png").string());

    // A folder saved into that is gone again: back to the user's folders.
    const std::filesystem::path gone = chosen.Path() / "gone";
    std::filesystem::create_directory(gone);
    RememberSaveFolder(gone);
    std::filesystem::remove(gone);
    EXPECT_EQ(SaveFolder(SavedFile::Picture), pictures.Path());
}

TEST(SaveFolder, WithoutTheUsersFoldersTheHomeFolder) {
    test::EnsureApplication();
    TempFolder home;
    NameUserFolders(home.Path() / "missing pictures", home.Path() / "missing documents");
    EXPECT_EQ(QString::fromStdString(SaveFolder(SavedFile::Picture).string()), QDir::homePath());
}

TEST(SaveFolder, DefaultNamesBeginWithTheFlightsName) {
    const struct {
        const char* flight;
        const char* what;
        const char* name;
    } cases[] = {{"20090115-1130.TAE3", "ChrtTemp.png", "20090115-1130_ChrtTemp.png"},
                 {"20081231-0630.TAE03", "Diagram_skewt.png", "20081231-0630_Diagram_skewt.png"},
                 {"KN123456.789", "Report.pdf", "KN123456_Report.pdf"},
                 {"", "ChrtTemp.png", "ChrtTemp.png"}};
    for (const auto& c : cases)
        EXPECT_EQ(FlightFileName(c.flight, QString::fromUtf8(c.what)).toStdString(), c.name)
            << c.flight;
}

} // namespace
} // namespace vkt
