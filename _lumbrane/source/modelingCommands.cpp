/*
 * Sends three host modeling commands. Each one fills the same record in Send and differs only in
 * its command and selection mode.
 */
#include "modelingCommands.h"

#include "host/memory.h"
#include "host/pointobject.h"

namespace {
Bool Send(Int32 command, BaseObject* op, MODELINGCOMMANDMODE mode) {
  ModelingCommandData data;
  data.doc = op->GetDocument();
  data.op = op;
  data.bc = nullptr;
  data.mode = mode;
  data.flags = MODELINGCOMMANDFLAGS::NONE;
  data.result = nullptr;
  // The answer is kept before the result is freed, so cleanup cannot change what is returned.
  const Bool ok = SendModelingCommand(command, data);
  // The toolkit never uses the result; whatever the host left is ours to free.
  if (data.result) SystemInterface::Free(data.result);
  return ok;
}
}  // namespace

Bool DeleteSelected(BaseObject* op, Int32 mode) {
  // The integer mode is cast straight to the host's mode enum, so the caller picks point or
  // polygon deletion.
  return Send(MCOMMAND_DELETE, op, static_cast<MODELINGCOMMANDMODE>(mode));
}

Bool MeltSelectedPolygons(BaseObject* op) { return Send(MCOMMAND_MELT, op, MODELINGCOMMANDMODE::POLYGONSELECTION); }

Bool SendCommandOnSelectedPoints(BaseObject* op) {
  return Send(MCOMMAND_POINTS_TO_POLYGONS, op, MODELINGCOMMANDMODE::POINTSELECTION);
}
