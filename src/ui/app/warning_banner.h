// The banner above the pages: what the operator should know of the flights on view
// without a box to confirm (a level file cut inside a line, a file opened as the other
// ground system's). Hidden while there is nothing to say.
#pragma once

#include <QLabel>

#include <string>
#include <vector>

namespace vkt {

class WarningBanner : public QLabel {
    Q_OBJECT
public:
    explicit WarningBanner(QWidget* parent = nullptr);

    // One line per warning; hidden for none.
    void ShowWarnings(const std::vector<std::string>& warnings);
};

} // namespace vkt
