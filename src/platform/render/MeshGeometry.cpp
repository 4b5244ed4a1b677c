#include "platform/render/MeshGeometry.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace {
constexpr float kPi = 3.14159265358979f;

void Quad(MeshData& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}

// One flat face of a box: the four corners counter-clockwise seen from outside.
void BoxFace(MeshData& m, glm::vec3 n, glm::vec3 u, glm::vec3 v, glm::vec3 half) {
    const uint32_t base = static_cast<uint32_t>(m.vertices.size());
    const glm::vec3 c = n * half, du = u * half, dv = v * half;
    for (glm::vec3 p : {c - du - dv, c + du - dv, c + du + dv, c - du + dv}) {
        m.vertices.push_back({p, n});
    }
    Quad(m, base, base + 1, base + 2, base + 3);
}

void Box(MeshData& m, glm::vec3 half) {
    // u x v = n keeps every face counter-clockwise from outside.
    BoxFace(m, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}, half);
    BoxFace(m, {-1, 0, 0}, {0, 0, 1}, {0, 1, 0}, half);
    BoxFace(m, {0, 1, 0}, {1, 0, 0}, {0, 0, -1}, half);
    BoxFace(m, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}, half);
    BoxFace(m, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}, half);
    BoxFace(m, {0, 0, -1}, {-1, 0, 0}, {0, 1, 0}, half);
}

// A rounded box: the inner box (half - r) grown by a ball of radius r. Each of the eight corners
// carries an eighth of a sphere cut into detail x detail triangles; their rims are joined by
// strips along the edges and by the flat faces. Every vertex's normal is its direction from the
// inner box, so even at detail 1 (one triangle per corner, one strip per edge) the light turns
// smoothly round the edges.
void RoundedBox(MeshData& m, glm::vec3 half, float r, int detail) {
    const glm::vec3 inner = half - glm::vec3(r);
    const int q = detail;
    // A point of a corner's eighth by its weights towards x, y and z (summing to q); the sines
    // space the rim points evenly in angle.
    const int perCorner = (q + 1) * (q + 1);
    const uint32_t base = static_cast<uint32_t>(m.vertices.size());
    auto sign = [](int corner, int axis) { return (corner >> axis & 1) ? 1.0f : -1.0f; };
    for (int c = 0; c < 8; ++c) {
        const glm::vec3 s(sign(c, 0), sign(c, 1), sign(c, 2));
        for (int wx = 0; wx <= q; ++wx) {
            for (int wy = 0; wy <= q; ++wy) {
                const int wz = q - wx - wy;
                // Slots past the diagonal are never used; keep the table square and simple.
                const glm::vec3 w(static_cast<float>(wx), static_cast<float>(wy),
                                  static_cast<float>(std::max(wz, 0)));
                const glm::vec3 d =
                    glm::normalize(s * glm::sin(w / static_cast<float>(q) * (kPi / 2)));
                m.vertices.push_back({s * inner + d * r, d});
            }
        }
    }
    auto at = [&](int corner, int wx, int wy) {
        return base + static_cast<uint32_t>(corner * perCorner + wx * (q + 1) + wy);
    };
    // Weights given per axis; the z weight is what is left.
    auto point = [&](int corner, glm::ivec3 w) { return at(corner, w.x, w.y); };
    // The shape is convex around the origin: a triangle faces out when its normal points away.
    auto triangle = [&](uint32_t a, uint32_t b, uint32_t c) {
        const glm::vec3 pa = m.vertices[a].position, pb = m.vertices[b].position,
                        pc = m.vertices[c].position;
        if (glm::dot(glm::cross(pb - pa, pc - pa), pa + pb + pc) < 0) std::swap(b, c);
        m.indices.insert(m.indices.end(), {a, b, c});
    };
    auto quad = [&](uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        triangle(a, b, c);
        triangle(a, c, d);
    };
    for (int c = 0; c < 8; ++c) {
        for (int wx = 0; wx < q; ++wx) {
            for (int wy = 0; wx + wy < q; ++wy) {
                triangle(at(c, wx, wy), at(c, wx + 1, wy), at(c, wx, wy + 1));
                if (wx + wy + 1 < q)
                    triangle(at(c, wx + 1, wy), at(c, wx + 1, wy + 1), at(c, wx, wy + 1));
            }
        }
    }
    for (int a = 0; a < 3; ++a) {
        const int u = (a + 1) % 3, v = (a + 2) % 3;
        const int bu = 1 << u, bv = 1 << v;
        glm::ivec3 pure(0);
        pure[a] = q;
        // The faces across axis a: the four corners' points that look straight along it.
        for (int side : {0, 1 << a}) {
            quad(point(side, pure), point(side | bu, pure), point(side | bu | bv, pure),
                 point(side | bv, pure));
        }
        // The four edges along axis a, each from its corner at -a to the one at +a, through the
        // rim points that turn from the face across u to the face across v.
        for (int corner : {0, bu, bv, bu | bv}) {
            const int far = corner | 1 << a;
            for (int t = 0; t < q; ++t) {
                glm::ivec3 w0(0), w1(0);
                w0[u] = q - t;
                w0[v] = t;
                w1[u] = q - t - 1;
                w1[v] = t + 1;
                quad(point(corner, w0), point(far, w0), point(far, w1), point(corner, w1));
            }
        }
    }
}

// A surface of revolution about y: `profile` gives (radius factor, y, normal radial, normal y)
// from bottom to top; x and z radii scale the circle into an ellipse.
void Revolve(MeshData& m, const std::vector<glm::vec4>& profile, float rx, float rz, int segments) {
    const uint32_t base = static_cast<uint32_t>(m.vertices.size());
    const uint32_t ring = static_cast<uint32_t>(segments) + 1;
    for (const glm::vec4& p : profile) {
        for (int s = 0; s <= segments; ++s) {
            // The seam repeats the first angle exactly, so its vertices are shared.
            const float a =
                2 * kPi * static_cast<float>(s % segments) / static_cast<float>(segments);
            const float c = std::cos(a), sn = std::sin(a);
            const glm::vec3 pos(p.x * rx * c, p.y, p.x * rz * sn);
            // Normal of the scaled surface: scale the radial part by the inverse radii.
            glm::vec3 n(p.z * c / std::max(rx, 1e-6f), p.w, p.z * sn / std::max(rz, 1e-6f));
            n = glm::length(n) > 1e-6f ? glm::normalize(n) : glm::vec3(0, p.w >= 0 ? 1 : -1, 0);
            m.vertices.push_back({pos, n});
        }
    }
    for (uint32_t j = 0; j + 1 < profile.size(); ++j) {
        // A ring of radius zero is a pole: one of each quad's two triangles would be a sliver.
        const bool poleBelow = profile[j].x < 1e-5f;
        const bool poleAbove = profile[j + 1].x < 1e-5f;
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            const uint32_t a = base + j * ring + s;
            // Going up the profile and around from +x to +z turns outward (see the header).
            if (!poleAbove) m.indices.insert(m.indices.end(), {a, a + ring, a + ring + 1});
            if (!poleBelow) m.indices.insert(m.indices.end(), {a, a + ring + 1, a + 1});
        }
    }
}

void Disc(MeshData& m, float y, float rx, float rz, bool up, int segments) {
    const uint32_t center = static_cast<uint32_t>(m.vertices.size());
    const glm::vec3 n(0, up ? 1 : -1, 0);
    m.vertices.push_back({{0, y, 0}, n});
    for (int s = 0; s <= segments; ++s) {
        const float a = 2 * kPi * static_cast<float>(s % segments) / static_cast<float>(segments);
        m.vertices.push_back({{rx * std::cos(a), y, rz * std::sin(a)}, n});
    }
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
        const uint32_t a = center + 1 + s;
        if (up)
            m.indices.insert(m.indices.end(), {center, a + 1, a});
        else
            m.indices.insert(m.indices.end(), {center, a, a + 1});
    }
}

void Sphere(MeshData& m, glm::vec3 half, int detail) {
    const int rings = 2 * detail;
    std::vector<glm::vec4> profile;
    for (int r = 0; r <= rings; ++r) {
        const float t = -kPi / 2 + kPi * static_cast<float>(r) / static_cast<float>(rings);
        profile.push_back({std::cos(t), half.y * std::sin(t), std::cos(t), std::sin(t) / half.y});
    }
    // Normal y must be scaled by the inverse radius too; Revolve divides x and z only.
    Revolve(m, profile, half.x, half.z, 4 * detail);
}

void Capsule(MeshData& m, glm::vec3 half, int detail) {
    const float r = std::min(half.y, std::max(half.x, half.z));
    const float body = std::max(0.0f, half.y - r);  // half length of the straight part
    std::vector<glm::vec4> profile;
    const int capRings = detail;
    // Radial unit circle; the ellipse radii scale it.
    for (int i = 0; i <= capRings; ++i) {
        const float t = -kPi / 2 + kPi / 2 * static_cast<float>(i) / static_cast<float>(capRings);
        profile.push_back({std::cos(t), -body + r * std::sin(t), std::cos(t) * r, std::sin(t)});
    }
    for (int i = 0; i <= capRings; ++i) {
        const float t = kPi / 2 * static_cast<float>(i) / static_cast<float>(capRings);
        profile.push_back({std::cos(t), body + r * std::sin(t), std::cos(t) * r, std::sin(t)});
    }
    Revolve(m, profile, half.x, half.z, 4 * detail);
}

void Cylinder(MeshData& m, glm::vec3 half, int detail) {
    const int segments = 4 * detail;
    Revolve(m, {{1, -half.y, 1, 0}, {1, half.y, 1, 0}}, half.x, half.z, segments);
    Disc(m, half.y, half.x, half.z, true, segments);
    Disc(m, -half.y, half.x, half.z, false, segments);
}

void Plane(MeshData& m, glm::vec3 half) {
    const uint32_t base = static_cast<uint32_t>(m.vertices.size());
    const glm::vec3 n(0, 1, 0);
    for (glm::vec3 p : {glm::vec3(-half.x, 0, -half.z), glm::vec3(-half.x, 0, half.z),
                        glm::vec3(half.x, 0, half.z), glm::vec3(half.x, 0, -half.z)}) {
        m.vertices.push_back({p, n});
    }
    Quad(m, base, base + 1, base + 2, base + 3);
}
// Merges vertices equal in position and normal (up to rounding) and keeps only those a
// triangle uses: the shapes are built piece by piece, so shared edges, seams and poles repeat
// their vertices. Where a side has zero length (a corner radius of half the box) triangles end
// up with a repeated corner; they cover nothing and are dropped.
void Weld(MeshData& m) {
    constexpr float kGrid = 1e5f;  // 1e-5 units: far below a pixel, far above float noise
    auto q = [](float v) { return static_cast<long long>(std::llround(v * kGrid)); };
    std::map<std::tuple<long long, long long, long long, long long, long long, long long>, uint32_t>
        seen;
    std::vector<MeshVertex> kept;
    std::vector<uint32_t> indices;
    auto index = [&](uint32_t old) {
        const MeshVertex& v = m.vertices[old];
        const auto key = std::make_tuple(q(v.position.x), q(v.position.y), q(v.position.z),
                                         q(v.normal.x), q(v.normal.y), q(v.normal.z));
        auto [it, added] = seen.try_emplace(key, static_cast<uint32_t>(kept.size()));
        if (added) kept.push_back(v);
        return it->second;
    };
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const uint32_t a = index(m.indices[i]), b = index(m.indices[i + 1]),
                       c = index(m.indices[i + 2]);
        if (a != b && b != c && a != c) indices.insert(indices.end(), {a, b, c});
    }
    m.indices = std::move(indices);
    m.vertices = std::move(kept);
}

int MinDetail(PrimitiveMesh mesh) {
    // Fewer than eight sides reads as a polygon rather than a round shape, whatever its size.
    return mesh == PrimitiveMesh::RoundedBox ? 1 : 2;
}

bool Curved(PrimitiveMesh mesh) {
    return mesh != PrimitiveMesh::Box && mesh != PrimitiveMesh::Plane;
}

int SupportedDetail(PrimitiveMesh mesh, int detail) {
    if (!Curved(mesh)) return 0;
    return std::clamp(detail, MinDetail(mesh), kMaxMeshDetail);
}
}  // namespace

MeshKey MeshKey::Of(const MeshRenderer& r) {
    MeshKey k;
    k.mesh = r.mesh;
    k.size = glm::abs(r.size);
    k.center = r.center;
    k.cornerRadius = r.mesh == PrimitiveMesh::RoundedBox ? r.cornerRadius : 0.0f;
    k.detail = SupportedDetail(r.mesh, kDefaultMeshDetail);
    return k;
}

bool MeshKey::operator<(const MeshKey& o) const {
    return std::tie(mesh, size.x, size.y, size.z, center.x, center.y, center.z, cornerRadius,
                    detail) < std::tie(o.mesh, o.size.x, o.size.y, o.size.z, o.center.x, o.center.y,
                                       o.center.z, o.cornerRadius, o.detail);
}

float CurveRadius(const MeshKey& key) {
    const glm::vec3 half = key.size * 0.5f;
    switch (key.mesh) {
        case PrimitiveMesh::RoundedBox:
            return std::clamp(key.cornerRadius, 0.0f, std::min({half.x, half.y, half.z}));
        case PrimitiveMesh::Cylinder:
        case PrimitiveMesh::Capsule:
            return std::max(half.x, half.z);
        case PrimitiveMesh::Sphere:
            return std::max({half.x, half.y, half.z});
        case PrimitiveMesh::Box:
        case PrimitiveMesh::Plane:
            break;
    }
    return 0;
}

int MeshDetailFor(PrimitiveMesh mesh, float pixels) {
    if (!Curved(mesh)) return 0;
    int detail = MinDetail(mesh);
    // A segment of 90/d degrees falls inside its arc by r (1 - cos(45/d degrees)) at the middle.
    while (detail < kMaxMeshDetail &&
           pixels * (1 - std::cos(kPi / 4 / static_cast<float>(detail))) > kCurveTolerancePixels)
        ++detail;
    return SupportedDetail(mesh, detail);
}

MeshData BuildMesh(const MeshKey& key) {
    MeshData m;
    const glm::vec3 half = glm::max(key.size * 0.5f, glm::vec3(1e-4f));
    const int detail = SupportedDetail(key.mesh, key.detail);
    switch (key.mesh) {
        case PrimitiveMesh::Box:
            Box(m, half);
            break;
        case PrimitiveMesh::RoundedBox: {
            const float r = std::clamp(key.cornerRadius, 0.0f, std::min({half.x, half.y, half.z}));
            if (r <= 1e-5f)
                Box(m, half);
            else
                RoundedBox(m, half, r, detail);
            break;
        }
        case PrimitiveMesh::Cylinder:
            Cylinder(m, half, detail);
            break;
        case PrimitiveMesh::Sphere:
            Sphere(m, half, detail);
            break;
        case PrimitiveMesh::Capsule:
            Capsule(m, half, detail);
            break;
        case PrimitiveMesh::Plane:
            Plane(m, half);
            break;
    }
    Weld(m);
    for (MeshVertex& v : m.vertices) v.position += key.center;
    return m;
}
