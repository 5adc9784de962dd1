// SPDX-License-Identifier: GPL-3.0-or-later
// The reading rules (runtime/reading_rules.h) measured in the picture a pupil
// sees: the shown area at one pixel per logical unit, box-filtered as the
// window and `replay --png` show it, where every pixel that is not the page's
// white is ink. The trace says which ink is what (a label, a scale number, an
// axis letter, a minus, a line) and where it stands; every distance is
// counted in the picture's pixels, between the inks themselves.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/canvas.h"
#include "trace.h"

namespace lesson::testing {

// A box of the picture's pixels, [x0, x1) x [y0, y1).
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    bool holds(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
    PixelBox grown(int m) const { return {x0 - m, y0 - m, x1 + m, y1 + m}; }
    void add(int x, int y);
    void add(const PixelBox& o);
};

// Pixels of the picture, as a bitmap over their box.
class PixelSet {
public:
    PixelSet() = default;
    explicit PixelSet(PixelBox box);
    const PixelBox& box() const { return box_; }
    bool empty() const { return count_ == 0; }
    int count() const { return count_; }
    bool has(int x, int y) const {
        return box_.holds(x, y) && bits_[static_cast<std::size_t>(y - box_.y0) * w() + (x - box_.x0)];
    }
    void set(int x, int y);
    void add(const PixelSet& o);
    // The box of the pixels set.
    PixelBox extent() const;
    template <class F>
    void each(F f) const {
        for (int y = box_.y0; y < box_.y1; ++y)
            for (int x = box_.x0; x < box_.x1; ++x)
                if (has(x, y)) f(x, y);
    }

private:
    int w() const { return box_.x1 - box_.x0; }
    PixelBox box_;
    std::vector<std::uint8_t> bits_;
    int count_ = 0;
};

// The picture a canvas shows, read where asked: the view's pixel (x, y) is
// the box filter of the canvas's scale x scale pixels under it, so it is ink
// unless all of them are the page's white.
class Picture {
public:
    static constexpr int kWidth = rt::Canvas::kViewWidth, kHeight = rt::Canvas::kViewHeight;
    explicit Picture(rt::Canvas& canvas);
    bool ink(int x, int y) const;
    // What the line layer holds under the pixel, the strongest of its canvas
    // pixels: a cleared line before a line, meaning before giving way.
    rt::LineState line(int x, int y) const;

private:
    rt::Canvas& canvas_;
    const std::uint8_t* pixels_;
    int stride_, scale_;
};

// The ink one drawing operation sets, alone on a page, in the picture's
// pixels: what a text of the screen owns.
PixelSet inkOf(const TraceRecord& r, int scale);

// A breach of a reading rule: the rule (1 to 8, 9: a label stands off the
// lines of meaning it is not, and 10: a scale number the canvas laid
// crowded, with no free place by its tick that hides no graph, and said so,
// counted apart whatever of 7 and 9 it breaks; 11: an axis letter a graph
// runs under, which 9 would count, apart since the letter stays where its
// plane puts it; 12: a label that reads as naming something else), what
// breaks it, against what, the distance in the
// picture's pixels and where.
struct PictureBreach {
    int rule = 0;
    std::string subject, other;
    int distance = 0;
    PixelBox at;
    int waits = 0;  // keys read before the screen
    // The topic that drew the screen (the trace's "topic C I"); 0, 0 for a
    // screen drawn before any topic began (a chapter's goal or choices).
    int chapter = 0, topic = 0;
    // The screen it stands on: what was drawn since the screen was cleared,
    // up to the wait where it was first seen. The same screen drawn in
    // another run (a topic's fixed screens, seed after seed) has the same.
    std::uint64_t screen = 0;
    // The breach, whichever screen: on a screen that grows (a step shown
    // after another) it is reported once.
    std::string key() const;
    // The breach on its screen: what a walk counts once.
    std::string onScreen() const;
};

// The picture's reading of one run: fed the trace as it grows, and the
// canvas as each wait begins.
class PictureReader {
public:
    explicit PictureReader(int scale);
    ~PictureReader();
    PictureReader(const PictureReader&) = delete;
    PictureReader& operator=(const PictureReader&) = delete;

    // The trace so far (it only grows); measures the screen when something
    // was drawn since the last wait.
    void atWait(rt::Canvas& canvas, std::string_view trace);
    const std::vector<PictureBreach>& breaches() const { return breaches_; }
    // The screen as each wait found it (PictureBreach::screen), and how
    // many times the screen had been cleared by then, by the wait's number
    // from 1; 0 past the run's waits.
    std::uint64_t screenAt(int wait) const { return at(wait).first; }
    int clearedAt(int wait) const { return at(wait).second; }

    struct Screen;

private:
    int scale_;
    std::size_t read_ = 0;
    int waits_ = 0;
    std::unique_ptr<Screen> screen_;
    std::vector<PictureBreach> breaches_;
    std::vector<std::pair<std::uint64_t, int>> screens_;
    std::pair<std::uint64_t, int> at(int wait) const {
        return wait >= 1 && wait <= static_cast<int>(screens_.size())
                   ? screens_[static_cast<std::size_t>(wait - 1)]
                   : std::pair<std::uint64_t, int>{0, 0};
    }
    std::map<std::string, bool> seen_;
    // The screen's breaches so far, by their place in breaches_.
    std::pair<int, std::vector<std::size_t>> touching_{-1, {}};
};

}  // namespace lesson::testing
