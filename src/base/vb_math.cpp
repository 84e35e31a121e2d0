/*
 * Implements the 16-bit arithmetic and the number reading the header describes. Text numbers go
 * through one scanner, NumberLength, which finds how much of the text forms a decimal.
 * ParseDecimal demands that this covers the whole trimmed text, Val takes just that prefix, and
 * both hand it to ConvertNumber. The integer helpers widen to long long before adding, subtracting
 * or multiplying, so the exact result exists before SaturateToInt16 clamps it.
 */
#include "base/vb_math.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "base/vb_text.h"

namespace quibbo {
namespace {

constexpr long long kInt16Min = std::numeric_limits<Int16>::min();
constexpr long long kInt16Max = std::numeric_limits<Int16>::max();

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Length of the decimal number at the start of the text (0 when none).
std::size_t NumberLength(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    // A sign or a point with no digits is no number: "-" and "." give 0, while "5." and ".5"
    // count.
    if (digits == 0) {
        return 0;
    }
    // An exponent counts only when digits follow it: in "2e" or "2e+" the scan stops before the e,
    // so Val reads 2.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            ++j;
        }
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j])) {
                ++j;
            }
            i = j;
        }
    }
    return i;
}

double ConvertNumber(std::string_view number) {
    bool negative = false;
    // The sign is taken off here because from_chars accepts no leading plus; the value is negated
    // at the end.
    if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
        negative = number.front() == '-';
        number.remove_prefix(1);
    }
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: the sign of the exponent says which.
        const bool tiny = number.find("e-") != std::string_view::npos ||
                          number.find("E-") != std::string_view::npos;
        // So "-1e400" yields minus infinity and "1e-400" yields 0.
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return negative ? -value : value;
}

}  // namespace

double RoundHalfEven(double value) {
    return std::nearbyint(value);  // the default rounding mode is to nearest, ties to even
}

double Int(double value) {
    return std::floor(value);
}

Int16 SaturateToInt16(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    // Comparing as doubles before the cast means an out-of-range value is never converted: 40000.7
    // gives 32767 and -1e9 gives -32768.
    if (value <= static_cast<double>(kInt16Min)) {
        return static_cast<Int16>(kInt16Min);
    }
    if (value >= static_cast<double>(kInt16Max)) {
        return static_cast<Int16>(kInt16Max);
    }
    // The cast truncates toward zero, so 12.9 gives 12; callers that want rounding or the floor do
    // it first, as CInt and ParseInt16Floor do.
    return static_cast<Int16>(value);
}

Int16 SaturateToInt16(long long value) {
    if (value < kInt16Min) {
        return static_cast<Int16>(kInt16Min);
    }
    if (value > kInt16Max) {
        return static_cast<Int16>(kInt16Max);
    }
    return static_cast<Int16>(value);
}

Int16 WrapToInt16(long long value) {
    // Going through unsigned types keeps only the low 16 bits without overflow: 32768 becomes
    // -32768 and 65537 becomes 1.
    return static_cast<Int16>(static_cast<std::uint16_t>(static_cast<unsigned long long>(value)));
}

Int16 CInt(double value) {
    return SaturateToInt16(RoundHalfEven(value));
}

Int16 AddInt16(Int16 a, Int16 b) {
    // With a = b = 32767, the long long sum 65534 clamps to 32767 rather than wrapping.
    return SaturateToInt16(static_cast<long long>(a) + b);
}

Int16 SubtractInt16(Int16 a, Int16 b) {
    return SaturateToInt16(static_cast<long long>(a) - b);
}

Int16 MultiplyInt16(Int16 a, Int16 b) {
    return SaturateToInt16(static_cast<long long>(a) * b);
}

std::optional<double> ParseDecimal(std::string_view text) {
    text = TrimBlanks(text);
    const std::size_t length = NumberLength(text);
    // Trailing text fails the parse: "12abc" scans a length of 2 against a size of 5.
    if (length == 0 || length != text.size()) {
        return std::nullopt;
    }
    return ConvertNumber(text);
}

double Val(std::string_view text) {
    text = TrimBlanks(text);
    const std::size_t length = NumberLength(text);
    // Val("  3.5kg") trims to "3.5kg", scans a length of 3 and returns 3.5.
    return length == 0 ? 0.0 : ConvertNumber(text.substr(0, length));
}

std::optional<Int16> ParseInt16Floor(std::string_view text) {
    const auto value = ParseDecimal(text);
    if (!value) {
        return std::nullopt;
    }
    // "-0.5" floors to -1, and "1e9" clamps to 32767.
    return SaturateToInt16(Int(*value));
}

std::optional<Int16> ParseInt16Rounded(std::string_view text) {
    const auto value = ParseDecimal(text);
    if (!value) {
        return std::nullopt;
    }
    return CInt(*value);
}

}  // namespace quibbo
