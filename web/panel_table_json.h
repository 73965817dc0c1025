#pragma once

#include <string>

// The panel's table (panel_table.h) as the page's script takes it: a JSON
// object {"boxes": [...], "switches": [...], "commands": [...]}, each row with
// the columns the page takes: a box's id, text (its default), label,
// meaning, unit, typed, leavingWritesTopEdge and hint; a switch's and a
// command's id, caption and hint.
std::string PanelTableJson();
