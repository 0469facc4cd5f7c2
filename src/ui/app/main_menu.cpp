/*
 * Builds the menu bar from one table. The constructor walks kMenuItems once, creates a menu or an
 * action for the rows that are not separators, applies the row's starting state and records the
 * action under its id. Choosing an item with a reaction only emits CommandChosen or
 * WindowActionChosen; running the command and refreshing the enabled and checked states is left to
 * the listener, which reaches the actions through Item().
 */
#include "ui/app/main_menu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <stdexcept>
#include <variant>

namespace vkt {
namespace {

// Checkable is built like Command and differs only in that its action carries a tick.
enum class ItemKind { Submenu, Command, Checkable, Separator };

// What choosing an item does: nothing (a submenu, an item without a command yet), a
// session command or an action of the window.
using Reaction = std::variant<std::monostate, Command, WindowAction>;

// Captions and hints are decoded as UTF-8, ids as Latin-1. The main window finds items by id, so
// renaming one here alone makes Item() throw there.
struct MenuItemEntry {
    const char* id;
    const char* parent; // "" for the menu bar
    ItemKind kind;
    const char* caption;
    const char* hint;
    int shortcut; // Alt + letter, 0 for none
    bool enabled;
    bool visible;
    Reaction reaction;
};

// Qt keeps modifiers in the high bits and the key in the low ones, so Alt+O is 0x08000000 | 0x4F =
// 0x0800004F, one int that QKeySequence accepts; 0 stays free for "none".
constexpr int Alt(Qt::Key key) {
    return static_cast<int>(Qt::ALT) | static_cast<int>(key);
}

// In tree order: a parent always comes before its children.
const MenuItemEntry kMenuItems[] = {
    {"idAscnt1", "", ItemKind::Submenu, "&Выпуск", "Загрузка данных", 0, true, true, {}},
    {"N4", "idAscnt1", ItemKind::Submenu, "Открыть", "", 0, true, true, {}},
    {"idPrimary", "N4", ItemKind::Command, "&Первичный", "Выбор первичного выпуска", Alt(Qt::Key_O),
     true, true, Command::Primary},
    {"N3", "N4", ItemKind::Submenu, "Соседний", "", 0, true, true, {}},
    {"idPrimaryPrev", "N3", ItemKind::Command, "Предыдущий день", "", Alt(Qt::Key_P), false, true,
     Command::PrimaryPrev},
    {"idPrimaryAround", "N3", ItemKind::Command, "Тот же день", "", Alt(Qt::Key_A), false, true,
     Command::PrimarySame},
    {"idPrimaryNext", "N3", ItemKind::Command, "Следующий день", "", Alt(Qt::Key_N), false, true,
     Command::PrimaryNext},
    {"idSecondary", "idAscnt1", ItemKind::Command, "Вторичный", "", Alt(Qt::Key_S), false, true,
     Command::Secondary},
    {"idSecondaryM", "idAscnt1", ItemKind::Command, "Вторичный(АВК-М)", "", 0, false, true,
     Command::SecondaryM},
    {"idSecondaryLOT", "idAscnt1", ItemKind::Command, "Вторичный(АВК-ЛОТ)", "", 0, false, true,
     Command::SecondaryLot},
    {"idSecondaryBufr", "idAscnt1", ItemKind::Command, "Вторичный(BUFR…)",
     "Вторичный выпуск из сообщения BUFR TEMP", 0, false, true, Command::SecondaryBufr},
    {"idExportTraj", "idAscnt1", ItemKind::Submenu, "Экспорт траектории", "", 0, false, true, {}},
    {"idGMStatic", "idExportTraj", ItemKind::Command, "Карты Гугл-статика", "", 0, true, true,
     Command::ExportStaticMap},
    {"idGMinteractive",
     "idExportTraj",
     ItemKind::Command,
     "Карты Гугл-интерактивные",
     "",
     0,
     false,
     true,
     {}},
    {"idKML", "idExportTraj", ItemKind::Command, "Гугл Планета Земля", "", 0, true, true,
     Command::ExportKml},
    {"idExportData",
     "idAscnt1",
     ItemKind::Submenu,
     "Экспорт",
     "Уровни, трек и выпуск в стандартных форматах",
     0,
     false,
     true,
     {}},
    {"idExportLevelsCsv", "idExportData", ItemKind::Command, "Таблица уровней (CSV)",
     "Уровни первичного и вторичного выпусков с расчётными величинами", 0, false, true,
     Command::ExportLevelsCsv},
    {"idExportGpx", "idExportData", ItemKind::Command, "Трек (GPX)",
     "Траектория радиозонда для навигационных программ", 0, false, true, Command::ExportGpx},
    {"idExportNetcdf", "idExportData", ItemKind::Command, "netCDF (CF)",
     "Уровни и траектория в формате CF netCDF", 0, false, true, Command::ExportNetcdf},
    {"idExportIgra2", "idExportData", ItemKind::Command, "IGRA 2",
     "Выпуск в станционном файле IGRA 2", 0, false, true, Command::ExportIgra2},
    {"idExportBufr", "idExportData", ItemKind::Command, "BUFR (TEMP)",
     "Выпуск в сообщении BUFR TEMP (3 09 052)", 0, false, true, Command::ExportBufr},
    {"N1", "idAscnt1", ItemKind::Separator, "", "", 0, true, true, {}},
    {"idExit1", "idAscnt1", ItemKind::Command, "Вы&ход", "Выход из программы", Alt(Qt::Key_X), true,
     true, WindowAction::Exit},
    {"N2", "", ItemKind::Submenu, "Правка", "", 0, true, true, {}},
    {"idClearSecondary", "N2", ItemKind::Command, "Очистить вторичный", "", 0, false, true,
     Command::ClearSecondary},
    {"N5", "", ItemKind::Submenu, "Сервис", "", 0, true, true, {}},
    {"mniTDRequest", "N5", ItemKind::Checkable, "Периоды телеметрии(Вектор-М)", "", 0, true, true,
     Command::TdRequest},
    {"idSmoothVAsc", "N5", ItemKind::Command, "Сглаживать Va", "", 0, true, false, {}},
    {"About1", "", ItemKind::Command, "О программе", "", 0, true, true, WindowAction::About},
};

// A std::monostate reaction gets no connection, so choosing such an item does nothing. The menu is
// the context object, so the connections end with it. The lambdas drop the checked flag of
// triggered(): a checkable item sends the same command for on and off, and the main window then
// sets the tick from the session.
void ConnectReaction(MainMenu& menu, QAction& action, const Reaction& reaction) {
    if (const auto* command = std::get_if<Command>(&reaction))
        QObject::connect(&action, &QAction::triggered, &menu,
                         [&menu, chosen = *command] { emit menu.CommandChosen(chosen); });
    else if (const auto* windowAction = std::get_if<WindowAction>(&reaction))
        QObject::connect(&action, &QAction::triggered, &menu,
                         [&menu, chosen = *windowAction] { emit menu.WindowActionChosen(chosen); });
}

} // namespace

MainMenu::MainMenu(QMenuBar& bar, QObject* parent) : QObject(parent) {
    std::map<std::string, QMenu*> menus;
    for (const MenuItemEntry& entry : kMenuItems) {
        const std::string parentId = entry.parent;
        // "idPrimary" names "N4", whose menu an earlier turn of this loop stored; at() throws
        // std::out_of_range for a parent that is missing, comes later or is not a submenu.
        QMenu* owner = parentId.empty() ? nullptr : menus.at(parentId);
        if (entry.kind == ItemKind::Separator) {
            // A separator row must name a submenu as its parent, because owner is null for rows of
            // the menu bar.
            owner->addSeparator();
            continue;
        }
        const QString caption = QString::fromUtf8(entry.caption);
        QAction* action = nullptr;
        if (entry.kind == ItemKind::Submenu) {
            QMenu* menu = owner ? owner->addMenu(caption) : bar.addMenu(caption);
            menus[entry.id] = menu;
            // A submenu is represented by its menu action, so disabling "idExportData" disables
            // the whole submenu. The reaction column of a submenu row is not used.
            action = menu->menuAction();
        } else {
            action = owner ? owner->addAction(caption) : bar.addAction(caption);
            ConnectReaction(*this, *action, entry.reaction);
        }
        action->setObjectName(QString::fromLatin1(entry.id));
        action->setStatusTip(QString::fromUtf8(entry.hint));
        action->setCheckable(entry.kind == ItemKind::Checkable);
        if (entry.shortcut != 0)
            action->setShortcut(QKeySequence(entry.shortcut));
        action->setEnabled(entry.enabled);
        action->setVisible(entry.visible);
        items_[entry.id] = action;
        // items_ is sorted by id, so the table's order has to be kept separately for Ids().
        order_.push_back(entry.id);
    }
}

QAction& MainMenu::Item(const std::string& id) const {
    const auto found = items_.find(id);
    if (found == items_.end())
        throw std::out_of_range("no menu item " + id);
    return *found->second;
}

} // namespace vkt
