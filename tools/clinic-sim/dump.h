// The dump event: the running scene's name, the game's globals and every node
// in drawing order with what tests look at (pictures, boxes, visibility...).
#pragma once

#include <string>

#include "engine/node.h"
#include "engine/trace.h"
#include "tools/clinic-sim/trace_text.h"

namespace sim {

// The dump's fields (scene, globals, nodes) for the scene; an empty node list
// when there is no scene.
eng::Json dumpFields(eng::Scene* scene);

// The nodes of dumpFields(scene) as the trace writes them, appended to out.
void appendDumpNodes(TraceText& out, eng::Scene* scene);

// Traces a dump of the director's running scene.
void traceDump();

}  // namespace sim
