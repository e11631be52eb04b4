#pragma once
/// Small value types shared by every engine layer: 2D/3D vectors, colours, rectangles.
#include <algorithm>
#include <cmath>
#include <cstdint>

/// A 2D point or direction; its units are its user's (world units, pixels, canvas units).
struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    Vector2 operator-() const { return {-x, -y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    bool operator==(const Vector2&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y); }
    // Avoids the square root; compare it with a squared distance, such as 25 for a length of 5.
    float sqrMagnitude() const { return x * x + y * y; }
    /// Unit vector; the zero vector when the length is at most 1e-5.
    Vector2 normalized() const {
        // The threshold avoids dividing by zero or by a length so small that the direction means
        // little.
        float m = magnitude();
        return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
    }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    // A t outside 0..1 goes past the ends: from 0 to 10, t = 1.5 gives 15.
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
};

/// A Vector2 with a depth z that transforms carry along (0 unless set).
struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Implicit, with z set to 0; a Vector3 sent through Vector2 and back therefore loses its
    // depth.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    // Drops z silently, so a Vector3 passed to Vector2::Distance is measured in the plane only.
    operator Vector2() const { return {x, y}; }
    Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    bool operator==(const Vector3&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
};

/// Colour with channels in 0..1 (values outside are kept; writers clamp).
struct Color {
    // The default is opaque white, not transparent black.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color&) const = default;
    // Alpha is blended like the other channels, and colour is not premultiplied by it.
    static Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

/// Axis-aligned rectangle: lower-left corner and size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    // The left and bottom edges count as inside, the right and top do not, so a point on the
    // border of two adjoining rectangles belongs to just one. A rectangle of zero width or height
    // contains nothing.
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};

namespace Mathf {
constexpr float Deg2Rad = 3.14159265358979323846f / 180.0f;
constexpr float Rad2Deg = 180.0f / 3.14159265358979323846f;
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
/// Angle in degrees brought into [0, 360).
inline float Repeat360(float deg) {
    if (deg >= 0.0f && deg < 360.0f) return deg;  // what fmod gives, without its cost (most angles are in range)
    // The remainder keeps the sign of deg: 370 gives 10, while -90 stays -90 and becomes 270 on
    // the next line.
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    // A tiny negative angle such as -1e-6 rounds to exactly 360 when 360 is added, which would
    // fall outside the half-open range.
    if (r >= 360.0f) r = 0;
    return r;
}
}  // namespace Mathf

/// a + b held to the 32-bit range: stored counters stop at their ends instead of wrapping.
constexpr int32_t SaturatingAdd(int32_t a, int64_t b) {
    const int64_t lo = INT32_MIN, hi = INT32_MAX;
    // A b beyond the full span of 4294967295 passes the end even from the opposite extreme.
    // Returning early here and below also keeps the 64-bit sum from overflowing.
    if (b > hi - lo) return INT32_MAX;
    if (b < lo - hi) return INT32_MIN;
    // The sum is formed in 64 bits before clamping, so 2147483647 + 1 gives 2147483647 instead of
    // overflowing.
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{a} + b, lo, hi));
}
