// «Экспорт IGRA 2...» of the archive panel: the flights the table shows, in launch order,
// written as one IGRA 2 station file the operator names in the save dialog (opened in the
// folder last saved into). A box then says how many soundings were written and names
// every flight left out with its reason; the panel's status line keeps the count.
#pragma once

#ifndef Q_MOC_RUN
#include "archive/archive_entry.h"
#endif

#include <vector>

class QLabel;
class QWidget;

namespace vkt {

void ExportIgra2StationFile(QWidget* parent, const std::vector<ArchiveEntry>& shown,
                            QLabel& status);

} // namespace vkt
