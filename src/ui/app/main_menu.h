// The menu tree of the main window: captions with their access letters, shortcuts,
// hints (shown in the status bar) and the state at start. Items are known by their
// component names ("idPrimary", "mniTDRequest", ...); choosing an item gives the
// session's Command it stands for, or the window's own action.
#pragma once

#include "commands/command.h"

#include <QObject>
#include <QString>

#include <map>
#include <string>
#include <vector>

class QAction;
class QMenuBar;

namespace vkt {

// The items that the window answers itself.
enum class WindowAction {
    Exit,  // "Вы&ход"
    About, // "О программе"
};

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
    // An item of a session command was chosen.
    void CommandChosen(vkt::Command command);
    // An item of the window's own was chosen.
    void WindowActionChosen(vkt::WindowAction action);

private:
    std::map<std::string, QAction*> items_;
    std::vector<std::string> order_;
};

} // namespace vkt
