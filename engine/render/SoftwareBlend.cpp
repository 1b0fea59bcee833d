#include "engine/render/SoftwareBlend.h"

#include "engine/render/Renderer.h"

#include <SDL.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
// Eight pixels at a time where the processor has AVX2, asked while running: the program itself
// is built for any x86-64.
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define CORVALON3_AVX2_ROWS 1
#endif

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// Beyond this a coordinate is no place on a surface (and would not fit an int).
constexpr float FARTHEST = 1.0e7f;
// Pixels of a picture looked at together for being wholly transparent or opaque.
constexpr int CHUNK = 32;

// Each byte of a pixel becomes byte x keep / 255 + add: SDL's DRAW_MUL rounding (down), with
// keep = 255 - alpha and add = the premultiplied colour (the alpha itself for the alpha byte).
// Written per byte of a 4-byte pixel so the compiler can widen it to whole vectors.
void blendRow(std::uint8_t* p, int count, const std::uint8_t keep[4], const std::uint8_t add[4]) {
    const std::uint16_t k0 = keep[0], k1 = keep[1], k2 = keep[2], k3 = keep[3];
    const std::uint8_t a0 = add[0], a1 = add[1], a2 = add[2], a3 = add[3];
    for (int i = 0; i < count; ++i, p += 4) {
        p[0] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(p[0] * k0) / 255 + a0);
        p[1] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(p[1] * k1) / 255 + a1);
        p[2] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(p[2] * k2) / 255 + a2);
        p[3] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(p[3] * k3) / 255 + a3);
    }
}

// SDL's blit by the picture's own alpha a (its MMX one): each colour byte becomes
// s x a >> 8 + d x (255 - a) >> 8, the alpha byte s x 255 >> 8 + d x (255 - a) >> 8; a pixel of
// alpha 0 is left, one of alpha 255 copied. Selected by masks, not branches, so it vectorises.
void pictureRow(std::uint8_t* d, const std::uint8_t* s, int count) {
    for (int i = 0; i < count * 4; i += 4) {
        const std::uint8_t a = s[i + 3];
        const auto keep = static_cast<std::uint16_t>(255 - a);
        const auto left = static_cast<std::uint8_t>(0 - (a == 0)), copied = static_cast<std::uint8_t>(0 - (a == 255));
        const auto blended = static_cast<std::uint8_t>(~(left | copied));
        auto mix = [&](int c, std::uint16_t strength) {
            const auto v = static_cast<std::uint8_t>((static_cast<std::uint16_t>(s[i + c] * strength) >> 8) +
                                                     (static_cast<std::uint16_t>(d[i + c] * keep) >> 8));
            d[i + c] = static_cast<std::uint8_t>((v & blended) | (d[i + c] & left) | (s[i + c] & copied));
        };
        mix(0, a);
        mix(1, a);
        mix(2, a);
        mix(3, 255);
    }
}

// SDL's modulating blit: each channel x its modulation / 255, the colour then x alpha / 255,
// added to the pixel x (255 - alpha) / 255 (the alpha byte: alpha + its pixel x (255 - alpha) / 255).
void tintedRow(std::uint8_t* d, const std::uint8_t* s, int count, const std::uint8_t modulate[4]) {
    const std::uint16_t m0 = modulate[0], m1 = modulate[1], m2 = modulate[2], m3 = modulate[3];
    for (int i = 0; i < count * 4; i += 4) {
        const auto a = static_cast<std::uint16_t>(static_cast<std::uint16_t>(s[i + 3] * m3) / 255);
        const auto keep = static_cast<std::uint16_t>(255 - a);
        auto mix = [&](int c, std::uint16_t m) {
            const auto tinted = static_cast<std::uint16_t>(static_cast<std::uint16_t>(s[i + c] * m) / 255);
            const auto own = static_cast<std::uint16_t>(static_cast<std::uint16_t>(tinted * a) / 255);
            d[i + c] = static_cast<std::uint8_t>(own + static_cast<std::uint16_t>(d[i + c] * keep) / 255);
        };
        mix(0, m0);
        mix(1, m1);
        mix(2, m2);
        d[i + 3] = static_cast<std::uint8_t>(a + static_cast<std::uint16_t>(d[i + 3] * keep) / 255);
    }
}

// The same two blits onto a window's XRGB surface (bytes B, G, R, unused), swizzling the
// picture's R and B. Plain, SDL blends each colour as d + ((s - d) x a >> 8), rounding down
// (the same as (s x a + d x (256 - a)) >> 8, which stays within 16 bits), and the unused byte as
// a + (x x (255 - a) >> 8); alpha 0 is left, alpha 255 copied (the unused byte then 255).
void pictureRowXrgb(std::uint8_t* d, const std::uint8_t* s, int count) {
    for (int i = 0; i < count * 4; i += 4) {
        const std::uint8_t a = s[i + 3];
        const auto keep = static_cast<std::uint16_t>(256 - a);
        const auto left = static_cast<std::uint8_t>(0 - (a == 0)), copied = static_cast<std::uint8_t>(0 - (a == 255));
        const auto blended = static_cast<std::uint8_t>(~(left | copied));
        auto put = [&](int at, std::uint8_t v, std::uint8_t whole) {
            d[i + at] = static_cast<std::uint8_t>((v & blended) | (d[i + at] & left) | (whole & copied));
        };
        auto mix = [&](int at, int from) {
            const auto v = static_cast<std::uint8_t>(
                static_cast<std::uint16_t>(static_cast<std::uint16_t>(s[i + from] * a) + static_cast<std::uint16_t>(d[i + at] * keep)) >> 8);
            put(at, v, s[i + from]);
        };
        mix(0, 2);
        mix(1, 1);
        mix(2, 0);
        put(3, static_cast<std::uint8_t>(a + (static_cast<std::uint16_t>(d[i + 3] * (255 - a)) >> 8)), 255);
    }
}

// Tinted onto XRGB: the modulating blit as above, the unused byte written 0.
void tintedRowXrgb(std::uint8_t* d, const std::uint8_t* s, int count, const std::uint8_t modulate[4]) {
    const std::uint16_t m0 = modulate[0], m1 = modulate[1], m2 = modulate[2], m3 = modulate[3];
    for (int i = 0; i < count * 4; i += 4) {
        const auto a = static_cast<std::uint16_t>(static_cast<std::uint16_t>(s[i + 3] * m3) / 255);
        const auto keep = static_cast<std::uint16_t>(255 - a);
        auto mix = [&](int at, int from, std::uint16_t m) {
            const auto tinted = static_cast<std::uint16_t>(static_cast<std::uint16_t>(s[i + from] * m) / 255);
            const auto own = static_cast<std::uint16_t>(static_cast<std::uint16_t>(tinted * a) / 255);
            d[i + at] = static_cast<std::uint8_t>(own + static_cast<std::uint16_t>(d[i + at] * keep) / 255);
        };
        mix(0, 2, m2);
        mix(1, 1, m1);
        mix(2, 0, m0);
        d[i + 3] = 0;
    }
}

#if defined(__SSE2__)
// The two plain blits four pixels at a time in 16-bit lanes (the compiler's own widening of the
// rows above took about eight times the instructions): each lane is (p x strength + d x keep) >> 8,
// which holds the sums within 16 bits, then a pixel of alpha 0 is left and one of alpha 255
// copied. The last pixels of a row go to the rows above.
template <bool XRGB>
void plainRowWide(std::uint8_t* d, const std::uint8_t* s, int count) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaLane = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i all255 = _mm_set1_epi16(255), all256 = _mm_set1_epi16(256);
    const __m128i alphaBytes = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    auto half = [&](__m128i p, __m128i q) {
        // p: two picture pixels, q: the two pixels beneath, as 16-bit lanes.
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(p, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        __m128i strength, keep;
        if constexpr (XRGB) {
            // B, G, R from the picture's R, G, B; the unused byte a + x (255 - a) >> 8.
            p = _mm_shufflehi_epi16(_mm_shufflelo_epi16(p, _MM_SHUFFLE(3, 0, 1, 2)), _MM_SHUFFLE(3, 0, 1, 2));
            strength = _mm_or_si128(_mm_andnot_si128(alphaLane, a), _mm_and_si128(alphaLane, all256));
            keep = _mm_sub_epi16(_mm_or_si128(_mm_andnot_si128(alphaLane, all256), _mm_and_si128(alphaLane, all255)), a);
            return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(p, strength), _mm_mullo_epi16(q, keep)), 8);
        } else {
            // Colour s x a >> 8 + d x (255 - a) >> 8, alpha s x 255 >> 8 + d x (255 - a) >> 8.
            strength = _mm_or_si128(_mm_andnot_si128(alphaLane, a), _mm_and_si128(alphaLane, all255));
            keep = _mm_sub_epi16(all255, a);
            return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(p, strength), 8), _mm_srli_epi16(_mm_mullo_epi16(q, keep), 8));
        }
    };
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i * 4));
        const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i * 4));
        const __m128i mixed = _mm_packus_epi16(half(_mm_unpacklo_epi8(sv, zero), _mm_unpacklo_epi8(dv, zero)),
                                               half(_mm_unpackhi_epi8(sv, zero), _mm_unpackhi_epi8(dv, zero)));
        const __m128i alpha = _mm_and_si128(sv, alphaBytes);
        const __m128i left = _mm_cmpeq_epi32(alpha, zero), copied = _mm_cmpeq_epi32(alpha, alphaBytes);
        __m128i whole = sv;
        if constexpr (XRGB) {
            // Swizzled; its alpha, 255, is the unused byte's.
            auto swizzled = [](__m128i p) {
                return _mm_shufflehi_epi16(_mm_shufflelo_epi16(p, _MM_SHUFFLE(3, 0, 1, 2)), _MM_SHUFFLE(3, 0, 1, 2));
            };
            whole = _mm_packus_epi16(swizzled(_mm_unpacklo_epi8(sv, zero)), swizzled(_mm_unpackhi_epi8(sv, zero)));
        }
        const __m128i out = _mm_or_si128(_mm_or_si128(_mm_and_si128(left, dv), _mm_and_si128(copied, whole)),
                                         _mm_andnot_si128(_mm_or_si128(left, copied), mixed));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i * 4), out);
    }
    if (i < count) XRGB ? pictureRowXrgb(d + i * 4, s + i * 4, count - i) : pictureRow(d + i * 4, s + i * 4, count - i);
}
#endif

#if defined(__SSE2__)
// The modulating blits four pixels at a time in 16-bit lanes, with the sums of the rows above:
// x / 255 for any 16-bit x is x times 0x8081 >> 23, and premultiplying by an alpha of 255
// changes nothing. The last pixels of a row go to the rows above.
inline __m128i over255(__m128i x) { return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(static_cast<short>(0x8081))), 7); }

// Two picture pixels p over the two pixels q beneath, as 16-bit lanes; `tint` the modulation's
// four channels twice.
template <bool XRGB>
inline __m128i tintedHalf(__m128i p, __m128i q, __m128i tint) {
    const __m128i all255 = _mm_set1_epi16(255), alphaLane = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    p = over255(_mm_mullo_epi16(p, tint));
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(p, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    p = over255(_mm_mullo_epi16(p, _mm_or_si128(_mm_andnot_si128(alphaLane, a), _mm_and_si128(alphaLane, all255))));
    __m128i beneath = over255(_mm_mullo_epi16(q, _mm_sub_epi16(all255, a)));
    if constexpr (XRGB) {
        // B, G, R from the picture's R, G, B; the unused byte 0.
        p = _mm_andnot_si128(alphaLane, _mm_shufflehi_epi16(_mm_shufflelo_epi16(p, _MM_SHUFFLE(3, 0, 1, 2)), _MM_SHUFFLE(3, 0, 1, 2)));
        beneath = _mm_andnot_si128(alphaLane, beneath);
    }
    return _mm_add_epi16(p, beneath);
}

// Four picture pixels over the four beneath.
template <bool XRGB>
inline __m128i tintedPixels(__m128i sv, __m128i dv, __m128i tint) {
    const __m128i zero = _mm_setzero_si128();
    return _mm_packus_epi16(tintedHalf<XRGB>(_mm_unpacklo_epi8(sv, zero), _mm_unpacklo_epi8(dv, zero), tint),
                            tintedHalf<XRGB>(_mm_unpackhi_epi8(sv, zero), _mm_unpackhi_epi8(dv, zero), tint));
}

inline __m128i tintLanes(const std::uint8_t modulate[4]) {
    return _mm_set_epi16(modulate[3], modulate[2], modulate[1], modulate[0], modulate[3], modulate[2], modulate[1], modulate[0]);
}

template <bool XRGB>
void tintedRowWide(std::uint8_t* d, const std::uint8_t* s, int count, const std::uint8_t modulate[4]) {
    const __m128i tint = tintLanes(modulate);
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i * 4));
        const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i * 4));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i * 4), tintedPixels<XRGB>(sv, dv, tint));
    }
    if (i < count) XRGB ? tintedRowXrgb(d + i * 4, s + i * 4, count - i, modulate) : tintedRow(d + i * 4, s + i * 4, count - i, modulate);
}
#endif

#if defined(CORVALON3_AVX2_ROWS)
// The four-pixel rows above with twice as many 16-bit lanes: the same sums. (Unpacking and
// packing work within each half of a register, so the pixels come back in their order.) A
// row's last few pixels are loaded and stored through a mask.
#define AVX2_ROWS __attribute__((target("avx2")))

// Lanes 3 and 7 of each half: the alphas of 16-bit pixels.
constexpr int ALPHA_LANES = 0x88;

AVX2_ROWS inline __m256i alphasOf(__m256i p) {
    return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(p, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

// R and B swapped, for a window's B, G, R order.
AVX2_ROWS inline __m256i swizzledLanes(__m256i p) {
    return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(p, _MM_SHUFFLE(3, 0, 1, 2)), _MM_SHUFFLE(3, 0, 1, 2));
}

AVX2_ROWS inline __m256i over255(__m256i x) {
    return _mm256_srli_epi16(_mm256_mulhi_epu16(x, _mm256_set1_epi16(static_cast<short>(0x8081))), 7);
}

template <bool XRGB>
AVX2_ROWS inline __m256i plainLanes(__m256i p, __m256i q) {
    const __m256i a = alphasOf(p), all255 = _mm256_set1_epi16(255);
    if constexpr (XRGB) {
        const __m256i all256 = _mm256_set1_epi16(256);
        const __m256i keep = _mm256_sub_epi16(_mm256_blend_epi16(all256, all255, ALPHA_LANES), a);
        const __m256i strength = _mm256_blend_epi16(a, all256, ALPHA_LANES);
        return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(swizzledLanes(p), strength), _mm256_mullo_epi16(q, keep)), 8);
    } else {
        const __m256i strength = _mm256_blend_epi16(a, all255, ALPHA_LANES);
        return _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(p, strength), 8),
                                _mm256_srli_epi16(_mm256_mullo_epi16(q, _mm256_sub_epi16(all255, a)), 8));
    }
}

// The lanes of the first n (under eight) pixels: a row's last few are loaded and stored through it.
AVX2_ROWS inline __m256i lanesBelow(int n) { return _mm256_cmpgt_epi32(_mm256_set1_epi32(n), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7)); }

// Eight picture pixels over the eight beneath.
template <bool XRGB>
AVX2_ROWS inline __m256i plainPixelsAvx2(__m256i sv, __m256i dv) {
    const __m256i zero = _mm256_setzero_si256(), alphaBytes = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    // The picture's pixel with R and B swapped, its alpha (255) the unused byte's.
    const __m256i swizzle = _mm256_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15, 2, 1, 0, 3, 6, 5, 4, 7,
                                             10, 9, 8, 11, 14, 13, 12, 15);
    const __m256i mixed = _mm256_packus_epi16(plainLanes<XRGB>(_mm256_unpacklo_epi8(sv, zero), _mm256_unpacklo_epi8(dv, zero)),
                                              plainLanes<XRGB>(_mm256_unpackhi_epi8(sv, zero), _mm256_unpackhi_epi8(dv, zero)));
    const __m256i alpha = _mm256_and_si256(sv, alphaBytes);
    const __m256i left = _mm256_cmpeq_epi32(alpha, zero), copied = _mm256_cmpeq_epi32(alpha, alphaBytes);
    const __m256i whole = XRGB ? _mm256_shuffle_epi8(sv, swizzle) : sv;
    return _mm256_blendv_epi8(_mm256_blendv_epi8(mixed, whole, copied), dv, left);
}

template <bool XRGB>
AVX2_ROWS void plainRowAvx2(std::uint8_t* d, const std::uint8_t* s, int count) {
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i * 4));
        const __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i * 4));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i * 4), plainPixelsAvx2<XRGB>(sv, dv));
    }
    if (i < count) {
        const __m256i within = lanesBelow(count - i);
        const __m256i sv = _mm256_maskload_epi32(reinterpret_cast<const int*>(s + i * 4), within);
        const __m256i dv = _mm256_maskload_epi32(reinterpret_cast<const int*>(d + i * 4), within);
        _mm256_maskstore_epi32(reinterpret_cast<int*>(d + i * 4), within, plainPixelsAvx2<XRGB>(sv, dv));
    }
}

template <bool XRGB>
AVX2_ROWS inline __m256i tintedLanes(__m256i p, __m256i q, __m256i tint) {
    const __m256i all255 = _mm256_set1_epi16(255), zero = _mm256_setzero_si256();
    p = over255(_mm256_mullo_epi16(p, tint));
    const __m256i a = alphasOf(p);
    p = over255(_mm256_mullo_epi16(p, _mm256_blend_epi16(a, all255, ALPHA_LANES)));
    __m256i beneath = over255(_mm256_mullo_epi16(q, _mm256_sub_epi16(all255, a)));
    if constexpr (XRGB) {
        p = _mm256_blend_epi16(swizzledLanes(p), zero, ALPHA_LANES);
        beneath = _mm256_blend_epi16(beneath, zero, ALPHA_LANES);
    }
    return _mm256_add_epi16(p, beneath);
}

template <bool XRGB>
AVX2_ROWS void tintedRowAvx2(std::uint8_t* d, const std::uint8_t* s, int count, const std::uint8_t modulate[4]) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i tint = _mm256_set1_epi64x(static_cast<long long>(std::uint64_t{modulate[0]} | std::uint64_t{modulate[1]} << 16 |
                                                                   std::uint64_t{modulate[2]} << 32 | std::uint64_t{modulate[3]} << 48));
    auto mixed = [&](__m256i sv, __m256i dv) AVX2_ROWS {
        return _mm256_packus_epi16(tintedLanes<XRGB>(_mm256_unpacklo_epi8(sv, zero), _mm256_unpacklo_epi8(dv, zero), tint),
                                   tintedLanes<XRGB>(_mm256_unpackhi_epi8(sv, zero), _mm256_unpackhi_epi8(dv, zero), tint));
    };
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i * 4));
        const __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i * 4));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i * 4), mixed(sv, dv));
    }
    if (i < count) {
        const __m256i within = lanesBelow(count - i);
        const __m256i sv = _mm256_maskload_epi32(reinterpret_cast<const int*>(s + i * 4), within);
        const __m256i dv = _mm256_maskload_epi32(reinterpret_cast<const int*>(d + i * 4), within);
        _mm256_maskstore_epi32(reinterpret_cast<int*>(d + i * 4), within, mixed(sv, dv));
    }
}

// Whether each of n pixels is clear, and whether each is opaque.
AVX2_ROWS void alphaRunAvx2(const std::uint8_t* s, int n, bool& clear, bool& opaque) {
    const __m256i alphaBytes = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    __m256i ored = _mm256_setzero_si256(), anded = _mm256_set1_epi32(-1);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i * 4));
        ored = _mm256_or_si256(ored, v);
        anded = _mm256_and_si256(anded, v);
    }
    clear = _mm256_testz_si256(ored, alphaBytes) != 0;
    opaque = _mm256_testc_si256(anded, alphaBytes) != 0;
    for (; i < n; ++i) clear = clear && s[i * 4 + 3] == 0, opaque = opaque && s[i * 4 + 3] == 255;
}

// Four bytes as the 16-bit lanes of a pixel, for every pixel.
AVX2_ROWS inline __m256i byteLanes(const std::uint8_t b[4]) {
    return _mm256_set1_epi64x(
        static_cast<long long>(std::uint64_t{b[0]} | std::uint64_t{b[1]} << 16 | std::uint64_t{b[2]} << 32 | std::uint64_t{b[3]} << 48));
}

// blendRow eight pixels at a time: each byte x keep / 255 (exact for any 16-bit product) + add.
AVX2_ROWS void blendRowAvx2(std::uint8_t* p, int count, const std::uint8_t keep[4], const std::uint8_t add[4]) {
    const __m256i zero = _mm256_setzero_si256(), k = byteLanes(keep), a = byteLanes(add);
    auto mixed = [&](__m256i v) AVX2_ROWS {
        return _mm256_packus_epi16(_mm256_add_epi16(over255(_mm256_mullo_epi16(_mm256_unpacklo_epi8(v, zero), k)), a),
                                   _mm256_add_epi16(over255(_mm256_mullo_epi16(_mm256_unpackhi_epi8(v, zero), k)), a));
    };
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        auto* at = reinterpret_cast<__m256i*>(p + i * 4);
        _mm256_storeu_si256(at, mixed(_mm256_loadu_si256(at)));
    }
    if (i < count) {
        const __m256i within = lanesBelow(count - i);
        auto* at = reinterpret_cast<int*>(p + i * 4);
        _mm256_maskstore_epi32(at, within, mixed(_mm256_maskload_epi32(at, within)));
    }
}

// A plain picture row eight pixels at a time, looked at a chunk at a time: a wholly clear chunk
// is left, a wholly opaque one copied (onto the stage; a window's needs its bytes swizzled), any
// other blended from the pixels already loaded. The last part-chunk as the four-pixel rows do it.
template <bool XRGB>
AVX2_ROWS void plainPictureRowAvx2(std::uint8_t* d, const std::uint8_t* s, int count) {
    static_assert(CHUNK == 32);
    const __m256i alphaBytes = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    int at = 0;
    for (; at + CHUNK <= count; at += CHUNK) {
        const auto* from = reinterpret_cast<const __m256i*>(s + at * 4);
        auto* to = reinterpret_cast<__m256i*>(d + at * 4);
        const __m256i v[4] = {_mm256_loadu_si256(from), _mm256_loadu_si256(from + 1), _mm256_loadu_si256(from + 2),
                              _mm256_loadu_si256(from + 3)};
        const __m256i ored = _mm256_or_si256(_mm256_or_si256(v[0], v[1]), _mm256_or_si256(v[2], v[3]));
        if (_mm256_testz_si256(ored, alphaBytes)) continue;
        const __m256i anded = _mm256_and_si256(_mm256_and_si256(v[0], v[1]), _mm256_and_si256(v[2], v[3]));
        const bool opaque = !XRGB && _mm256_testc_si256(anded, alphaBytes);
        for (int k = 0; k < 4; ++k)
            _mm256_storeu_si256(to + k, opaque ? v[k] : plainPixelsAvx2<XRGB>(v[k], _mm256_loadu_si256(to + k)));
    }
    if (at == count) return;
    bool clear = false, opaque = false;
    alphaRunAvx2(s + at * 4, count - at, clear, opaque);
    if (clear) return;
    if (opaque && !XRGB) std::memcpy(d + at * 4, s + at * 4, static_cast<std::size_t>(count - at) * 4);
    else plainRowAvx2<XRGB>(d + at * 4, s + at * 4, count - at);
}
#endif

bool gWidestRows = true;

// Whether rows go eight pixels at a time.
bool eightAtOnce() {
#if defined(CORVALON3_AVX2_ROWS)
    static const bool has = __builtin_cpu_supports("avx2") != 0;
    return gWidestRows && has;
#else
    return false;
#endif
}

// The modulating blit of a run of pixels, as many at a time as the processor can.
void tintedRun(std::uint8_t* d, const std::uint8_t* s, int count, const std::uint8_t modulate[4], bool xrgb) {
#if defined(CORVALON3_AVX2_ROWS)
    if (eightAtOnce()) {
        xrgb ? tintedRowAvx2<true>(d, s, count, modulate) : tintedRowAvx2<false>(d, s, count, modulate);
        return;
    }
#endif
#if defined(__SSE2__)
    xrgb ? tintedRowWide<true>(d, s, count, modulate) : tintedRowWide<false>(d, s, count, modulate);
#else
    xrgb ? tintedRowXrgb(d, s, count, modulate) : tintedRow(d, s, count, modulate);
#endif
}

// Whether each of n pixels is clear, and whether each is opaque, as many pixels at a time as
// the processor can.
void alphaRun(const std::uint8_t* s, int n, bool& clear, bool& opaque) {
#if defined(CORVALON3_AVX2_ROWS)
    if (eightAtOnce()) {
        alphaRunAvx2(s, n, clear, opaque);
        return;
    }
#endif
    int i = 0;
    std::uint8_t any = 0, all = 255;
#if defined(__SSE2__)
    __m128i ored = _mm_setzero_si128(), anded = _mm_set1_epi32(-1);
    for (; i + 4 <= n; i += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i * 4));
        ored = _mm_or_si128(ored, v);
        anded = _mm_and_si128(anded, v);
    }
    std::uint8_t o[16], a[16];
    _mm_storeu_si128(reinterpret_cast<__m128i*>(o), ored);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(a), anded);
    for (int k = 3; k < 16; k += 4) any |= o[k], all &= a[k];
#endif
    for (; i < n; ++i) any |= s[i * 4 + 3], all &= s[i * 4 + 3];
    clear = any == 0;
    opaque = all == 255;
}

// The plain blit of a run of pixels, as many at a time as the processor can.
void plainRow(std::uint8_t* d, const std::uint8_t* s, int count, bool xrgb) {
#if defined(CORVALON3_AVX2_ROWS)
    if (eightAtOnce()) {
        xrgb ? plainRowAvx2<true>(d, s, count) : plainRowAvx2<false>(d, s, count);
        return;
    }
#endif
#if defined(__SSE2__)
    xrgb ? plainRowWide<true>(d, s, count) : plainRowWide<false>(d, s, count);
#else
    xrgb ? pictureRowXrgb(d, s, count) : pictureRow(d, s, count);
#endif
}

std::uint8_t times(unsigned a, unsigned b) { return static_cast<std::uint8_t>(a * b / 255); }

// Which byte of a little-endian 32-bit pixel holds a channel of this mask (-1 when none).
int byteOf(Uint32 mask) {
    for (int i = 0; i < 4; ++i)
        if (mask == 0xFFu << (8 * i)) return i;
    return -1;
}


// SDL's triangles, in its fixed point: whole pixels times two, so that a pixel's middle is odd.
struct Corner {
    std::int64_t x = 0, y = 0;
};

// SDL's edge function: how far c lies to one side of a to b (twice the triangle's area).
std::int64_t cross(const Corner& a, const Corner& b, std::int64_t cx, std::int64_t cy) {
    return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x);
}

// SDL's top-left rule: a pixel's middle on this edge is drawn.
bool topLeft(const Corner& a, const Corner& b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

std::int64_t floorDiv(std::int64_t n, std::int64_t d) { return n >= 0 ? n / d : -((-n + d - 1) / d); }

// One triangle as SDL queues it: the stage's corners cut toward zero, the picture's corners
// the texture coordinates times its size cut toward zero, the largest of each pulled in by
// one (SDL interpolates up to them included).
struct Queued {
    Corner d[3], s[3];
};

// Beyond this many pixels from the stage's corner SDL's sums could overflow.
constexpr float FARTHEST_CORNER = 4096;

std::optional<Queued> queued(const Vertex* v[3], int pw, int ph) {
    Queued q;
    for (int k = 0; k < 3; ++k) {
        const Vertex& c = *v[k];
        if (!(std::fabs(c.x) < FARTHEST_CORNER && std::fabs(c.y) < FARTHEST_CORNER && c.u >= 0 && c.u <= 1 && c.v >= 0 &&
              c.v <= 1))
            return std::nullopt;
        q.d[k] = {std::int64_t{static_cast<int>(c.x)} * 2, std::int64_t{static_cast<int>(c.y)} * 2};
        q.s[k] = {static_cast<int>(c.u * static_cast<float>(pw)), static_cast<int>(c.v * static_cast<float>(ph))};
    }
    const std::int64_t maxX = std::max({q.s[0].x, q.s[1].x, q.s[2].x}), minX = std::min({q.s[0].x, q.s[1].x, q.s[2].x});
    const std::int64_t maxY = std::max({q.s[0].y, q.s[1].y, q.s[2].y}), minY = std::min({q.s[0].y, q.s[1].y, q.s[2].y});
    for (Corner& c : q.s) {
        if (maxX > minX && c.x == maxX) --c.x;
        if (maxY > minY && c.y == maxY) --c.y;
        // A corner on the picture's far edge would be read beyond it.
        if (c.x >= pw || c.y >= ph) return std::nullopt;
    }
    // SDL keeps a corner of the picture times the area in an int.
    const std::int64_t area = std::llabs(cross(q.d[0], q.d[1], q.d[2].x, q.d[2].y));
    if (area * (std::max(pw, ph) + 1) >= (std::int64_t{1} << 31)) return std::nullopt;
    return q;
}

// How a triangle's place in the picture moves along a row: per step a whole number of bytes and
// two remainders, which carry into a pixel right (u) or a row down (v) on reaching the area.
struct Stepping {
    std::int64_t area = 1, pitch = 0, at = 0, ur = 0, vr = 0;
};

// A place in the picture: its offset in bytes and the remainders of u and v, each in [0, area).
struct Place {
    std::int64_t at = 0, ur = 0, vr = 0;
};

// n steps at once, from remainders of 0: the same division.
Stepping stepsOf(const Stepping& one, int n) {
    const std::int64_t u = n * one.ur, v = n * one.vr;
    return {one.area, one.pitch, n * one.at + u / one.area * 4 + v / one.area * one.pitch, u % one.area, v % one.area};
}

// The pixels of a row taken a few at a time: lane j is j steps on. Offsets are kept in 32 bits:
// those of pixels drawn lie within the picture; lanes past a row's end are never read.
constexpr int LANES = 8;
struct LaneSteps {
    alignas(32) std::int32_t at[LANES], ur[LANES], vr[LANES];
    Stepping whole;  // as many steps as there are lanes
};

LaneSteps laneSteps(const Stepping& one, int lanes) {
    LaneSteps l{};
    for (int j = 0; j < LANES; ++j) {
        const Stepping s = stepsOf(one, j);
        l.at[j] = static_cast<std::int32_t>(s.at), l.ur[j] = static_cast<std::int32_t>(s.ur), l.vr[j] = static_cast<std::int32_t>(s.vr);
    }
    l.whole = stepsOf(one, lanes);
    return l;
}

// A queued triangle's rows as SDL draws them: over the box of its corners, cut to the surface
// and the clip, every pixel whose middle lies within; the picture's pixel is the corners'
// weights at that middle times their picture corners, over the area, cut toward zero. Row by
// row each edge's first or last pixel within moves by a whole part and a remainder (the same
// division as at each row anew), and the place in the picture at a row's first pixel is divided
// out once; along the row it is stepped with the remainders kept.
class TriangleRows {
public:
    TriangleRows(const SDL_Surface* target, const SDL_Surface* picture, const Queued& q, const PixelRect& clip) {
        const Corner* d = q.d;
        const std::int64_t signedArea = cross(d[0], d[1], d[2].x, d[2].y);
        if (signedArea == 0) return;
        const bool clockwise = signedArea > 0;
        const std::int64_t area = clockwise ? signedArea : -signedArea, sign = clockwise ? 1 : -1;
        const std::int64_t minX = std::min({d[0].x, d[1].x, d[2].x}) / 2, maxX = std::max({d[0].x, d[1].x, d[2].x}) / 2;
        const std::int64_t minY = std::min({d[0].y, d[1].y, d[2].y}) / 2, maxY = std::max({d[0].y, d[1].y, d[2].y}) / 2;
        x0_ = std::max({minX, std::int64_t{0}, std::int64_t{clip[0]}});
        y_ = std::max({minY, std::int64_t{0}, std::int64_t{clip[1]}});
        x1_ = std::min({maxX, std::int64_t{target->w}, std::int64_t{clip[0]} + clip[2]});
        y1_ = std::min({maxY, std::int64_t{target->h}, std::int64_t{clip[1]} + clip[3]});
        if (x1_ <= x0_ || y1_ <= y_) {
            y1_ = y_;
            return;
        }
        // Edge i lies opposite corner i; its weight for corner i at a pixel's middle, and how it
        // changes a pixel right and a row down. A pixel lies within while weight + bias >= 0
        // (SDL's top-left rule for a middle on an edge).
        const Corner* from[3] = {&d[1], &d[2], &d[0]};
        const Corner* to[3] = {&d[2], &d[0], &d[1]};
        std::int64_t stepX[3], stepY[3], bias[3], w[3];
        for (int i = 0; i < 3; ++i) {
            stepX[i] = sign * (from[i]->y - to[i]->y) * 2;
            stepY[i] = sign * (to[i]->x - from[i]->x) * 2;
            bias[i] = topLeft(*from[i], *to[i], clockwise) ? 0 : -1;
            if (stepX[i] != 0) continue;
            // A level edge bounds the rows (it is no point: the area is not 0).
            const std::int64_t top = y_, within = sign * cross(*from[i], *to[i], 2 * x0_ + 1, 2 * top + 1) + bias[i];
            if (stepY[i] > 0) y_ = std::max(y_, top - floorDiv(within, stepY[i]));
            else y1_ = std::min(y1_, top + floorDiv(within, -stepY[i]) + 1);
        }
        int lefts = 0, rights = 0;
        for (int i = 0; i < 3; ++i) {
            w[i] = sign * cross(*from[i], *to[i], 2 * x0_ + 1, 2 * y_ + 1);
            if (stepX[i] == 0) continue;
            // Edges that rise to the right bound a row's first pixel: the least k with
            // within + s k >= 0, which is x0 - n for n = floor(within / s); the others its last:
            // the most k with within - s k >= 0, x0 + n. Row by row n moves by a whole part and
            // a remainder of the edge's change.
            Edge& e = stepX[i] > 0 ? bounds_[lefts++] : bounds_[2 + rights++];
            const std::int64_t within = w[i] + bias[i];
            e.s = stepX[i] > 0 ? stepX[i] : -stepX[i];
            e.n = floorDiv(within, e.s), e.r = within - e.n * e.s;
            e.dq = floorDiv(stepY[i], e.s), e.dr = stepY[i] - e.dq * e.s;
        }
        // A triangle has an edge on each side; one alone bounds its side twice.
        if (lefts == 1) bounds_[1] = bounds_[0];
        if (rights == 1) bounds_[3] = bounds_[2];
        if (lefts == 0 || rights == 0 || y1_ <= y_) {
            y1_ = y_;
            return;
        }
        const std::int64_t pitch = picture->pitch;
        const std::int64_t stepU = stepX[0] * q.s[0].x + stepX[1] * q.s[1].x + stepX[2] * q.s[2].x;
        const std::int64_t stepV = stepX[0] * q.s[0].y + stepX[1] * q.s[1].y + stepX[2] * q.s[2].y;
        const std::int64_t stepUq = floorDiv(stepU, area), stepVq = floorDiv(stepV, area);
        one_ = {area, pitch, stepUq * 4 + stepVq * pitch, stepU - stepUq * area, stepV - stepVq * area};
        stepU_ = stepU, stepV_ = stepV;
        nu_ = w[0] * q.s[0].x + w[1] * q.s[1].x + w[2] * q.s[2].x;
        nv_ = w[0] * q.s[0].y + w[1] * q.s[1].y + w[2] * q.s[2].y;
        rowU_ = stepY[0] * q.s[0].x + stepY[1] * q.s[1].x + stepY[2] * q.s[2].x;
        rowV_ = stepY[0] * q.s[0].y + stepY[1] * q.s[1].y + stepY[2] * q.s[2].y;
    }

    const Stepping& one() const { return one_; }

    // The next row with pixels within: its place on the surface, how many, and the picture's
    // place at its first. False after the last.
    bool next(std::int64_t& y, std::int64_t& first, int& count, Place& p) {
        for (; y_ < y1_; advance()) {
            const std::int64_t lo = std::max(x0_, x0_ - std::min(bounds_[0].n, bounds_[1].n));
            const std::int64_t hi = std::min(x1_ - 1, x0_ + std::min(bounds_[2].n, bounds_[3].n));
            if (hi < lo) continue;
            y = y_, first = lo, count = static_cast<int>(hi - lo + 1);
            p = place(nu_, nv_, lo);
            advance();
            return true;
        }
        return false;
    }

    // Where an edge bounds a row: n, moving by dq and the remainder r (in [0, s)) by dr a row.
    // The first two bound a row's first pixel (x0 - n), the others its last (x0 + n).
    struct Edge {
        std::int64_t n = 0, r = 0, s = 1, dq = 0, dr = 0;
    };

    // For walking the rows otherwise than by next(), before it: the bounds at the first row,
    // the rows (top to bottom, not included) and columns (x0 to x1, not included) of the box.
    const Edge* bounds() const { return bounds_; }
    std::int64_t x0() const { return x0_; }
    std::int64_t x1() const { return x1_; }
    std::int64_t top() const { return y_; }
    std::int64_t bottom() const { return y1_; }
    // The picture's place at pixel `first` of row y.
    Place placeAt(std::int64_t y, std::int64_t first) const { return place(nu_ + (y - y_) * rowU_, nv_ + (y - y_) * rowV_, first); }

private:
    // The place at pixel `first` of the row whose sums at x0 are nu and nv. Within the triangle
    // every weight and picture corner is at least 0, and the sums stay below 2^31 (see queued()).
    Place place(std::int64_t nu0, std::int64_t nv0, std::int64_t first) const {
        const auto nu = static_cast<std::uint32_t>(nu0 + (first - x0_) * stepU_);
        const auto nv = static_cast<std::uint32_t>(nv0 + (first - x0_) * stepV_);
        const auto area = static_cast<std::uint32_t>(one_.area);
        return {std::int64_t{nv / area} * one_.pitch + std::int64_t{nu / area} * 4, nu % area, nv % area};
    }

    static void step(Edge& e) {
        e.r += e.dr;
        const bool carry = e.r >= e.s;
        e.r -= carry ? e.s : 0;
        e.n += e.dq + carry;
    }

    void advance() {
        ++y_;
        for (Edge& e : bounds_) step(e);
        nu_ += rowU_, nv_ += rowV_;
    }

    Edge bounds_[4];
    std::int64_t x0_ = 0, x1_ = 0, y_ = 0, y1_ = 0;
    Stepping one_;
    std::int64_t stepU_ = 0, stepV_ = 0, nu_ = 0, nv_ = 0, rowU_ = 0, rowV_ = 0;
};

#if defined(CORVALON3_AVX2_ROWS)
// Remainders that reached the area carried into the places' offsets, which move by `stepAt`.
AVX2_ROWS inline void carryLanes(__m256i& ur, __m256i& vr, __m256i& at, __m256i stepAt, __m256i area, __m256i nearlyArea,
                                 __m256i four, __m256i pitch) {
    const __m256i cu = _mm256_cmpgt_epi32(ur, nearlyArea), cv = _mm256_cmpgt_epi32(vr, nearlyArea);
    ur = _mm256_sub_epi32(ur, _mm256_and_si256(cu, area));
    vr = _mm256_sub_epi32(vr, _mm256_and_si256(cv, area));
    at = _mm256_add_epi32(_mm256_add_epi32(at, stepAt), _mm256_add_epi32(_mm256_and_si256(cu, four), _mm256_and_si256(cv, pitch)));
}

// Rows ahead whose pixels beneath are asked for early: the stage is larger than the nearest
// caches and SDL's copies onto it bypass them, so a row's first load would wait on memory.
constexpr int AHEAD = 2;

// A triangle's rows eight pixels at a time: the picture's pixels gathered, blended as a tinted
// picture row, written back where the row has pixels.
template <bool XRGB>
AVX2_ROWS void blitTriangleAvx2(SDL_Surface* target, const SDL_Surface* picture, const Queued& q, const PixelRect& clip,
                                const std::uint8_t modulate[4]) {
    TriangleRows rows(target, picture, q, clip);
    const auto* pixels = static_cast<const std::uint8_t*>(picture->pixels);
    const LaneSteps l = laneSteps(rows.one(), 8);
    const __m256i zero = _mm256_setzero_si256(), alphaBytes = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i area = _mm256_set1_epi32(static_cast<int>(l.whole.area)), nearlyArea = _mm256_set1_epi32(static_cast<int>(l.whole.area - 1));
    const __m256i four = _mm256_set1_epi32(4), pitch = _mm256_set1_epi32(static_cast<int>(l.whole.pitch));
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i tint = _mm256_set1_epi64x(static_cast<long long>(std::uint64_t{modulate[0]} | std::uint64_t{modulate[1]} << 16 |
                                                                   std::uint64_t{modulate[2]} << 32 | std::uint64_t{modulate[3]} << 48));
    const __m256i laneAt = _mm256_load_si256(reinterpret_cast<const __m256i*>(l.at));
    const __m256i laneUr = _mm256_load_si256(reinterpret_cast<const __m256i*>(l.ur));
    const __m256i laneVr = _mm256_load_si256(reinterpret_cast<const __m256i*>(l.vr));
    const __m256i stepAt = _mm256_set1_epi32(static_cast<int>(l.whole.at));
    const __m256i stepUr = _mm256_set1_epi32(static_cast<int>(l.whole.ur)), stepVr = _mm256_set1_epi32(static_cast<int>(l.whole.vr));
    // The four bounds stepped together in 64-bit lanes, as TriangleRows steps each.
    const TriangleRows::Edge* e = rows.bounds();
    __m256i n = _mm256_setr_epi64x(e[0].n, e[1].n, e[2].n, e[3].n), r = _mm256_setr_epi64x(e[0].r, e[1].r, e[2].r, e[3].r);
    const __m256i s = _mm256_setr_epi64x(e[0].s, e[1].s, e[2].s, e[3].s);
    const __m256i nearlyS = _mm256_sub_epi64(s, _mm256_set1_epi64x(1));
    const __m256i dq = _mm256_setr_epi64x(e[0].dq, e[1].dq, e[2].dq, e[3].dq), dr = _mm256_setr_epi64x(e[0].dr, e[1].dr, e[2].dr, e[3].dr);
    const std::int64_t x0 = rows.x0(), x1 = rows.x1();
    const std::uint8_t* end = static_cast<const std::uint8_t*>(target->pixels) + std::int64_t{target->h} * target->pitch;
    for (std::int64_t y = rows.top(), bottom = rows.bottom(); y < bottom; ++y) {
        const __m128i left = _mm256_castsi256_si128(n), right = _mm256_extracti128_si256(n, 1);
        const std::int64_t first = std::max(x0, x0 - std::min<std::int64_t>(_mm_cvtsi128_si64(left), _mm_extract_epi64(left, 1)));
        const std::int64_t last = std::min(x1 - 1, x0 + std::min<std::int64_t>(_mm_cvtsi128_si64(right), _mm_extract_epi64(right, 1)));
        r = _mm256_add_epi64(r, dr);
        const __m256i carried = _mm256_cmpgt_epi64(r, nearlyS);
        r = _mm256_sub_epi64(r, _mm256_and_si256(carried, s));
        n = _mm256_sub_epi64(_mm256_add_epi64(n, dq), carried);
        if (last < first) continue;
        const int count = static_cast<int>(last - first + 1);
        const Place p = rows.placeAt(y, first);
        auto* out = static_cast<std::uint8_t*>(target->pixels) + y * target->pitch + first * 4;
        if (y + AHEAD < bottom) {
            _mm_prefetch(reinterpret_cast<const char*>(out + AHEAD * target->pitch), _MM_HINT_T0);
            _mm_prefetch(reinterpret_cast<const char*>(out + AHEAD * target->pitch + (count - 1) * 4), _MM_HINT_T0);
        }
        // Each lane's place, carried.
        __m256i ur = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(p.ur)), laneUr);
        __m256i vr = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(p.vr)), laneVr);
        __m256i at = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(p.at)), laneAt);
        carryLanes(ur, vr, at, zero, area, nearlyArea, four, pitch);
        for (int k = 0; k < count; k += 8, out += 32) {
            const __m256i within = _mm256_cmpgt_epi32(_mm256_set1_epi32(count - k), lane);
            const __m256i sv = _mm256_mask_i32gather_epi32(zero, reinterpret_cast<const int*>(pixels), at, within, 1);
            // Clear pixels (and lanes past the row, gathered as 0) leave the pixel as it was but
            // for a window's unused byte, which becomes 0.
            const bool clear = _mm256_testz_si256(sv, alphaBytes) != 0;
            if (!clear || XRGB) {
                // Eight whole pixels, those past the row written back as they were, where the
                // surface goes on that far: rows take less time that way than through the mask.
                const bool whole = out + 32 <= end;
                const __m256i dv = whole ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out))
                                         : _mm256_maskload_epi32(reinterpret_cast<const int*>(out), within);
                const __m256i mixed =
                    clear ? _mm256_andnot_si256(alphaBytes, dv)
                          : _mm256_packus_epi16(tintedLanes<XRGB>(_mm256_unpacklo_epi8(sv, zero), _mm256_unpacklo_epi8(dv, zero), tint),
                                                tintedLanes<XRGB>(_mm256_unpackhi_epi8(sv, zero), _mm256_unpackhi_epi8(dv, zero), tint));
                if (whole) _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), _mm256_blendv_epi8(dv, mixed, within));
                else _mm256_maskstore_epi32(reinterpret_cast<int*>(out), within, mixed);
            }
            ur = _mm256_add_epi32(ur, stepUr), vr = _mm256_add_epi32(vr, stepVr);
            carryLanes(ur, vr, at, stepAt, area, nearlyArea, four, pitch);
        }
    }
}
#endif

#if defined(__SSE2__)
// The same four pixels at a time, their picture pixels fetched one by one.
template <bool XRGB>
void blitTriangleWide(SDL_Surface* target, const SDL_Surface* picture, const Queued& q, const PixelRect& clip,
                      const std::uint8_t modulate[4]) {
    TriangleRows rows(target, picture, q, clip);
    const auto* pixels = static_cast<const std::uint8_t*>(picture->pixels);
    const LaneSteps l = laneSteps(rows.one(), 4);
    const __m128i zero = _mm_setzero_si128(), alphaBytes = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i area = _mm_set1_epi32(static_cast<int>(l.whole.area)), nearlyArea = _mm_set1_epi32(static_cast<int>(l.whole.area - 1));
    const __m128i four = _mm_set1_epi32(4), pitch = _mm_set1_epi32(static_cast<int>(l.whole.pitch));
    const __m128i tint = tintLanes(modulate);
    const __m128i laneAt = _mm_load_si128(reinterpret_cast<const __m128i*>(l.at));
    const __m128i laneUr = _mm_load_si128(reinterpret_cast<const __m128i*>(l.ur));
    const __m128i laneVr = _mm_load_si128(reinterpret_cast<const __m128i*>(l.vr));
    const __m128i stepAt = _mm_set1_epi32(static_cast<int>(l.whole.at));
    const __m128i stepUr = _mm_set1_epi32(static_cast<int>(l.whole.ur)), stepVr = _mm_set1_epi32(static_cast<int>(l.whole.vr));
    __m128i ur, vr, at;
    auto carry = [&](__m128i step) {
        const __m128i cu = _mm_cmpgt_epi32(ur, nearlyArea), cv = _mm_cmpgt_epi32(vr, nearlyArea);
        ur = _mm_sub_epi32(ur, _mm_and_si128(cu, area));
        vr = _mm_sub_epi32(vr, _mm_and_si128(cv, area));
        at = _mm_add_epi32(_mm_add_epi32(at, step), _mm_add_epi32(_mm_and_si128(cu, four), _mm_and_si128(cv, pitch)));
    };
    std::int64_t y = 0, first = 0;
    int count = 0;
    Place p;
    while (rows.next(y, first, count, p)) {
        auto* out = static_cast<std::uint8_t*>(target->pixels) + y * target->pitch + first * 4;
        ur = _mm_add_epi32(_mm_set1_epi32(static_cast<int>(p.ur)), laneUr);
        vr = _mm_add_epi32(_mm_set1_epi32(static_cast<int>(p.vr)), laneVr);
        at = _mm_add_epi32(_mm_set1_epi32(static_cast<int>(p.at)), laneAt);
        carry(zero);
        for (int k = 0; k < count; k += 4, out += 16) {
            const int n = std::min(4, count - k);
            alignas(16) std::int32_t offsets[4];
            _mm_store_si128(reinterpret_cast<__m128i*>(offsets), at);
            alignas(16) std::uint32_t picked[4] = {0, 0, 0, 0}, beneath[4] = {0, 0, 0, 0};
            for (int j = 0; j < n; ++j) std::memcpy(&picked[j], pixels + offsets[j], 4);
            const __m128i sv = _mm_load_si128(reinterpret_cast<const __m128i*>(picked));
            const bool clear = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(sv, alphaBytes), zero)) == 0xFFFF;
            if (!clear || XRGB) {
                std::memcpy(beneath, out, static_cast<std::size_t>(n) * 4);
                const __m128i dv = _mm_load_si128(reinterpret_cast<const __m128i*>(beneath));
                _mm_store_si128(reinterpret_cast<__m128i*>(beneath), clear ? _mm_andnot_si128(alphaBytes, dv) : tintedPixels<XRGB>(sv, dv, tint));
                std::memcpy(out, beneath, static_cast<std::size_t>(n) * 4);
            }
            ur = _mm_add_epi32(ur, stepUr), vr = _mm_add_epi32(vr, stepVr);
            carry(stepAt);
        }
    }
}
#endif

// Draws one queued triangle as SDL's blended textured triangle. SDL's per-pixel blit by the
// corners' colour is the modulating blit of a picture row (a clear pixel leaves the colour, an
// opaque untinted one replaces it), so a row is blended as one, as many pixels at a time as the
// processor can.
void blitTriangle(SDL_Surface* target, const SDL_Surface* picture, const Queued& q, const PixelRect& clip,
                  const std::uint8_t tint[4], bool xrgb) {
#if defined(CORVALON3_AVX2_ROWS)
    if (eightAtOnce()) {
        xrgb ? blitTriangleAvx2<true>(target, picture, q, clip, tint) : blitTriangleAvx2<false>(target, picture, q, clip, tint);
        return;
    }
#endif
#if defined(__SSE2__)
    xrgb ? blitTriangleWide<true>(target, picture, q, clip, tint) : blitTriangleWide<false>(target, picture, q, clip, tint);
#else
    TriangleRows rows(target, picture, q, clip);
    const auto* pixels = static_cast<const std::uint8_t*>(picture->pixels);
    const Stepping& one = rows.one();
    std::int64_t y = 0, first = 0;
    int count = 0;
    Place p;
    while (rows.next(y, first, count, p)) {
        auto* out = static_cast<std::uint8_t*>(target->pixels) + y * target->pitch + first * 4;
        for (int k = 0; k < count; ++k, out += 4) {
            xrgb ? tintedRowXrgb(out, pixels + p.at, 1, tint) : tintedRow(out, pixels + p.at, 1, tint);
            p.ur += one.ur, p.vr += one.vr;
            const bool carryU = p.ur >= one.area, carryV = p.vr >= one.area;
            p.ur -= carryU ? one.area : 0, p.vr -= carryV ? one.area : 0;
            p.at += one.at + (carryU ? 4 : 0) + (carryV ? one.pitch : 0);
        }
    }
#endif
}

}  // namespace

std::optional<PixelRect> softwareFillArea(float x, float y, float w, float h) {
    // The negated comparisons also refuse NaN.
    if (!(w > 0 && h > 0 && std::fabs(x) < FARTHEST && std::fabs(y) < FARTHEST && w < FARTHEST && h < FARTHEST))
        return std::nullopt;
    return PixelRect{static_cast<int>(x), static_cast<int>(y), std::max(static_cast<int>(w), 1),
                     std::max(static_cast<int>(h), 1)};
}

namespace {

// A corner's colour as 0xRRGGBBAA.
std::uint32_t colour(const Vertex& p) {
    return std::uint32_t{p.r} << 24 | std::uint32_t{p.g} << 16 | std::uint32_t{p.b} << 8 | p.a;
}

}  // namespace

std::optional<UniformRect> fillOfTriangles(const std::vector<Vertex>& v, const std::vector<int>& indices) {
    if (v.size() != 4 || indices != std::vector<int>{0, 1, 2, 0, 2, 3}) return std::nullopt;
    const float x0 = v[0].x, y0 = v[0].y, x1 = v[2].x, y1 = v[2].y;
    const bool corners = v[1].x == x1 && v[1].y == y0 && v[3].x == x0 && v[3].y == y1;
    if (!corners || x0 == x1 || y0 == y1 || (x1 > x0) != (y1 > y0)) return std::nullopt;
    const std::uint32_t rgba = colour(v[0]);
    for (const Vertex& p : v)
        if (colour(p) != rgba) return std::nullopt;
    return UniformRect{std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0), rgba};
}

bool piecesOfTriangles(const std::vector<Vertex>& v, const std::vector<int>& indices, std::vector<RectanglePiece>& pieces) {
    pieces.clear();
    if (indices.empty() || indices.size() % 6 != 0) return false;
    for (std::size_t i = 0; i < indices.size(); i += 6) {
        const int* k = indices.data() + i;
        const bool paired = k[3] == k[0] && k[4] == k[2];
        if (!paired || std::any_of(k, k + 6, [&](int c) { return c < 0 || static_cast<std::size_t>(c) >= v.size(); })) {
            pieces.clear();
            return false;
        }
        const Vertex &a = v[static_cast<std::size_t>(k[0])], &b = v[static_cast<std::size_t>(k[1])];
        const Vertex &c = v[static_cast<std::size_t>(k[2])], &d = v[static_cast<std::size_t>(k[5])];
        const std::uint32_t rgba = colour(a);
        const bool level = b.x == c.x && b.y == a.y && d.x == a.x && d.y == c.y;  // a to b level
        const bool plumb = b.x == a.x && b.y == c.y && d.x == c.x && d.y == a.y;  // a to b plumb
        if (!(level || plumb) || a.x == c.x || a.y == c.y || colour(b) != rgba || colour(c) != rgba || colour(d) != rgba) {
            pieces.clear();
            return false;
        }
        const UniformRect r{std::min(a.x, c.x), std::min(a.y, c.y), std::fabs(c.x - a.x), std::fabs(c.y - a.y), rgba};
        // Every corner as far as either way of blending a piece takes them: else SDL draws the
        // whole mesh, rather than leave out the pieces a blend would refuse.
        if (!(std::fabs(r.x) < FARTHEST_CORNER && std::fabs(r.y) < FARTHEST_CORNER && r.x + r.w < FARTHEST_CORNER &&
              r.y + r.h < FARTHEST_CORNER)) {
            pieces.clear();
            return false;
        }
        pieces.push_back({r, (c.x > a.x) == (c.y > a.y)});
    }
    return true;
}

bool blendTrianglePiece(SDL_Surface* s, const UniformRect& r, const PixelRect& clip) {
    if (!blendsInto(s)) return false;
    // SDL cuts the corners toward zero to whole pixels and draws the pixels whose middles lie
    // within: from the first corner's pixel up to the far corner's, that one left out. Far
    // from the stage its sums could overflow.
    const float x1f = r.x + r.w, y1f = r.y + r.h;
    if (!(std::fabs(r.x) < FARTHEST_CORNER && std::fabs(r.y) < FARTHEST_CORNER && std::fabs(x1f) < FARTHEST_CORNER &&
          std::fabs(y1f) < FARTHEST_CORNER))
        return false;
    const int x0 = std::max({static_cast<int>(r.x), clip[0], 0}), y0 = std::max({static_cast<int>(r.y), clip[1], 0});
    const int x1 = std::min({static_cast<int>(x1f), clip[0] + clip[2], s->w});
    const int y1 = std::min({static_cast<int>(y1f), clip[1] + clip[3], s->h});
    const unsigned a = r.rgba & 0xFF;
    if (x1 <= x0 || y1 <= y0 || a == 0) return true;
    // Each colour byte c x a / 256 plus the pixel's x (255 - a) / 256, the alpha (or the unused
    // byte) likewise from 255; opaque, the colour and 255.
    const SDL_PixelFormat& f = *s->format;
    const unsigned colour[3] = {r.rgba >> 24, (r.rgba >> 16) & 0xFF, (r.rgba >> 8) & 0xFF};
    const int at[3] = {byteOf(f.Rmask), byteOf(f.Gmask), byteOf(f.Bmask)};
    std::uint8_t add[4], opaque[4];
    for (int k = 0; k < 4; ++k) add[k] = static_cast<std::uint8_t>(a * 255 >> 8), opaque[k] = 255;
    for (int c = 0; c < 3; ++c) {
        add[at[c]] = static_cast<std::uint8_t>(colour[c] * a >> 8);
        opaque[at[c]] = static_cast<std::uint8_t>(colour[c]);
    }
    const unsigned keep = 255 - a;
    auto* row = static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y0) * s->pitch + x0 * 4;
    for (int y = y0; y < y1; ++y, row += s->pitch) {
        std::uint8_t* p = row;
        for (int x = x0; x < x1; ++x, p += 4) {
            if (a == 255) {
                std::memcpy(p, opaque, 4);
                continue;
            }
            for (int k = 0; k < 4; ++k) p[k] = static_cast<std::uint8_t>(add[k] + (p[k] * keep >> 8));
        }
    }
    return true;
}

void setWidestRows(bool on) { gWidestRows = on; }

bool widestRows() { return eightAtOnce(); }

bool blendsInto(const SDL_Surface* s) {
    if (s == nullptr || s->pixels == nullptr || SDL_MUSTLOCK(s) || s->format == nullptr) return false;
    switch (s->format->format) {
        // The formats whose blended fill was compared with SDL's, byte for byte, on every value.
        case SDL_PIXELFORMAT_ABGR8888:  // RGBA32 on a little-endian machine: the headless stage
        case SDL_PIXELFORMAT_ARGB8888:
        case SDL_PIXELFORMAT_RGB888: break;
        default: return false;
    }
    return SDL_BYTEORDER == SDL_LIL_ENDIAN && s->pitch >= s->w * 4;
}

bool blendFill(SDL_Surface* s, const PixelRect& area, std::uint32_t rgba) {
    if (!blendsInto(s)) return false;
    const int x0 = std::max(area[0], 0), y0 = std::max(area[1], 0);
    const int x1 = static_cast<int>(std::min<long long>(static_cast<long long>(area[0]) + area[2], s->w));
    const int y1 = static_cast<int>(std::min<long long>(static_cast<long long>(area[1]) + area[3], s->h));
    if (x1 <= x0 || y1 <= y0) return true;
    const unsigned r = rgba >> 24, g = (rgba >> 16) & 0xFF, b = (rgba >> 8) & 0xFF, a = rgba & 0xFF;
    const SDL_PixelFormat& f = *s->format;
    std::uint8_t keep[4] = {0, 0, 0, 0}, add[4] = {0, 0, 0, 0};  // an unused byte ends up 0
    const auto inva = static_cast<std::uint8_t>(255 - a);
    const int at[4] = {byteOf(f.Rmask), byteOf(f.Gmask), byteOf(f.Bmask), byteOf(f.Amask)};
    const std::uint8_t colour[4] = {times(r, a), times(g, a), times(b, a), static_cast<std::uint8_t>(a)};
    for (int c = 0; c < 4; ++c) {
        if (at[c] < 0) continue;
        keep[at[c]] = inva;
        add[at[c]] = colour[c];
    }
    auto* row = static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y0) * s->pitch + x0 * 4;
#if defined(CORVALON3_AVX2_ROWS)
    if (eightAtOnce()) {
        for (int y = y0; y < y1; ++y, row += s->pitch) blendRowAvx2(row, x1 - x0, keep, add);
        return true;
    }
#endif
    for (int y = y0; y < y1; ++y, row += s->pitch) blendRow(row, x1 - x0, keep, add);
    return true;
}

bool blendsPicture(const SDL_Surface* target, const SDL_Surface* picture) {
    auto reachable = [](const SDL_Surface* s) {
        return s != nullptr && s->pixels != nullptr && !SDL_MUSTLOCK(s) && s->format != nullptr && s->pitch >= s->w * 4;
    };
    return SDL_BYTEORDER == SDL_LIL_ENDIAN && reachable(target) && reachable(picture) &&
           picture->format->format == SDL_PIXELFORMAT_RGBA32 &&
           (target->format->format == SDL_PIXELFORMAT_RGBA32 || target->format->format == SDL_PIXELFORMAT_RGB888);
}

bool blendPicture(SDL_Surface* target, int x, int y, const SDL_Surface* picture, const PixelRect& from,
                  const PixelRect& clip, std::uint32_t modulate) {
    if (!blendsPicture(target, picture)) return false;
    // Where the part lands, cut to the clip and the target; what of it lies off the picture is
    // not drawn (the caller hands over parts within it).
    const long long fx0 = std::max(from[0], 0), fy0 = std::max(from[1], 0);
    const long long fx1 = std::min<long long>(static_cast<long long>(from[0]) + from[2], picture->w);
    const long long fy1 = std::min<long long>(static_cast<long long>(from[1]) + from[3], picture->h);
    const long long ox = static_cast<long long>(x) - from[0], oy = static_cast<long long>(y) - from[1];
    const long long x0 = std::max({fx0 + ox, static_cast<long long>(clip[0]), 0LL});
    const long long y0 = std::max({fy0 + oy, static_cast<long long>(clip[1]), 0LL});
    const long long x1 = std::min({fx1 + ox, static_cast<long long>(clip[0]) + clip[2], static_cast<long long>(target->w)});
    const long long y1 = std::min({fy1 + oy, static_cast<long long>(clip[1]) + clip[3], static_cast<long long>(target->h)});
    if (x1 <= x0 || y1 <= y0) return true;
    const std::uint8_t tint[4] = {static_cast<std::uint8_t>(modulate >> 24), static_cast<std::uint8_t>(modulate >> 16),
                                  static_cast<std::uint8_t>(modulate >> 8), static_cast<std::uint8_t>(modulate)};
    const bool plain = modulate == 0xFFFFFFFFu;
    const bool xrgb = target->format->format == SDL_PIXELFORMAT_RGB888;
    const int count = static_cast<int>(x1 - x0);
    for (long long row = y0; row < y1; ++row) {
        auto* d = static_cast<std::uint8_t*>(target->pixels) + row * target->pitch + x0 * 4;
        const auto* s = static_cast<const std::uint8_t*>(picture->pixels) + (row - oy) * picture->pitch + (x0 - ox) * 4;
        if (!plain) {
            tintedRun(d, s, count, tint, xrgb);
            continue;
        }
        // Plain, a wholly transparent pixel is left and an opaque one copied: pictures hold
        // long runs of both (the haze, text, a portrait's frame), taken a chunk at a time.
#if defined(CORVALON3_AVX2_ROWS)
        if (eightAtOnce()) {
            xrgb ? plainPictureRowAvx2<true>(d, s, count) : plainPictureRowAvx2<false>(d, s, count);
            continue;
        }
#endif
        int mixed = 0;  // where the chunks to blend began
        auto blend = [&](int from, int to) {
            if (to <= from) return;
            plainRow(d + from * 4, s + from * 4, to - from, xrgb);
        };
        for (int at = 0; at < count; at += CHUNK) {
            const int n = std::min(CHUNK, count - at);
            bool clear = false, opaque = false;
            alphaRun(s + at * 4, n, clear, opaque);
            if (!clear && (!opaque || xrgb)) continue;  // blended with its neighbours
            blend(mixed, at);
            mixed = at + n;
            if (!clear) std::memcpy(d + at * 4, s + at * 4, static_cast<std::size_t>(n) * 4);
        }
        blend(mixed, count);
    }
    return true;
}

bool blendTriangles(SDL_Surface* target, const SDL_Surface* picture, const std::vector<Vertex>& vertices,
                    const std::vector<int>& indices, const PixelRect& clip) {
    if (!blendsPicture(target, picture) || vertices.empty()) return false;
    // Places in the picture are stepped as 32-bit offsets.
    if (static_cast<std::int64_t>(picture->h) * picture->pitch > INT32_MAX) return false;
    const std::size_t n = indices.empty() ? vertices.size() : indices.size();
    // What SDL does with a list of no whole triangles is left to it.
    if (n % 3 != 0) return false;
    auto index = [&](std::size_t k) { return indices.empty() ? static_cast<int>(k) : indices[k]; };
    for (std::size_t k = 0; k < n; ++k)
        if (index(k) < 0 || static_cast<std::size_t>(index(k)) >= vertices.size()) return false;
    const Vertex& c = vertices[static_cast<std::size_t>(index(0))];
    for (std::size_t k = 0; k < n; ++k) {
        const Vertex& o = vertices[static_cast<std::size_t>(index(k))];
        if (o.r != c.r || o.g != c.g || o.b != c.b || o.a != c.a) return false;
    }
    // SDL takes two triangles in a row for a rectangle when they make an upright one; a pair
    // with any two of its corners level or plumb is left to it.
    for (std::size_t t = 3; t + 2 < n; t += 3)
        for (std::size_t a = t - 3; a < t + 3; ++a)
            for (std::size_t b = a + 1; b < t + 3; ++b) {
                const Vertex &p = vertices[static_cast<std::size_t>(index(a))], &o = vertices[static_cast<std::size_t>(index(b))];
                if ((p.x == o.x) != (p.y == o.y)) return false;
            }
    std::vector<Queued> triangles;
    triangles.reserve(n / 3);
    for (std::size_t t = 0; t + 2 < n; t += 3) {
        const Vertex* v[3] = {&vertices[static_cast<std::size_t>(index(t))], &vertices[static_cast<std::size_t>(index(t + 1))],
                              &vertices[static_cast<std::size_t>(index(t + 2))]};
        const std::optional<Queued> q = queued(v, picture->w, picture->h);
        if (!q) return false;
        triangles.push_back(*q);
    }
    const std::uint8_t tint[4] = {c.r, c.g, c.b, c.a};
    const bool xrgb = target->format->format == SDL_PIXELFORMAT_RGB888;
    for (const Queued& q : triangles) blitTriangle(target, picture, q, clip, tint, xrgb);
    return true;
}

}  // namespace engine
