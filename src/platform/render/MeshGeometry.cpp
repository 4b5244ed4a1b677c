#include "platform/render/MeshGeometry.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr int kRoundSegments = 12;  // around cylinders, capsules and spheres
constexpr int kSphereRings = 6;
constexpr int kCornerSteps = 1;  // per 45 degrees of a rounded box edge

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

// Coordinates along one axis of a rounded box face grid: the flat middle plus steps whose
// directions to the inner box are evenly spaced in angle.
std::vector<float> RoundedAxis(float half, float r) {
    const float inner = half - r;
    std::vector<float> out;
    for (int k = kCornerSteps; k >= 1; --k)
        out.push_back(-inner - r * std::tan(kPi / 4 * k / kCornerSteps));
    out.push_back(-inner);
    if (inner > 0) out.push_back(inner);
    for (int k = 1; k <= kCornerSteps; ++k)
        out.push_back(inner + r * std::tan(kPi / 4 * k / kCornerSteps));
    return out;
}

void RoundedBox(MeshData& m, glm::vec3 half, float r) {
    const glm::vec3 inner = half - glm::vec3(r);
    const std::vector<float> axes[3] = {RoundedAxis(half.x, r), RoundedAxis(half.y, r),
                                        RoundedAxis(half.z, r)};
    // Each face: fixed axis a at +/-half, grid over the other two (u, v) with u x v = outward.
    struct Face {
        int a, u, v;
        float sign;
    };
    const Face faces[6] = {{0, 1, 2, 1},  {0, 2, 1, -1}, {1, 2, 0, 1},
                           {1, 0, 2, -1}, {2, 0, 1, 1},  {2, 1, 0, -1}};
    for (const Face& f : faces) {
        const std::vector<float>& us = axes[f.u];
        const std::vector<float>& vs = axes[f.v];
        const uint32_t base = static_cast<uint32_t>(m.vertices.size());
        for (float vv : vs) {
            for (float uu : us) {
                glm::vec3 q(0);
                q[f.a] = f.sign * half[f.a];
                q[f.u] = uu;
                q[f.v] = vv;
                const glm::vec3 core = glm::clamp(q, -inner, inner);
                const glm::vec3 d = q - core;
                const float len = glm::length(d);
                glm::vec3 n(0);
                n[f.a] = f.sign;
                if (len > 1e-6f) n = d / len;
                m.vertices.push_back({core + n * r, n});
            }
        }
        const uint32_t nu = static_cast<uint32_t>(us.size());
        for (uint32_t j = 0; j + 1 < vs.size(); ++j) {
            for (uint32_t i = 0; i + 1 < nu; ++i) {
                const uint32_t a = base + j * nu + i;
                Quad(m, a, a + 1, a + nu + 1, a + nu);
            }
        }
    }
}

// A surface of revolution about y: `profile` gives (radius factor, y, normal radial, normal y)
// from bottom to top; x and z radii scale the circle into an ellipse.
void Revolve(MeshData& m, const std::vector<glm::vec4>& profile, float rx, float rz) {
    const uint32_t base = static_cast<uint32_t>(m.vertices.size());
    const uint32_t ring = kRoundSegments + 1;
    for (const glm::vec4& p : profile) {
        for (int s = 0; s <= kRoundSegments; ++s) {
            const float a = 2 * kPi * s / kRoundSegments;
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
        for (uint32_t s = 0; s < static_cast<uint32_t>(kRoundSegments); ++s) {
            const uint32_t a = base + j * ring + s;
            // Going up the profile and around from +x to +z turns outward (see the header).
            if (!poleAbove) m.indices.insert(m.indices.end(), {a, a + ring, a + ring + 1});
            if (!poleBelow) m.indices.insert(m.indices.end(), {a, a + ring + 1, a + 1});
        }
    }
}

void Disc(MeshData& m, float y, float rx, float rz, bool up) {
    const uint32_t center = static_cast<uint32_t>(m.vertices.size());
    const glm::vec3 n(0, up ? 1 : -1, 0);
    m.vertices.push_back({{0, y, 0}, n});
    for (int s = 0; s <= kRoundSegments; ++s) {
        const float a = 2 * kPi * s / kRoundSegments;
        m.vertices.push_back({{rx * std::cos(a), y, rz * std::sin(a)}, n});
    }
    for (uint32_t s = 0; s < static_cast<uint32_t>(kRoundSegments); ++s) {
        const uint32_t a = center + 1 + s;
        if (up)
            m.indices.insert(m.indices.end(), {center, a + 1, a});
        else
            m.indices.insert(m.indices.end(), {center, a, a + 1});
    }
}

void Sphere(MeshData& m, glm::vec3 half) {
    std::vector<glm::vec4> profile;
    for (int r = 0; r <= kSphereRings; ++r) {
        const float t = -kPi / 2 + kPi * r / kSphereRings;
        profile.push_back({std::cos(t), half.y * std::sin(t), std::cos(t), std::sin(t) / half.y});
    }
    // Normal y must be scaled by the inverse radius too; Revolve divides x and z only.
    Revolve(m, profile, half.x, half.z);
}

void Capsule(MeshData& m, glm::vec3 half) {
    const float r = std::min(half.y, std::max(half.x, half.z));
    const float body = std::max(0.0f, half.y - r);  // half length of the straight part
    std::vector<glm::vec4> profile;
    const int capRings = kSphereRings / 2;
    // Radial unit circle; the ellipse radii scale it.
    for (int i = 0; i <= capRings; ++i) {
        const float t = -kPi / 2 + kPi / 2 * i / capRings;
        profile.push_back({std::cos(t), -body + r * std::sin(t), std::cos(t) * r, std::sin(t)});
    }
    for (int i = 0; i <= capRings; ++i) {
        const float t = kPi / 2 * i / capRings;
        profile.push_back({std::cos(t), body + r * std::sin(t), std::cos(t) * r, std::sin(t)});
    }
    Revolve(m, profile, half.x, half.z);
}

void Cylinder(MeshData& m, glm::vec3 half) {
    Revolve(m, {{1, -half.y, 1, 0}, {1, half.y, 1, 0}}, half.x, half.z);
    Disc(m, half.y, half.x, half.z, true);
    Disc(m, -half.y, half.x, half.z, false);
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
}  // namespace

MeshKey MeshKey::Of(const MeshRenderer& r) {
    MeshKey k;
    k.mesh = r.mesh;
    k.size = glm::abs(r.size);
    k.center = r.center;
    k.cornerRadius = r.mesh == PrimitiveMesh::RoundedBox ? r.cornerRadius : 0.0f;
    return k;
}

bool MeshKey::operator<(const MeshKey& o) const {
    return std::tie(mesh, size.x, size.y, size.z, center.x, center.y, center.z, cornerRadius) <
           std::tie(o.mesh, o.size.x, o.size.y, o.size.z, o.center.x, o.center.y, o.center.z,
                    o.cornerRadius);
}

MeshData BuildMesh(const MeshKey& key) {
    MeshData m;
    const glm::vec3 half = glm::max(key.size * 0.5f, glm::vec3(1e-4f));
    switch (key.mesh) {
        case PrimitiveMesh::Box:
            Box(m, half);
            break;
        case PrimitiveMesh::RoundedBox: {
            const float r = std::clamp(key.cornerRadius, 0.0f, std::min({half.x, half.y, half.z}));
            if (r <= 1e-5f)
                Box(m, half);
            else
                RoundedBox(m, half, r);
            break;
        }
        case PrimitiveMesh::Cylinder:
            Cylinder(m, half);
            break;
        case PrimitiveMesh::Sphere:
            Sphere(m, half);
            break;
        case PrimitiveMesh::Capsule:
            Capsule(m, half);
            break;
        case PrimitiveMesh::Plane:
            Plane(m, half);
            break;
    }
    for (MeshVertex& v : m.vertices) v.position += key.center;
    return m;
}
