#include "ui/MeshGenerationContext.h"

namespace ui {

void MeshGenerationContext::AddMesh(const std::vector<Vertex>& vertices, const std::vector<int>& indices) {
    int base = static_cast<int>(mesh.vertices.size());
    for (int i : indices) {
        // Indices outside the given vertices would read past them when drawn.
        if (i < 0 || i >= static_cast<int>(vertices.size())) return;
    }
    mesh.vertices.insert(mesh.vertices.end(), vertices.begin(), vertices.end());
    for (int i : indices) mesh.indices.push_back(base + i);
}

}  // namespace ui
