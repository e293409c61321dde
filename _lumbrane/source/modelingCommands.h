#pragma once
// The host's modeling commands on an object's current selection, as the toolkit sends them.
//
// Each builds the command record {the object's document, the object, no container, mode, flags 0,
// no result} and answers what the host answers; a result array the host leaves is freed.
#include "host/baseobject.h"
#include "host/types.h"

// Command 224: deletes the selected points (mode 1, point selection) or polygons (mode 2, polygon
// selection). Invalidates array pointers and renumbers polygons (and points in point mode).
Bool DeleteSelected(BaseObject* op, Int32 mode);

// Command 264: melts the selected polygons into one n-gon. Invalidates polygon array pointers.
Bool MeltSelectedPolygons(BaseObject* op);

// Command 206 on the point selection: afterwards the polygon selection holds the polygons whose
// corners are all selected points.
Bool SendCommandOnSelectedPoints(BaseObject* op);
