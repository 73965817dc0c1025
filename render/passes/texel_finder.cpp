#include "texel_finder.h"

#include "tex_coords.h"
#include "texel_column.h"

#include <cmath>
#include <numbers>
#include <optional>

// The edges. The unwrapped column u of a point is its column fraction
// f = W lon / 2 pi truncated toward zero, so u >= 1 covers f in [u, u + 1),
// u = 0 covers (-1, 1) and u <= -1 covers (u - 1, u]: its edges are the column
// edges b of EdgesOf(u), where lon = phi_b = 2 pi b / W. The row v covers the
// latitudes whose row fraction (pi/2 - lat) H / pi lies in [v, v + 1): z from
// cos(pi (v + 1) / H) to cos(pi v / H), the row edges v + 1 and v.
//
// Why a comparison with margins gives QuickTexCoordAt's texel. With rho the
// length of (x, y), y cos phi_b - x sin phi_b = rho sin(lon - phi_b); computed
// from the tables it lies within 2^-48 (|x| + |y|) of that (each table entry
// within 2^-49, three roundings). A value above kEdgeMargin (|x| + |y|) thus
// puts lon above phi_b by more than 2^-37, and the true column fraction above
// b by more than 2^-37 W / 2 pi. The fraction in extended precision, whose
// longitude lies within 3 pi 2^-52 of the true one (see tex_coords.cpp), lies
// within 1.5 W 2^-52 of the true fraction: above b as well. Both edges of u
// passed so, the fraction truncates to u. Two sines of the same sign pin lon
// to the texel modulo 2 pi only; within a half of the map (x of one sign: lon
// in -pi/2 .. pi/2 or pi/2 .. 3pi/2) edges near that half leave no other turn
// on a map at least kNarrowestEdgeMap wide, so a point on the other half from
// the point above, or on a narrower map, goes to QuickTexCoordAt. Rows
// likewise: z more than kEdgeMargin inside both row edges (each within 2^-49)
// puts the latitude more than 2^-37 inside them (|d lat / d z| >= 1), the true
// row fraction more than 2^-37 H / pi; the extended one lies within 3 H 2^-52
// of it where |z| < kLatitudeDefinedZ.

namespace {

const double kEdgeMargin = std::ldexp(1.0, -36);
// Below it (|x| + |y|) a product in the comparison could fall below the
// normal doubles and lose its relative precision.
constexpr double kShortestScale = 1e-100;
// How far a point's texel may lie from the texel above it to be found here.
constexpr int kMostSteps = 3;
// Half a turn and the edges of the steps stay below a full turn.
constexpr int kNarrowestEdgeMap = 16;

// The column fraction's edges of unwrapped column u: the lower and the upper.
struct ColumnEdges {
    int lower;
    int upper;
};

ColumnEdges EdgesOf(std::int32_t u) { return {u >= 1 ? u : u - 1, u >= 0 ? u + 1 : u}; }

// How far a point lies inside the lower and the upper edge of a texel,
// measured as the margin is; negative outside.
struct Inside {
    double lower;
    double upper;
};

// From the texel `guess` to the neighbouring one in which the point lies
// clearly inside both edges (inside(t) measures it against texel t's edges,
// nothing when it has none), at most kMostSteps away; nothing when it lies
// within the margin of an edge or farther away.
template <typename Measure>
std::optional<std::int32_t> StepToTexel(std::int32_t guess, double margin, Measure inside)
{
    std::int32_t t = guess;
    for (int step = 0; step <= kMostSteps; ++step) {
        const std::optional<Inside> d = inside(t);
        if (!d)
            return std::nullopt;
        if (d->lower > margin && d->upper > margin)
            return t;
        if (d->lower < -margin)
            --t;
        else if (d->upper < -margin)
            ++t;
        else
            return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

// Longitudes lie within -pi/2 .. 3pi/2, fractions within -W/4 .. 3W/4; edges a
// few texels beyond serve the steps.
TexelFinder::TexelFinder(int mapWidth, int mapHeight)
    : mapWidth_(mapWidth), mapHeight_(mapHeight), firstColumnEdge_(-(mapWidth / 4) - kMostSteps - 2)
{
    const int lastColumnEdge = 3 * mapWidth / 4 + kMostSteps + 2;
    const double columnAngle = 2.0 * std::numbers::pi / mapWidth;
    for (int b = firstColumnEdge_; b <= lastColumnEdge; ++b) {
        columnEdgeCos_.push_back(std::cos(b * columnAngle));
        columnEdgeSin_.push_back(std::sin(b * columnAngle));
    }
    const double rowAngle = std::numbers::pi / mapHeight;
    for (int b = 0; b <= mapHeight; ++b)
        rowEdgeZ_.push_back(std::cos(b * rowAngle));
}

// The guess for a point is the texel of the point above it moved on as that
// one moved on from its own predecessor: down a column the texels move
// steadily, about one texel per pixel on the program's map.
void TexelFinder::fillColumn(const TPoint3D* points, TTexCoord* texels, RowSpan rows) const
{
    const std::int32_t period = ColumnPeriod(mapWidth_);
    bool guessed = false, guessWest = false;
    // Unwrapped; in 64 bits, as a texel of a point beyond reason may be any 32-bit value.
    std::int64_t lastU = 0, lastV = 0, moveU = 0, moveV = 0;
    for (int row = rows.top; row < rows.bottom; ++row) {
        const TPoint3D& p = points[row];
        if (ShowsNoGlobe(p)) {
            texels[row] = {kNoTexel, kNoTexel};
            continue;
        }
        const bool west = p.x < 0.0;
        const bool near = guessed && west == guessWest && mapWidth_ >= kNarrowestEdgeMap;
        const std::int32_t u =
            near ? unwrappedColumnNear(p.x, p.y, lastU + moveU) : QuickUnwrappedColumn(p.x, p.y, mapWidth_);
        const std::int32_t v = guessed ? rowNear(p.z, lastV + moveV) : QuickTexelRow(p.z, mapHeight_);
        texels[row] = {WrappedColumn(u, period), v};
        moveU = near ? u - lastU : 0;
        moveV = guessed ? v - lastV : 0;
        lastU = u;
        lastV = v;
        guessed = true;
        guessWest = west;
    }
}

// rho sin(lon - phi_lower) and rho sin(phi_upper - lon): how far inside u's
// edges the point lies.
std::int32_t TexelFinder::unwrappedColumnNear(double x, double y, std::int64_t guess) const
{
    const int edges = int(columnEdgeCos_.size());
    const auto inside = [&](std::int32_t u) -> std::optional<Inside> {
        const ColumnEdges e = EdgesOf(u);
        const int lower = e.lower - firstColumnEdge_, upper = e.upper - firstColumnEdge_;
        if (lower < 0 || upper >= edges)
            return std::nullopt;
        return Inside{y * columnEdgeCos_[std::size_t(lower)] - x * columnEdgeSin_[std::size_t(lower)],
                      x * columnEdgeSin_[std::size_t(upper)] - y * columnEdgeCos_[std::size_t(upper)]};
    };
    const double scale = std::fabs(x) + std::fabs(y);
    if (guess >= firstColumnEdge_ && guess < firstColumnEdge_ + edges && scale >= kShortestScale &&
        scale <= kOrdinaryMagnitude)
        if (const std::optional<std::int32_t> u = StepToTexel(std::int32_t(guess), kEdgeMargin * scale, inside))
            return *u;
    return QuickUnwrappedColumn(x, y, mapWidth_);
}

// Row v's edges in z: rowEdgeZ_[v] above, rowEdgeZ_[v + 1] below (the rows
// count downward as z falls).
std::int32_t TexelFinder::rowNear(double z, std::int64_t guess) const
{
    const auto inside = [&](std::int32_t v) -> std::optional<Inside> {
        if (v < 0 || v >= mapHeight_)
            return std::nullopt;
        return Inside{rowEdgeZ_[std::size_t(v)] - z, z - rowEdgeZ_[std::size_t(v) + 1]};
    };
    if (guess >= 0 && guess < mapHeight_ && std::fabs(z) < kLatitudeDefinedZ)
        if (const std::optional<std::int32_t> v = StepToTexel(std::int32_t(guess), kEdgeMargin, inside))
            return *v;
    return QuickTexelRow(z, mapHeight_);
}
