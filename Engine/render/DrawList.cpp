#include "Engine/render/DrawList.h"

namespace engine {

void DrawList::addNode(Node&, const Affine&) {}
void DrawList::fill(const Affine&, Size, Color) {}
void DrawList::clear() {}
void DrawList::finish() {}

}  // namespace engine
