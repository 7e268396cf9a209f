#include "platform/common/FrameScale.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>

namespace platform {
namespace {

std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    const std::int64_t q = value / divisor;
    return (value % divisor != 0 && value < 0) ? q - 1 : q;
}

std::int64_t CeilDiv(std::int64_t value, std::int64_t divisor) {
    return -FloorDiv(-value, divisor);
}

// a * b / c rounded to the nearest whole number, halves up, for positive values.
int RoundedRatio(int a, int b, int c) {
    return static_cast<int>((2 * static_cast<std::int64_t>(a) * b + c) / (2 * c));
}

int ScaledSize(double s, int design) {
    return std::max(1, static_cast<int>(std::lround(design * s)));
}

// The sRGB curve and its inverse, as tables made once.
struct TLightTables {
    std::array<std::uint16_t, 256> FromSrgb{};
    std::array<std::uint8_t, linear_light::Levels> ToSrgb{};
    TLightTables() {
        constexpr double top = linear_light::Levels - 1;
        for (int v = 0; v < 256; ++v) {
            const double c = v / 255.0;
            const double l = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
            FromSrgb[static_cast<std::size_t>(v)] =
                static_cast<std::uint16_t>(std::lround(l * top));
        }
        for (int i = 0; i < linear_light::Levels; ++i) {
            const double l = i / top;
            const double c = l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
            ToSrgb[static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>(std::clamp<long>(std::lround(c * 255), 0, 255));
        }
    }
};

const TLightTables& LightTables() {
    static const TLightTables tables;
    return tables;
}

// The window columns (or rows) 0 to window - 1 over a design side of `design` pixels. In units
// of 1 / (design × window) of the side, window pixel x covers [x·design, (x+1)·design) and
// design pixel d covers [d·window, (d+1)·window); a weight is the length of their overlap.
void MakeTaps(int design, int window, std::vector<TScaler::TTaps>& taps) {
    taps.resize(static_cast<std::size_t>(window));
    const std::int64_t d = design, w = window;
    for (std::int64_t x = 0; x < w; ++x) {
        TScaler::TTaps& t = taps[static_cast<std::size_t>(x)];
        const std::int64_t from = x * d, to = (x + 1) * d;
        const std::int64_t first = from / w, last = std::min(d, CeilDiv(to, w)) - 1;
        t = {};
        t.First = static_cast<int>(first);
        t.Count = static_cast<int>(last - first + 1);
        assert(t.Count >= 1 && t.Count <= TScaler::MaxTaps && "a window pixel covers too much");
        for (std::int64_t p = first; p <= last; ++p)
            t.Weight[static_cast<std::size_t>(p - first)] =
                static_cast<std::uint32_t>(std::min(to, (p + 1) * w) - std::max(from, p * w));
    }
}

} // namespace

namespace linear_light {

std::uint16_t FromSrgb(std::uint8_t value) {
    return LightTables().FromSrgb[value];
}

std::uint8_t ToSrgb(std::uint32_t linear) {
    return LightTables().ToSrgb[std::min<std::uint32_t>(linear, Levels - 1)];
}

} // namespace linear_light

TFrameScale TFrameScale::Of(double s, int designWidth, int designHeight, ui::TPoint origin) {
    if (!(s >= MinScale)) s = MinScale; // also a NaN
    s = std::min(s, MaxScale);
    return {designWidth, designHeight, ScaledSize(s, designWidth), ScaledSize(s, designHeight),
            origin};
}

TFrameScale TFrameScale::Fitting(int designWidth, int designHeight, int availableWidth,
                                 int availableHeight) {
    TFrameScale scale{
        designWidth, designHeight, std::max(1, availableWidth), std::max(1, availableHeight), {}};
    // The side that limits is filled; the other is the design's aspect, rounded.
    if (static_cast<std::int64_t>(scale.Width) * designHeight <=
        static_cast<std::int64_t>(scale.Height) * designWidth)
        scale.Height = std::max(1, RoundedRatio(scale.Width, designHeight, designWidth));
    else
        scale.Width = std::max(1, RoundedRatio(scale.Height, designWidth, designHeight));
    if (scale.Value() > MaxScale || scale.Value() < MinScale)
        scale = Of(scale.Value(), designWidth, designHeight);
    scale.Origin = {std::max(0, (availableWidth - scale.Width) / 2),
                    std::max(0, (availableHeight - scale.Height) / 2)};
    return scale;
}

TFrameScale TFrameScale::FittingPreferWhole(int designWidth, int designHeight, int availableWidth,
                                            int availableHeight, double tolerance) {
    const TFrameScale largest = Fitting(designWidth, designHeight, availableWidth, availableHeight);
    const int whole = static_cast<int>(std::floor(largest.Value() + 1e-9));
    if (whole < 1 || largest.WholeFactor() != 0 ||
        largest.Value() - whole > tolerance * largest.Value())
        return largest;
    TFrameScale scale = Of(whole, designWidth, designHeight);
    scale.Origin = {std::max(0, (availableWidth - scale.Width) / 2),
                    std::max(0, (availableHeight - scale.Height) / 2)};
    return scale;
}

int TFrameScale::WholeFactor() const {
    const int n = Width / DesignWidth;
    return n >= 1 && Width == n * DesignWidth && Height == n * DesignHeight ? n : 0;
}

// By the window pixel's centre: at a fractional scale a window pixel may straddle two design
// pixels, and the one under most of it is the one the pointer is seen on. At a whole factor it
// is the block's design pixel all the same.
ui::TPoint TFrameScale::ToDesign(int windowX, int windowY) const {
    const auto along = [](int offset, int design, int size) {
        return static_cast<int>(
            FloorDiv((2 * static_cast<std::int64_t>(offset) + 1) * design, 2 * std::int64_t{size}));
    };
    return {along(windowX - Origin.X, DesignWidth, Width),
            along(windowY - Origin.Y, DesignHeight, Height)};
}

ui::TRect TFrameScale::ToWindow(const ui::TRect& design) const {
    if (design.Empty()) return {};
    const auto from = [](int v, int size, int designSize) {
        return static_cast<int>(FloorDiv(static_cast<std::int64_t>(v) * size, designSize));
    };
    const auto to = [](int v, int size, int designSize) {
        return static_cast<int>(CeilDiv(static_cast<std::int64_t>(v) * size, designSize));
    };
    return ui::TRect{from(design.Left, Width, DesignWidth), from(design.Top, Height, DesignHeight),
                     to(design.Right, Width, DesignWidth), to(design.Bottom, Height, DesignHeight)}
        .Offset(Origin.X, Origin.Y);
}

void TScaler::SetScale(const TFrameScale& scale) {
    const bool sameSize = scale.Width == scale_.Width && scale.Height == scale_.Height &&
                          scale.DesignWidth == scale_.DesignWidth &&
                          scale.DesignHeight == scale_.DesignHeight && !columns_.empty();
    scale_ = scale;
    if (sameSize || scale.WholeFactor() != 0) return;
    MakeTaps(scale.DesignWidth, scale.Width, columns_);
    MakeTaps(scale.DesignHeight, scale.Height, rows_);
    // Larger than the design on both sides, a window pixel is shorter than a design pixel and
    // covers at most two of them a side.
    enlarged_ = scale.Width > scale.DesignWidth && scale.Height > scale.DesignHeight;
    // For every design column d, the first window column that reaches past it.
    runEnd_.assign(static_cast<std::size_t>(scale.DesignWidth), scale.Width);
    int x = 0;
    for (int d = 0; d < scale.DesignWidth; ++d) {
        while (x < scale.Width && columns_[static_cast<std::size_t>(x)].First +
                                          columns_[static_cast<std::size_t>(x)].Count - 1 <=
                                      d)
            ++x;
        runEnd_[static_cast<std::size_t>(d)] = x;
    }
}

ui::TRect TScaler::Draw(const ui::TBitmap& frame, const ui::TRect& design,
                        const TPixelFormat& format, const TPixelTarget& target) const {
    assert(frame.Width() == scale_.DesignWidth && frame.Height() == scale_.DesignHeight &&
           "the frame is not the design the scale was made for");
    if (const int n = scale_.WholeFactor(); n != 0)
        return BlitScaled(frame, design, TPixelScale(n, scale_.Origin), format, target);
    const ui::TRect changed = ui::Intersect(design, frame.Rect());
    if (changed.Empty()) return {};
    // ToWindow gives exactly the window pixels that overlap a changed design pixel: those the
    // reduction reaches, and no more.
    const ui::TRect area =
        ui::Intersect(ui::Intersect(scale_.ToWindow(changed), scale_.WindowRect()),
                      {0, 0, target.Width, target.Height});
    if (area.Empty()) return {};
    if (format.MatchesFrame())
        Reduce(frame, area, target, [opaque = format.Opaque](ui::TColor c) { return c | opaque; });
    else
        Reduce(frame, area, target, [&format](ui::TColor c) { return format.Pixel(c); });
    return area;
}

namespace {

// (2·sum + total) / (2·total), the mean rounded, as a product: the sums stay below 2^32, so
// the product is within far less than one of the exact quotient, never across a whole.
struct TMean {
    explicit TMean(const TFrameScale& scale)
        : total(static_cast<double>(scale.DesignWidth) * scale.DesignHeight),
          half(1.0 / (2.0 * static_cast<double>(scale.DesignWidth) * scale.DesignHeight)) {}
    std::uint8_t operator()(std::uint64_t sum) const {
        // The sums and the levels are far below 2^53 and 2^31: converted through signed types,
        // which the processor converts in one instruction.
        const double level =
            (2.0 * static_cast<double>(static_cast<std::int64_t>(sum)) + total) * half;
        return light.ToSrgb[static_cast<std::size_t>(static_cast<int>(level))];
    }
    const TLightTables& light = LightTables();
    double total;
    double half;
};

// The colour of a window pixel from the design pixels it covers: Count rows from `rows`, each
// with its weight, and the column's taps in each.
template <int MaxRows>
ui::TColor Mix(const ui::TColor* const* rows, const std::uint32_t* rowWeight, int rowCount,
               const TScaler::TTaps& column, const TMean& mean) {
    const auto& fromSrgb = mean.light.FromSrgb;
    std::uint64_t r = 0, g = 0, b = 0;
    for (int j = 0; j < (MaxRows > 0 ? MaxRows : rowCount); ++j) {
        const ui::TColor* line = rows[j] + column.First;
        for (int i = 0; i < column.Count; ++i) {
            const std::uint64_t weight = static_cast<std::uint64_t>(rowWeight[j]) *
                                         column.Weight[static_cast<std::size_t>(i)];
            const ui::TColor p = line[i];
            r += weight * fromSrgb[static_cast<std::size_t>(ui::RedOf(p))];
            g += weight * fromSrgb[static_cast<std::size_t>(ui::GreenOf(p))];
            b += weight * fromSrgb[static_cast<std::size_t>(ui::BlueOf(p))];
        }
    }
    return ui::Rgb(mean(r), mean(g), mean(b));
}

// The same for a window pixel of an enlarged picture: Rows design rows, one or two columns.
// A single column's second weight is 0 (MakeTaps clears them), so both columns are always
// read, the second being the first again.
template <int Rows>
inline ui::TColor MixEnlarged(const ui::TColor* const* rows, const std::uint32_t* rowWeight,
                              const TScaler::TTaps& column, const TMean& mean) {
    const auto& fromSrgb = mean.light.FromSrgb;
    const int a = column.First, b = column.First + column.Count - 1;
    const std::uint32_t wa = column.Weight[0], wb = column.Weight[1];
    std::uint64_t r = 0, g = 0, bl = 0;
    for (int j = 0; j < Rows; ++j) {
        const ui::TColor p = rows[j][a], q = rows[j][b];
        // Within a row the sums stay below the design's width times 4095.
        const std::uint32_t hr = wa * fromSrgb[static_cast<std::size_t>(ui::RedOf(p))] +
                                 wb * fromSrgb[static_cast<std::size_t>(ui::RedOf(q))];
        const std::uint32_t hg = wa * fromSrgb[static_cast<std::size_t>(ui::GreenOf(p))] +
                                 wb * fromSrgb[static_cast<std::size_t>(ui::GreenOf(q))];
        const std::uint32_t hb = wa * fromSrgb[static_cast<std::size_t>(ui::BlueOf(p))] +
                                 wb * fromSrgb[static_cast<std::size_t>(ui::BlueOf(q))];
        const std::uint64_t w = rowWeight[j];
        r += w * hr;
        g += w * hg;
        bl += w * hb;
    }
    return ui::Rgb(mean(r), mean(g), mean(bl));
}

// What one window row of an enlarged picture is drawn from: one design row or two (Rows),
// over the window columns [Left, Right), whose design pixels are the columns [.., End). Ref,
// when not null, is a window row already drawn in this area that shows design row RefRow
// alone: wherever the design rows here equal that one, the pixels are those of Ref.
struct TEnlargedRow {
    const ui::TColor* Src[2];
    const std::uint32_t* RowWeight;
    const ui::TColor* RefRow;
    const std::uint32_t* Ref;
    const TScaler::TTaps* Columns; // indexed by window column
    const int* RunEnd;             // indexed by design column, from the picture's corner
    int Origin;
    int Left;
    int Right;
    int End;
};

// The first i from `from` on, before end, where a[i] differs from b[i] (or end): four pixels
// at a time as two 64-bit words, then one at a time.
inline int FirstDifference(const ui::TColor* a, const ui::TColor* b, int from, int end) {
    int i = from;
    for (; i + 4 <= end; i += 4) {
        std::uint64_t a0, a1, b0, b1;
        std::memcpy(&a0, a + i, 8);
        std::memcpy(&a1, a + i + 2, 8);
        std::memcpy(&b0, b + i, 8);
        std::memcpy(&b1, b + i + 2, 8);
        if (((a0 ^ b0) | (a1 ^ b1)) != 0) break;
    }
    while (i < end && a[i] == b[i])
        ++i;
    return i;
}

// The same where a[i] is not c.
inline int FirstOther(const ui::TColor* a, ui::TColor c, int from, int end) {
    const std::uint64_t cc = (std::uint64_t{c} << 32) | c;
    int i = from;
    for (; i + 4 <= end; i += 4) {
        std::uint64_t a0, a1;
        std::memcpy(&a0, a + i, 8);
        std::memcpy(&a1, a + i + 2, 8);
        if (((a0 ^ cc) | (a1 ^ cc)) != 0) break;
    }
    while (i < end && a[i] == c)
        ++i;
    return i;
}

// Copies a run of pixels: most are short, where the library's call would cost more than the
// copy.
inline void CopyPixels(std::uint32_t* dst, const std::uint32_t* src, int count) {
    if (count <= 8) {
        for (int i = 0; i < count; ++i)
            dst[i] = src[i];
        return;
    }
    std::memcpy(dst, src, static_cast<std::size_t>(count) * sizeof(*dst));
}

// Runs of one colour are found in the design row, a design pixel at a time, and the window
// pixels that lie wholly within a run get its colour at once; runs equal to the reference
// row are copied from it; only the window pixels across a change of colour are mixed. Across
// two design rows, a window pixel whose design columns are each of one colour top and bottom
// has the sum of a single column whatever its column weights (they add up to the single
// column's weight), so a run of such columns has one colour, that of its two colours mixed.
// RefIsTop: the reference shows the upper of the two design rows, so only the lower one need
// be compared with it.
template <int Rows, bool RefIsTop, typename TPixel>
void EnlargeRow(const TEnlargedRow& row, std::uint32_t* dst, const TMean& mean,
                const TPixel& pixel) {
    const ui::TColor* s0 = row.Src[0];
    const ui::TColor* s1 = row.Src[Rows - 1];
    const ui::TColor* r = row.RefRow;
    const int end = row.End;
    const auto runTo = [&](int e) { return std::min(row.Right, row.Origin + row.RunEnd[e - 1]); };
    const auto asRef = [&](int i) {
        if constexpr (RefIsTop)
            return s1[i] == s0[i];
        else
            return s0[i] == r[i] && (Rows == 1 || s1[i] == r[i]);
    };
    int x = row.Left;
    while (x < row.Right) {
        const TScaler::TTaps& column = row.Columns[x];
        const int d = column.First;
        const int n = column.Count;
        if ((RefIsTop || row.Ref != nullptr) && asRef(d) && (n == 1 || asRef(d + 1))) {
            int e = d + n;
            if constexpr (RefIsTop)
                e = FirstDifference(s1, s0, e, end);
            else if constexpr (Rows == 1)
                e = FirstDifference(s0, r, e, end);
            else
                e = std::min(FirstDifference(s0, r, e, end), FirstDifference(s1, r, e, end));
            const int to = runTo(e);
            CopyPixels(dst + x, row.Ref + x, to - x);
            x = to;
            continue;
        }
        const ui::TColor c = s0[d], below = s1[d];
        if (n == 1 || (s0[d + 1] == c && s1[d + 1] == below)) {
            int e = FirstOther(s0, c, d + n, end);
            if constexpr (Rows == 2) e = std::min(e, FirstOther(s1, below, d + n, e));
            const int to = runTo(e);
            const std::uint32_t p = pixel(
                Rows == 1 || c == below ? c
                                        : MixEnlarged<Rows>(row.Src, row.RowWeight, column, mean));
            std::fill(dst + x, dst + to, p);
            x = to;
            continue;
        }
        dst[x++] = pixel(MixEnlarged<Rows>(row.Src, row.RowWeight, column, mean));
    }
}

} // namespace

// Every window pixel of area as the area-weighted mean of the design pixels it covers, which
// is that of the block pixels it covers: a block of N × N equal pixels covers N times the
// length on each side, so every weight, and with it the total, grows by N × N. A pixel whose
// design pixels are all of one colour keeps that colour exactly.
template <typename TPixel>
void TScaler::Reduce(const ui::TBitmap& frame, const ui::TRect& area, const TPixelTarget& target,
                     const TPixel& pixel) const {
    const TMean mean(scale_);
    auto* base = static_cast<unsigned char*>(target.Pixels);
    const auto rowAt = [&](int y) {
        return reinterpret_cast<std::uint32_t*>(base +
                                                static_cast<std::ptrdiff_t>(y) * target.PitchBytes);
    };
    const auto rowBytes = static_cast<std::size_t>(area.Width()) * sizeof(std::uint32_t);
    const TTaps* columns = columns_.data() - scale_.Origin.X;
    // The design columns that the area's window columns cover.
    const int first = columns[area.Left].First;
    const int end = columns[area.Right - 1].First + columns[area.Right - 1].Count;
    if (enlarged_) {
        // A window row's pixels depend only on the design rows it covers, over these columns.
        // Where those are equal to each other, the row is that of one design row; and where
        // that design row equals the one of the window row above, it is a copy of that row.
        const auto pixels = static_cast<std::size_t>(end - first) * sizeof(ui::TColor);
        int compared = -1;
        bool equalBelow = false;
        const auto sameAsBelow = [&](int j) { // design rows j and j + 1 equal over the columns
            if (compared != j) {
                compared = j;
                equalBelow =
                    std::memcmp(frame.Row(j) + first, frame.Row(j + 1) + first, pixels) == 0;
            }
            return equalBelow;
        };
        TEnlargedRow enlarged{
            {},        nullptr,    nullptr, nullptr, columns, runEnd_.data(), scale_.Origin.X,
            area.Left, area.Right, end};
        const std::uint32_t designHeight[1] = {static_cast<std::uint32_t>(scale_.DesignHeight)};
        int above = -1; // the design row whose own picture the window row above shows, or -1
        for (int y = area.Top; y < area.Bottom; ++y) {
            const TTaps& row = rows_[static_cast<std::size_t>(y - scale_.Origin.Y)];
            std::uint32_t* dst = rowAt(y);
            const int j = row.First;
            if (row.Count == 1 || sameAsBelow(j)) {
                if (above == j || (above == j - 1 && above >= 0 && sameAsBelow(above))) {
                    std::memcpy(dst + area.Left, rowAt(y - 1) + area.Left, rowBytes);
                } else {
                    enlarged.Src[0] = enlarged.Src[1] = frame.Row(j);
                    enlarged.RowWeight = designHeight;
                    EnlargeRow<1, false>(enlarged, dst, mean, pixel);
                }
                above = j;
                enlarged.RefRow = frame.Row(j);
                enlarged.Ref = dst;
                continue;
            }
            enlarged.Src[0] = frame.Row(j);
            enlarged.Src[1] = frame.Row(j + 1);
            enlarged.RowWeight = row.Weight.data();
            if (enlarged.Ref != nullptr && enlarged.RefRow == enlarged.Src[0])
                EnlargeRow<2, true>(enlarged, dst, mean, pixel);
            else
                EnlargeRow<2, false>(enlarged, dst, mean, pixel);
            above = -1;
        }
        return;
    }
    const TTaps* above = nullptr;
    for (int y = area.Top; y < area.Bottom; ++y) {
        const TTaps& row = rows_[static_cast<std::size_t>(y - scale_.Origin.Y)];
        std::uint32_t* dst = rowAt(y);
        // Window rows within one design row are equal, as the rows of a block are.
        if (above != nullptr && row.Count == 1 && above->Count == 1 && above->First == row.First) {
            std::memcpy(dst + area.Left, rowAt(y - 1) + area.Left, rowBytes);
            continue;
        }
        above = &row;
        std::array<const ui::TColor*, MaxTaps> src{};
        for (int j = 0; j < row.Count; ++j)
            src[static_cast<std::size_t>(j)] = frame.Row(row.First + j);
        for (int x = area.Left; x < area.Right; ++x) {
            const TTaps& column = columns[x];
            const ui::TColor c = src[0][column.First];
            bool uniform = true;
            for (int j = 0; j < row.Count; ++j) {
                const ui::TColor* line = src[static_cast<std::size_t>(j)] + column.First;
                for (int i = 0; i < column.Count; ++i)
                    uniform = uniform && line[i] == c;
            }
            dst[x] =
                pixel(uniform ? c : Mix<0>(src.data(), row.Weight.data(), row.Count, column, mean));
        }
    }
}

} // namespace platform
