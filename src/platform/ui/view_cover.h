// The part of the window where the 3D view can still be seen: everything but
// the solid, opaque widgets that cover it edge to edge (the black sides around
// the scope's lens, a full-window backdrop). The renderer clips its cameras to
// it, so a software renderer never shades world pixels that a widget paints over.
#pragma once

#include "platform/ui/layout.h"

#include <glm/vec2.hpp>

namespace engine::ui {

class Canvas;

/// Window pixels (y up) left uncovered by the canvas's shown solid widgets that
/// span the window from edge to edge; an empty rectangle when they cover it all.
/// Conservative: a pixel that a widget only partly covers counts as seen.
Rect uncovered_view(const Canvas& canvas, glm::vec2 window);

}  // namespace engine::ui
