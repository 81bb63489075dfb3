// A custom-drawn mesh of coloured triangles in the object's local space (the swipe line is one).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/Element.h"

namespace Platform {

class MeshGraphic : public ComponentOf<MeshGraphic, Element> {
public:
    ElementKind Kind() const override { return ElementKind::Mesh; }

    struct Vertex {
        Vector2 position;  // local units, relative to the pivot
        Color color;
    };

    std::vector<Vertex> vertices;
    std::vector<int> indices;  // three per triangle
    Color color = Color::White();  // multiplies every vertex colour

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    // Appends a quad of four corners in order around it, each with the same colour.
    void AddQuad(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Color quadColor);
};

}  // namespace Platform
