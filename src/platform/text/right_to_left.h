// Right-to-left text for widgets that lay glyphs out left to right. Arabic is
// kept in logical order (the order it is typed and stored in); before it is
// drawn its letters must take their joined (contextual) forms and the line must
// be turned into display order. GNU FriBidi does both, with its default
// options: the Unicode bidirectional algorithm, mirrored brackets, Arabic
// presentation forms and the lam-alef ligatures.
//
//   label.text = engine::text::shape_right_to_left("لعب");  // "ﺐﻌﻟ": final baa, medial ain, initial lam
#pragma once

#include <string>
#include <string_view>

namespace engine::text {

/// The UTF-8 string `logical` shaped and reordered for a left-to-right widget.
/// Each line (split at '\n') is one paragraph whose direction comes from its
/// first strong letter, so Latin text and digits pass through unchanged and
/// numbers inside Arabic keep their digit order. Malformed UTF-8 is returned
/// as it came (nothing to shape safely).
std::string shape_right_to_left(std::string_view logical);

}  // namespace engine::text
