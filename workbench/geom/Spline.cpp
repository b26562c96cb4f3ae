/*
 * Brings a spline into a form that can be evaluated, and evaluates it. byControlPoints comes
 * first: it interpolates the fit points when there are too few control points, otherwise it
 * replaces knots and weights that do not match the control points. firstParameter, lastParameter
 * and pointAt index the knots by degree and control count without checks, so they need a spline in
 * that form. pointAt finds the knot span, then the basis functions there, then their weighted sum;
 * interpolate builds its equations with the same two helpers, so the solved curve and its
 * evaluation agree.
 */
#include <algorithm>

#include "workbench/geom/Curve.h"

namespace wb::geom {
namespace {

// Knots of a clamped spline: the ends repeated degree + 1 times, the inner ones evenly spread.
std::vector<double> clampedUniformKnots(std::size_t controlCount, int degree)
{
    std::vector<double> knots;
    // Needs degree < controlCount, or the unsigned subtraction wraps; byControlPoints clamps the
    // degree first. Five control points of degree 3 have one inner knot: 0 0 0 0 0.5 1 1 1 1,
    // which is 5 + 3 + 1 knots.
    const std::size_t inner = controlCount - static_cast<std::size_t>(degree) - 1;
    for (int i = 0; i <= degree; ++i)
        knots.push_back(0.0);
    for (std::size_t i = 1; i <= inner; ++i)
        knots.push_back(static_cast<double>(i) / static_cast<double>(inner + 1));
    for (int i = 0; i <= degree; ++i)
        knots.push_back(1.0);
    return knots;
}

// The knot span holding t: knots[span] <= t < knots[span + 1], the last span taking the end.
std::size_t spanOf(const std::vector<double>& knots, std::size_t controlCount, int degree, double t)
{
    const std::size_t last = controlCount - 1;
    if (t >= knots[last + 1])
        return last;
    std::size_t span = static_cast<std::size_t>(degree);
    while (span < last && t >= knots[span + 1])
        ++span;
    return span;
}

// The degree + 1 basis functions not zero at t, for the control points span - degree … span.
std::vector<double> basisAt(const std::vector<double>& knots, std::size_t span, int degree, double t)
{
    std::vector<double> n(static_cast<std::size_t>(degree) + 1, 0.0), left(n.size()), right(n.size());
    n[0] = 1.0;
    // Each pass raises the degree by one in place; `saved` carries the share of a term that
    // belongs to the next function. With knots 0 0 1 1, degree 1, span 1 and t = 0.25, left[1] is
    // 0.25 and right[1] is 0.75, so n becomes 0.75, 0.25.
    for (std::size_t j = 1; j <= static_cast<std::size_t>(degree); ++j) {
        left[j] = t - knots[span + 1 - j];
        right[j] = knots[span + j] - t;
        double saved = 0.0;
        for (std::size_t r = 0; r < j; ++r) {
            const double denominator = right[r + 1] + left[j - r];
            // Knots that coincide make the denominator zero; such a term counts as nothing instead
            // of spreading a NaN through the sums.
            const double term = denominator != 0.0 ? n[r] / denominator : 0.0;
            n[r] = saved + right[r + 1] * term;
            saved = left[j - r] * term;
        }
        n[j] = saved;
    }
    return n;
}

// Solves a small dense system by Gaussian elimination with partial pivoting; false when singular.
bool solve(std::vector<std::vector<double>>& a, std::vector<Vec2>& rhs)
{
    const std::size_t n = rhs.size();
    for (std::size_t col = 0; col < n; ++col) {
        std::size_t pivot = col;
        for (std::size_t r = col + 1; r < n; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col]))
                pivot = r;
        // The limit is absolute, which fits the matrix interpolate passes: its entries are basis
        // values between 0 and 1.
        if (std::fabs(a[pivot][col]) < 1e-14)
            return false;
        std::swap(a[col], a[pivot]);
        std::swap(rhs[col], rhs[pivot]);
        for (std::size_t r = col + 1; r < n; ++r) {
            const double f = a[r][col] / a[col][col];
            if (f == 0.0)
                continue;
            for (std::size_t c = col; c < n; ++c)
                a[r][c] -= f * a[col][c];
            rhs[r] = rhs[r] - rhs[col] * f;
        }
    }
    // Back substitution from the last row up: rhs[c] below row r already holds solved values, so
    // rhs ends as the solution. The decrement inside the condition lets the unsigned r reach 0
    // without wrapping in the body.
    for (std::size_t r = n; r-- > 0;) {
        Vec2 sum = rhs[r];
        for (std::size_t c = r + 1; c < n; ++c)
            sum = sum - rhs[c] * a[r][c];
        rhs[r] = sum * (1.0 / a[r][r]);
    }
    return true;
}

// The cubic (lower degree for fewer points) through the fit points, by chord length, with knots
// averaged from the parameters so that the system stays well conditioned.
std::optional<Spline> interpolate(std::vector<Vec2> points, bool closed)
{
    // Closing only repeats the first point at the end; the curve meets itself there, but no
    // condition makes the tangents agree.
    if (closed && points.size() > 2 && points.front() != points.back())
        points.push_back(points.front());
    // Equal neighbours would get the same parameter and so two identical rows, which solve reports
    // as singular. Equal points further apart are kept, as a closed curve needs.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    const std::size_t n = points.size();
    if (n < 2)
        return std::nullopt;
    const int degree = static_cast<int>(std::min<std::size_t>(3, n - 1));
    std::vector<double> params(n, 0.0);
    double total = 0.0;
    for (std::size_t i = 1; i < n; ++i)
        total += distance(points[i - 1], points[i]);
    for (std::size_t i = 1; i < n; ++i)
        params[i] = params[i - 1] + distance(points[i - 1], points[i]) / total;
    // The running sum can end slightly off 1 through rounding; the exact value makes the last
    // equation fall on the curve's end.
    params.back() = 1.0;
    std::vector<double> knots(static_cast<std::size_t>(degree) + 1, 0.0);
    // Each inner knot is the mean of `degree` successive parameters. Five points of degree 3 give
    // one, (params[1] + params[2] + params[3]) / 3, and with four knots at each end the 9 that are
    // needed.
    for (std::size_t j = 1; j + static_cast<std::size_t>(degree) < n; ++j) {
        double sum = 0.0;
        for (std::size_t i = j; i < j + static_cast<std::size_t>(degree); ++i)
            sum += params[i];
        knots.push_back(sum / degree);
    }
    knots.insert(knots.end(), static_cast<std::size_t>(degree) + 1, 1.0);
    std::vector<std::vector<double>> a(n, std::vector<double>(n, 0.0));
    for (std::size_t r = 0; r < n; ++r) {
        const std::size_t span = spanOf(knots, n, degree, params[r]);
        const std::vector<double> basis = basisAt(knots, span, degree, params[r]);
        for (std::size_t k = 0; k < basis.size(); ++k)
            a[r][span - static_cast<std::size_t>(degree) + k] = basis[k];
    }
    std::vector<Vec2> control = points;
    if (!solve(a, control))
        return std::nullopt;
    Spline out;
    out.degree = degree;
    out.knots = std::move(knots);
    out.control = std::move(control);
    out.closed = closed;
    return out;
}

}  // namespace

std::optional<Spline> Spline::byControlPoints() const
{
    if (control.size() < 2)
        return fit.size() >= 2 ? interpolate(fit, closed) : std::nullopt;
    Spline out = *this;
    out.fit.clear();
    // Three control points bring a degree of 3 down to 2. At least two points are certain here, so
    // the upper bound is never below 1.
    out.degree = std::clamp(degree, 1, static_cast<int>(control.size()) - 1);
    // The size is compared first: a matching list is not empty, so front and back may be read.
    if (out.knots.size() != control.size() + static_cast<std::size_t>(out.degree) + 1 ||
        !std::is_sorted(out.knots.begin(), out.knots.end()) || out.knots.front() == out.knots.back())
        out.knots = clampedUniformKnots(control.size(), out.degree);
    // Written as !(w > 0.0) so that a NaN is caught too. One bad weight drops them all, and
    // pointAt then counts each as 1.
    if (out.weights.size() != control.size() ||
        std::any_of(out.weights.begin(), out.weights.end(), [](double w) { return !(w > 0.0) || !std::isfinite(w); }))
        out.weights.clear();
    return out;
}

// The curve is defined from knots[degree] to knots[control.size()]; for the clamped knots built
// above these are 0 and 1.
double Spline::firstParameter() const { return knots[static_cast<std::size_t>(degree)]; }

double Spline::lastParameter() const { return knots[control.size()]; }

Vec2 Spline::pointAt(double t) const
{
    t = std::clamp(t, firstParameter(), lastParameter());
    const std::size_t span = spanOf(knots, control.size(), degree, t);
    const std::vector<double> basis = basisAt(knots, span, degree, t);
    Vec2 sum;
    double weight = 0.0;
    // The division by the summed weights makes the curve rational. On a line with weights 1 and 3,
    // the middle parameter has basis 0.5, 0.5 and gives a quarter of the first point plus three
    // quarters of the second.
    for (std::size_t k = 0; k < basis.size(); ++k) {
        const std::size_t i = span - static_cast<std::size_t>(degree) + k;
        const double w = weights.empty() ? 1.0 : weights[i];
        sum = sum + control[i] * (basis[k] * w);
        weight += basis[k] * w;
    }
    return weight != 0.0 ? sum * (1.0 / weight) : sum;
}

}  // namespace wb::geom
