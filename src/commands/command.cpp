#include "commands/command.h"

namespace vkt {
namespace {

struct CommandEntry {
    Command command;
    std::string_view name;
    std::optional<MenuItem> enabledBy;
};

// In the order of Command.
constexpr std::array<CommandEntry, AllCommands.size()> CommandTable{{
    {Command::Primary, "idPrimary", MenuItem::idPrimary},
    {Command::PrimaryPrev, "idPrimaryPrev", MenuItem::idPrimaryPrev},
    {Command::PrimarySame, "idPrimaryAround", MenuItem::idPrimaryAround},
    {Command::PrimaryNext, "idPrimaryNext", MenuItem::idPrimaryNext},
    {Command::Secondary, "idSecondary", MenuItem::idSecondary},
    {Command::SecondaryM, "idSecondaryM", MenuItem::idSecondaryM},
    {Command::SecondaryLot, "idSecondaryLOT", MenuItem::idSecondaryLOT},
    {Command::ClearSecondary, "idClearSecondary", MenuItem::idClearSecondary},
    {Command::ExportStaticMap, "idGMStatic", MenuItem::idExportTraj},
    {Command::ExportKml, "idKML", MenuItem::idExportTraj},
    {Command::TdRequest, "mniTDRequest", std::nullopt},
    {Command::ExportLevelsCsv, "idExportLevelsCsv", std::nullopt},
    {Command::ExportGpx, "idExportGpx", std::nullopt},
    {Command::ExportNetcdf, "idExportNetcdf", std::nullopt},
    {Command::ExportIgra2, "idExportIgra2", std::nullopt},
    {Command::ExportBufr, "idExportBufr", std::nullopt},
    {Command::SecondaryBufr, "idSecondaryBufr", MenuItem::idSecondary},
}};

constexpr bool TableFollowsTheEnum() {
    for (std::size_t i = 0; i < CommandTable.size(); ++i)
        if (CommandTable[i].command != AllCommands[i])
            return false;
    return true;
}
static_assert(TableFollowsTheEnum(), "CommandTable lists the commands in the order of Command");

const CommandEntry& EntryOf(Command command) {
    return CommandTable[static_cast<std::size_t>(command)];
}

} // namespace

std::string_view CommandName(Command command) {
    return EntryOf(command).name;
}

std::optional<MenuItem> EnablingItem(Command command) {
    return EntryOf(command).enabledBy;
}

std::string_view EnablingItemName(Command command) {
    const std::optional<MenuItem> item = EnablingItem(command);
    return item ? MenuItemName(*item) : CommandName(command);
}

bool IsPrimaryLoad(Command command) {
    return command == Command::Primary || command == Command::PrimaryPrev ||
           command == Command::PrimarySame || command == Command::PrimaryNext;
}

} // namespace vkt
