// Index of this file:
//   pixel arithmetic  premultiplied colour, division by 255, blend and lerp of one pixel
//   rows              blending and constant rows (scalar, SSE2, AVX2), sampling one row of an image
//   row code choice   the widest row code the machine runs
//   triangle edges    an edge's limit on each row, stepped without division
//   triangle spans    the pixels a triangle covers, row by row, as SDL's rasterizer covers them
//   frame operations  premultiply, clear, fill, triangles, copy, turned quads and scale

#include "engine/render/SoftwareBlit.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define BP_BLIT_AVX2 1
#endif

namespace engine::render {

namespace {

// Two 8-bit values sit in the low bytes of the two 16-bit halves of a word, so one multiply
// works on two channels: (R, B) and (G, A) of a packed pixel.
constexpr uint32_t kLanes = 0x00FF00FF;

// round(x / 255) for both lanes, each lane at most 255 * 255.
// ---- pixel arithmetic ----

inline uint32_t Div255Lanes(uint32_t x) {
    x += 0x00800080;
    return ((x + ((x >> 8) & kLanes)) >> 8) & kLanes;
}

inline uint32_t Div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

inline uint8_t AlphaOf(uint32_t p) {
    uint8_t b[4];
    std::memcpy(b, &p, 4);
    return b[3];
}

// Source over: premultiplied `s` on top of `d`. Every channel of `s` is at most its alpha, so
// no channel of the sum passes 255.
inline uint32_t Over(uint32_t s, uint32_t d) {
    const uint32_t keep = 255u - AlphaOf(s);
    if (keep == 0) return s;
    if (keep == 255) return d;
    const uint32_t rb = Div255Lanes((d & kLanes) * keep);
    const uint32_t ga = Div255Lanes(((d >> 8) & kLanes) * keep);
    return s + (rb | (ga << 8));
}

// The texel between `a` (weight 256 - w) and `b` (weight w), w in 0..256.
inline uint32_t Lerp(uint32_t a, uint32_t b, uint32_t w) {
    const uint32_t v = 256 - w;
    const uint32_t rb = (((a & kLanes) * v + (b & kLanes) * w + 0x00800080) >> 8) & kLanes;
    const uint32_t ga = ((((a >> 8) & kLanes) * v + ((b >> 8) & kLanes) * w + 0x00800080) >> 8) & kLanes;
    return rb | (ga << 8);
}

// Multiplies a premultiplied texel by a tint whose colour factors already include its alpha.
struct Tint {
    uint32_t k[4];
    bool none;
    explicit Tint(const uint8_t t[4]) {
        none = t[0] == 255 && t[1] == 255 && t[2] == 255 && t[3] == 255;
        for (int c = 0; c < 3; ++c) k[c] = Div255(uint32_t{t[c]} * t[3]);
        k[3] = t[3];
    }
    uint32_t Apply(uint32_t p) const {
        if (none) return p;
        uint8_t b[4];
        std::memcpy(b, &p, 4);
        for (int c = 0; c < 4; ++c) b[c] = static_cast<uint8_t>(Div255(b[c] * k[c]));
        std::memcpy(&p, b, 4);
        return p;
    }
};

// ---- rows ----
// Each row operation comes in scalar, SSE2 and AVX2 forms doing the same arithmetic lane by
// lane, so all give the same bytes; the SIMD forms leave the row's tail to the scalar one.

// One row: `n` premultiplied texels, tinted, over `n` frame pixels.
void BlendRowScalar(const uint32_t* s, uint32_t* d, int n, const Tint& k) {
    if (k.none)
        for (int x = 0; x < n; ++x) d[x] = Over(s[x], d[x]);
    else
        for (int x = 0; x < n; ++x) d[x] = Over(k.Apply(s[x]), d[x]);
}

// One row of `n` frame pixels under the same premultiplied colour `s` (alpha neither 0 nor 255).
void BlendConstantRowScalar(uint32_t s, uint32_t* d, int n) {
    for (int x = 0; x < n; ++x) d[x] = Over(s, d[x]);
}

// A walk through an image along a row of pixels: the texel under each pixel centre, starting
// at (u, v) (texels, 16.16 fixed point) and stepping by (du, dv) a pixel, clamped to the source
// rectangle whose first texel `texels` points at.
struct TexelWalk {
    const uint32_t* texels = nullptr;
    int stride = 0, lastU = 0, lastV = 0;
    int64_t u = 0, v = 0, du = 0, dv = 0;
    // Every position and index of the walk fits 32 bits (any image a screen draws).
    bool narrow = false;
};

void WalkRowScalar(const TexelWalk& w, uint32_t* out, int n) {
    int64_t u = w.u, v = w.v;
    // A source of one row, or of one column: the texel follows one position alone.
    if (w.lastV == 0) {
        for (int x = 0; x < n; ++x, u += w.du) out[x] = w.texels[std::clamp<int64_t>(u >> 16, 0, w.lastU)];
        return;
    }
    if (w.lastU == 0) {
        for (int x = 0; x < n; ++x, v += w.dv) out[x] = w.texels[std::clamp<int64_t>(v >> 16, 0, w.lastV) * w.stride];
        return;
    }
    for (int x = 0; x < n; ++x, u += w.du, v += w.dv) {
        const int64_t cu = std::clamp<int64_t>(u >> 16, 0, w.lastU), cv = std::clamp<int64_t>(v >> 16, 0, w.lastV);
        out[x] = w.texels[cv * w.stride + cu];
    }
}

#if defined(__SSE2__)
void BlendRowSse2(const uint32_t* s, uint32_t* d, int n, const Tint& k) {
    int x = 0;
    // Four pixels at a time, each channel widened to 16 bits (two pixels per register).
    const __m128i zero = _mm_setzero_si128();
    const __m128i c128 = _mm_set1_epi16(128), c255 = _mm_set1_epi16(255);
    const __m128i tint = _mm_setr_epi16(static_cast<short>(k.k[0]), static_cast<short>(k.k[1]),
                                        static_cast<short>(k.k[2]), static_cast<short>(k.k[3]),
                                        static_cast<short>(k.k[0]), static_cast<short>(k.k[1]),
                                        static_cast<short>(k.k[2]), static_cast<short>(k.k[3]));
    auto div255 = [&](__m128i v) {
        v = _mm_add_epi16(v, c128);
        return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
    };
    auto over = [&](__m128i src, __m128i dst) {  // two pixels, 16-bit channels
        __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(src, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        return _mm_add_epi16(src, div255(_mm_mullo_epi16(dst, _mm_sub_epi16(c255, alpha))));
    };
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for (; x + 4 <= n; x += 4) {
        __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
        // Alpha bytes only: all clear leaves the pixels as they are.
        const __m128i a = _mm_and_si128(src, alphaMask);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, zero)) == 0xFFFF) continue;
        __m128i slo = _mm_unpacklo_epi8(src, zero), shi = _mm_unpackhi_epi8(src, zero);
        if (!k.none) {
            slo = div255(_mm_mullo_epi16(slo, tint));
            shi = div255(_mm_mullo_epi16(shi, tint));
        } else if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, alphaMask)) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), src);  // all opaque
            continue;
        }
        const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
        const __m128i dlo = over(slo, _mm_unpacklo_epi8(dst, zero)), dhi = over(shi, _mm_unpackhi_epi8(dst, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), _mm_packus_epi16(dlo, dhi));
    }
    BlendRowScalar(s + x, d + x, n - x, k);
}

void BlendConstantRowSse2(uint32_t s, uint32_t* d, int n) {
    const uint32_t keep = 255u - AlphaOf(s);
    int x = 0;
    const __m128i zero = _mm_setzero_si128(), c128 = _mm_set1_epi16(128);
    const __m128i k = _mm_set1_epi16(static_cast<short>(keep));
    const __m128i src = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(s)), zero);
    auto div255 = [&](__m128i v) {
        v = _mm_add_epi16(v, c128);
        return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
    };
    for (; x + 4 <= n; x += 4) {
        const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
        const __m128i lo = _mm_add_epi16(src, div255(_mm_mullo_epi16(_mm_unpacklo_epi8(dst, zero), k)));
        const __m128i hi = _mm_add_epi16(src, div255(_mm_mullo_epi16(_mm_unpackhi_epi8(dst, zero), k)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), _mm_packus_epi16(lo, hi));
    }
    BlendConstantRowScalar(s, d + x, n - x);
}
#endif

#if defined(BP_BLIT_AVX2)
// Eight pixels at a time: the SSE2 form on both 128-bit halves of a register. (Lambdas would
// not take the target attribute, hence the helpers.)
#define BP_AVX2 __attribute__((target("avx2")))

BP_AVX2 inline __m256i Div255Avx2(__m256i v) {
    v = _mm256_add_epi16(v, _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(v, _mm256_srli_epi16(v, 8)), 8);
}

// Premultiplied `src` over `dst`, four pixels with 16-bit channels.
BP_AVX2 inline __m256i OverAvx2(__m256i src, __m256i dst) {
    const __m256i alpha =
        _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(src, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    return _mm256_add_epi16(src, Div255Avx2(_mm256_mullo_epi16(dst, _mm256_sub_epi16(_mm256_set1_epi16(255), alpha))));
}

// Eight premultiplied pixels `src`, tinted by `tint` (16-bit factors) unless `untinted`, over
// the eight at `d`.
BP_AVX2 inline void BlendEightAvx2(__m256i src, uint32_t* d, bool untinted, __m256i tint) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i a = _mm256_and_si256(src, alphaMask);
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, zero)) == -1) return;
    __m256i slo = _mm256_unpacklo_epi8(src, zero), shi = _mm256_unpackhi_epi8(src, zero);
    if (!untinted) {
        slo = Div255Avx2(_mm256_mullo_epi16(slo, tint));
        shi = Div255Avx2(_mm256_mullo_epi16(shi, tint));
    } else if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, alphaMask)) == -1) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), src);
        return;
    }
    const __m256i dst = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d));
    const __m256i dlo = OverAvx2(slo, _mm256_unpacklo_epi8(dst, zero));
    const __m256i dhi = OverAvx2(shi, _mm256_unpackhi_epi8(dst, zero));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), _mm256_packus_epi16(dlo, dhi));
}
BP_AVX2 inline __m256i TintAvx2(const Tint& k) {
    const short k0 = static_cast<short>(k.k[0]), k1 = static_cast<short>(k.k[1]), k2 = static_cast<short>(k.k[2]),
                k3 = static_cast<short>(k.k[3]);
    return _mm256_setr_epi16(k0, k1, k2, k3, k0, k1, k2, k3, k0, k1, k2, k3, k0, k1, k2, k3);
}
BP_AVX2 void BlendRowAvx2(const uint32_t* s, uint32_t* d, int n, const Tint& k) {
    int x = 0;
    const __m256i tint = TintAvx2(k);
    for (; x + 8 <= n; x += 8)
        BlendEightAvx2(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + x)), d + x, k.none, tint);
    // Leaves the upper halves clear before any SSE code runs (the compiler does not do it
    // ahead of a tail call, and SSE code after dirty upper halves runs several times slower).
    _mm256_zeroupper();
    BlendRowSse2(s + x, d + x, n - x, k);
}

BP_AVX2 void BlendConstantRowAvx2(uint32_t s, uint32_t* d, int n) {
    int x = 0;
    const __m256i zero = _mm256_setzero_si256();
    const __m256i keep = _mm256_set1_epi16(static_cast<short>(255u - AlphaOf(s)));
    const __m256i src = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(s)), zero);
    for (; x + 8 <= n; x += 8) {
        const __m256i dst = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + x));
        const __m256i lo = _mm256_add_epi16(src, Div255Avx2(_mm256_mullo_epi16(_mm256_unpacklo_epi8(dst, zero), keep)));
        const __m256i hi = _mm256_add_epi16(src, Div255Avx2(_mm256_mullo_epi16(_mm256_unpackhi_epi8(dst, zero), keep)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x), _mm256_packus_epi16(lo, hi));
    }
    _mm256_zeroupper();
    BlendConstantRowSse2(s, d + x, n - x);
}
// Eight texels a step, looked up by a gather in 32-bit lanes (a narrow walk; others take the
// scalar one).
BP_AVX2 void WalkRowAvx2(const TexelWalk& w, uint32_t* out, int n) {
    int x = 0;
    if (w.narrow && n >= 8) {
        const __m256i iota = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
        const __m256i du = _mm256_set1_epi32(static_cast<int>(w.du)), dv = _mm256_set1_epi32(static_cast<int>(w.dv));
        __m256i u = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(w.u)), _mm256_mullo_epi32(iota, du));
        __m256i v = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(w.v)), _mm256_mullo_epi32(iota, dv));
        const __m256i du8 = _mm256_slli_epi32(du, 3), dv8 = _mm256_slli_epi32(dv, 3);
        const __m256i zero = _mm256_setzero_si256(), lastU = _mm256_set1_epi32(w.lastU),
                      lastV = _mm256_set1_epi32(w.lastV), stride = _mm256_set1_epi32(w.stride);
        const int* base = reinterpret_cast<const int*>(w.texels);
        for (; x + 8 <= n; x += 8) {
            const __m256i cu = _mm256_min_epi32(_mm256_max_epi32(_mm256_srai_epi32(u, 16), zero), lastU);
            const __m256i cv = _mm256_min_epi32(_mm256_max_epi32(_mm256_srai_epi32(v, 16), zero), lastV);
            const __m256i index = _mm256_add_epi32(_mm256_mullo_epi32(cv, stride), cu);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), _mm256_i32gather_epi32(base, index, 4));
            u = _mm256_add_epi32(u, du8);
            v = _mm256_add_epi32(v, dv8);
        }
        _mm256_zeroupper();
    }
    TexelWalk rest = w;
    rest.u += w.du * x;
    rest.v += w.dv * x;
    WalkRowScalar(rest, out + x, n - x);
}
#undef BP_AVX2
#endif

// ---- row code choice ----

struct RowCode {
    void (*blend)(const uint32_t*, uint32_t*, int, const Tint&);
    void (*blendConstant)(uint32_t, uint32_t*, int);
    void (*walk)(const TexelWalk&, uint32_t*, int);
};

SoftwareBlit::Simd Supported() {
#if defined(BP_BLIT_AVX2)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2")) return SoftwareBlit::Simd::Avx2;
#endif
#if defined(__SSE2__)
    return SoftwareBlit::Simd::Sse2;
#else
    return SoftwareBlit::Simd::Scalar;
#endif
}

RowCode CodeFor(SoftwareBlit::Simd level) {
    switch (level) {
#if defined(BP_BLIT_AVX2)
    case SoftwareBlit::Simd::Avx2: return {BlendRowAvx2, BlendConstantRowAvx2, WalkRowAvx2};
#endif
#if defined(__SSE2__)
    case SoftwareBlit::Simd::Sse2: return {BlendRowSse2, BlendConstantRowSse2, WalkRowScalar};
#endif
    default: return {BlendRowScalar, BlendConstantRowScalar, WalkRowScalar};
    }
}

struct RowChoice {
    SoftwareBlit::Simd supported = Supported();
    SoftwareBlit::Simd level = supported;
    RowCode code = CodeFor(level);
};
RowChoice& Choice() {
    static RowChoice choice;
    return choice;
}

void BlendRow(const uint32_t* s, uint32_t* d, int n, const Tint& k) { Choice().code.blend(s, d, n, k); }

void BlendConstantRow(uint32_t s, uint32_t* d, int n) {
    const uint32_t keep = 255u - AlphaOf(s);
    if (keep == 255 || n <= 0) return;
    if (keep == 0) {
        std::fill(d, d + n, s);
        return;
    }
    Choice().code.blendConstant(s, d, n);
}

inline uint32_t PremultipliedOf(uint32_t straight) {
    uint8_t b[4];
    std::memcpy(b, &straight, 4);
    for (int c = 0; c < 3; ++c) b[c] = static_cast<uint8_t>(Div255(uint32_t{b[c]} * b[3]));
    uint32_t p;
    std::memcpy(&p, b, 4);
    return p;
}

int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// ---- triangle edges ----

// floor(u / a) (a > 0) for a `u` that grows by `step` from row to row, kept as quotient and
// remainder so that moving to the next row needs no division.
struct SteppedQuotient {
    int64_t q = 0, r = 0, a = 1, stepQ = 0, stepR = 0;
    void Start(int64_t u, int64_t step, int64_t divisor) {
        a = divisor;
        q = FloorDiv(u, a);
        r = u - q * a;
        stepQ = FloorDiv(step, a);
        stepR = step - stepQ * a;
    }
    void Next() {
        q += stepQ;
        r += stepR;
        if (r >= a) {
            r -= a;
            ++q;
        }
    }
};

RectInt Intersect(RectInt a, RectInt b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

uint32_t* Row(const SoftwareBlit::Frame& f, int y) {
    return reinterpret_cast<uint32_t*>(f.pixels + static_cast<size_t>(y) * f.pitch);
}

// Where each destination pixel's centre falls in a source span of `from` texels drawn over
// `to` pixels: the first texel and the weight (0..256) of the next one, clamped to the span.
struct Taps {
    static constexpr size_t kRoom = 4096;
    std::vector<int> first;
    std::vector<uint32_t> weight;
    // Exactly half: pixel i takes texels 2i and 2i + 1 at weight one half each.
    bool halves = false;
    void Build(int from, int to, int begin, int count) {
        // Room for any size a frame shows at once, so a larger picture later does not grow it.
        if (first.capacity() < kRoom) {
            first.reserve(kRoom);
            weight.reserve(kRoom);
        }
        halves = from == 2 * to;
        first.resize(static_cast<size_t>(count));
        weight.resize(static_cast<size_t>(count));
        const double step = static_cast<double>(from) / to;
        const int last = from - 1;
        for (int i = 0; i < count; ++i) {
            double at = (begin + i + 0.5) * step - 0.5;
            int fixed = static_cast<int>(at * 256.0 + (at < 0 ? -0.5 : 0.5));
            fixed = std::clamp(fixed, 0, last * 256);
            first[static_cast<size_t>(i)] = fixed >> 8;
            weight[static_cast<size_t>(i)] = static_cast<uint32_t>(fixed & 255);
        }
    }
};

// Row `y` of the spans the taps were built for: each pixel the bilinear blend of the four
// texels of `src` around its centre, vertical pair first.
void SampleRow(const SoftwareBlit::Image& image, RectInt src, const Taps& columns, const Taps& rows, int y,
               uint32_t* out, int n) {
    const int ty = rows.first[static_cast<size_t>(y)];
    const uint32_t wy = rows.weight[static_cast<size_t>(y)];
    const uint32_t* top = image.texels + static_cast<size_t>(src.y + ty) * image.width + src.x;
    const uint32_t* bottom = ty < src.height - 1 ? top + image.width : top;
    const int lastColumn = src.width - 1;
    int x = 0;
#if defined(__SSE2__)
    if (columns.halves && wy == 128) {
        // Half the size both ways (a sprite made at the reference size, shown at half): each
        // pixel the rounded mean of its 2x2 texels, which is what the filter gives at weight
        // one half, four pixels at a time.
        const uint32_t* tp = top + columns.first[0];
        const uint32_t* bp = bottom + columns.first[0];
        for (; x + 4 <= n; x += 4, tp += 8, bp += 8) {
            const __m128i a = _mm_avg_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(tp)),
                                           _mm_loadu_si128(reinterpret_cast<const __m128i*>(bp)));
            const __m128i b = _mm_avg_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(tp + 4)),
                                           _mm_loadu_si128(reinterpret_cast<const __m128i*>(bp + 4)));
            const __m128 af = _mm_castsi128_ps(a), bf = _mm_castsi128_ps(b);
            const __m128i left = _mm_castps_si128(_mm_shuffle_ps(af, bf, _MM_SHUFFLE(2, 0, 2, 0)));
            const __m128i right = _mm_castps_si128(_mm_shuffle_ps(af, bf, _MM_SHUFFLE(3, 1, 3, 1)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_avg_epu8(left, right));
        }
    }
    const __m128i zero = _mm_setzero_si128(), c128 = _mm_set1_epi16(128);
    const __m128i wTop = _mm_set1_epi16(static_cast<short>(256 - wy)), wBottom = _mm_set1_epi16(static_cast<short>(wy));
    for (; x < n; ++x) {
        const int tx = columns.first[static_cast<size_t>(x)];
        const int nx = tx < lastColumn ? tx + 1 : tx;
        const short wx = static_cast<short>(columns.weight[static_cast<size_t>(x)]);
        // Left texel in the low four lanes, right texel in the high four.
        const __m128i t = _mm_unpacklo_epi8(
            _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(top[tx])), _mm_cvtsi32_si128(static_cast<int>(top[nx]))),
            zero);
        const __m128i b = _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(bottom[tx])),
                                                               _mm_cvtsi32_si128(static_cast<int>(bottom[nx]))),
                                            zero);
        // Every product stays under 65536: 255 * 256 at most.
        __m128i v = _mm_srli_epi16(
            _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(t, wTop), _mm_mullo_epi16(b, wBottom)), c128), 8);
        const short wl = static_cast<short>(256 - wx);
        v = _mm_mullo_epi16(v, _mm_setr_epi16(wl, wl, wl, wl, wx, wx, wx, wx));
        v = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, _mm_srli_si128(v, 8)), c128), 8);
        out[x] = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(v, zero)));
    }
#endif
    for (; x < n; ++x) {
        const int tx = columns.first[static_cast<size_t>(x)];
        const int nx = tx < lastColumn ? tx + 1 : tx;
        const uint32_t wx = columns.weight[static_cast<size_t>(x)];
        out[x] = Lerp(Lerp(top[tx], bottom[tx], wy), Lerp(top[nx], bottom[nx], wy), wx);
    }
}

}  // namespace

// ---- frame operations ----

void SoftwareBlit::Premultiply(const uint8_t* rgba, size_t count, std::vector<uint32_t>& out) {
    out.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* s = rgba + i * 4;
        uint8_t b[4] = {s[0], s[1], s[2], s[3]};
        if (b[3] != 255)
            for (int c = 0; c < 3; ++c) b[c] = static_cast<uint8_t>(Div255(uint32_t{b[c]} * b[3]));
        std::memcpy(&out[i], b, 4);
    }
}

namespace {
SoftwareBlit::Traits InspectRows(const uint32_t* texels, int width, int height, int stride) {
    SoftwareBlit::Traits t;
    if (width <= 0 || height <= 0) return t;
    uint32_t all = ~0u, differs = 0, fromFirst = 0, fromFirstRow = 0;
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = texels + static_cast<size_t>(y) * stride;
        for (int x = 0; x < width; ++x) {
            all &= row[x];
            differs |= row[x] ^ row[0];
            fromFirst |= row[x] ^ texels[0];
            fromFirstRow |= row[x] ^ texels[x];
        }
    }
    t.opaque = AlphaOf(all) == 255;
    t.uniformRows = differs == 0;
    t.plain = fromFirst == 0;
    t.rowsAlike = fromFirstRow == 0;
    return t;
}
}  // namespace

SoftwareBlit::Traits SoftwareBlit::Inspect(const uint32_t* texels, int width, int height) {
    return InspectRows(texels, width, height, width);
}

SoftwareBlit::Traits SoftwareBlit::Inspect(const Image& image, RectInt src) {
    src = Intersect(src, {0, 0, image.width, image.height});
    if (src.width <= 0 || src.height <= 0) return {};
    return InspectRows(image.texels + static_cast<size_t>(src.y) * image.width + src.x, src.width, src.height,
                       image.width);
}

SoftwareBlit::Simd SoftwareBlit::simd() { return Choice().level; }
SoftwareBlit::Simd SoftwareBlit::widestSimd() { return Choice().supported; }

SoftwareBlit::Simd SoftwareBlit::SetSimd(Simd level) {
    RowChoice& c = Choice();
    c.level = std::min(level, c.supported);
    c.code = CodeFor(c.level);
    return c.level;
}

void SoftwareBlit::Clear(const Frame& frame, const uint8_t colour[4]) {
    uint32_t c;
    std::memcpy(&c, colour, 4);
    if (frame.pitch == frame.width * 4) {
        auto* d = reinterpret_cast<uint32_t*>(frame.pixels);
        std::fill(d, d + static_cast<size_t>(frame.width) * frame.height, c);
        return;
    }
    for (int y = 0; y < frame.height; ++y) {
        uint32_t* d = Row(frame, y);
        std::fill(d, d + frame.width, c);
    }
}

void SoftwareBlit::ClearAround(const Frame& frame, const uint8_t colour[4], RectInt keep) {
    keep = Intersect(keep, {0, 0, frame.width, frame.height});
    if (keep.width <= 0 || keep.height <= 0) {
        Clear(frame, colour);
        return;
    }
    uint32_t c;
    std::memcpy(&c, colour, 4);
    for (int y = 0; y < frame.height; ++y) {
        uint32_t* d = Row(frame, y);
        if (y < keep.y || y >= keep.y + keep.height) {
            std::fill(d, d + frame.width, c);
            continue;
        }
        std::fill(d, d + keep.x, c);
        std::fill(d + keep.x + keep.width, d + frame.width, c);
    }
}

void SoftwareBlit::Fill(const Frame& frame, RectInt clip, RectInt dst, const uint8_t colour[4]) {
    const RectInt area = Intersect(Intersect(dst, clip), {0, 0, frame.width, frame.height});
    if (area.width <= 0 || area.height <= 0 || colour[3] == 0) return;
    uint8_t b[4] = {colour[0], colour[1], colour[2], colour[3]};
    for (int c = 0; c < 3; ++c) b[c] = static_cast<uint8_t>(Div255(uint32_t{b[c]} * b[3]));
    uint32_t s;
    std::memcpy(&s, b, 4);
    for (int y = area.y; y < area.y + area.height; ++y) BlendConstantRow(s, Row(frame, y) + area.x, area.width);
}

namespace {

// A convex polygon's coverage (a triangle, or a quad drawn as two triangles) as SDL's
// rasterizer gives it: corners snapped to whole pixels, a pixel drawn when its centre is inside,
// a centre on an edge shared by two polygons drawn by exactly one of them (so a quad covers
// what its two triangles cover together). Corners are doubled whole-pixel positions (pixel
// centres fall on odd numbers, corners on even ones), wound either way.
template <int N>
class ConvexSpans {
public:
    // Edge i runs from corner i to corner i + 1; inside is E >= bias on every edge, where an
    // edge going up (or straight right) owns the centres on it and its reverse does not.
    struct Edge {
        int64_t ax, ay, dx, dy, bias;
        int64_t At(int64_t px, int64_t py) const { return dx * (py - ay) - dy * (px - ax); }
    };

    // False when the polygon covers no pixel of `bounds`, or (a quad) is not convex once
    // snapped. `reversed` tells that the corners after the first were taken in reverse order to
    // wind the polygon one way.
    bool Start(int64_t X[N], int64_t Y[N], RectInt bounds, bool& reversed) {
        // Twice the signed area, and every turn the same way (a quad).
        area_ = 0;
        int positive = 0, negative = 0;
        for (int i = 0; i < N; ++i) {
            const int j = (i + 1) % N, k = (i + 2) % N;
            area_ += X[i] * Y[j] - X[j] * Y[i];
            const int64_t turn = (X[j] - X[i]) * (Y[k] - Y[j]) - (Y[j] - Y[i]) * (X[k] - X[j]);
            positive += turn > 0;
            negative += turn < 0;
            if (X[i] == X[j] && Y[i] == Y[j]) return false;  // two corners in one place
        }
        reversed = false;
        if (area_ == 0 || (positive && negative)) return false;
        if (area_ < 0) {
            std::reverse(X + 1, X + N);
            std::reverse(Y + 1, Y + N);
            reversed = true;
            area_ = -area_;
        }
        minY_ = std::max<int64_t>(bounds.y, *std::min_element(Y, Y + N) / 2);
        maxY_ = std::min<int64_t>(bounds.y + bounds.height - 1, *std::max_element(Y, Y + N) / 2);
        minX_ = std::max<int64_t>(bounds.x, *std::min_element(X, X + N) / 2);
        maxX_ = std::min<int64_t>(bounds.x + bounds.width - 1, *std::max_element(X, X + N) / 2);
        if (minY_ > maxY_ || minX_ > maxX_) return false;
        for (int i = 0; i < N; ++i) {
            int j = (i + 1) % N;
            Edge& e = edges_[i];
            e = {X[i], Y[i], X[j] - X[i], Y[j] - Y[i], 0};
            e.bias = (e.dy < 0 || (e.dy == 0 && e.dx > 0)) ? 0 : 1;
        }
        // A pixel centre px on row py is inside edge e when -dy * px + U >= 0, where
        // U = dx * (py - ay) + dy * ax - bias grows by 2 * dx from row to row. Edges going down
        // bound the row on the left (px >= U / -dy), edges going up on the right, level edges
        // keep or drop the whole row.
        const int64_t py0 = 2 * minY_ + 1;
        for (int i = 0; i < N; ++i) {
            const Edge& e = edges_[i];
            const int64_t u = e.dx * (py0 - e.ay) + e.dy * e.ax - e.bias;
            limits_[i].Start(u, 2 * e.dx, e.dy == 0 ? 1 : (e.dy < 0 ? -e.dy : e.dy));
        }
        return true;
    }

    // Calls span(y, left, right) for each row with pixels inside, top to bottom.
    template <typename F>
    void ForEachSpan(F&& span) {
        for (int64_t y = minY_; y <= maxY_; ++y) {
            int64_t left = minX_, right = maxX_;
            for (int i = 0; i < N; ++i) {
                const int64_t q = limits_[i].q;
                limits_[i].Next();
                const int64_t dy = edges_[i].dy;
                // Pixel x has centre 2x + 1: the first x with 2x + 1 >= -q, or the last with 2x + 1 <= q.
                if (dy < 0) left = std::max(left, (-q) >> 1);
                else if (dy > 0) right = std::min(right, (q - 1) >> 1);
                else if (q < 0) right = left - 1;
            }
            if (left <= right) span(y, left, right);
        }
    }

    const Edge& edge(int i) const { return edges_[i]; }
    // Twice the area, in doubled units: for a triangle, the sum of its edge functions anywhere.
    int64_t area() const { return area_; }

private:
    Edge edges_[N];
    SteppedQuotient limits_[N];
    int64_t area_ = 0, minX_ = 0, maxX_ = 0, minY_ = 0, maxY_ = 0;
};

constexpr float kCornerLimit = 1 << 24;

// Doubled whole-pixel corner (see TriangleSpans); false for one too far out to snap.
bool Snap(Vector2 corner, int64_t& x, int64_t& y) {
    if (!(std::fabs(corner.x) < kCornerLimit && std::fabs(corner.y) < kCornerLimit)) return false;
    x = 2 * static_cast<int64_t>(static_cast<int>(corner.x));
    y = 2 * static_cast<int64_t>(static_cast<int>(corner.y));
    return true;
}

}  // namespace

void SoftwareBlit::FillTriangle(const Frame& frame, RectInt clip, const Vector2 corners[3], const uint32_t colours[3]) {
    int64_t X[3], Y[3];
    for (int i = 0; i < 3; ++i)
        if (!Snap(corners[i], X[i], Y[i])) return;
    uint32_t colour[3] = {colours[0], colours[1], colours[2]};
    ConvexSpans<3> triangle;
    bool swapped = false;
    if (!triangle.Start(X, Y, Intersect(clip, {0, 0, frame.width, frame.height}), swapped)) return;
    if (swapped) std::swap(colour[1], colour[2]);
    const bool flat = colour[0] == colour[1] && colour[1] == colour[2];
    const uint32_t flatColour = PremultipliedOf(colour[0]);
    if (flat && AlphaOf(flatColour) == 0) return;
    float straight[3][4];
    for (int i = 0; i < 3; ++i) {
        uint8_t b[4];
        std::memcpy(b, &colour[i], 4);
        for (int c = 0; c < 4; ++c) straight[i][c] = b[c];
    }
    const float inverseArea = 1.0f / static_cast<float>(triangle.area());
    const auto& edges = triangle;
    triangle.ForEachSpan([&](int64_t y, int64_t left, int64_t right) {
        uint32_t* d = Row(frame, static_cast<int>(y)) + left;
        const int n = static_cast<int>(right - left + 1);
        if (flat) {
            BlendConstantRow(flatColour, d, n);
            return;
        }
        // Barycentric weights of the corners at the first pixel, stepped along the row.
        const int64_t px = 2 * left + 1, py = 2 * y + 1;
        float w[3] = {static_cast<float>(edges.edge(1).At(px, py)) * inverseArea,
                      static_cast<float>(edges.edge(2).At(px, py)) * inverseArea,
                      static_cast<float>(edges.edge(0).At(px, py)) * inverseArea};
        const float step[3] = {static_cast<float>(-2 * edges.edge(1).dy) * inverseArea,
                               static_cast<float>(-2 * edges.edge(2).dy) * inverseArea,
                               static_cast<float>(-2 * edges.edge(0).dy) * inverseArea};
        for (int x = 0; x < n; ++x) {
            uint8_t b[4];
            for (int c = 0; c < 4; ++c) {
                float v = w[0] * straight[0][c] + w[1] * straight[1][c] + w[2] * straight[2][c];
                b[c] = static_cast<uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f));
            }
            uint32_t p;
            std::memcpy(&p, b, 4);
            d[x] = Over(PremultipliedOf(p), d[x]);
            for (int k = 0; k < 3; ++k) w[k] += step[k];
        }
    });
}

void SoftwareBlit::CopyQuad(const Frame& frame, RectInt clip, const Image& image, RectInt src, const Vector2 corners[4],
                            const uint8_t tint[4]) {
    if (tint[3] == 0) return;
    src = Intersect(src, {0, 0, image.width, image.height});
    if (src.width <= 0 || src.height <= 0) return;
    int64_t X[4], Y[4];
    for (int i = 0; i < 4; ++i)
        if (!Snap(corners[i], X[i], Y[i])) return;
    // The texel under a pixel centre: the snapped quad's first corner is the source's first
    // texel corner, its edges to corners 1 and 3 the source's rows and columns. Inverting that
    // map gives the texel position (16.16 fixed point) at a centre and its step along a row.
    const double ex = static_cast<double>(X[1] - X[0]) / 2, ey = static_cast<double>(Y[1] - Y[0]) / 2;
    const double fx = static_cast<double>(X[3] - X[0]) / 2, fy = static_cast<double>(Y[3] - Y[0]) / 2;
    const double det = ex * fy - ey * fx;
    if (det == 0) return;
    // s = (fy * dx - fx * dy) / det, t = (ex * dy - ey * dx) / det, texel = (s * w, t * h).
    const double su = fy * src.width / det, sv = -fx * src.width / det;
    const double tu = -ey * src.height / det, tv = ex * src.height / det;
    constexpr double kOne = 65536.0;
    const int64_t stepU = std::llround(su * kOne), stepV = std::llround(tu * kOne);
    const double originX = static_cast<double>(X[0]) / 2, originY = static_cast<double>(Y[0]) / 2;
    TexelWalk walk;
    walk.texels = image.texels + static_cast<size_t>(src.y) * image.width + src.x;
    walk.stride = image.width;
    walk.lastU = src.width - 1;
    walk.lastV = src.height - 1;
    walk.du = stepU;
    walk.dv = stepV;
    // A covered pixel's centre lies inside the snapped quad, so its texel position is within a
    // texel of the source: positions stay under 2^30 for sources under 2^13 texels a side.
    constexpr int64_t kNarrow = int64_t{1} << 30;
    walk.narrow = src.width < (1 << 13) && src.height < (1 << 13) && std::llabs(stepU) * 8 < kNarrow &&
                  std::llabs(stepV) * 8 < kNarrow && (int64_t{src.height} + src.y) * image.width < kNarrow;
    const Tint k(tint);
    const RectInt bounds = Intersect(clip, {0, 0, frame.width, frame.height});
    const auto walkRow = Choice().code.walk;
    // What Inspect found holds for the quad's source when it is the whole image: one colour
    // (the middle of a sliced panel) is that colour wherever it lands; a source whose rows are
    // all alike (a panel's side) is walked as its first row, one whose rows are each one
    // colour (its top or bottom) as its first column.
    const bool wholeImage = src.x == 0 && src.y == 0 && src.width == image.width && src.height == image.height;
    const bool plain = wholeImage && image.plain;
    const uint32_t plainColour = plain ? k.Apply(walk.texels[0]) : 0;
    if (wholeImage && image.rowsAlike) walk.lastV = 0;
    else if (wholeImage && image.uniformRows) walk.lastU = 0;
    static thread_local std::vector<uint32_t> line;
    if (line.size() < static_cast<size_t>(bounds.width)) line.resize(static_cast<size_t>(bounds.width));
    auto span = [&](int64_t y, int64_t left, int64_t right) {
        const int n = static_cast<int>(right - left + 1);
        if (plain) {
            BlendConstantRow(plainColour, Row(frame, static_cast<int>(y)) + left, n);
            return;
        }
        const double dx = static_cast<double>(left) + 0.5 - originX, dy = static_cast<double>(y) + 0.5 - originY;
        walk.u = static_cast<int64_t>(std::floor((su * dx + sv * dy) * kOne));
        walk.v = static_cast<int64_t>(std::floor((tu * dx + tv * dy) * kOne));
        if (n < 8) WalkRowScalar(walk, line.data(), n);
        else walkRow(walk, line.data(), n);
        BlendRow(line.data(), Row(frame, static_cast<int>(y)) + left, n, k);
    };
    // One span a row over the whole quad; a quad no longer convex once snapped (a sliver) as
    // the two triangles it is drawn as, on the diagonal from corner 0 to corner 2.
    ConvexSpans<4> whole;
    bool reversed = false;
    int64_t qx[4] = {X[0], X[1], X[2], X[3]}, qy[4] = {Y[0], Y[1], Y[2], Y[3]};
    if (whole.Start(qx, qy, bounds, reversed)) {
        whole.ForEachSpan(span);
        return;
    }
    for (int half = 0; half < 2; ++half) {
        int64_t tx[3] = {X[0], X[half == 0 ? 1 : 2], X[half == 0 ? 2 : 3]};
        int64_t ty[3] = {Y[0], Y[half == 0 ? 1 : 2], Y[half == 0 ? 2 : 3]};
        ConvexSpans<3> triangle;
        bool swapped = false;
        if (triangle.Start(tx, ty, bounds, swapped)) triangle.ForEachSpan(span);
    }
}

void SoftwareBlit::CopyTriangle(const Frame& frame, RectInt clip, const Image& image, const Vector2 corners[3],
                                const Vector2 texels[3], const uint8_t tint[4]) {
    if (tint[3] == 0 || image.width <= 0 || image.height <= 0) return;
    int64_t X[3], Y[3];
    for (int i = 0; i < 3; ++i)
        if (!Snap(corners[i], X[i], Y[i])) return;
    constexpr float kTexelLimit = 1 << 13;
    for (int i = 0; i < 3; ++i)
        if (!(std::fabs(texels[i].x) < kTexelLimit && std::fabs(texels[i].y) < kTexelLimit)) return;
    // The affine map from the snapped corners to their texel positions, inverted as CopyQuad
    // inverts its quad's: s and t along the edges to corners 1 and 2.
    const double ox = static_cast<double>(X[0]) / 2, oy = static_cast<double>(Y[0]) / 2;
    const double ex = static_cast<double>(X[1] - X[0]) / 2, ey = static_cast<double>(Y[1] - Y[0]) / 2;
    const double fx = static_cast<double>(X[2] - X[0]) / 2, fy = static_cast<double>(Y[2] - Y[0]) / 2;
    const double det = ex * fy - ey * fx;
    if (det == 0) return;
    const double du1 = texels[1].x - texels[0].x, du2 = texels[2].x - texels[0].x;
    const double dv1 = texels[1].y - texels[0].y, dv2 = texels[2].y - texels[0].y;
    const double uX = (fy * du1 - ey * du2) / det, uY = (ex * du2 - fx * du1) / det;
    const double vX = (fy * dv1 - ey * dv2) / det, vY = (ex * dv2 - fx * dv1) / det;
    ConvexSpans<3> triangle;
    bool swapped = false;
    const RectInt bounds = Intersect(clip, {0, 0, frame.width, frame.height});
    if (!triangle.Start(X, Y, bounds, swapped)) return;
    constexpr double kOne = 65536.0;
    TexelWalk walk;
    walk.texels = image.texels;
    walk.stride = image.width;
    walk.lastU = image.width - 1;
    walk.lastV = image.height - 1;
    walk.du = std::llround(std::clamp(uX, -kTexelLimit * 1.0, kTexelLimit * 1.0) * kOne);
    walk.dv = std::llround(std::clamp(vX, -kTexelLimit * 1.0, kTexelLimit * 1.0) * kOne);
    // A covered centre maps inside the triangle of texel positions, all under 2^13 a side.
    constexpr int64_t kNarrow = int64_t{1} << 30;
    walk.narrow = std::llabs(walk.du) * 8 < kNarrow && std::llabs(walk.dv) * 8 < kNarrow &&
                  int64_t{image.height} * image.width < kNarrow;
    const Tint k(tint);
    const auto walkRow = Choice().code.walk;
    static thread_local std::vector<uint32_t> line;
    if (line.size() < static_cast<size_t>(bounds.width)) line.resize(static_cast<size_t>(bounds.width));
    const double limit = 2.0 * kTexelLimit;
    triangle.ForEachSpan([&](int64_t y, int64_t left, int64_t right) {
        const int n = static_cast<int>(right - left + 1);
        const double dx = static_cast<double>(left) + 0.5 - ox, dy = static_cast<double>(y) + 0.5 - oy;
        walk.u = static_cast<int64_t>(std::floor(std::clamp(texels[0].x + uX * dx + uY * dy, -limit, limit) * kOne));
        walk.v = static_cast<int64_t>(std::floor(std::clamp(texels[0].y + vX * dx + vY * dy, -limit, limit) * kOne));
        if (n < 8) WalkRowScalar(walk, line.data(), n);
        else walkRow(walk, line.data(), n);
        BlendRow(line.data(), Row(frame, static_cast<int>(y)) + left, n, k);
    });
}

void SoftwareBlit::Copy(const Frame& frame, RectInt clip, const Image& image, RectInt src, RectInt dst,
                        const uint8_t tint[4]) {
    if (dst.width <= 0 || dst.height <= 0 || tint[3] == 0) return;
    src = Intersect(src, {0, 0, image.width, image.height});
    if (src.width <= 0 || src.height <= 0) return;
    const RectInt area = Intersect(Intersect(dst, clip), {0, 0, frame.width, frame.height});
    if (area.width <= 0 || area.height <= 0) return;
    const Tint k(tint);
    const int ox = area.x - dst.x, oy = area.y - dst.y;  // first drawn pixel, within dst

    // Every row one colour however it is sampled (a filtered blend of equal texels is that
    // texel), so one texel per row is looked up.
    const bool sameSize = src.width == dst.width && src.height == dst.height;
    static thread_local Taps columns, rows;
    if (image.uniformRows) {
        if (!sameSize) {
            columns.Build(src.width, dst.width, ox, 1);
            rows.Build(src.height, dst.height, oy, area.height);
        }
        for (int y = 0; y < area.height; ++y) {
            uint32_t s;
            if (sameSize) s = image.texels[static_cast<size_t>(src.y + oy + y) * image.width + src.x];
            else SampleRow(image, src, columns, rows, y, &s, 1);
            BlendConstantRow(k.Apply(s), Row(frame, area.y + y) + area.x, area.width);
        }
        return;
    }
    // Opaque texels drawn untinted replace what is under them.
    const bool replace = image.opaque && k.none;
    auto put = [&](const uint32_t* s, uint32_t* d, int n) {
        if (replace) std::memcpy(d, s, static_cast<size_t>(n) * 4);
        else BlendRow(s, d, n, k);
    };

    if (sameSize) {
        for (int y = 0; y < area.height; ++y) {
            const uint32_t* s = image.texels + static_cast<size_t>(src.y + oy + y) * image.width + src.x + ox;
            put(s, Row(frame, area.y + y) + area.x, area.width);
        }
        return;
    }

    static thread_local std::vector<uint32_t> line;
    columns.Build(src.width, dst.width, ox, area.width);
    rows.Build(src.height, dst.height, oy, area.height);
    line.resize(static_cast<size_t>(area.width));
    if (image.rowsAlike) {
        // A filtered blend of equal rows is that row: one row sampled serves them all.
        SampleRow(image, src, columns, rows, 0, line.data(), area.width);
        for (int y = 0; y < area.height; ++y) put(line.data(), Row(frame, area.y + y) + area.x, area.width);
        return;
    }
    for (int y = 0; y < area.height; ++y) {
        uint32_t* d = Row(frame, area.y + y) + area.x;
        SampleRow(image, src, columns, rows, y, replace ? d : line.data(), area.width);
        if (!replace) BlendRow(line.data(), d, area.width, k);
    }
}

void SoftwareBlit::Scale(const Image& image, RectInt src, int width, int height, std::vector<uint32_t>& out) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    out.assign(static_cast<size_t>(width) * height, 0);
    src = Intersect(src, {0, 0, image.width, image.height});
    if (src.width <= 0 || src.height <= 0 || out.empty()) return;
    static thread_local Taps columns, rows;
    columns.Build(src.width, width, 0, width);
    rows.Build(src.height, height, 0, height);
    for (int y = 0; y < height; ++y) SampleRow(image, src, columns, rows, y, &out[static_cast<size_t>(y) * width], width);
}

}  // namespace engine::render
