#pragma once
// What the host shows of a document: the object each generator made, in world space, in scene
// order (parents before children). A generator under a mirroring holder (holdermirror.h) shows its
// object with its mirror image, as the holder makes it, placed by the holder.
#include <vector>

#include "host/baseobject.h"
#include "host/document.h"
#include "host/matrix.h"
#include "host/pointobject.h"
#include "host/types.h"

class HOST_API ShownObjects {
 public:
  struct Entry {
    const BaseObject* generator;
    const PolygonObject* mesh;  // the generator's cache, or a mirrored view this collection holds
    Matrix world;
  };

  // Collects what doc shows now; the entries stay valid while the scene and this collection do.
  explicit ShownObjects(const BaseDocument* doc);
  ~ShownObjects();
  ShownObjects(const ShownObjects&) = delete;
  ShownObjects& operator=(const ShownObjects&) = delete;

  // False when a mirrored view could not be made (out of memory): the entries then stop before
  // the generator it was for.
  Bool Complete() const { return complete_; }
  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
  std::vector<PolygonObject*> views_;  // owned
  Bool complete_ = true;
};
