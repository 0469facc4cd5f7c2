// The fields of an archive entry as columns, in one order for every front end: the
// command line's JSON keys and CSV header, the window's table headings.
#pragma once

#include "archive/archive_entry.h"

#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace vkt {

// A field's value: none, a number, or a text.
using EntryValue = std::variant<std::monostate, double, std::string>;

struct EntryColumn {
    std::string_view key;     // JSON key and CSV heading: "tropopauseHeight"
    std::string_view heading; // the window's heading: "Тропопауза, м"
    EntryValue (*value)(const ArchiveEntry& entry);
    // The window's text where it differs from the value: a name for people instead of
    // the command line's code ("МАРЛ и Вектор (TAE03, TAE3)" for "marl-vektor-tae").
    EntryValue (*shown)(const ArchiveEntry& entry) = nullptr;
};

// What the window shows of the entry in the column.
EntryValue ShownValue(const EntryColumn& column, const ArchiveEntry& entry);

std::span<const EntryColumn> EntryColumns();

} // namespace vkt
