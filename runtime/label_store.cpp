// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/label_store.h"

#include <algorithm>
#include <ranges>
#include <span>

namespace rt {

Label& LabelStore::add(Label label) {
    labels_.push_back(std::make_unique<Label>(std::move(label)));
    return *labels_.back();
}

void LabelStore::toBack(const Label* label) {
    const auto it = std::find_if(labels_.begin(), labels_.end(),
                                 [&](const std::unique_ptr<Label>& l) { return l.get() == label; });
    if (it != labels_.end()) std::rotate(it, it + 1, labels_.end());
}

Label* LabelStore::numbered(int id, Label*& last) {
    if (last && last->id == id) return last;
    const auto it = std::find_if(labels_.begin(), labels_.end(),
                                 [&](const std::unique_ptr<Label>& l) { return l->id == id; });
    // A label no one may lift again keeps no record.
    if (it == labels_.end()) return nullptr;
    return last = it->get();
}

void LabelStore::hear(const CanvasNews& news) {
    for (const CanvasNews::Ground& g : news.grounds) {
        if (g.label == 0) {
            for (const auto& l : labels_) l->grounds.clear();
        } else if (Label* l = numbered(g.label, lastGround_); l && g.laid) {
            l->grounds.push_back(g.box);
        } else if (l) {
            std::erase(l->grounds, g.box);
        }
    }
    // A ground's pixels come together: each run of one label's is looked up
    // and added at once, not pixel by pixel.
    const auto& taken = news.taken;
    for (std::size_t i = 0, j = 0; i < taken.size(); i = j) {
        const int id = taken[i].first;
        for (j = i + 1; j < taken.size() && taken[j].first == id;) ++j;
        if (Label* l = numbered(id, last_)) {
            const auto run = std::span(taken).subspan(i, j - i) | std::views::values;
            l->taken.insert(l->taken.end(), run.begin(), run.end());
        }
    }
}

}  // namespace rt
