// "Сохранить все диаграммы..." of a chart's context menu: the folder dialog "Папка для
// диаграмм", then every chart that has data saved into exactly the folder the operator
// named.
//
// The dialog is Qt's own (as the open dialog is): the desktop's folder chooser answers a
// typed subfolder name with the folder it was typed in. A typed relative name is taken
// relative to the folder the dialog shows. A folder that does not exist is told and
// nothing is saved; charts whose files are already there are saved only after the
// operator has agreed to replace those files.
#pragma once

#include <QFileDialog>

#include <filesystem>
#include <vector>

namespace vkt {

class SeriesCatalogue;
struct ChartWindow;

// The folder dialog, opened in the given folder; accept() is the operator's choice.
class ChartFolderDialog : public QFileDialog {
public:
    ChartFolderDialog(QWidget* parent, const std::filesystem::path& initialFolder);
    // After it was accepted: the folder typed into its name field, resolved against the
    // folder it shows, or the folder it shows (or selects) when the field is empty.
    std::filesystem::path NamedFolder() const;
};

// The files that a save into the folder would replace: the charts' and the other pages'.
std::vector<std::filesystem::path> ChartFilesReplacedIn(const ChartWindow& window,
                                                        const std::filesystem::path& folder);

// The whole command; the dialog opens in the primary flight's folder.
void SaveAllChartsAsked(const ChartWindow& window);

} // namespace vkt
