#pragma once

#include "sections/page_text.h"

namespace plane {

// The two titles differ by one blank: the text pages have two blanks before
// the closing stars, the graphics pages three.
inline constexpr PageText kTextPageTitle{2, 21, "***   Geometry on a Plane  ***"};
inline constexpr PageText kGraphicsPageTitle{2, 19, "***   Geometry on a Plane   ***"};

}  // namespace plane
