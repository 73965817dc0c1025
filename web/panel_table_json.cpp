/*
 * Builds JSON by joining strings, with no state kept between calls. PanelTableJson hands each
 * table to List with a row function, which joins the row's Fields. Names and texts in a Field pass
 * through Quoted.
 */
#include "panel_table_json.h"

#include "panel_table.h"

#include <cstdio>
#include <string_view>

namespace {

// A JSON string: quotes, backslashes and control characters escaped, the
// rest (UTF-8 included) as it is.
std::string Quoted(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", unsigned(c));
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

std::string Field(std::string_view name, std::string_view text) { return Quoted(name) + ":" + Quoted(text); }
// A plain const char* value would choose this overload, since pointer to bool beats the conversion
// to string_view.
std::string Field(std::string_view name, bool value) { return Quoted(name) + ":" + (value ? "true" : "false"); }

std::string BoxJson(const BoxRow& box)
{
    return "{" + Field("id", box.name) + "," + Field("text", box.defaultText) + "," + Field("label", box.label) +
           "," + Field("meaning", box.meaning) + "," + Field("unit", box.unit) + "," + Field("typed", box.typed) +
           "," + Field("leavingWritesTopEdge", box.leavingWritesTopEdge) + "," + Field("hint", box.hint) + "}";
}

template <typename Row>
std::string CaptionedJson(const Row& row)
{
    return "{" + Field("id", row.name) + "," + Field("caption", row.caption) + "," + Field("hint", row.hint) + "}";
}

template <typename Rows, typename RowJson>
std::string List(const Rows& rows, RowJson&& rowJson)
{
    // A size above 1 means a row follows the bracket, so the comma comes first; no rows give [].
    std::string list = "[";
    for (const auto& row : rows)
        list += (list.size() > 1 ? "," : "") + rowJson(row);
    return list + "]";
}

} // namespace

std::string PanelTableJson()
{
    // CaptionedJson needs its row type spelled out, as List cannot deduce it from a template's
    // name.
    return "{\"boxes\":" + List(kBoxes, BoxJson) + ",\"switches\":" + List(kSwitches, CaptionedJson<SwitchRow>) +
           ",\"commands\":" + List(kCommands, CaptionedJson<CommandRow>) + "}";
}
