#include "deferred_frame_wraps.h"

#include "texel_column.h"

namespace {

constexpr std::int64_t kTurn = kTurnColumns;

std::int64_t FloorMod(std::int64_t value, std::int64_t divisor) { return (value % divisor + divisor) % divisor; }

// For value >= 0, divisor > 0.
std::int64_t CeilDiv(std::int64_t value, std::int64_t divisor) { return (value + divisor - 1) / divisor; }

} // namespace

std::int32_t ColumnAfterDeferredWraps(std::int32_t seen, std::int32_t wrap, std::uint32_t frames)
{
    // A column the next frame meets at -4 or above met no negative value before.
    if (seen >= -kTurn)
        return seen;
    const std::int64_t step = wrap;
    const std::int64_t first = std::int64_t(seen) + kTurn * frames; // what the first skipped frame met
    // Frames that met the column before it first fell below 0 wrapped
    // nothing. Each later one met it below 0 and wrapped it, which lifts it by
    // step - 4: for a step of 4 or less it never climbs back.
    const std::int64_t unwrapped = first >= 0 ? first / kTurn + 1 : 0;
    const std::int64_t wraps = std::int64_t(frames) - unwrapped;
    if (step > kTurn) {
        // Each wrap lifts a negative column by step - 4 until it is 0 or more;
        // from then on it stays within -4 .. step - 5, one value per residue.
        const std::int64_t lowest = first - kTurn * unwrapped;
        if (wraps > CeilDiv(-lowest, step - kTurn))
            return std::int32_t(FloorMod(std::int64_t(seen) + kTurn, step) - kTurn);
    }
    return std::int32_t(std::int64_t(seen) + wraps * step);
}
