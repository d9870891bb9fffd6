#pragma once
#include "ui/Painter2D.h"

namespace ui {

class Element;

// Handed to an element's custom drawing callback: write tinted triangles or use the vector painter.
// Everything is in the element's own coordinates.
class MeshGenerationContext {
public:
    MeshGenerationContext(Element& e, Mesh& mesh) : element(e), mesh(mesh), painter(mesh) {}
    Element& VisualElement() const { return element; }
    Painter2D& Painter() { return painter; }
    // Adds vertices and indices (indices relative to the first added vertex).
    void AddMesh(const std::vector<Vertex>& vertices, const std::vector<int>& indices);

private:
    Element& element;
    Mesh& mesh;
    Painter2D painter;
};

}  // namespace ui
