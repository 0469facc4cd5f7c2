#include "settings/configuration_file.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace vkt {
namespace {

namespace fs = std::filesystem;

class ConfigurationFileTest : public ::testing::Test {
protected:
    fs::path File(const char* name = "vktarchive.CNFG") const { return folder_.Path() / name; }
    fs::path WriteFile(const std::string& text) const {
        return folder_.Write(File().filename(), text);
    }
    std::string ReadFile() const { return folder_.Read(File().filename()); }

    TempFolder folder_;
};

TEST_F(ConfigurationFileTest, MissingFileGivesTheDefaults) {
    const SessionSettings settings = ReadConfiguration(File());
    EXPECT_EQ(settings.FileKind, FileKind::AvkAp);
    EXPECT_EQ(settings.SmoothVAscDelay, 180);
    EXPECT_FALSE(settings.TdRequest);
    EXPECT_EQ(settings.StaticMapEndpoint, DefaultStaticMapEndpoint);
}

struct ValueCase {
    const char* text;
    int kind;
    int delay;
    bool tdRequest;
};

class ConfigurationValueTest : public ConfigurationFileTest,
                               public ::testing::WithParamInterface<ValueCase> {};

TEST_P(ConfigurationValueTest, ValuesAreNormalisedAndNamesMatchWithoutCase) {
    const SessionSettings settings = ReadConfiguration(WriteFile(GetParam().text));
    EXPECT_EQ(FilterIndexOf(settings.FileKind), GetParam().kind);
    EXPECT_EQ(settings.SmoothVAscDelay, GetParam().delay);
    EXPECT_EQ(settings.TdRequest, GetParam().tdRequest);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ConfigurationValueTest,
    ::testing::Values(
        ValueCase{"[TYPE]\r\nDEF=4\r\n[OPTIONS]\r\nSmoothVAscDelay=599\r\nTDRequest=1\r\n", 4, 599,
                  true},
        ValueCase{"[TYPE]\nDEF=0\n[OPTIONS]\nSmoothVAscDelay=0\n", 1, 20, false},
        ValueCase{"[TYPE]\nDEF=5\n[OPTIONS]\nSmoothVAscDelay=619\n", 1, 20, false},
        ValueCase{"[TYPE]\nDEF=x\n[OPTIONS]\nSmoothVAscDelay=-250\nTDRequest=7\n", 1, 250, true},
        ValueCase{"[TYPE]\nDEF=3\n[OPTIONS]\nSmoothVAscDelay=1180\nTDRequest=0\n", 3, 580, false},
        ValueCase{"[type]\ndef=2\n[Options]\nsmoothvascdelay=600\ntdrequest=1\n", 2, 20, true},
        ValueCase{"[TYPE]\nDEF= 2 \n[OPTIONS]\nSmoothVAscDelay=abc\nTDRequest=on\n", 2, 180, false},
        ValueCase{"[OPTIONS]\nSmoothVAscDelay=99999999999\nTDRequest=1,2\n", 1, 180, false},
        ValueCase{"not an ini file at all\n\x01\x02", 1, 180, false}));

TEST_F(ConfigurationFileTest, FirstWriteCreatesBothSections) {
    SessionSettings settings;
    ASSERT_TRUE(WriteConfiguration(File(), settings));
    const std::string text = ReadFile();
    EXPECT_NE(text.find("[TYPE]"), std::string::npos) << text;
    EXPECT_NE(text.find("DEF=1"), std::string::npos) << text;
    EXPECT_NE(text.find("[OPTIONS]"), std::string::npos) << text;
    EXPECT_NE(text.find("TDRequest=0"), std::string::npos) << text;
    EXPECT_EQ(text.find("SmoothVAscDelay"), std::string::npos) << text;
}

TEST_F(ConfigurationFileTest, WriteKeepsTheTypedDelayAndTheKeysSpelling) {
    WriteFile("[type]\ndef=2\n[OPTIONS]\nSmoothVAscDelay=1180\ntdrequest=0\n"
              "StaticMapEndpoint=http://maps.local\n");
    SessionSettings settings = ReadConfiguration(File());
    EXPECT_EQ(settings.StaticMapEndpoint, "http://maps.local");
    settings.FileKind = FileKind::TuCrd;
    settings.TdRequest = true;
    ASSERT_TRUE(WriteConfiguration(File(), settings));

    const std::string text = ReadFile();
    EXPECT_NE(text.find("SmoothVAscDelay=1180"), std::string::npos) << text;
    EXPECT_EQ(text.find("DEF="), std::string::npos) << "a second key beside def: " << text;
    const SessionSettings again = ReadConfiguration(File());
    EXPECT_EQ(again.FileKind, FileKind::TuCrd);
    EXPECT_TRUE(again.TdRequest);
    EXPECT_EQ(again.SmoothVAscDelay, 580);
}

TEST_F(ConfigurationFileTest, FailedWriteIsReportedNotThrown) {
    WriteFile("a file, not a folder");
    const fs::path impossible = File() / "vktarchive.CNFG";
    EXPECT_FALSE(WriteConfiguration(impossible, SessionSettings{}));
}

TEST(ConfigFileName, ExtensionReplacedOrAdded) {
    EXPECT_EQ(ConfigFileName("/opt/vkt/vktarchive"), fs::path("/opt/vkt/vktarchive.CNFG"));
    EXPECT_EQ(ConfigFileName("/opt/vkt/view.exe"), fs::path("/opt/vkt/view.CNFG"));
}

class ConfigLocationTest : public ConfigurationFileTest {
protected:
    void SetUp() override {
        for (const char* name : {"XDG_CONFIG_HOME", "HOME"})
            if (const char* value = std::getenv(name))
                saved_.emplace_back(name, value);
    }
    void TearDown() override {
        ::unsetenv("XDG_CONFIG_HOME");
        for (const auto& [name, value] : saved_)
            ::setenv(name.c_str(), value.c_str(), 1);
    }
    std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_F(ConfigLocationTest, WritableFolderKeepsTheFileBesideTheExecutable) {
    const fs::path executable = File("vktarchive");
    EXPECT_EQ(ConfigFileLocation(executable), File("vktarchive.CNFG"));
}

TEST_F(ConfigLocationTest, UnwritableFolderMovesItToTheUserConfiguration) {
    const fs::path executable = "/nonexistent-vkt-folder/bin/vktarchive";
    const fs::path home = folder_.Path();
    ::setenv("XDG_CONFIG_HOME", (home / "xdg").c_str(), 1);
    EXPECT_EQ(ConfigFileLocation(executable), home / "xdg" / "vktarchive" / "vktarchive.CNFG");
    ::unsetenv("XDG_CONFIG_HOME");
    ::setenv("HOME", home.c_str(), 1);
    const fs::path file = ConfigFileLocation(executable);
    EXPECT_EQ(file, home / ".config" / "vktarchive" / "vktarchive.CNFG");
    EXPECT_TRUE(WriteConfiguration(file, SessionSettings{}));
    EXPECT_TRUE(fs::exists(file));
}

} // namespace
} // namespace vkt
