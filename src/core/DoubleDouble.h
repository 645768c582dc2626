#pragma once

namespace evermarch {

/// About 31 digits as the sum of two doubles, the second holding what the first rounded away.
/// Unlike `long double` it is the same on every processor. The sums below look as if they could
/// be simplified; they cannot, for their rounding errors are what they compute.
struct DoubleDouble {
    double high = 0;
    double low = 0;

    static constexpr DoubleDouble Sum(double left, double right) {
        const double sum = left + right;
        const double rightShare = sum - left;
        return {sum, (left - (sum - rightShare)) + (right - rightShare)};
    }

    /// Dekker's product: halves of 26 bits multiply without rounding.
    static constexpr DoubleDouble Product(double left, double right) {
        const double product = left * right;
        const DoubleDouble a = Halves(left);
        const DoubleDouble b = Halves(right);
        return {product,
                ((a.high * b.high - product) + a.high * b.low + a.low * b.high) + a.low * b.low};
    }

    friend constexpr DoubleDouble operator+(DoubleDouble left, DoubleDouble right) {
        const DoubleDouble sum = Sum(left.high, right.high);
        return Sum(sum.high, sum.low + (left.low + right.low));
    }

    friend constexpr DoubleDouble operator*(DoubleDouble left, DoubleDouble right) {
        const DoubleDouble product = Product(left.high, right.high);
        return {product.high, product.low + (left.high * right.low + left.low * right.high)};
    }

    friend constexpr DoubleDouble operator/(DoubleDouble left, DoubleDouble right) {
        const double quotient = left.high / right.high;
        const DoubleDouble back = right * DoubleDouble{quotient};
        return {quotient, ((left.high - back.high) + (left.low - back.low)) / right.high};
    }

private:
    static constexpr DoubleDouble Halves(double value) {
        const double spread = value * (0x1p27 + 1);
        const double upper = spread - (spread - value);
        return {upper, value - upper};
    }
};

} // namespace evermarch
