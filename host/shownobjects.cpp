/*
 * Gathers each document object whose cache is a PolygonObject, with its mesh and world matrix. For
 * every mirroring holder above that object, it swaps in a mirrored view placed by the holder,
 * innermost holder first. The collection owns the views.
 */
#include "host/shownobjects.h"

#include "host/holdermirror.h"
#include "host/memory.h"

namespace {
// The matrix that takes op's space into the space of above, one of its parents.
Matrix matrixInto(const BaseObject* op, const BaseObject* above) {
  Matrix m = op->GetMl();
  // Example: for op under A under holder H, this gives A's Ml times op's Ml, which is op's space
  // in H's space.
  for (const auto* up = dynamic_cast<const BaseObject*>(op->GeListNode::GetUp()); up && up != above;
       up = dynamic_cast<const BaseObject*>(up->GeListNode::GetUp()))
    m = up->GetMl() * m;
  return m;
}
}  // namespace

ShownObjects::ShownObjects(const BaseDocument* doc) {
  if (!doc) return;
  for (const BaseObject* op : doc->CollectObjects()) {
    const auto* mesh = dynamic_cast<const PolygonObject*>(op->GetCache());
    if (!mesh) continue;
    Entry entry{op, mesh, op->GetMg()};
    // Each mirroring holder above mirrors what the one below it shows.
    const BaseObject* from = op;
    for (const BaseObject* holder = MirroringHolder(op); holder; holder = MirroringHolder(holder)) {
      const BaseContainer* settings = holder->GetDataInstance();
      PolygonObject* view = MirrorAcrossPlane(*entry.mesh, matrixInto(from, holder), settings->GetBool(ORIGHOLDER_JOIN),
                                              settings->GetFloat(ORIGHOLDER_JOIN_DISTANCE));
      if (!view) {
        // Stops at the first view that cannot be made; views made so far stay in views_ for the
        // destructor.
        complete_ = false;
        return;
      }
      views_.push_back(view);
      entry.mesh = view;
      // The view lies in the holder's space, so the holder's world matrix places it.
      entry.world = holder->GetMg();
      from = holder;
    }
    entries_.push_back(entry);
  }
}

ShownObjects::~ShownObjects() {
  for (PolygonObject* view : views_) HostDelete(view);
}
