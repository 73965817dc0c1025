#pragma once

#include "box_hints.h"

#include <QString>

#include <string_view>

// The tooltip of the control that the hints' table names by `id`.
inline QString ToolTipOf(std::string_view id)
{
    const std::string_view text = HintFor(id);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
