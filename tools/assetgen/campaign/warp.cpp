/*
 * Fits a map from longitude and latitude to picture coordinates through matching point pairs, in
 * two stages that share one small linear solver. The constructor first finds six affine
 * coefficients, then one x and one y weight per point, so that Gaussian bumps centred on the
 * points make up what the affine part misses. Evaluation adds both parts, so it must use the same
 * kernel and distance as the solve did.
 */
#include "warp.h"

#include <cmath>
#include <utility>

namespace camp {

namespace {

// East-west degrees are shorter than north-south ones in these latitudes.
constexpr double kLonShrink = 0.84;

double Kernel(double d2, double sigma) { return std::exp(-d2 / (2.0 * sigma * sigma)); }

double Dist2(LonLat a, LonLat b) {
    const double dx = (a.lon - b.lon) * kLonShrink, dy = a.lat - b.lat;
    return dx * dx + dy * dy;
}

// Solves a x = b in place (Gaussian elimination with partial pivoting).
std::vector<double> Solve(std::vector<std::vector<double>> a, std::vector<double> b) {
    // Both arguments are copies, so the constructor can pass the same matrix twice, once for x and
    // once for y.
    const size_t n = b.size();
    for (size_t c = 0; c < n; ++c) {
        size_t pivot = c;
        for (size_t r = c + 1; r < n; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) pivot = r;
        std::swap(a[c], a[pivot]);
        std::swap(b[c], b[pivot]);
        const double d = a[c][c];
        // A column with no usable pivot is skipped instead of divided by, and back substitution
        // gives its unknown the value 0.
        if (std::fabs(d) < 1e-12) continue;
        for (size_t r = c + 1; r < n; ++r) {
            const double f = a[r][c] / d;
            if (f == 0.0) continue;
            for (size_t k = c; k < n; ++k) a[r][k] -= f * a[c][k];
            b[r] -= f * b[c];
        }
    }
    std::vector<double> x(n, 0.0);
    for (size_t i = n; i-- > 0;) {
        double s = b[i];
        for (size_t k = i + 1; k < n; ++k) s -= a[i][k] * x[k];
        x[i] = std::fabs(a[i][i]) < 1e-12 ? 0.0 : s / a[i][i];
    }
    return x;
}

}  // namespace

Warp::Warp(const std::vector<LonLat>& from, const std::vector<Vec2>& to, double sigmaDeg)
    : from_(from), sigma_(sigmaDeg) {
    const size_t n = from.size();
    // Affine fit: [x y] = [lon lat 1] * M, least squares via the normal equations.
    std::vector<std::vector<double>> ata(3, std::vector<double>(3, 0.0));
    std::vector<double> atx(3, 0.0), aty(3, 0.0);
    for (size_t i = 0; i < n; ++i) {
        const double row[3] = {from[i].lon, from[i].lat, 1.0};
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) ata[r][c] += row[r] * row[c];
            atx[r] += row[r] * to[i].x;
            aty[r] += row[r] * to[i].y;
        }
    }
    const auto mx = Solve(ata, atx);
    const auto my = Solve(ata, aty);
    for (int k = 0; k < 3; ++k) {
        affine_[k] = mx[k];
        affine_[3 + k] = my[k];
    }
    // Corrections: a Gaussian radial basis through the residuals.
    std::vector<std::vector<double>> k(n, std::vector<double>(n, 0.0));
    std::vector<double> rx(n), ry(n);
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = 0; j < n; ++j) k[i][j] = Kernel(Dist2(from[i], from[j]), sigma_);
        // The small diagonal term keeps the matrix solvable when two points coincide or nearly so;
        // it leaves a misfit of 1e-6 times the weight at each point.
        k[i][i] += 1e-6;
        rx[i] = to[i].x - (affine_[0] * from[i].lon + affine_[1] * from[i].lat + affine_[2]);
        ry[i] = to[i].y - (affine_[3] * from[i].lon + affine_[4] * from[i].lat + affine_[5]);
    }
    cx_ = Solve(k, rx);
    cy_ = Solve(k, ry);
}

Vec2 Warp::operator()(LonLat p) const {
    double x = affine_[0] * p.lon + affine_[1] * p.lat + affine_[2];
    double y = affine_[3] * p.lon + affine_[4] * p.lat + affine_[5];
    for (size_t i = 0; i < from_.size(); ++i) {
        // One sigma away the weight is exp(-0.5), about 0.61; at three sigma it is about 0.011, so
        // the affine part dominates.
        const double w = Kernel(Dist2(p, from_[i]), sigma_);
        x += w * cx_[i];
        y += w * cy_[i];
    }
    return {x, y};
}

std::vector<Vec2> Warp::Apply(const std::vector<LonLat>& pts) const {
    std::vector<Vec2> out;
    out.reserve(pts.size());
    for (const auto& p : pts) out.push_back((*this)(p));
    return out;
}

double Warp::ScaleAt(LonLat p) const {
    // The probes lie half a degree apart: if they land 9 pixels from each other, the result is 9 /
    // 0.5 = 18.
    const Vec2 a = (*this)({p.lon, p.lat - 0.25});
    const Vec2 b = (*this)({p.lon, p.lat + 0.25});
    return std::hypot(a.x - b.x, a.y - b.y) / 0.5;
}

}  // namespace camp
