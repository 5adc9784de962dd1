// SPDX-License-Identifier: GPL-3.0-or-later
// Scans of byte rows by each byte's top bit, eight bytes at a time where the
// machine is little-endian: the label mask (ink is 128 or more) and the line
// layer (a line that gives way is 128 or more) are read a row at a time, and
// a thin line's rows are a few bytes each, thousands of them. Each answers
// what a plain loop over the bytes would.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

namespace rt::topbits {

inline constexpr std::uint64_t kTops = 0x8080808080808080u;
inline constexpr bool kWords = std::endian::native == std::endian::little;

// The eight bytes from at, as one word.
inline std::uint64_t word(const std::uint8_t* at) {
    std::uint64_t w;
    std::memcpy(&w, at, 8);
    return w;
}

// The first of [from, to) whose top bit is set, or to.
inline long firstSet(const std::uint8_t* bytes, long from, long to) {
    if constexpr (kWords) {
        for (; from + 8 <= to; from += 8)
            if (const std::uint64_t tops = word(bytes + from) & kTops; tops != 0)
                return from + std::countr_zero(tops) / 8;
    }
    while (from < to && bytes[from] < 128) ++from;
    return from;
}

// The first and one past the last of [from, to) whose top bit is set;
// {to, to} when none is.
inline std::pair<long, long> setRange(const std::uint8_t* bytes, long from, long to) {
    long first = from;
    if constexpr (kWords)
        for (; first + 8 <= to; first += 8)
            if (const std::uint64_t t = word(bytes + first) & kTops; t != 0) {
                first += std::countr_zero(t) / 8;
                break;
            }
    while (first < to && bytes[first] < 128) ++first;
    if (first >= to) return {to, to};
    long last = to;
    if constexpr (kWords)
        for (; last - 8 >= first; last -= 8)
            if (const std::uint64_t t = word(bytes + last - 8) & kTops; t != 0)
                return {first, last - std::countl_zero(t) / 8};
    while (bytes[last - 1] < 128) --last;
    return {first, last};
}

// The first and one past the last of [from, to) whose top bit is clear;
// {from, from} when none is.
inline std::pair<long, long> clearRange(const std::uint8_t* bytes, long from, long to) {
    long first = to, last = from;
    auto note = [&](long at) {
        first = std::min(first, at);
        last = at + 1;
    };
    if constexpr (kWords) {
        auto eight = [&](long at, std::uint64_t keep) {
            const std::uint64_t under = ~word(bytes + at) & kTops & keep;
            if (under == 0) return;
            first = std::min(first, at + std::countr_zero(under) / 8);
            last = at + (63 - std::countl_zero(under)) / 8 + 1;
        };
        long at = from;
        for (; at + 8 <= to; at += 8) eight(at, ~std::uint64_t{0});
        // The rest as the last eight bytes of the run, those already seen left out.
        if (at < to && to - from >= 8)
            eight(to - 8, ~std::uint64_t{0} << (8 * (8 - (to - at))));
        else
            for (; at < to; ++at)
                if (bytes[at] < 128) note(at);
    } else {
        for (long at = from; at < to; ++at)
            if (bytes[at] < 128) note(at);
    }
    return first < last ? std::pair{first, last} : std::pair{from, from};
}

// Where the bytes [at, end) stop being zero, or, with set, stop having their
// top bit set; end if they never do. 32 at a time where they can.
inline const std::uint8_t* runEnd(const std::uint8_t* at, const std::uint8_t* end, bool set) {
    const std::uint64_t all = set ? ~std::uint64_t{0} : 0;
    while (end - at >= 32) {
        std::uint64_t w[4];
        std::memcpy(w, at, 32);
        if (((w[0] ^ all) | (w[1] ^ all) | (w[2] ^ all) | (w[3] ^ all)) != 0) break;
        at += 32;
    }
    if constexpr (kWords) {
        // Eight at a time up to the byte that ends the run.
        for (; end - at >= 8; at += 8) {
            const std::uint64_t w = word(at);
            // The bytes that end the run: under 128 within a set run, not 0
            // within a clear one.
            const std::uint64_t ends = set ? ~w & kTops : w;
            if (ends != 0) {
                at += std::countr_zero(ends) / 8;
                break;
            }
        }
    }
    while (at < end && (set ? *at >= 128 : *at == 0)) ++at;
    return at;
}

}  // namespace rt::topbits
