// SPDX-License-Identifier: GPL-3.0-or-later
// The Cairo surfaces the canvas draws on and keeps beside its picture.
#pragma once

#include <cairo.h>

namespace rt {

// An image surface of w x h pixels, all 0, or the end of the program with a
// message naming what (in English, the detail for whoever looks further): drawing into a surface Cairo could
// not allocate would write through a null pointer. A large one lies on pages of 2 MB where the system offers
// them.
cairo_surface_t* newSurface(cairo_format_t format, int w, int h, const char* what);

// A context that draws on s, or the end of the program with a message: it
// destroys s and throws FatalError when Cairo cannot make one.
cairo_t* newContext(cairo_surface_t* s, const char* what);

// A context that draws on s as the canvas does: in logical units, scale
// pixels to one, unantialiased. Destroys s and throws FatalError when it
// cannot be had.
cairo_t* canvasContext(cairo_surface_t* s, int scale, const char* what);

}  // namespace rt
