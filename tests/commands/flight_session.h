// A session on copies of the fixture flights: each test gets a fresh temporary archive
// with the fixture folders copied into it, a recording port and a session.
#pragma once

#include "charts/series_catalogue.h"
#include "commands/session.h"
#include "recording_port.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vkt {

class FlightSession : public ::testing::Test {
protected:
    FlightSession();

    // A new session with these settings (the port's record is kept).
    void Restart(const SessionSettings& settings);
    std::filesystem::path Flight(const std::string& relative) const {
        return archive_.Path() / relative;
    }
    std::string Folder(const std::string& relative) const {
        return (archive_.Path() / relative).string() + "/";
    }
    int Points(const char* series) const { return session_->Series().SeriesNamed(series).Count(); }

    // Chooses the file in the dialog of "&Первичный" (with the kind's filter entry).
    void LoadPrimary(const std::string& relative, int kind);

    TempFolder archive_;
    RecordingPort port_;
    std::unique_ptr<Session> session_;
};

} // namespace vkt
