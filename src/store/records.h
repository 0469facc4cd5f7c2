// Fixed-size records that carry a sounding from the readers to the charts.
// The layouts are packed exactly as the ground systems' binary files hold them.
#pragma once

#include <cstdint>

namespace vkt {

inline constexpr float NoValue = -999.0f;      // missing value in levels, TU and CRD samples
inline constexpr float NoProfValue = -9999.0f; // missing value in raw-profile samples

// A value is present when it lies above -99; telemetry values also below 900.
inline bool IsPresent(double v) {
    return v > -99.0;
}

#pragma pack(push, 1)

// One processed sounding level; also the record of the binary EDT file.
struct LevelRecord {
    std::uint8_t Reserved1[4] = {};
    float Pressure = 0;    // hPa
    float Temperature = 0; // °C
    float Humidity = 0;    // %
    float Height = 0;      // geopotential metres
    float WindDir = 0;     // degrees
    float WindSpeed = 0;   // m/s
    std::uint8_t Reserved2[4] = {};
    std::uint8_t Reserved3[4] = {};
    std::uint8_t Reserved4[4] = {};
    std::uint8_t Reserved5[2] = {};
    std::uint8_t Reserved6[2] = {};
};

// A level with both wind fields different from 0 is a wind level (NoValue counts).
inline bool IsWindLevel(const LevelRecord& r) {
    return r.WindDir != 0 && r.WindSpeed != 0;
}

struct TuSample {
    float Time = 0;        // s since launch
    float Temperature = 0; // °C
    float Humidity = 0;    // %
};

// Elevation before azimuth here; the CRD text file lists azimuth first.
struct CrdSample {
    float Time = 0;       // s since launch
    float SlantRange = 0; // m
    float Elevation = 0;  // degrees
    float Azimuth = 0;    // degrees
};

inline constexpr std::uint16_t LaunchMark = 0x0001;
inline constexpr std::uint16_t MarkT = 0x0020;
inline constexpr std::uint16_t MarkU = 0x0040;
inline constexpr std::uint16_t MarkD = 0x0080;
inline constexpr std::uint16_t MarkV = 0x0100;
inline constexpr std::uint16_t RawMarks = 0xFF9D; // every RAW sample: the 16-bit pattern of -99

struct ProfSample {
    float Time = NoProfValue;              // s since launch
    float HeightAboveLaunch = NoProfValue; // m
    float Height = NoProfValue;            // gpm
    float SlantRange = NoProfValue;        // m
    float Elevation = NoProfValue;         // degrees
    float Azimuth = NoProfValue;           // degrees
    float Temperature = NoProfValue;       // °C
    float Humidity = NoProfValue;          // %
    float WindDir = NoProfValue;           // degrees
    float WindSpeed = NoProfValue;         // m/s
    std::uint16_t Marks = 0;
};

struct PeriodSample {
    double Time = 0;     // TD: fraction of a day; CD: as the file gives it
    float PeriodRef = 0; // µs
    float PeriodT1 = 0;  // µs
    float PeriodT2 = 0;  // µs
    float PeriodU = 0;   // µs
    std::uint8_t PeriodSpare[18] = {};
};

#pragma pack(pop)

static_assert(sizeof(LevelRecord) == 44);
static_assert(sizeof(TuSample) == 12);
static_assert(sizeof(CrdSample) == 16);
static_assert(sizeof(ProfSample) == 42);
static_assert(sizeof(PeriodSample) == 42);

} // namespace vkt
