/*
 * Splits each quad into triangles a-b-c and a-c-d, with indices that start after the vertices
 * already present.
 */
#include "platform/ui/MeshGraphic.h"

namespace Platform {

void MeshGraphic::AddQuad(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Color quadColor) {
    const int first = static_cast<int>(vertices.size());
    for (const Vector2 p : {a, b, c, d}) vertices.push_back({p, quadColor});
    for (const int i : {0, 1, 2, 0, 2, 3}) indices.push_back(first + i);
}

}  // namespace Platform
