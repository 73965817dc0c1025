#include "turn_by_columns.h"

#include "compose_frame.h"
#include "texel_column.h"

#include <cmath>
#include <numbers>
#include <numeric>
#include <optional>

namespace {

std::int64_t Modulo(std::int64_t value, std::int64_t period) { return ((value % period) + period) % period; }

// The column the pixel shows, as far as the texel columns hold it, or nothing
// for a pixel outside the buffers or one that shows no globe.
std::optional<std::int32_t> ShownColumn(const Globe& globe, int column, int row)
{
    if (column < 0 || row < 0 || column >= globe.viewImage.width() || row >= globe.viewImage.height())
        return std::nullopt;
    const PixelBuffers& buffers = globe.buffers;
    if (ShowsNoGlobe(buffers.SurfacePoints(column, row)))
        return std::nullopt;
    return buffers.TexCoords(column, row).u;
}

} // namespace

std::uint32_t BeatsForColumns(std::int64_t columns, int wrapWidth)
{
    const std::int64_t period = ColumnPeriod(wrapWidth);
    if (period <= 0)
        return 0;
    const std::int64_t g = std::gcd(std::int64_t(kTurnColumns), period);
    // The nearest multiple of g: only those are reachable.
    const std::int64_t k = Modulo(std::llround(double(Modulo(columns, period)) / double(g)) * g, period);
    // t = (k / g) (4 / g)^-1 mod (period / g), by trying: period / g < 2^31.
    const std::int64_t reduced = period / g;
    const std::int64_t step = std::int64_t(kTurnColumns) / g % reduced;
    std::int64_t inverse = 0;
    for (std::int64_t i = 0; i < reduced; ++i)
        if (step * i % reduced == 1 % reduced) {
            inverse = i;
            break;
        }
    return std::uint32_t(Modulo(k / g * inverse, reduced));
}

void TurnByBeats(Globe& globe, std::uint64_t beats)
{
    for (std::uint64_t i = 0; i < beats; ++i) {
        CountTurn(globe);
        SkipFrame(globe);
    }
}

std::int64_t DragColumns(const Globe& globe, int fromColumn, int toColumn, int row)
{
    const int period = ColumnPeriod(globe.FormOfTexture.wrapWidth());
    if (period <= 0)
        return 0;
    const auto from = ShownColumn(globe, fromColumn, row);
    const auto to = ShownColumn(globe, toColumn, row);
    // Both columns are taken at the same turn, so their difference is that of
    // the columns at turn 0, modulo W - 1.
    if (from && to)
        return Modulo(std::int64_t(*to) - *from, period);
    const double plane = globe.scene.PixelToX(toColumn) - globe.scene.PixelToX(fromColumn);
    return Modulo(std::llround(plane * period / (2 * std::numbers::pi)), period);
}
