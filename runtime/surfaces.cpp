// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/surfaces.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>
#include <string>

#include "runtime/messages.h"
#include "runtime/runtime.h"

namespace rt {
namespace {

// Pixels of a large surface on pages of 2 MB where the system offers them:
// a run touches its picture and layers all over once, and each small page
// would cost a fault. Zero, as Cairo's own; nullptr when they cannot be had.
cairo_surface_t* mappedSurface(cairo_format_t format, int w, int h) {
    constexpr std::size_t kLarge = std::size_t{2} << 20;
    const int stride = cairo_format_stride_for_width(format, w);
    if (stride <= 0 || h <= 0) return nullptr;
    const std::size_t size = static_cast<std::size_t>(stride) * static_cast<std::size_t>(h);
    if (size < kLarge) return nullptr;
    // Whole large pages: the picture's last rows, cleared at the start,
    // would otherwise fault in hundreds of small ones.
    const std::size_t pages = (size + kLarge - 1) & ~(kLarge - 1);
    struct Mapping {
        void* at;
        std::size_t length;
    };
    auto* mapping = new (std::nothrow) Mapping{nullptr, pages + kLarge};
    if (!mapping) return nullptr;
    mapping->at = mmap(nullptr, mapping->length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping->at == MAP_FAILED) {
        delete mapping;
        return nullptr;
    }
    const auto start = (reinterpret_cast<std::uintptr_t>(mapping->at) + kLarge - 1) & ~(kLarge - 1);
    auto* data = reinterpret_cast<unsigned char*>(start);
    madvise(data, pages, MADV_HUGEPAGE);
    auto unmap = [](void* m) {
        auto* mapped = static_cast<Mapping*>(m);
        munmap(mapped->at, mapped->length);
        delete mapped;
    };
    cairo_surface_t* s = cairo_image_surface_create_for_data(data, format, w, h, stride);
    static const cairo_user_data_key_t key{};
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS &&
        cairo_surface_set_user_data(s, &key, mapping, unmap) == CAIRO_STATUS_SUCCESS)
        return s;
    cairo_surface_destroy(s);
    unmap(mapping);
    return nullptr;
}

}  // namespace

cairo_surface_t* newSurface(cairo_format_t format, int w, int h, const char* what) {
    if (cairo_surface_t* mapped = mappedSurface(format, w, h)) return mapped;
    cairo_surface_t* s = cairo_image_surface_create(format, w, h);
    const cairo_status_t status = cairo_surface_status(s);
    if (status == CAIRO_STATUS_SUCCESS) return s;
    cairo_surface_destroy(s);
    const std::string detail = "cannot allocate " + std::string(what) + " (" + std::to_string(w) + "x" +
                               std::to_string(h) + " pixels)";
    // Only a want of memory is the teacher's to mend by closing programs.
    throw FatalError(
        status == CAIRO_STATUS_NO_MEMORY
            ? outOfMemory(detail)
            : withDetail(say(N_("cannot draw")), detail + ": " + cairo_status_to_string(status)));
}

cairo_t* newContext(cairo_surface_t* s, const char* what) {
    cairo_t* cr = cairo_create(s);
    const cairo_status_t status = cairo_status(cr);
    if (status == CAIRO_STATUS_SUCCESS) return cr;
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    const std::string detail = "cannot draw on " + std::string(what);
    throw FatalError(
        status == CAIRO_STATUS_NO_MEMORY
            ? outOfMemory(detail)
            : withDetail(say(N_("cannot draw")), detail + ": " + cairo_status_to_string(status)));
}

cairo_t* canvasContext(cairo_surface_t* surface, int scale, const char* what) {
    cairo_t* cr = newContext(surface, what);
    cairo_scale(cr, scale, scale);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_font_options_t* opts = cairo_font_options_create();
    cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_NONE);
    cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, opts);
    cairo_font_options_destroy(opts);
    return cr;
}

}  // namespace rt
