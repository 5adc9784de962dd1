// SPDX-License-Identifier: GPL-3.0-or-later
// The top-bit scans against a plain loop over the bytes: every run length
// up to past the 32-byte and 8-byte steps, at each of the eight offsets
// from an aligned start, with one or two marked bytes at every position and
// the bytes beside the run marked too, so that a scan reading past its run
// or mistaking a word's end shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "runtime/line_layer.h"
#include "runtime/top_bits.h"

namespace {

namespace tb = rt::topbits;
using Answer = std::pair<long, long>;
using Scan = std::function<Answer(const std::uint8_t* bytes, long from, long to)>;

bool top(std::uint8_t b) { return b >= 128; }

// Each scan beside the loop it must agree with, both as a pair.
struct Scanner {
    const char* name;
    Scan fast, loop;
};

const std::vector<Scanner>& scanners() {
    static const std::vector<Scanner> all = {
        {"firstSet",
         [](const std::uint8_t* b, long f, long t) {
             return Answer{tb::firstSet(b, f, t), 0};
         },
         [](const std::uint8_t* b, long f, long t) {
             while (f < t && !top(b[f])) ++f;
             return Answer{f, 0};
         }},
        {"LineRow::nextGivingWay",
         [](const std::uint8_t* b, long f, long t) {
             return Answer{rt::LineRow(const_cast<std::uint8_t*>(b)).nextGivingWay(f, t), 0};
         },
         [](const std::uint8_t* b, long f, long t) {
             while (f < t && !rt::givesWay(static_cast<rt::LineState>(b[f]))) ++f;
             return Answer{f, 0};
         }},
        {"setRange", [](const std::uint8_t* b, long f, long t) { return tb::setRange(b, f, t); },
         [](const std::uint8_t* b, long f, long t) {
             long first = t, last = t;
             for (long i = f; i < t; ++i)
                 if (top(b[i])) first = std::min(first, i), last = i + 1;
             return first < t ? Answer{first, last} : Answer{t, t};
         }},
        {"clearRange", [](const std::uint8_t* b, long f, long t) { return tb::clearRange(b, f, t); },
         [](const std::uint8_t* b, long f, long t) {
             long first = t, last = f;
             for (long i = f; i < t; ++i)
                 if (!top(b[i])) first = std::min(first, i), last = i + 1;
             return first < last ? Answer{first, last} : Answer{f, f};
         }},
        {"LineRow::notGivingWay",
         [](const std::uint8_t* b, long f, long t) {
             return rt::LineRow(const_cast<std::uint8_t*>(b)).notGivingWay(f, t);
         },
         [](const std::uint8_t* b, long f, long t) {
             long first = t, last = f;
             for (long i = f; i < t; ++i)
                 if (!rt::givesWay(static_cast<rt::LineState>(b[i])))
                     first = std::min(first, i), last = i + 1;
             return first < last ? Answer{first, last} : Answer{f, f};
         }},
        {"runEnd of zeros",
         [](const std::uint8_t* b, long f, long t) {
             return Answer{tb::runEnd(b + f, b + t, false) - b, 0};
         },
         [](const std::uint8_t* b, long f, long t) {
             while (f < t && b[f] == 0) ++f;
             return Answer{f, 0};
         }},
        {"runEnd of top bits set",
         [](const std::uint8_t* b, long f, long t) {
             return Answer{tb::runEnd(b + f, b + t, true) - b, 0};
         },
         [](const std::uint8_t* b, long f, long t) {
             while (f < t && top(b[f])) ++f;
             return Answer{f, 0};
         }},
    };
    return all;
}

// A run of bytes in background with mark at the positions given, and
// mark beside the run on both sides.
struct Row {
    static constexpr long kBefore = 8, kRoom = 128;
    alignas(32) std::uint8_t bytes[kRoom];
    void lay(long from, long to, std::uint8_t background, std::uint8_t mark, long i, long j) {
        std::fill(bytes, bytes + kRoom, mark);
        std::fill(bytes + from, bytes + to, background);
        if (i >= 0) bytes[from + i] = mark;
        if (j >= 0) bytes[from + j] = mark;
    }
};

TEST(TopBits, EveryScanAnswersAsAByteLoop) {
    // A background and the byte that ends it, for each kind of scan: a top
    // bit set in a clear run, clear in a set one, and bytes that differ from
    // zero without a top bit.
    const std::pair<std::uint8_t, std::uint8_t> patterns[] = {
        {0x00, 0x80}, {0x7F, 0xFF}, {0x00, 0x01}, {0xFF, 0x7F}, {0x80, 0x00}, {0xC0, 0x40}, {0x01, 0x00},
    };
    constexpr long kLongest = 72;  // past two 32-byte steps and their tails
    Row row;
    for (const Scanner& s : scanners()) {
        int failures = 0;
        for (const auto& [background, mark] : patterns)
            for (long offset = 0; offset < 8; ++offset)
                for (long length = 0; length <= kLongest; ++length)
                    for (long i = -1; i < length; ++i)
                        for (long j = i; j < length; ++j) {
                            // Two marks only in the shorter runs: the one
                            // mark covers the longer's word steps.
                            if (j > i && length > 40) break;
                            const long from = Row::kBefore + offset, to = from + length;
                            row.lay(from, to, background, mark, i, j);
                            const Answer fast = s.fast(row.bytes, from, to);
                            const Answer loop = s.loop(row.bytes, from, to);
                            if (fast == loop || ++failures > 5) continue;
                            ADD_FAILURE()
                                << s.name << ": background " << int{background} << ", mark " << int{mark}
                                << " at " << i << " and " << j << ", offset " << offset << ", length "
                                << length << ": {" << fast.first << ", " << fast.second
                                << "}, a byte loop says {" << loop.first << ", " << loop.second << "}";
                        }
    }
}

}  // namespace
