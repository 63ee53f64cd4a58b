/*
 * Loads vectors and colours from JSON, with LoadFloats doing the shared work for number arrays.
 * Failures are reported through the FieldReader and returned as false.
 */
#include "engine/reflect/FieldCodec.h"

#include <cstdio>

namespace engine {

namespace detail {
bool LoadFloats(const nlohmann::json& j, float* out, int n, FieldReader& r, const char* what) {
    if (!j.is_array() || static_cast<int>(j.size()) != n) return r.Error(std::string("expected ") + what), false;
    // Needs n floats in a row at out, which callers provide as the address of a first member. A
    // bad element stops the loop with the earlier ones already written.
    for (int i = 0; i < n; ++i) {
        if (!j[i].is_number()) return r.Error(std::string("expected numbers in ") + what), false;
        out[i] = j[i].get<float>();
    }
    return true;
}
}  // namespace detail

bool FieldCodec<Vec3>::Load(const nlohmann::json& j, Vec3& v, FieldReader& r) {
    // [x, y] leaves z at 0: most content is flat.
    if (j.is_array() && j.size() == 2)
        return detail::LoadFloats(j, &v.x, 2, r, "[x, y] or [x, y, z]") && ((v.z = 0), true);
    return detail::LoadFloats(j, &v.x, 3, r, "[x, y] or [x, y, z]");
}

bool FieldCodec<Color>::Load(const nlohmann::json& j, Color& c, FieldReader& r) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        unsigned rgba[4] = {0, 0, 0, 255};
        bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#';
        // Seven characters give 3 pairs and leave alpha at 255, nine give 4. Testing ok first
        // keeps an empty string from underflowing the size.
        for (std::size_t i = 0; ok && i < (s.size() - 1) / 2; ++i) {
            unsigned v = 0;
            // In "#ff8000", i = 1 reads "80" at offset 3, giving 128.
            ok = std::sscanf(s.c_str() + 1 + 2 * i, "%2x", &v) == 1;
            rgba[i] = v;
        }
        if (!ok) return r.Error("expected a colour \"#rrggbb\" or \"#rrggbbaa\""), false;
        c = {rgba[0] / 255.0f, rgba[1] / 255.0f, rgba[2] / 255.0f, rgba[3] / 255.0f};
        return true;
    }
    // Three numbers mean opaque. Array values are stored as given, not divided by 255.
    if (j.is_array() && j.size() == 3) return detail::LoadFloats(j, &c.r, 3, r, "[r, g, b, a]") && ((c.a = 1), true);
    return detail::LoadFloats(j, &c.r, 4, r, "[r, g, b, a]");
}

}  // namespace engine
