// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/label_store.h"

#include <algorithm>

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

void LabelStore::took(std::span<const std::pair<int, LineLayer::Taken>> pixels) {
    for (const auto& [id, pixel] : pixels) {
        if (!last_ || last_->id != id) {
            const auto it = std::find_if(labels_.begin(), labels_.end(),
                                         [&](const std::unique_ptr<Label>& l) { return l->id == id; });
            // A label no one may lift again keeps no record.
            if (it == labels_.end()) continue;
            last_ = it->get();
        }
        last_->taken.push_back(pixel);
    }
}

}  // namespace rt
