#include "flight_session.h"

namespace vkt {

FlightSession::FlightSession() {
    std::filesystem::copy(VKT_FIXTURES, archive_.Path(), std::filesystem::copy_options::recursive);
    session_ = std::make_unique<Session>(port_, SessionSettings{});
}

void FlightSession::Restart(const SessionSettings& settings) {
    session_ = std::make_unique<Session>(port_, settings);
}

void FlightSession::LoadPrimary(const std::string& relative, int kind) {
    port_.Answer(Flight(relative), kind);
    session_->idPrimaryAroundClick(MenuItem::idPrimary);
}

} // namespace vkt
