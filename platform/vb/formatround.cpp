// Format(v, "0.0…0") read back, worked out on the binary value where that
// decides and through the text only near a tie of the decimal form.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "platform/vb/formatroundlanes.h"
#include "platform/vb/vb.h"

namespace vb {
namespace {

constexpr double kPow10[] = {1,    10,   100,  1e3,  1e4,  1e5,  1e6,  1e7,
                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
// The table above by a name the nested namespace's shorter one cannot hide.
constexpr double Ten(int k) { return kPow10[k]; }

std::string Pattern(int decimals) {
  std::string p = decimals <= 0 ? "0" : "0.";
  if (decimals > 0) p.append(static_cast<size_t>(decimals), '0');
  return p;
}

bool SingleFast(float f, int decimals, double& out);

// margin: how far from a tie (in units of the last place) the decimal form
// of the value can lie from the binary one.
double Round(double v, int decimals, double relMargin, bool single) {
  if (!std::isfinite(v) || decimals < 0 || decimals > 8) {
    return single ? Val(Format(static_cast<float>(v), Pattern(decimals))) : Val(Format(v, Pattern(decimals)));
  }
  double r = 0;
  if (formatround::Quick(v, decimals, relMargin, r)) return r;
  if (single && SingleFast(static_cast<float>(v), decimals, r)) return r;
  return single ? Val(Format(static_cast<float>(v), Pattern(decimals))) : Val(Format(v, Pattern(decimals)));
}

double Scaled(double a, int k) { return k >= 0 ? a * kPow10[k] : a / kPow10[-k]; }

// A Single's decimal form has 7 significant digits, m x 10^-k with m of 7
// digits. a x 10^k is exact to about 1e-9, so m is the 7-digit rounding of
// the value unless a x 10^k lies within reach of a tie (then false: the
// text decides). m is then rounded at the requested decimals, half away
// from zero, in integers.
bool SingleFast(float f, int decimals, double& out) {
  const double v = f;
  if (v == 0) {
    out = 0;
    return true;
  }
  const double a = std::fabs(v);
  if (!(a >= 1e-30 && a < 1e15) || decimals < 0 || decimals > 8) return false;
  // floor(log10 a) from the binary exponent: exact or one too small.
  const int e10 = (std::ilogb(a) * 78913) >> 18;
  int k = 6 - e10;
  if (k < -14 || k > 21) return false;
  double x = Scaled(a, k);
  // The estimate of the leading power may be one off.
  if (x >= 9999999.5 && k > -15) x = Scaled(a, --k);
  else if (x < 999999.5 && k < 22) x = Scaled(a, ++k);
  const double fl = static_cast<double>(static_cast<int64_t>(x));  // floor: x is positive
  const double frac = x - fl;
  if (std::fabs(frac - 0.5) < 1e-6) return false;
  const int64_t m = static_cast<int64_t>(frac > 0.5 ? fl + 1 : fl);
  const int drop = k - decimals;  // digits of m below the last kept decimal
  double r = 0;
  if (drop <= 0) {
    r = k >= 0 ? static_cast<double>(m) / kPow10[k] : static_cast<double>(m) * kPow10[-k];
  } else if (drop <= 18) {
    int64_t p = 1;
    for (int i = 0; i < drop; ++i) p *= 10;
    int64_t q = m / p;
    if ((m % p) * 2 >= p) ++q;
    r = static_cast<double>(q) / kPow10[decimals];
  }
  out = v < 0 ? -r : r;
  return true;
}

// Quick's steps on several values at once, each the same IEEE operation on
// the same operands, so every lane gives Quick's bits. trunc(a) for
// 0 <= a < 2^52 comes from adding and taking away 2^52 (the nearest
// integer) less one where that went above a. The sign follows v < 0, as
// Quick's does (-0.0 gives +0.0).
size_t QuickOneByOne(const char* in, char* out, size_t n, int decimals) {
  for (size_t i = 0; i < n; ++i) {
    double v = 0, r = 0;
    std::memcpy(&v, in + 8 * i, 8);
    if (!formatround::Quick(v, decimals, 1e-13, r)) return i;
    std::memcpy(out + 8 * i, &r, 8);
  }
  return n;
}

#if defined(__x86_64__)
constexpr double kTwo52 = 4503599627370496.0;

size_t QuickRunSse2(const char* in, char* out, size_t n, int decimals) {
  const __m128d scale = _mm_set1_pd(kPow10[decimals]);
  const __m128d absMask = _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffff));
  const __m128d sign = _mm_set1_pd(-0.0), zero = _mm_setzero_pd();
  const __m128d two52 = _mm_set1_pd(kTwo52), one = _mm_set1_pd(1.0), half = _mm_set1_pd(0.5);
  const __m128d limit = _mm_set1_pd(1e14), rel = _mm_set1_pd(1e-13), slack = _mm_set1_pd(1e-9);
  size_t i = 0;
  for (; i + 2 <= n; i += 2) {
    const __m128d v = _mm_loadu_pd(reinterpret_cast<const double*>(in + 8 * i));
    const __m128d a = _mm_mul_pd(_mm_and_pd(v, absMask), scale);
    const __m128d near = _mm_sub_pd(_mm_add_pd(a, two52), two52);
    const __m128d fl = _mm_sub_pd(near, _mm_and_pd(_mm_cmpgt_pd(near, a), one));
    const __m128d frac = _mm_sub_pd(a, fl);
    const __m128d off = _mm_and_pd(_mm_sub_pd(frac, half), absMask);
    const __m128d margin = _mm_add_pd(_mm_mul_pd(a, rel), slack);
    const __m128d ok = _mm_and_pd(_mm_cmplt_pd(a, limit), _mm_cmpgt_pd(off, margin));
    if (_mm_movemask_pd(ok) != 3) break;
    const __m128d q = _mm_add_pd(fl, _mm_and_pd(_mm_cmpgt_pd(frac, half), one));
    const __m128d r = _mm_xor_pd(_mm_div_pd(q, scale), _mm_and_pd(_mm_cmplt_pd(v, zero), sign));
    _mm_storeu_pd(reinterpret_cast<double*>(out + 8 * i), r);
  }
  return i + QuickOneByOne(in + 8 * i, out + 8 * i, n - i, decimals);
}

// With AVX, rounding is one instruction, exact for every a. q is a rounded
// to nearest (fl + 1 exactly where frac > 0.5; at frac = 0.5, where nearest
// may differ, off is 0 and the lane is refused) and off is 0.5 - |a - q|.
// a - q is exact (a - fl is, and a - (fl + 1) is as fl + 1 <= 2a once
// frac > 0.5), so for frac < 0.5 off is fl(0.5 - frac), Quick's
// |fl(frac - 0.5)| by the symmetry of rounding, and for frac > 0.5 it is
// frac - 0.5, which Quick gets exactly (0.5 <= frac < 1). The range test is
// left out: from a = 1e14 the margin is at least 10 while off is at most
// 0.5, and infinities and NaN give a NaN off, so Quick's own test refuses
// every value the range test would.
__attribute__((target("avx"))) inline __m256d QuickAvx(const char* at, __m256d scale, __m256d& ok) {
  const __m256d absMask = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7fffffffffffffff));
  const __m256d half = _mm256_set1_pd(0.5);
  const __m256d v = _mm256_loadu_pd(reinterpret_cast<const double*>(at));
  const __m256d a = _mm256_mul_pd(_mm256_and_pd(v, absMask), scale);
  const __m256d q = _mm256_round_pd(a, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
  const __m256d off = _mm256_sub_pd(half, _mm256_and_pd(_mm256_sub_pd(a, q), absMask));
  const __m256d margin = _mm256_add_pd(_mm256_mul_pd(a, _mm256_set1_pd(1e-13)), _mm256_set1_pd(1e-9));
  ok = _mm256_cmp_pd(off, margin, _CMP_GT_OQ);
  const __m256d minus = _mm256_and_pd(_mm256_cmp_pd(v, _mm256_setzero_pd(), _CMP_LT_OQ), _mm256_set1_pd(-0.0));
  return _mm256_xor_pd(_mm256_div_pd(q, scale), minus);
}

// A cheaper test that decides most values, Quick's bits where it passes.
// a = v x scale + 0 (one rounding; +0 for v = -0, as Quick gives) keeps its
// sign, and rounding to nearest and the quotient are symmetric, so q / scale
// is Quick's result with its sign. d = |a - q| is exact and Quick's off is
// fl(0.5 - d) (see QuickAvx). The lane passes where fl(|a| c + d) < T with
// c = 2^-40 > 1e-13 and T = 0.5 - 2^-20: then |a| < T / c < 1e12 (inside
// Quick's range) and 0.5 - d > 2^-20 + |a| c, beyond Quick's margin
// fl(fl(|a| 1e-13) + 1e-9) whatever the roundings; NaN and infinities fail.
constexpr double kFastSlope = 0x1p-40, kFastBound = 0.5 - 0x1p-20;

__attribute__((target("avx,fma"))) inline __m256d FastAvx(const char* at, __m256d scale, __m256d& ok) {
  const __m256d absMask = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7fffffffffffffff));
  const __m256d a = _mm256_fmadd_pd(_mm256_loadu_pd(reinterpret_cast<const double*>(at)), scale, _mm256_setzero_pd());
  const __m256d q = _mm256_round_pd(a, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
  const __m256d d = _mm256_and_pd(_mm256_sub_pd(a, q), absMask);
  const __m256d t = _mm256_fmadd_pd(_mm256_and_pd(a, absMask), _mm256_set1_pd(kFastSlope), d);
  ok = _mm256_cmp_pd(t, _mm256_set1_pd(kFastBound), _CMP_LT_OQ);
  return _mm256_div_pd(q, scale);
}

__attribute__((target("avx"))) size_t QuickRunAvx(const char* in, char* out, size_t n, int decimals) {
  const __m256d scale = _mm256_set1_pd(kPow10[decimals]);
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    __m256d ok1, ok2;
    const __m256d r1 = QuickAvx(in + 8 * i, scale, ok1);
    const __m256d r2 = QuickAvx(in + 8 * i + 32, scale, ok2);
    if (_mm256_movemask_pd(_mm256_and_pd(ok1, ok2)) != 15) break;
    _mm256_storeu_pd(reinterpret_cast<double*>(out + 8 * i), r1);
    _mm256_storeu_pd(reinterpret_cast<double*>(out + 8 * i + 32), r2);
  }
  return i + QuickRunSse2(in + 8 * i, out + 8 * i, n - i, decimals);
}

// Blocks of 16 the cheaper test passes whole; a block it does not goes
// through Quick's own lanes, and the run stops in the first block those
// refuse, where Quick stops.
__attribute__((target("avx,fma"))) size_t QuickRunFma(const char* in, char* out, size_t n, int decimals) {
  const __m256d scale = _mm256_set1_pd(kPow10[decimals]);
  size_t i = 0;
  for (; i + 16 <= n; i += 16) {
    const char* at = in + 8 * i;
    __m256d k0, k1, k2, k3;
    __m256d r0 = FastAvx(at, scale, k0), r1 = FastAvx(at + 32, scale, k1);
    __m256d r2 = FastAvx(at + 64, scale, k2), r3 = FastAvx(at + 96, scale, k3);
    if (_mm256_movemask_pd(_mm256_and_pd(_mm256_and_pd(k0, k1), _mm256_and_pd(k2, k3))) != 15) {
      r0 = QuickAvx(at, scale, k0), r1 = QuickAvx(at + 32, scale, k1);
      r2 = QuickAvx(at + 64, scale, k2), r3 = QuickAvx(at + 96, scale, k3);
      if (_mm256_movemask_pd(_mm256_and_pd(_mm256_and_pd(k0, k1), _mm256_and_pd(k2, k3))) != 15) break;
    }
    double* to = reinterpret_cast<double*>(out + 8 * i);
    _mm256_storeu_pd(to, r0);
    _mm256_storeu_pd(to + 4, r1);
    _mm256_storeu_pd(to + 8, r2);
    _mm256_storeu_pd(to + 12, r3);
  }
  return i + QuickRunAvx(in + 8 * i, out + 8 * i, n - i, decimals);
}

// |x| by the sign bit cleared (the header's abs, like its unmasked
// roundscale, warns of an operand left unset).
__attribute__((target("avx512f"))) inline __m512d Abs512(__m512d x) {
  return _mm512_castsi512_pd(_mm512_and_epi64(_mm512_castpd_si512(x), _mm512_set1_epi64(INT64_MAX)));
}

// QuickAvx on eight lanes: the same IEEE operations on the same operands,
// the sign flipped by the same xor, so every lane gives Quick's bits.
__attribute__((target("avx512f"))) inline __m512d Quick512(const char* at, __m512d scale, __mmask8& ok) {
  const __m512d half = _mm512_set1_pd(0.5);
  const __m512d v = _mm512_loadu_pd(at);
  const __m512d a = _mm512_mul_pd(Abs512(v), scale);
  const __m512d q = _mm512_maskz_roundscale_pd(0xff, a, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
  const __m512d off = _mm512_sub_pd(half, Abs512(_mm512_sub_pd(a, q)));
  const __m512d margin = _mm512_add_pd(_mm512_mul_pd(a, _mm512_set1_pd(1e-13)), _mm512_set1_pd(1e-9));
  ok = _mm512_cmp_pd_mask(off, margin, _CMP_GT_OQ);
  const __m512i r = _mm512_castpd_si512(_mm512_div_pd(q, scale));
  const __mmask8 minus = _mm512_cmp_pd_mask(v, _mm512_setzero_pd(), _CMP_LT_OQ);
  return _mm512_castsi512_pd(_mm512_mask_xor_epi64(r, minus, r, _mm512_set1_epi64(INT64_MIN)));
}

// FastAvx on eight lanes.
__attribute__((target("avx512f"))) inline __m512d Fast512(const char* at, __m512d scale, __mmask8& ok) {
  const __m512d a = _mm512_fmadd_pd(_mm512_loadu_pd(at), scale, _mm512_setzero_pd());
  const __m512d q = _mm512_maskz_roundscale_pd(0xff, a, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
  const __m512d t = _mm512_fmadd_pd(Abs512(a), _mm512_set1_pd(kFastSlope), Abs512(_mm512_sub_pd(a, q)));
  ok = _mm512_cmp_pd_mask(t, _mm512_set1_pd(kFastBound), _CMP_LT_OQ);
  return _mm512_div_pd(q, scale);
}

// QuickRunFma's blocks of 32.
__attribute__((target("avx512f"))) size_t QuickRun512(const char* in, char* out, size_t n, int decimals) {
  const __m512d scale = _mm512_set1_pd(kPow10[decimals]);
  size_t i = 0;
  for (; i + 32 <= n; i += 32) {
    const char* at = in + 8 * i;
    __mmask8 k0, k1, k2, k3;
    __m512d r0 = Fast512(at, scale, k0), r1 = Fast512(at + 64, scale, k1);
    __m512d r2 = Fast512(at + 128, scale, k2), r3 = Fast512(at + 192, scale, k3);
    if ((k0 & k1 & k2 & k3) != 0xff) {
      r0 = Quick512(at, scale, k0), r1 = Quick512(at + 64, scale, k1);
      r2 = Quick512(at + 128, scale, k2), r3 = Quick512(at + 192, scale, k3);
      if ((k0 & k1 & k2 & k3) != 0xff) break;
    }
    char* to = out + 8 * i;
    _mm512_storeu_pd(to, r0);
    _mm512_storeu_pd(to + 64, r1);
    _mm512_storeu_pd(to + 128, r2);
    _mm512_storeu_pd(to + 192, r3);
  }
  return i + QuickRunFma(in + 8 * i, out + 8 * i, n - i, decimals);
}
#endif

}  // namespace

size_t formatround::QuickRun(const void* in, void* out, size_t n, int decimals) {
  return QuickRunLanes(in, out, n, decimals, 8);
}

size_t formatround::QuickRunLanes(const void* in, void* out, size_t n, int decimals, int lanes) {
  if (decimals < 0 || decimals > 8) return 0;
  const char* from = static_cast<const char*>(in);
  char* to = static_cast<char*>(out);
#if defined(__x86_64__)
  static const bool avx512 = __builtin_cpu_supports("avx512f");
  static const bool avx = __builtin_cpu_supports("avx");
  static const bool fma = avx && __builtin_cpu_supports("fma");
  if (lanes >= 8 && avx512) return QuickRun512(from, to, n, decimals);
  if (lanes >= 4 && fma) return QuickRunFma(from, to, n, decimals);
  if (lanes >= 4 && avx) return QuickRunAvx(from, to, n, decimals);
  if (lanes >= 2) return QuickRunSse2(from, to, n, decimals);
#endif
  return QuickOneByOne(from, to, n, decimals);
}

double formatround::Slow(double v, int decimals) { return Round(v, decimals, 1e-13, false); }

bool formatround::ScaledDigits(double v, int sig, bool halfEven, int64_t& m, int& k) {
  const double a = std::fabs(v);
  if (!(a > 0 && a < 1e300) || sig < 1 || sig > 15) return false;
  const double lo = Ten(sig - 1), hi = Ten(sig);
  // floor(log10 a) from the binary exponent: exact or one too small.
  k = sig - 1 - ((std::ilogb(a) * 78913) >> 18);
  double p = 0, err = 0;
  for (int tries = 0;; ++tries) {
    if (k < 0 || k > 22 || tries > 2) return false;
    p = a * Ten(k);
    err = std::fma(a, Ten(k), -p);  // a x 10^k = p + err exactly
    if (p < lo || (p == lo && err < 0)) ++k;
    else if (p > hi || (p == hi && err >= 0)) --k;
    else break;
  }
  const double fl = std::floor(p);
  // frac - 0.5 is exact (p < 2^50 keeps at least three bits below the
  // point), and the rounded sum keeps the sign of the exact one.
  const double d = ((p - fl) - 0.5) + err;
  m = static_cast<int64_t>(fl);
  if (d > 0 || (d == 0 && (!halfEven || (m & 1) != 0))) ++m;
  return true;
}
double formatround::SlowSingle(float v, int decimals) { return Round(v, decimals, 2e-6, true); }

}  // namespace vb
