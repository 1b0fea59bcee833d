/*
 * Recolours pictures on the processor and remembers the results. materialTexture returns the
 * source when the material changes nothing, then asks a short list of recent answers, then the
 * string-keyed cache, and only then has applyMaterial build a picture. Values driven by the clock
 * are snapped to steps, and keys use the same snapping helpers as the pixels, so a new picture is
 * made only when a step changes. The cache, the recent list and their counters are shared without
 * a lock, so calls must come from one thread at a time.
 */
#include "engine/render/Material.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <system_error>

namespace engine {

namespace {

// Time-driven offsets snap to this many steps so a cycling palette costs a bounded cache.
constexpr int CYCLE_STEPS = 32;
// Passing this only triggers a sweep of unused pictures. Those still held elsewhere stay, so the
// cache can grow beyond it.
constexpr std::size_t CACHE_SOFT_LIMIT = 2048;

std::unordered_map<std::string, TexturePtr>& cache() {
    static std::unordered_map<std::string, TexturePtr> c;
    return c;
}

// The recoloured pictures asked for last, by what makes their key: the picture itself, the
// material's program and parameters and the part of the key the clock drives. A window asks for
// the same few every frame, and making and hashing their keys was most of what that cost. Each is
// good while its picture lives and the cache was not cleared since (`drops`): it answers as the
// cache would.
struct Recent {
    std::weak_ptr<Texture> src;  // the same picture while it lives: compared by owner
    Material material;
    float timed = 0;
    std::weak_ptr<Texture> picture;
    std::uint64_t drops = 0;
    // The value of recentUses at the last hit; the entry with the smallest is replaced first.
    std::uint64_t used = 0;
};
constexpr std::size_t RECENT = 16;
std::vector<Recent> recent;
std::uint64_t drops = 0;  // clearings of the cache
std::uint64_t recentUses = 0;

// Compares bit patterns: a NaN equals itself, while 0.0 and -0.0 differ, as they do in the key's
// text.
bool sameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

// Adding 0.5 rounds to the nearest byte instead of down: 0.5 gives 127.5 + 0.5 = 128.
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// What printf's "%.<precision>f" writes, appended without printf's cost (keys are made for
// every recoloured draw of every frame).
void appendFixed(std::string& out, double v, int precision) {
    // Holds any finite float at the precisions used here: a sign, up to 39 digits, the point and
    // six decimals make 47 characters.
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, precision);
    if (ec == std::errc{}) {
        out.append(buf, end);
        return;
    }
    std::snprintf(buf, sizeof buf, "%.*f", precision, v);
    out += buf;
}

void appendColorKey(std::string& out, const Color& c) {
    appendFixed(out, c.r, 3);
    out += ',';
    appendFixed(out, c.g, 3);
    out += ',';
    appendFixed(out, c.b, 3);
    out += ',';
    appendFixed(out, c.a, 3);
}

// Floor, not truncation, so negative values wrap upwards: -0.25 gives 0.75, and a palette can
// cycle backwards.
float fract(float v) { return v - std::floor(v); }

// With offset 0, speed 0.5 and time 0.7 the sum is 0.35; 0.35 * 32 = 11.2 is cut to 11, giving 11
// / 32 = 0.34375. At speed 0 the offset is used as set, neither wrapped nor snapped.
float cycleOffset(const Material& m, float time) {
    float offset = m.getFloat("offset", 0);
    float speed = m.getFloat("cycle_speed", 0);
    if (speed != 0) {
        offset += time * speed;
        offset = std::floor(fract(offset) * CYCLE_STEPS) / CYCLE_STEPS;
    }
    return offset;
}

// Where in its beat a fluttering picture is, snapped like a cycling palette.
float flutterPhase(const Material& m, float time) {
    return std::floor(fract(time * m.getFloat("flutterSpeed", 0)) * CYCLE_STEPS) / CYCLE_STEPS;
}

// Strength snapped to 1/64, so a fading ring costs a bounded cache.
float distortionStrength(const Material& m) {
    return std::round(std::clamp(m.getFloat("offsetStrength", 0), 0.0f, 1.0f) * 64.0f) / 64.0f;
}

// What the clock puts into a material's key.
float timedPart(const Material& m, float time) {
    // Has to agree with the clock-driven end of Material::key. A program that used the time there
    // but got 0 here would be answered from the recent list with a picture of an earlier step.
    const std::string& prog = m.program();
    if (prog == "palette_cycle" || prog == "shimmer") return cycleOffset(m, time);
    return prog == "flutter" ? flutterPhase(m, time) : 0.0f;
}

using Lut = std::array<std::array<std::uint8_t, 4>, 256>;

// Reads outside the picture give transparent black, so remap can shift its coordinates without
// testing edges. The surface must have four bytes a pixel.
const std::uint8_t* pixelAt(const SDL_Surface* s, int x, int y) {
    static constexpr std::uint8_t CLEAR[4] = {0, 0, 0, 0};
    if (x < 0 || y < 0 || x >= s->w || y >= s->h) return CLEAR;
    return static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
}

// Moves pixels rather than recolouring them: "flutter" bends each cell's sides up and down
// around its middle column; "distortion" splits red and blue away from the picture's centre,
// the look of light bent by the ring, shown as strongly as its strength.
void remap(const SDL_Surface* in, SDL_Surface* out, const Material& m, float time) {
    const bool flutter = m.program() == "flutter";
    const float alphaMul = m.getFloat("alpha", 1.0f);
    // At least one cell, so cellW is not zero for a picture that has width.
    const int cells = std::max(1, static_cast<int>(m.getFloat("hframes", 1)));
    const float cellW = static_cast<float>(in->w) / static_cast<float>(cells);
    const float beat = std::sin(TAU * flutterPhase(m, time)) * m.getFloat("flutterAmount", 0);
    const float strength = distortionStrength(m);
    // At strength 0.25 the colours part by 1.5 pixels at half opacity; from 0.5 on the ring shows
    // fully and only the split still grows, up to 6 pixels.
    const float split = strength * 6.0f;
    const float show = std::min(1.0f, strength * 2.0f);
    const float cx = static_cast<float>(in->w) * 0.5f, cy = static_cast<float>(in->h) * 0.5f;
    for (int y = 0; y < out->h; ++y) {
        auto* row = static_cast<std::uint8_t*>(out->pixels) + y * out->pitch;
        for (int x = 0; x < out->w; ++x) {
            std::uint8_t* p = row + x * 4;
            if (flutter) {
                // Measured at the pixel's centre, so both sides of a cell bend alike: in a 32
                // pixel cell, columns 0 and 31 both get a wing of 15.5 / 16.
                const float inCell = std::fmod(static_cast<float>(x) + 0.5f, cellW);
                const float wing = std::fabs(inCell - cellW * 0.5f) / (cellW * 0.5f);
                // Looks up where the pixel comes from, hence the minus: a beat of 4 at the tip
                // reads four rows higher, which moves the picture down there.
                const int sy = y - static_cast<int>(std::lround(beat * wing));
                const std::uint8_t* q = pixelAt(in, x, sy);
                p[0] = q[0];
                p[1] = q[1];
                p[2] = q[2];
                p[3] = toByte(q[3] / 255.0f * alphaMul);
            } else {
                Vec2 d{static_cast<float>(x) - cx, static_cast<float>(y) - cy};
                // A pixel exactly at the centre has no direction, so it is not shifted.
                d = d.length() > 0 ? d.normalized() * split : Vec2{};
                // Red is read from nearer the centre and so appears pushed outwards; blue is read
                // from the opposite side and appears pulled inwards.
                const std::uint8_t* r = pixelAt(in, x - static_cast<int>(std::lround(d.x)), y - static_cast<int>(std::lround(d.y)));
                const std::uint8_t* g = pixelAt(in, x, y);
                const std::uint8_t* b = pixelAt(in, x + static_cast<int>(std::lround(d.x)), y + static_cast<int>(std::lround(d.y)));
                p[0] = r[0];
                p[1] = g[1];
                p[2] = b[2];
                // The strongest of the three alphas, so a colour fringe outside the original
                // outline still shows.
                p[3] = toByte(std::max({r[3], g[3], b[3]}) / 255.0f * show * alphaMul);
            }
        }
    }
}

Lut gradientLut(const Gradient& g, float offset, bool wrap) {
    Lut lut{};
    for (int i = 0; i < 256; ++i) {
        float t = static_cast<float>(i) / 255.0f + offset;
        if (wrap) t = fract(t);
        Color c = g.sample(t);
        lut[i] = {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
    }
    return lut;
}

}  // namespace

Gradient::Gradient(std::vector<Stop> stops) : stops_(std::move(stops)) {
    // Stable, so stops at the same offset keep the order given, which decides the two colours of a
    // hard edge.
    std::stable_sort(stops_.begin(), stops_.end(), [](const Stop& a, const Stop& b) { return a.offset < b.offset; });
}

void Gradient::addPoint(float offset, Color color) {
    // Finds the place behind stops of equal offset, so a stop added later also sorts later, as in
    // the constructor.
    auto it = std::upper_bound(stops_.begin(), stops_.end(), offset,
                               [](float o, const Stop& s) { return o < s.offset; });
    stops_.insert(it, Stop{offset, color});
}

void Gradient::removePoint(std::size_t index) {
    if (index < stops_.size()) stops_.erase(stops_.begin() + static_cast<std::ptrdiff_t>(index));
}

Color Gradient::sample(float t) const {
    if (stops_.empty()) return {};
    if (t <= stops_.front().offset) return stops_.front().color;
    if (t >= stops_.back().offset) return stops_.back().color;
    for (std::size_t i = 1; i < stops_.size(); ++i) {
        if (t <= stops_[i].offset) {
            const Stop& a = stops_[i - 1];
            const Stop& b = stops_[i];
            float span = b.offset - a.offset;
            // Between stops at 0.2 and 0.6, t = 0.3 lies (0.3 - 0.2) / 0.4 = a quarter of the way
            // to the second colour.
            return span <= 0 ? b.color : lerp(a.color, b.color, (t - a.offset) / span);
        }
    }
    return stops_.back().color;
}

std::string Gradient::key() const {
    std::string k;
    for (const auto& s : stops_) {
        // Three decimals are finer than the 1/255 step of a colour byte.
        appendFixed(k, s.offset, 3);
        k += ':';
        appendColorKey(k, s.color);
        k += ';';
    }
    return k;
}

Material::Material(std::string program) : program_(std::move(program)) {}

const MaterialValue* Material::getShaderParam(const std::string& name) const {
    auto it = params_.find(name);
    return it == params_.end() ? nullptr : &it->second;
}

// A parameter holding another type counts as missing: nothing is converted, and the fallback is
// returned.
float Material::getFloat(const std::string& name, float fallback) const {
    const auto* v = getShaderParam(name);
    return v && std::holds_alternative<float>(*v) ? std::get<float>(*v) : fallback;
}

Color Material::getColor(const std::string& name, Color fallback) const {
    const auto* v = getShaderParam(name);
    return v && std::holds_alternative<Color>(*v) ? std::get<Color>(*v) : fallback;
}

GradientPtr Material::getGradient(const std::string& name) const {
    const auto* v = getShaderParam(name);
    return v && std::holds_alternative<GradientPtr>(*v) ? std::get<GradientPtr>(*v) : nullptr;
}

bool Material::sameAs(const Material& other) const {
    if (program_ != other.program_ || params_.size() != other.params_.size()) return false;
    // The maps are ordered by name, so equal sets line up pair by pair, and the equal sizes
    // checked above keep b from running past its end.
    for (auto a = params_.begin(), b = other.params_.begin(); a != params_.end(); ++a, ++b) {
        if (a->first != b->first || a->second.index() != b->second.index()) return false;
        if (const auto* f = std::get_if<float>(&a->second)) {
            if (!sameBits(*f, std::get<float>(b->second))) return false;
        } else if (const auto* c = std::get_if<Color>(&a->second)) {
            const Color& d = std::get<Color>(b->second);
            if (!sameBits(c->r, d.r) || !sameBits(c->g, d.g) || !sameBits(c->b, d.b) || !sameBits(c->a, d.a)) return false;
        } else {
            // Even the very same gradient pointer ends here, so a material with a gradient is not
            // the same as itself; materialTexture uses that to keep it off the recent list.
            return false;
        }
    }
    return true;
}

BlendMode Material::blendMode() const {
    // Additive wins when both blend parameters are set.
    if (getFloat("blend_add", 0) > 0.5f) return BlendMode::ADD;
    return getFloat("blend_none", 0) > 0.5f ? BlendMode::NONE : BlendMode::MIX;
}

// The parameters come in name order, so the order in which they were set does not matter.
std::string Material::key(float time) const {
    std::string k = program_ + "|";
    for (const auto& [name, value] : params_) {
        // The blend parameters affect how a picture is drawn, not its pixels. The other three
        // return below in the form the programs use, as their raw values would give one picture
        // many keys.
        if (name == "offset" || name == "cycle_speed" || name == "blend_add" || name == "blend_none" ||
            name == "offsetStrength")
            continue;
        k += name;
        k += '=';
        if (const auto* f = std::get_if<float>(&value)) appendFixed(k, *f, 6);
        else if (const auto* c = std::get_if<Color>(&value)) appendColorKey(k, *c);
        else if (const auto* g = std::get_if<GradientPtr>(&value)) k += *g ? (*g)->key() : "none";
        k += '|';
    }
    if (program_ == "palette_cycle" || program_ == "shimmer") k += "offset=", appendFixed(k, cycleOffset(*this, time), 6);
    if (program_ == "flutter") k += "phase=", appendFixed(k, flutterPhase(*this, time), 6);
    if (program_ == "distortion") k += "strength=", appendFixed(k, distortionStrength(*this), 6);
    return k;
}

SDL_Surface* applyMaterial(SDL_Surface* src, const Material& m, float time) {
    if (src == nullptr) return nullptr;
    // RGBA32 means the bytes lie in the order R, G, B, A on any machine, which the p[0] to p[3]
    // below rely on. The source stays untouched.
    SDL_Surface* out = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0);
    if (out == nullptr) return nullptr;
    const std::string& prog = m.program();
    if (prog == "flutter" || prog == "distortion") {
        // These programs read pixels from other places in the picture; with a single surface they
        // would pick up ones already overwritten.
        SDL_Surface* in = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0);
        if (in == nullptr) return out;
        remap(in, out, m, time);
        SDL_FreeSurface(in);
        return out;
    }
    const float alphaMul = m.getFloat("alpha", 1.0f);
    const Color color = m.getColor("color", prog == "holographic" ? Color{0.35f, 0.9f, 1.0f, 1.0f} : Color{});
    const float amount = std::clamp(m.getFloat("amount", 1.0f), 0.0f, 1.0f);
    const float offset = cycleOffset(m, time);
    GradientPtr gradient = m.getGradient("gradient");
    Lut lut{};
    // Without a gradient these two programs keep the picture's colours, and only alpha is applied.
    bool useLut = gradient && (prog == "gradient" || prog == "palette_cycle");
    if (useLut) lut = gradientLut(*gradient, prog == "palette_cycle" ? offset : 0.0f, prog == "palette_cycle");

    for (int y = 0; y < out->h; ++y) {
        auto* row = static_cast<std::uint8_t*>(out->pixels) + y * out->pitch;
        for (int x = 0; x < out->w; ++x) {
            std::uint8_t* p = row + x * 4;
            // A fully transparent pixel stays so under every program here, so its colour need not
            // be worked out.
            if (p[3] == 0) continue;
            // The weights add up to 256, so the result stays within 0..255 and can index the
            // table: white gives 255, pure red 255 * 77 >> 8 = 76.
            int lum = (p[0] * 77 + p[1] * 150 + p[2] * 29) >> 8;
            float a = p[3] / 255.0f * alphaMul;
            if (useLut) {
                const auto& c = lut[lum];
                p[0] = c[0];
                p[1] = c[1];
                p[2] = c[2];
                a *= c[3] / 255.0f;
            } else if (prog == "tint") {
                p[0] = toByte(p[0] / 255.0f * color.r);
                p[1] = toByte(p[1] / 255.0f * color.g);
                p[2] = toByte(p[2] / 255.0f * color.b);
                a *= color.a;
            } else if (prog == "flash") {
                // An amount of 0 keeps the pixel and 1 replaces its colour. The colour's own alpha
                // is not used here, unlike in "tint" and "silhouette".
                p[0] = toByte(lerp(p[0] / 255.0f, color.r, amount));
                p[1] = toByte(lerp(p[1] / 255.0f, color.g, amount));
                p[2] = toByte(lerp(p[2] / 255.0f, color.b, amount));
            } else if (prog == "silhouette") {
                p[0] = toByte(color.r);
                p[1] = toByte(color.g);
                p[2] = toByte(color.b);
                a *= color.a;
            } else if (prog == "holographic") {
                // Brightness carried by one hue, with darker scan lines and see-through.
                float l = 0.35f + 0.65f * lum / 255.0f;
                // Rows go in pairs: 0 and 1 at full brightness, 2 and 3 at 0.7, then again.
                float scan = (y / 2) % 2 == 0 ? 1.0f : 0.7f;
                p[0] = toByte(color.r * l * scan);
                p[1] = toByte(color.g * l * scan);
                p[2] = toByte(color.b * l * scan);
                a *= 0.7f * color.a;
            } else if (prog == "shimmer") {
                // A bright diagonal band whose place follows the offset.
                float pos = static_cast<float>(x + y) / static_cast<float>(std::max(1, out->w + out->h));
                // The distance from the band's middle, which lies where pos - offset wraps to 0.5:
                // an offset of 0.25 puts it at pos 0.75.
                float d = std::fabs(fract(pos - offset) - 0.5f);
                // Fades from 0.6 in the middle to nothing at a distance of 0.1, so the band covers
                // a fifth of the diagonal; at 0.05 the glow is 0.3.
                float glow = std::max(0.0f, 1.0f - d * 10.0f) * 0.6f;
                p[0] = toByte(p[0] / 255.0f + glow);
                p[1] = toByte(p[1] / 255.0f + glow);
                p[2] = toByte(p[2] / 255.0f + glow);
            }
            p[3] = toByte(a);
        }
    }
    return out;
}

TexturePtr materialTexture(const TexturePtr& src, const Material& material, float time) {
    if (!src) return src;
    const std::string& prog = material.program();
    // A program not named here still gets a copy of its own when its alpha is not 1.
    bool changes = prog == "tint" || prog == "flash" || prog == "silhouette" || prog == "holographic" ||
                   prog == "shimmer" || prog == "flutter" || prog == "distortion" || material.getFloat("alpha", 1.0f) != 1.0f ||
                   ((prog == "gradient" || prog == "palette_cycle") && material.getGradient("gradient"));
    if (!changes) return src;
    const float timed = timedPart(material, time);
    for (Recent& r : recent) {
        // Neither owner ordered before the other means the same owner. This also works once the
        // old picture has died: a new one at the same address has another owner and does not
        // match.
        if (r.drops != drops || r.src.owner_before(src) || src.owner_before(r.src) || !sameBits(r.timed, timed) ||
            !r.material.sameAs(material))
            continue;
        // If the picture has been released meanwhile, the search goes on and ends at the cache.
        if (TexturePtr picture = r.picture.lock()) {
            r.used = ++recentUses;
            return picture;
        }
    }
    auto remember = [&](const TexturePtr& picture) {
        if (!material.sameAs(material)) return;  // a gradient: not kept
        // A fresh entry has used = 0 while filled ones start at 1, so the search below picks it.
        // Once the list is full, the entry unused for longest is overwritten.
        if (recent.size() < RECENT) recent.emplace_back(Recent{{}, material, 0, {}, 0, 0});
        Recent& r = *std::min_element(recent.begin(), recent.end(),
                                      [](const Recent& a, const Recent& b) { return a.used < b.used; });
        r = Recent{src, material, timed, picture, drops, ++recentUses};
    };
    // Path plus address (as "%p" writes it): two pictures never share a key, and a freed one is
    // dropped below.
    char addr[2 + 2 * sizeof(std::uintptr_t)] = {'0', 'x'};
    const auto end =
        std::to_chars(addr + 2, addr + sizeof addr, reinterpret_cast<std::uintptr_t>(src.get()), 16).ptr;
    std::string key = src->path();
    key += '@';
    key.append(addr, end);
    key += '#';
    key += material.key(time);
    auto& c = cache();
    if (auto it = c.find(key); it != c.end()) {
        remember(it->second);
        return it->second;
    }
    if (c.size() > CACHE_SOFT_LIMIT) releaseUnusedMaterialTextures();
    SDL_Surface* s = applyMaterial(src->surface(), material, time);
    // The failure is not cached, so the next draw tries again.
    if (s == nullptr) return src;
    auto tex = std::make_shared<Texture>(s, src->path() + "#material");
    c[key] = tex;
    remember(tex);
    return tex;
}

// The recent list holds weak pointers, which use_count leaves out, so a count of 1 is the map's
// own reference.
void releaseUnusedMaterialTextures() {
    // What only the cache held: whatever the recent answers point at is gone with it.
    std::erase_if(cache(), [](const auto& e) { return e.second.use_count() == 1; });
}

void clearMaterialTextures() {
    cache().clear();
    // Makes every recent answer stale. Without it, a picture still held by someone else would be
    // returned after the clearing.
    ++drops;
}

}  // namespace engine
