#include "commands/flight_dialogs.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

namespace vkt {
namespace {

namespace fs = std::filesystem;

TEST(FlightDialogs, FilterListSplitsIntoDescriptionsAndMasks) {
    const auto filters = ParseFilterList("Периоды телеметрии Вектор|*.TD;*.CD|Все|*.*");
    ASSERT_EQ(filters.size(), 2u);
    EXPECT_EQ(filters[0].description, "Периоды телеметрии Вектор");
    EXPECT_EQ(filters[0].patterns, "*.TD;*.CD");
    EXPECT_EQ(filters[1].patterns, "*.*");
    EXPECT_EQ(PrimaryFlightDialog(FileKind::Raw, "", "/a/").filters.size(), 4u);
    EXPECT_EQ(SecondaryFlightDialog(3, "/a/").filters.at(2).patterns, "*.TU;*.CRD");
}

TEST(FlightDialogs, PeriodDialogIsPresetWithTheFlightsDay) {
    const FileDialogRequest request = TelemetryPeriodDialog("20081231-0630.CRD", "/arch/");
    EXPECT_EQ(request.title, "Найдите периоды телеметрии 20081231-0630");
    EXPECT_EQ(request.fileName, "20081231-????.TD;20081231-????.CD");
    EXPECT_EQ(request.defaultExt, "TD;CD");
    EXPECT_EQ(request.folder, "/arch/");
}

TEST(CoordinateDialog, DataFolderBesideResult) {
    TempFolder archive;
    fs::create_directories(archive.Path() / "ARCH" / "RESULT");
    fs::create_directories(archive.Path() / "ARCH" / "DATA");
    const FileDialogRequest request =
        CoordinateDialog(archive.Path() / "ARCH" / "RESULT" / "A0011231.EDT");
    EXPECT_EQ(request.title, "Найдите данные координат");
    EXPECT_EQ(request.fileName, "A001123?.CR?");
    EXPECT_EQ(request.folder, (archive.Path() / "ARCH" / "DATA").string() + "/");
}

TEST(CoordinateDialog, ResultInAnyCaseAndTheDiskSpellingOfData) {
    TempFolder archive;
    fs::create_directories(archive.Path() / "arch" / "result");
    fs::create_directories(archive.Path() / "arch" / "Data");
    const FileDialogRequest request =
        CoordinateDialog(archive.Path() / "arch" / "result" / "a0011231.edt");
    EXPECT_EQ(request.fileName, "A001123?.CR?");
    EXPECT_EQ(request.folder, (archive.Path() / "arch" / "Data").string() + "/");
}

TEST(CoordinateDialog, OtherFolderStaysAndOnlyTheFolderIsRenamed) {
    EXPECT_EQ(CoordinateDialog("/arch/X/A0011231.EDT").folder, "/arch/X/");
    // "RESULT" in the file name is not the folder of the EDT files
    const FileDialogRequest named = CoordinateDialog("/arch/X/RESULT01.EDT");
    EXPECT_EQ(named.folder, "/arch/X/");
    EXPECT_EQ(named.fileName, "RESULT0?.CR?");
    // the last character of a Cyrillic base name is replaced whole
    EXPECT_EQ(CoordinateDialog("/arch/X/Выпуск.EDT").fileName, "Выпус?.CR?");
}

} // namespace
} // namespace vkt
