// The list boxes lbPrim and lbSec: the text of a flight's level files, white or aqua
// on navy in a fixed-pitch font, one or several lines selectable.
#pragma once

#include <QListWidget>

#include <string>
#include <vector>

namespace vkt {

class LevelListBox : public QListWidget {
    Q_OBJECT
public:
    enum class Role { Primary, Secondary };
    LevelListBox(Role role, QWidget* parent = nullptr);

    // Replaces the lines (UTF-8) when they differ from those shown.
    void ShowLines(const std::vector<std::string>& lines);
    const std::vector<std::string>& Lines() const { return shown_; }

private:
    std::vector<std::string> shown_;
};

} // namespace vkt
