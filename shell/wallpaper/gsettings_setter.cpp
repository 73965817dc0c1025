/*
 * Sets the background by running gsettings once for each key, with the values quoted as GVariant
 * strings. A failed run throws, so the keys after it keep their old values.
 */
#include "gsettings_setter.h"

#include "command_run.h"
#include "file_uri.h"

#include <utility>

GsettingsSetter::GsettingsSetter(std::string schema, bool hasDarkKey)
    : schema_(std::move(schema)), hasDarkKey_(hasDarkKey)
{
}

std::string GsettingsSetter::mechanism() const { return "gsettings (" + schema_ + ")"; }

// The options first, so that the new picture is shown zoomed from the start.
void GsettingsSetter::set(const std::vector<ScreenPicture>& pictures)
{
    // Only the first picture is used, and the list must not be empty.
    const std::string uri = GVariantString(FileUri(pictures.front().path));
    setKey("picture-options", GVariantString("zoom"));
    setKey("picture-uri", uri);
    if (hasDarkKey_)
        setKey("picture-uri-dark", uri);
}

void GsettingsSetter::setKey(const std::string& key, const std::string& value) const
{
    RunCommandOrThrow({"gsettings", "set", schema_, key, value});
}

std::string GVariantString(const std::string& text)
{
    std::string literal = "'";
    for (const char c : text) {
        // An unescaped quote would end the literal early, and a lone backslash would change the
        // character after it.
        if (c == '\'' || c == '\\')
            literal += '\\';
        literal += c;
    }
    return literal + "'";
}
