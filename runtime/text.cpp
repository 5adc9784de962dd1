// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace rt {
namespace {

// Length of the UTF-8 sequence that starts with byte c (1 for a stray byte,
// so malformed text still advances).
int seqLen(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c & 0xE0) == 0xC0) return 2;
    if ((c & 0xF0) == 0xE0) return 3;
    if ((c & 0xF8) == 0xF0) return 4;
    // Continuation bytes and bytes from 0xF8 up count as one, so each caller still moves forward
    // by at least one byte.
    return 1;
}

}  // namespace

char32_t codePointOf(std::string_view ch) {
    if (ch.empty()) return 0;
    auto c = static_cast<unsigned char>(ch[0]);
    int n = seqLen(c);
    // A lone byte, or a sequence cut short by the end of ch, comes back as its raw byte value.
    if (n == 1 || static_cast<int>(ch.size()) < n) return c;
    // 0x7F >> n keeps the payload bits of the lead byte: for n = 3 that is 0x0F, so 0xE3 gives 3.
    char32_t cp = c & (0x7F >> n);
    // Each following byte adds its low six bits, unchecked: E3 81 82 gives 3, then 0xC1, then
    // 0x3042.
    for (int i = 1; i < n; ++i) cp = (cp << 6) | (static_cast<unsigned char>(ch[i]) & 0x3F);
    return cp;
}

namespace {

// Byte offset of character number index (0-based), or s.size() past the end.
std::size_t offsetOf(std::string_view s, int index) {
    std::size_t pos = 0;
    for (int i = 0; i < index && pos < s.size(); ++i) pos += seqLen(static_cast<unsigned char>(s[pos]));
    // A sequence truncated at the end would step pos past the text; the clamp returns s.size()
    // instead.
    return pos < s.size() ? pos : s.size();
}

}  // namespace

std::string codePointText(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

std::vector<std::string> chars(std::string_view s) {
    std::vector<std::string> out;
    for (std::size_t pos = 0; pos < s.size();) {
        // A lead byte whose sequence runs past the end yields a shorter last piece holding only
        // the bytes that remain.
        std::size_t n = std::min<std::size_t>(seqLen(static_cast<unsigned char>(s[pos])), s.size() - pos);
        out.emplace_back(s.substr(pos, n));
        pos += n;
    }
    return out;
}

int klen(std::string_view s) {
    int n = 0;
    for (std::size_t pos = 0; pos < s.size(); pos += seqLen(static_cast<unsigned char>(s[pos]))) ++n;
    return n;
}

std::string kmid(std::string_view s, int start, int count) {
    if (start < 1) start = 1;
    std::size_t from = offsetOf(s, start - 1);
    if (count < 0) return std::string(s.substr(from));
    // Counting from the tail gives the end offset, clamped at the end, so kmid("abc", 2, 5) is
    // "bc".
    std::size_t to = from + offsetOf(s.substr(from), count);
    return std::string(s.substr(from, to - from));
}

std::string kleft(std::string_view s, int count) { return count <= 0 ? std::string() : kmid(s, 1, count); }

std::string kright(std::string_view s, int count) {
    int n = klen(s);
    if (count <= 0) return {};
    if (count >= n) return std::string(s);
    // With n = 5 and count = 2, the result starts at character 4.
    return kmid(s, n - count + 1);
}

int kinstr(std::string_view s, std::string_view what, int from) {
    if (from < 1) from = 1;
    std::size_t start = offsetOf(s, from - 1);
    // An empty what matches at from itself, or gives 0 once from lies past the last character.
    if (what.empty()) return start <= s.size() && from <= klen(s) ? from : 0;
    std::size_t hit = s.find(what, start);
    if (hit == std::string_view::npos) return 0;
    // The byte offset of the hit turns back into a 1-based character position by counting the
    // characters before it.
    return klen(s.substr(0, hit)) + 1;
}

bool isSingleByte(std::string_view ch) {
    char32_t cp = codePointOf(ch);
    // The half-width katakana block, U+FF61 to U+FF9F, is the only non-ASCII range counted as one
    // byte.
    return cp < 0x80 || (cp >= 0xFF61 && cp <= 0xFF9F);
}

int blen(std::string_view s) {
    int n = 0;
    for (const auto& c : chars(s)) n += isSingleByte(c) ? 1 : 2;
    return n;
}

int binstr(std::string_view s, std::string_view what, int from) {
    // Since from is a byte position, the search starts at the first character and steps on by
    // characters until a hit lies at or past from. For s = "あa" and what = "a", k is 2 and the
    // byte position is 3.
    int k = kinstr(s, what, 1);
    // Convert character positions to byte positions, honouring the start byte.
    while (k != 0) {
        int bytePos = blen(kleft(s, k - 1)) + 1;
        if (bytePos >= from) return bytePos;
        k = kinstr(s, what, k + 1);
    }
    return 0;
}

std::string str(float v) {
    // Zero and NaN both come out as " 0", so "-0" never appears.
    if (v == 0 || std::isnan(v)) return " 0";
    if (std::isinf(v)) return v > 0 ? " Inf" : "-Inf";
    char buf[64];
    // Seven significant digits of the single-precision value, then tidy up.
    std::snprintf(buf, sizeof buf, "%.6e", static_cast<double>(std::fabs(v)));
    std::string digits;
    digits += buf[0];
    // buf holds one digit, a point, six digits and the exponent; the point at buf[1] is skipped.
    for (const char* p = buf + 2; *p && *p != 'e'; ++p) digits += *p;
    int exp10 = std::atoi(std::strchr(buf, 'e') + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string body;
    int nd = static_cast<int>(digits.size());
    // 1e7 gives "1E+07" and 1e-8 gives "1E-08", while 1e-7 still prints as ".0000001".
    if (exp10 >= 7 || exp10 < -7) {
        // Too large or small for plain digits: mantissa and exponent.
        body = digits.substr(0, 1);
        if (nd > 1) body += "." + digits.substr(1);
        char e[16];
        std::snprintf(e, sizeof e, "E%c%02d", exp10 < 0 ? '-' : '+', std::abs(exp10));
        body += e;
    } else if (exp10 < 0) {
        // 0.5 gives digits "5" and exp10 -1, so no zeros are padded: ".5".
        body = "." + std::string(static_cast<std::size_t>(-exp10 - 1), '0') + digits;
    } else if (nd <= exp10 + 1) {
        // 100 gives digits "1" and exp10 2, padded to "100"; 123.4 takes the next branch and gives
        // "123.4".
        body = digits + std::string(static_cast<std::size_t>(exp10 + 1 - nd), '0');
    } else {
        body = digits.substr(0, static_cast<std::size_t>(exp10 + 1)) + "." +
               digits.substr(static_cast<std::size_t>(exp10 + 1));
    }
    return (v < 0 ? "-" : " ") + body;
}

float val(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    std::string t;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) t += s[i++];
    bool digits = false;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) t += s[i++], digits = true;
    if (i < s.size() && s[i] == '.') {
        t += s[i++];
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) t += s[i++], digits = true;
    }
    // A lone sign or point, with no digit, reads as 0.
    if (!digits) return 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        std::size_t j = i + 1;
        std::string e = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) e += s[j++];
        bool ed = false;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) e += s[j++], ed = true;
        // An exponent without digits is dropped, so "1E" reads as 1.
        if (ed) t += e;
    }
    float out = std::strtof(t.c_str(), nullptr);
    // A value that overflows to infinity reads as 0.
    return std::isfinite(out) ? out : 0.0f;
}

}  // namespace rt
