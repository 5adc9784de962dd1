// SPDX-License-Identifier: GPL-3.0-or-later
// Fractions as maths text, text clean-up, and the number and sign utilities.
#include "fractions.h"

#include <cmath>

#include "engine.h"
#include "runtime/text.h"

namespace lesson {
namespace {

// A number's text without the blank the conversion puts before it.
std::string numberText(Num v) {
    // Every blank is dropped, not only a leading one, so the text can be joined straight into
    // maths text.
    std::string s = rt::str(v);
    std::string out;
    for (char c : s)
        if (c != ' ') out += c;
    return out;
}

}  // namespace

GcdLcmResult GcdLcm(Num a, Num b) {
    // Both zero would leave a gcd of 0 to divide the product by, so the pair is refused before the
    // loop.
    if (a == 0 && b == 0) raiseError(kDivisionByZero);
    // Kept before the loop overwrites a and b. For 4 and 6 the loop ends with a at 2, so the lcm
    // is 24 / 2 = 12. With b 0 from the start the loop is skipped: the gcd is a and the lcm is 0.
    const Num product = a * b;
    // Euclid on single-precision values; values that are not whole may never
    // leave a remainder of exactly 0, so give up after a generous bound.
    for (int step = 0; b != 0; ++step) {
        if (step > 1000 || !std::isfinite(a) || !std::isfinite(b)) raiseError(kIllegalFunctionCall);
        // One Euclid step: a becomes its remainder by b, and the swap moves that remainder into b
        // for the next test.
        a = a - b * Int(a / b);
        std::swap(a, b);
    }
    return {.gcd = a, .lcm = product / a};
}

FormattedFraction FormatFraction(Num givenNum, Num givenDen) {
    FormattedFraction f;
    // The sign comes from the pair before any reduction, so -3/6 and 3/-6 both give -1. A
    // numerator of 0 counts as positive.
    f.sign = givenNum * givenDen < 0 ? -1 : 1;
    // A 0 denominator is kept as given; reducing it would divide by its gcd.
    if (givenDen == 0) {
        f.kind = FractionCase::zeroDenominator;
        f.num = givenNum;
        f.den = givenDen;
    } else if (givenDen == 1) {
        f.kind = FractionCase::whole;
        f.num = givenNum;
        f.den = 1;
    } else {
        // Magnitudes are reduced and the sign goes back on the numerator only. For 6/-4: gcd 2,
        // num -3, den 2, and the denominator differs from the given -4, so it is reduced.
        const Num num = std::fabs(givenNum);
        const Num den = std::fabs(givenDen);
        const Num gcd = GcdLcm(num, den).gcd;
        f.num = f.sign * num / gcd;
        f.den = den / gcd;
        // 0/5 reduces to 0/1 and is written as a whole number. asGiven needs the same positive
        // denominator, that is, the fraction was already in lowest terms, such as 3/4.
        if (f.num == 0 || f.den == 1)
            f.kind = FractionCase::whole;
        else if (f.den == givenDen && f.sign == 1)
            f.kind = FractionCase::asGiven;
        else
            f.kind = FractionCase::reduced;
    }

    const std::string givenNumText = numberText(givenNum);
    const std::string givenDenText = numberText(givenDen);
    const std::string d = numberText(f.den);
    std::string n = numberText(f.num);
    // The marks around the unreduced pair make DrawMathText draw it as one stacked fraction.
    f.given = "ﾀ" + givenNumText + "/" + givenDenText + "ﾀ";
    // The minus is removed because each case below writes the sign itself.
    if (!n.empty() && n[0] == '-') n.erase(0, 1);
    f.plusSign = f.sign == 1 ? "+" : "";

    const bool positive = f.sign == 1;
    switch (f.kind) {
        case FractionCase::zeroDenominator:
            f.text = f.given;
            f.signedText = (positive ? "+" : "") + f.given;
            break;
        case FractionCase::whole:
            f.text = positive ? n : "-" + n;
            f.signedText = positive ? "+" + n : f.text;
            break;
        case FractionCase::reduced:
            f.text = (positive ? "ﾀ" : "-ﾀ") + n + "/" + d + "ﾀ";
            f.signedText = positive ? "+" + f.text : f.text;
            break;
        case FractionCase::asGiven:
            f.text = "ﾀ" + givenNumText + "/" + givenDenText + "ﾀ";
            // asGiven occurs only with a positive sign, so the plus needs no test.
            f.signedText = "+" + f.text;
            break;
    }
    // Here the text is the given fraction itself, and "given=text" would repeat it. 6/4 instead
    // works out as its given fraction, "=", then the stacked 3/2.
    if (f.kind == FractionCase::asGiven || f.kind == FractionCase::zeroDenominator) {
        f.working = f.text;
        f.signedWorking = f.signedText;
    } else {
        f.working = f.given + "=" + f.text;
        f.signedWorking = f.plusSign + f.given + "=" + f.signedText;
    }
    // The plain forms are the same texts with every markup character removed.
    f.plainText = StripMarkup(f.text);
    f.plainSigned = StripMarkup(f.signedText);
    return f;
}

FractionSum FormatFractionSum(Num num1, Num den1, Num num2, Num den2) {
    if (den1 == 0 || den2 == 0) raiseError(kDivisionByZero);
    // A negative denominator hands its sign to the numerator (0 - keeps a 0
    // numerator from becoming -0): the common denominator must be positive,
    // or the numerators over it come out with the wrong signs.
    if (den1 < 0) {
        num1 = 0 - num1;
        den1 = -den1;
    }
    if (den2 < 0) {
        num2 = 0 - num2;
        den2 = -den2;
    }
    FractionSum s;
    // A denominator of 1 needs no gcd. The whole number is scaled to the other denominator: 2 +
    // 1/3 gives den 3, num1 6, num2 1.
    if (den1 == 1 && den2 == 1) {
        s.den = 1;
        s.num1 = num1;
        s.num2 = num2;
    } else if (den1 == 1) {
        s.den = den2;
        s.num1 = num1 * den2;
        s.num2 = num2;
    } else if (den2 == 1) {
        s.den = den1;
        s.num1 = num1;
        s.num2 = num2 * den1;
    } else {
        // For 1/4 + 1/6: gcd 2, lcm 12, num1 = 1*6/2 = 3, num2 = 1*4/2 = 2, sum 5.
        const GcdLcmResult common = GcdLcm(std::fabs(den1), std::fabs(den2));
        s.den = common.lcm;
        s.num1 = num1 * den2 / common.gcd;
        s.num2 = num2 * den1 / common.gcd;
    }
    s.sum = s.num1 + s.num2;

    // The numerators are written as magnitudes, and each string below adds its own sign.
    std::string first = numberText(std::fabs(s.num1));
    const std::string den = numberText(s.den);
    std::string second = numberText(std::fabs(s.num2));
    const std::string sum = numberText(std::fabs(s.sum));
    const std::string firstUnsigned = first, secondUnsigned = second;

    // A numerator of 0 is written like a positive one: a fraction never reads -0.
    if (num1 >= 0) {
        s.first = "ﾀ" + first + "/" + den + "ﾀ";
        s.firstSigned = "+" + s.first;
    } else {
        s.first = "-ﾀ" + first + "/" + den + "ﾀ";
        s.firstSigned = s.first;
    }
    if (num2 >= 0) {
        s.second = "ﾀ" + second + "/" + den + "ﾀ";
        s.secondSigned = "+" + s.second;
    } else {
        s.second = "-ﾀ" + second + "/" + den + "ﾀ";
        s.secondSigned = s.second;
    }
    // Over the single bar the first numerator carries only a minus, and the second always carries
    // an operator. So 3/12 and -2/12 read as "3-2" over 12.
    if (num1 < 0) first = "-" + first;
    second = (num2 < 0 ? "-" : "+") + second;
    if (s.sum >= 0) {
        s.total = "ﾀ" + sum + "/" + den + "ﾀ";
        s.totalSigned = "+" + s.total;
    } else {
        s.total = "-ﾀ" + sum + "/" + den + "ﾀ";
        s.totalSigned = s.total;
    }
    s.overOneBar = "ﾀ" + first + second + "/" + den + "ﾀ";
    // The sum as two fractions: the first, then the second with its sign.
    s.added = s.first + s.secondSigned;
    s.firstUnsigned = "ﾀ" + firstUnsigned + "/" + den + "ﾀ";
    s.secondUnsigned = "ﾀ" + secondUnsigned + "/" + den + "ﾀ";
    return s;
}

std::string RemoveSpaces(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}

std::string StripMarkup(std::string_view text) {
    std::string out(text);
    for (const char* mark : {"^", "ﾝ", "ﾀ", "="})
        while (int at = rt::kinstr(out, mark)) out = rt::kleft(out, at - 1) + rt::kmid(out, at + 1);
    return out;
}

SquareRoot SimplifySquareRoot(Num radicand) {
    // Below 1 the search for square factors would never end.
    if (!(radicand >= 1) || !std::isfinite(radicand)) raiseError(kIllegalFunctionCall);
    SquareRoot r;
    r.factor = 1;
    r.given = radicand;
    r.radicand = radicand;
    // Square divisors are tried up to 200 squared, and the search restarts at 2 after each hit.
    // 72: 4 divides (factor 2, radicand 18); then 9 divides (factor 6, radicand 2); nothing more,
    // so the result is 6 times the root of 2.
    for (long trial = 2; trial <= 200;) {
        const long whole = std::lround(r.radicand);
        if (whole % (trial * trial) != 0) {
            ++trial;
            continue;
        }
        r.factor *= static_cast<Num>(trial);
        r.radicand = r.radicand / static_cast<Num>(trial * trial);
        trial = 2;
    }
    // "!" is drawn as the root sign and the closing mark ends its overbar. A radicand of 1 writes
    // no root at all.
    const std::string root = r.radicand == 1 ? "" : "!" + numberText(r.radicand);
    // The factor is written as "1" only when nothing is left under the root, so the text is never
    // empty.
    r.factorText = r.radicand == 1 && r.factor == 1 ? "1" : r.factor == 1 ? "" : numberText(r.factor);
    r.text = r.factorText + root + "ﾝ";
    // The working is present only when a square factor was taken out.
    r.working = r.radicand == r.given ? "" : "!" + numberText(r.given) + "ﾝ=";
    r.rootText = root + "ﾝ";
    return r;
}

std::string FlipLeadingSign(std::string_view text) {
    if (text.empty()) return {};
    if (text[0] == '-') return "+" + std::string(text.substr(1));
    if (text[0] == '+') return "-" + std::string(text.substr(1));
    // Text without a sign gains a minus.
    return "-" + std::string(text);
}

std::string StripLeadingPlus(std::string_view text) {
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    return std::string(text);
}

std::string StripLeadingMinus(std::string_view text) {
    // Both a leading plus and a leading minus are dropped.
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
    return std::string(text);
}

std::string BracketNegative(std::string_view text) {
    if (rt::binstr(text, "-") != 0) return "(" + std::string(text) + ")";
    return std::string(text);
}

Divisors ListDivisors(Num n) {
    n = std::fabs(n);
    // Past 2^24 a float no longer holds every whole number, nor so every
    // divisor.
    if (!(n <= 16777216.0f)) raiseError(kOverflow);
    Divisors d;
    Num count = 0;
    const Num bound = n;
    // Every i from 1 up to n is tried, so both halves of each pair are listed. 12 gives (1,12),
    // (2,6), (3,4), (4,3), (6,2), (12,1). A 0 gives only (1,0).
    for (long i = 1;; ++i) {
        const Num a = static_cast<Num>(i);
        const Num q = n / a;
        if (q - Int(q) == 0) {
            count += 1;
            d.pairs.push_back({.divisor = a, .cofactor = q});
        }
        if (static_cast<double>(i) + 1 > bound) break;
    }
    // For a square such as 9 the count is 3, and under the default rounding 1.5 rounds to 2.
    d.halfCount = std::nearbyint(count / 2);
    return d;
}

}  // namespace lesson
