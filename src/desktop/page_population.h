#pragma once

#include <cstddef>

namespace rastly::desktop {

// Makes the memory of a new frame resident before it is first drawn. A fresh frame is a
// few thousand pages that the kernel would otherwise hand out one fault at a time while the
// first picture is drawn (tens of milliseconds at 3840x2160); asked for in a few pieces at
// once, it gives them in a fraction of that. Where the kernel cannot (before Linux 5.14), the
// pages come as they are first drawn, as before.
void populatePages(void *start, std::size_t bytes);

} // namespace rastly::desktop
