// The menu tree of the main window: captions with their access letters, shortcuts,
// hints (shown in the status bar) and the state at start. Items are known by the
// ids the command layer uses for them ("idPrimary", "mniTDRequest", ...).
#pragma once

#include <QObject>
#include <QString>

#include <map>
#include <string>
#include <vector>

class QAction;
class QMenuBar;

namespace vkt {

class MainMenu : public QObject {
    Q_OBJECT
public:
    // Builds the whole tree into the bar.
    MainMenu(QMenuBar& bar, QObject* parent = nullptr);

    // The item's action (for a submenu its menu action); throws std::out_of_range.
    QAction& Item(const std::string& id) const;
    bool Has(const std::string& id) const { return items_.count(id) != 0; }
    // Ids of every item in tree order, separators left out.
    const std::vector<std::string>& Ids() const { return order_; }

signals:
    // A command item was chosen (not a submenu).
    void Triggered(const std::string& id);

private:
    std::map<std::string, QAction*> items_;
    std::vector<std::string> order_;
};

} // namespace vkt
