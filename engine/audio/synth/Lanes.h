#pragma once
// Arithmetic on one note or on two side by side. The music renderer synthesises two notes of an
// instrument at once, one in each half of an SSE2 (or NEON) register: the same operations in
// the same order on each half, so each note gets exactly the samples it gets alone, for about
// the work of one. Lanes<1> is the plain scalar version of the same vocabulary. Internal to the
// synth; uses the vector extensions of GCC and Clang.
#include <cmath>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::synth::detail {

template <int kCount>
struct Lanes;

template <>
struct Lanes<1> {
    static constexpr int kCount = 1;
    using Double = double;
    using Float = float;
    using Int = std::int32_t;
    using Bits = std::uint32_t;

    static Double Splat(double x) { return x; }
    static bool Any(bool mask) { return mask; }
    template <typename T>
    static T Select(bool mask, T yes, T no) {
        return mask ? yes : no;
    }
    /// A comparison of Int (or Float) values as a mask for Double values.
    static bool Widen(bool mask) { return mask; }
    static double Abs(double x) { return std::fabs(x); }
    static Int ToInt(double x) { return static_cast<Int>(x); }
    static double ToDouble(Int x) { return x; }
    static double ToDouble(float x) { return x; }
    static float ToFloat(double x) { return static_cast<float>(x); }
    static float ToFloat(Int x) { return static_cast<float>(x); }
    /// For values below 2^31 only.
    static Int BitsToInt(Bits x) { return static_cast<Int>(x); }
    static void Set(double& x, int, double value) { x = value; }
};

template <>
struct Lanes<2> {
    static constexpr int kCount = 2;
    typedef double Double __attribute__((vector_size(16)));
    typedef float Float __attribute__((vector_size(8)));
    typedef std::int32_t Int __attribute__((vector_size(8)));
    typedef std::uint32_t Bits __attribute__((vector_size(8)));
    typedef std::int64_t Wide __attribute__((vector_size(16)));

    static Double Splat(double x) { return Double{x, x}; }
    template <typename Mask>
    static bool Any(Mask mask) {
#if defined(__SSE2__)
        return _mm_movemask_pd((__m128d)mask) != 0;
#else
        const Wide wide = (Wide)mask;
        return (wide[0] | wide[1]) != 0;
#endif
    }
    template <typename Mask, typename T>
    static T Select(Mask mask, T yes, T no) {
        return mask ? yes : no;
    }
    template <typename Mask>
    static Wide Widen(Mask mask) {
        return __builtin_convertvector(mask, Wide);
    }
    static Double Abs(Double x) { return (Double)((Wide)x & 0x7FFFFFFFFFFFFFFFLL); }
    static Int ToInt(Double x) { return __builtin_convertvector(x, Int); }
    static Double ToDouble(Int x) { return __builtin_convertvector(x, Double); }
    static Double ToDouble(Float x) { return __builtin_convertvector(x, Double); }
    static Float ToFloat(Double x) { return __builtin_convertvector(x, Float); }
    static Float ToFloat(Int x) { return __builtin_convertvector(x, Float); }
    static Int BitsToInt(Bits x) { return (Int)x; }
    static void Set(Double& x, int lane, double value) { x[lane] = value; }
};

}  // namespace engine::synth::detail
