// The special-points file (.SPoints) read by ShowPrimaryLevels: a count or number that is
// not a number raises InOutError, with the points before it kept on the charts.
#include "charts/level_charts.h"
#include "store/errors.h"
#include "support/fuzz_file.h"
#include "support/tolerated.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The catalogue is costly to build; one per process, emptied before every input.
    static vkt::SeriesCatalogue series;
    static const bool created = (series.CreateChartSeries(), true);
    (void)created;
    series.ClearPrimarySeries();
    const auto path = vkt::fuzz::WriteInput(data, size, "20081231-0630.SPoints");
    vkt::SoundingStore store;
    store.PrimaryLevels.AddRecord(vkt::LevelRecord{});
    vkt::fuzz::Tolerating<vkt::InOutError>([&] { vkt::ShowPrimaryLevels(store, series, path); });
    vkt::fuzz::Require(store.PrimaryLevels.Empty());
    int points = 0;
    for (const char* name : {"Ds1", "Vs1", "Ts1", "Us1"})
        points += series.SeriesNamed(name).Count();
    vkt::fuzz::Require(points <= static_cast<int>(size)); // no point is made up
    return 0;
}
