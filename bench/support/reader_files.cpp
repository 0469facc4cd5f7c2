#include "support/reader_files.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <stdexcept>
#include <utility>

namespace vkt::bench {

namespace {

// Raw mt19937 output is fixed by the standard, unlike its distributions: values come
// from it through integer arithmetic only.
class Values {
public:
    explicit Values(std::uint32_t seed) : random_(seed) {}
    // An integer in [low, high].
    long Between(long low, long high) {
        return low + static_cast<long>(random_() % static_cast<std::uint32_t>(high - low + 1));
    }
    // A value in [low, high] with the given number of decimals.
    double Decimal(long low, long high, int decimals) {
        long scale = 1;
        for (int i = 0; i < decimals; ++i)
            scale *= 10;
        return static_cast<double>(Between(low * scale, high * scale)) / static_cast<double>(scale);
    }

private:
    std::mt19937 random_;
};

class Text {
public:
    template <class... Args> void Line(const char* format, Args... args) {
        char line[256];
        const int n = std::snprintf(line, sizeof line, format, args...);
        bytes_.append(line, static_cast<std::size_t>(n));
        bytes_ += "\r\n";
    }
    std::string Take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

std::string TuBytes(std::size_t records) {
    Values v(1);
    Text t;
    for (std::size_t i = 0; i < records; ++i)
        t.Line("%9.1f %6.1f %4ld", static_cast<double>(i) * 0.5, v.Decimal(-60, 40, 1),
               v.Between(1, 100));
    return t.Take();
}

std::string CrdBytes(std::size_t records) {
    Values v(2);
    Text t;
    for (std::size_t i = 0; i < records; ++i)
        t.Line("%9.1f %7ld %9.6f %9.6f", static_cast<double>(i) * 0.5, v.Between(100, 250000),
               v.Decimal(0, 6, 6), v.Decimal(0, 1, 6));
    return t.Take();
}

constexpr const char* ProfHeader =
    "t      d     h       P      E      A      D     V      T  U   TD  SP";

// Times stay below 10000 s, so that the columns shift by the width of the time only.
std::string ProfBytes(std::size_t records) {
    static const char* const codes[] = {"", "", "", "TI", "UI dR", "V", "TR D"};
    Values v(3);
    Text t;
    t.Line("ZONDIROVANIE %s", "01.02.2024");
    t.Line("%s", ProfHeader);
    for (std::size_t i = 0; i < records; ++i) {
        const double time = static_cast<double>(i) * 9999.0 / static_cast<double>(records);
        const int w = time < 99.95 ? 0 : time < 999.95 ? 1 : 2;
        const long humidity = v.Between(1, 100);
        const int u = humidity == 100 ? 1 : 0;
        t.Line("%*.1f%7ld%6ld%8.1f%7.2f%7.2f%7ld%6.1f%7.1f%*ld%6.1f %s", 4 + w, time,
               v.Between(0, 250000), v.Between(150, 35000), v.Decimal(5, 1000, 1),
               v.Decimal(0, 90, 2), v.Decimal(0, 359, 2), v.Between(0, 360), v.Decimal(0, 60, 1),
               v.Decimal(-60, 40, 1), 3 + u, humidity, v.Decimal(-80, 30, 1),
               codes[v.Between(0, 6)]);
    }
    return t.Take();
}

std::string TaeAvkApBytes(std::size_t records) {
    Values v(4);
    Text t;
    t.Line("AVK-AP  %s", "VYPUSK 1");
    t.Line("%s", "H      P     T  U   D    V   TD");
    for (std::size_t i = 0; i < records; ++i)
        t.Line("   %6.3f%7.1f%6.1f%3ld%4ld%5ld  %5.1f", static_cast<double>(i) * 0.001,
               v.Decimal(5, 1000, 1), v.Decimal(-60, 40, 1), v.Between(1, 99), v.Between(0, 360),
               v.Between(0, 60), v.Decimal(-80, 30, 1));
    return t.Take();
}

std::string TaeMarlBytes(std::size_t records) {
    Values v(5);
    Text t;
    t.Line("VEKTOR-M  %s", "VYPUSK 1");
    t.Line("%s", "  H      P      T    U   D    V   TD");
    for (std::size_t i = 0; i < records; ++i)
        t.Line("%6ld%7.3f%7.1f%7.1f  %2ld %3ld %3ld  %5.1f", static_cast<long>(i % 1000),
               static_cast<double>(i) * 0.001, v.Decimal(5, 1000, 1), v.Decimal(-60, 40, 1),
               v.Between(10, 99), v.Between(0, 360), v.Between(0, 60), v.Decimal(-80, 30, 1));
    return t.Take();
}

std::string KnLevelBytes(std::size_t records) {
    Values v(6);
    Text t;
    t.Line("AVK-M  %s", "34560");
    for (std::size_t i = 0; i < records; ++i)
        t.Line("%5ld%7.1f%6.1f%7.1f%4ld%8ld%3ld%4.1f%6ld", static_cast<long>(i % 99999),
               v.Decimal(5, 1000, 1), v.Decimal(-60, 40, 1), v.Decimal(-80, 30, 1),
               v.Between(1, 100), v.Between(0, 9999999), v.Between(0, 362), v.Decimal(0, 60, 1),
               v.Between(0, 99999));
    return t.Take();
}

std::string KnTelemetryBytes(std::size_t records) {
    Values v(7);
    Text t;
    for (std::size_t i = 0; i < records; ++i) {
        const long time = static_cast<long>(i / 3) * 18;
        switch (i % 3) {
        case 0:
            t.Line("k %ld %ld %ld %ld", time, v.Between(100, 250000), v.Between(0, 1500),
                   v.Between(0, 5999));
            break;
        case 1:
            t.Line("t %ld %.1f", time, v.Decimal(-60, 40, 1));
            break;
        default:
            t.Line("u %ld %ld", time, v.Between(1, 100));
        }
    }
    return t.Take();
}

void AppendFloat(std::string& bytes, float value) {
    char raw[sizeof value];
    std::memcpy(raw, &value, sizeof value);
    bytes.append(raw, sizeof raw);
}

std::string EdtBytes(std::size_t records) {
    Values v(8);
    std::string bytes(32, ' ');
    std::memcpy(bytes.data(), "AVK-LOT EDT", 11);
    for (std::size_t i = 0; i < records; ++i) {
        bytes.append(4, '\0');
        AppendFloat(bytes, static_cast<float>(v.Decimal(5, 1000, 1)));
        AppendFloat(bytes, static_cast<float>(v.Decimal(-60, 40, 1)));
        AppendFloat(bytes, static_cast<float>(v.Between(1, 100)));
        AppendFloat(bytes, static_cast<float>(i) * 10.0f);
        AppendFloat(bytes, static_cast<float>(v.Between(0, 360)));
        AppendFloat(bytes, static_cast<float>(v.Between(0, 60)));
        bytes.append(16, '\0');
    }
    return bytes;
}

std::string CoordinateBytes(std::size_t records) {
    if (records > 65535)
        throw std::invalid_argument("a coordinate file holds at most 65535 records");
    Values v(9);
    std::string bytes = "AVK-LOT CR1    ";
    bytes += '\x15'; // record size 21, little-endian
    bytes += '\0';
    for (std::size_t i = 0; i < records; ++i) {
        bytes.append(2, '\0');
        AppendFloat(bytes, static_cast<float>(i) * 0.5f);
        AppendFloat(bytes, static_cast<float>(v.Between(0, 25000)));
        AppendFloat(bytes, static_cast<float>(v.Between(-200, 1500)));
        AppendFloat(bytes, static_cast<float>(v.Between(0, 5999)));
        bytes += static_cast<char>(v.Between(0, 2));
        bytes.append(2, '\0');
    }
    return bytes;
}

const char* FormatName(ReaderFormat format) {
    switch (format) {
    case ReaderFormat::Tu:
        return "tu";
    case ReaderFormat::Crd:
        return "CRD";
    case ReaderFormat::Prof:
        return "prof.1";
    case ReaderFormat::TaeAvkAp:
        return "TAE3";
    case ReaderFormat::TaeMarl:
        return "TAE03";
    case ReaderFormat::KnLevels:
        return "KN";
    case ReaderFormat::KnTelemetry:
        return "kntlm";
    case ReaderFormat::Edt:
        return "EDT";
    case ReaderFormat::Coordinates:
        return "CR1";
    }
    return "dat";
}

} // namespace

std::string ReaderFileBytes(ReaderFormat format, std::size_t records) {
    switch (format) {
    case ReaderFormat::Tu:
        return TuBytes(records);
    case ReaderFormat::Crd:
        return CrdBytes(records);
    case ReaderFormat::Prof:
        return ProfBytes(records);
    case ReaderFormat::TaeAvkAp:
        return TaeAvkApBytes(records);
    case ReaderFormat::TaeMarl:
        return TaeMarlBytes(records);
    case ReaderFormat::KnLevels:
        return KnLevelBytes(records);
    case ReaderFormat::KnTelemetry:
        return KnTelemetryBytes(records);
    case ReaderFormat::Edt:
        return EdtBytes(records);
    case ReaderFormat::Coordinates:
        return CoordinateBytes(records);
    }
    return {};
}

std::filesystem::path ReaderFile(ReaderFormat format, std::size_t records) {
    static std::map<std::pair<ReaderFormat, std::size_t>, std::filesystem::path> written;
    auto& path = written[{format, records}];
    if (path.empty()) {
        const std::string name = "vkt-bench-" + std::to_string(records) + "." + FormatName(format);
        path = std::filesystem::temp_directory_path() / name;
        const std::string bytes = ReaderFileBytes(format, records);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out)
            throw std::runtime_error("cannot write " + path.string());
    }
    return path;
}

} // namespace vkt::bench
