/*
 * Renders a mesh to pixels on the processor, at three times the wanted size each way, and averages
 * the samples down. `Project` turns the vertices to a fixed view, shades them and fits them to the
 * picture; `Fill` then draws triangle after triangle into samples of colour and depth. The depth
 * test spares sorting the triangles, and samples that no triangle covers stay clear.
 */
#include "content/aircraft/portrait.h"

namespace Aerovant::Content {
namespace {

constexpr int Oversampling = 3;
constexpr float Margin = 0.97f;

struct Corner {
    Vec3 position;  // samples from the top left, and depth
    Vec3 color;
};

struct Sample {
    Vec4 color{0};
    float depth = INFINITY;
};

/// `normal` is in view space.
Vec3 Shade(const Vertex& vertex, Vec3 normal) {
    const Vec3 toLight = Normalized(Vec3(-0.25f, 0.85f, -0.45f));
    const float diffuse = 0.68f + 0.62f * std::max(Dot(normal, toLight), 0.f);
    const float highlight = std::pow(std::max(Dot(normal, Normalized(toLight - Axis::Forward)), 0.f), 24.f);
    return Vec3(vertex.color.r, vertex.color.g, vertex.color.b) * diffuse +
           0.6f * vertex.gloss * vertex.gloss * highlight;
}

std::vector<Corner> Project(const Mesh& mesh, Vec2 size) {
    const Quat toView = Inverse(FromEuler({24, 232, -4}));
    std::vector<Corner> corners;
    // Starts inside out, so that the first vertex sets both ends.
    Rect extent{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vertex& vertex : mesh.vertices) {
        const Vec3 position = toView * vertex.position;
        corners.push_back({position, Shade(vertex, toView * vertex.normal)});
        extent = {glm::min(extent.min, Vec2(position)), glm::max(extent.max, Vec2(position))};
    }
    const Vec2 room = Margin * size / extent.Size();
    // The smaller ratio keeps the proportions, and the minus turns y downward, the way the rows
    // run.
    const Vec2 scale = Vec2(1, -1) * std::min(room.x, room.y);
    for (Corner& corner : corners) {
        corner.position = {size / 2.f + (Vec2(corner.position) - extent.Center()) * scale, corner.position.z};
    }
    return corners;
}

/// Twice the signed area of the triangle.
float Area(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

void Fill(std::vector<Sample>& samples, int width, const Corner& a, const Corner& b, const Corner& c) {
    const float area = Area(a.position, b.position, c.position);
    // Drops triangles that face away or are seen edge-on, which also keeps a zero area out of the
    // divisions below.
    if (area <= 0) return;
    // The range needs no clamping to the picture, because `Margin` leaves 1.5% free on each side
    // of it.
    const glm::ivec2 first = glm::ceil(glm::min(a.position, glm::min(b.position, c.position)));
    const glm::ivec2 last = glm::max(a.position, glm::max(b.position, c.position));
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const Vec2 point(x, y);
            const float u = Area(point, b.position, c.position) / area, v = Area(a.position, point, c.position) / area;
            const float w = 1 - u - v, depth = u * a.position.z + v * b.position.z + w * c.position.z;
            Sample& sample = samples[y * width + x];
            // The tolerance closes hairline gaps along edges that two triangles share.
            if (std::min({u, v, w}) < -1e-5f || depth >= sample.depth) continue;
            sample = {Vec4(glm::min(u * a.color + v * b.color + w * c.color, 1.f), 1), depth};
        }
    }
}

}  // namespace

std::vector<glm::u8vec4> DrawPortrait(const Mesh& mesh, glm::ivec2 size) {
    const glm::ivec2 fine = size * Oversampling;
    const std::vector<Corner> corners = Project(mesh, fine);
    std::vector<Sample> samples(static_cast<size_t>(fine.x) * fine.y);
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        Fill(samples, fine.x, corners[mesh.indices[i]], corners[mesh.indices[i + 1]], corners[mesh.indices[i + 2]]);
    }

    std::vector<glm::u8vec4> pixels;
    for (int y = 0; y < fine.y; y += Oversampling) {
        for (int x = 0; x < fine.x; x += Oversampling) {
            Vec4 sum(0);
            for (int i = 0; i < Oversampling * Oversampling; ++i) {
                sum += samples[(y + i / Oversampling) * fine.x + x + i % Oversampling].color;
            }
            // Clear samples count too, so colour and opacity fall together at the outline: 3
            // covered samples of 9 give an alpha of 85.
            pixels.emplace_back(sum * 255.f / float{Oversampling * Oversampling});
        }
    }
    return pixels;
}

}  // namespace Aerovant::Content
