#include "store/dat_file.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace vkt {
namespace {

class DatFileTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::filesystem::path path = folder.Path() / "A0011231.CR1";
    void Write(std::uint16_t recSize, const std::string& body, std::size_t headerBytes = 17) {
        std::string header = "COORD HEADER 15";
        header += static_cast<char>(recSize & 0xFF);
        header += static_cast<char>(recSize >> 8);
        std::ofstream(path, std::ios::binary) << header.substr(0, headerBytes) << body;
    }
};

TEST_F(DatFileTest, CountsWholeRecordsOnly) {
    Write(21, std::string(2 * 21, 'r') + "tail!");
    auto f = t_Dat_File::Create(path.string());
    ASSERT_TRUE(f);
    EXPECT_EQ(f->GetRecordCount(), 2);
    EXPECT_EQ(f->GetRecordSize(), 21);
    char buf[21];
    EXPECT_EQ(f->ReadRecord(1, buf), 1);
    std::memset(buf, 'x', sizeof buf);
    EXPECT_EQ(f->ReadRecord(2, buf), -1);
    EXPECT_EQ(buf[0], 'x'); // unchanged
    EXPECT_EQ(std::string(f->HeaderText().data(), 15), "COORD HEADER 15");
}

TEST_F(DatFileTest, HeaderOnlyFileHasNoRecords) {
    Write(18, "");
    auto f = t_Dat_File::Create(path.string());
    ASSERT_TRUE(f);
    EXPECT_EQ(f->GetRecordCount(), 0);
    char buf[18];
    EXPECT_EQ(f->ReadRecord(0, buf), -1);
}

TEST_F(DatFileTest, ShortHeaderYieldsNoObjectAndBadFilesRaise) {
    Write(18, "", 16);
    EXPECT_EQ(t_Dat_File::Create(path.string()), nullptr);
    Write(0, "abc");
    EXPECT_THROW(t_Dat_File::Create(path.string()), std::domain_error);
    Write(1, std::string(70000, 'z'));
    EXPECT_THROW(t_Dat_File::Create(path.string()), std::range_error);
    EXPECT_THROW(t_Dat_File::Create("/nonexistent/X.CR1"), std::runtime_error);
}

TEST_F(DatFileTest, SeesGrowthAndRefusesWrites) {
    Write(4, "abcd");
    auto f = t_Dat_File::Create(path.string());
    ASSERT_TRUE(f);
    std::ofstream(path, std::ios::binary | std::ios::app) << "efgh";
    char buf[4];
    EXPECT_EQ(f->ReadRecord(1, buf), 1);
    EXPECT_EQ(std::string(buf, 4), "efgh");
    EXPECT_EQ(f->WriteRecord(0, "WXYZ"), -1); // opened read-only
}

TEST(DatFileName, CopiesAtMostSizeMinusOne) {
    const TempFolder folder;
    const auto path = folder.Path() / "C:\\RES";
    std::ofstream(path, std::ios::binary) << std::string(17, '\1');
    auto f = t_Dat_File::Create(path.string());
    ASSERT_TRUE(f);
    char buf[5];
    const std::string full = path.string();
    EXPECT_EQ(f->GetFileName(buf, 5), 5);
    EXPECT_EQ(std::string(buf), full.substr(0, 4));
    EXPECT_THROW(f->GetFileName(buf, 0), std::out_of_range);
}

} // namespace
} // namespace vkt
