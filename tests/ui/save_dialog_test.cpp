#include "ui/dialogs/save_dialog.h"

#include "temp_folder.h"
#include "ui_test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>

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

} // namespace
} // namespace vkt
