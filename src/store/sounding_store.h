// The sounding store: the eight record lists and the TAE dew points between readers and charts, and
// the folders, file names and last-wind-level indices of the flights shown.
#pragma once

#include "store/record_list.h"
#include "store/records.h"

#include <string>

namespace vkt {

struct SoundingStore {
    SoundingStore();

    tMyBaseArray<LevelRecord> PrimaryLevels{720};
    tMyBaseArray<LevelRecord> SecondaryLevels{720};
    // The dew point (°C) a TAE file gives beside each level, NoValue where its line gives
    // none: either one per level or empty (the other level formats write no dew point).
    tMyBaseArray<float> PrimaryDewPoints{720};
    tMyBaseArray<float> SecondaryDewPoints{720};
    tMyBaseArray<TuSample> PrimaryTu{1800};
    tMyBaseArray<CrdSample> PrimaryCrd{1800};
    tMyBaseArray<TuSample> SecondaryTu{1800};
    tMyBaseArray<CrdSample> SecondaryCrd{1800};
    tMyBaseArray<ProfSample> ProfSamples{1800};
    tMyBaseArray<PeriodSample> TdPeriods{1800};

    std::string DataFolder; // the process's current directory at start
    std::string SecondaryDataFolder;
    std::string PrimaryFileName;   // bare, upper-cased
    std::string SecondaryFileName; // bare, upper-cased
    int PrimaryLastWindLevel = 0;
    int SecondaryLastWindLevel = 0;
};

} // namespace vkt
