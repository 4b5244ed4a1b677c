/*
 * Feeds the fields of a range of interface batches, in list order, into one 64-bit hash.
 * UiLayerKey walks the batches and hands each field to Digest, whose running value depends on the
 * order as well as the content. Lists are preceded by their length, as texts are.
 */
#include "platform/render/gles/UiLayerKey.h"

#include "platform/resources/Resources.h"

#include <cstring>

namespace {
// FNV-1a over 64 bits: no cryptographic strength is needed, only that a changed layer changes
// the digest.
class Digest {
public:
    void Bytes(const void* data, size_t size) {
        const auto* p = static_cast<const uint8_t*>(data);
        for (size_t i = 0; i < size; ++i) {
            value ^= p[i];
            value *= 0x100000001b3ULL;
        }
    }
    // Hashes the object's bytes as they lie in memory, so a type with padding could give two
    // digests for equal values; structs are better fed field by field.
    template <typename T>
    void Value(const T& v) {
        Bytes(&v, sizeof v);
    }
    void Text(std::string_view s) {
        // The length keeps neighbours apart: "ab" then "c" would otherwise feed the same bytes as
        // "a" then "bc".
        Value(s.size());
        Bytes(s.data(), s.size());
    }
    uint64_t Result() const { return value; }

private:
    uint64_t value = 0xcbf29ce484222325ULL;
};
}  // namespace

uint64_t UiLayerKey(const UiDrawList& list, size_t begin, size_t end, std::string_view fonts) {
    Digest d;
    d.Text(fonts);
    // An end past the list is cut to its size; an empty range gives a digest of fonts alone.
    for (size_t i = begin; i < end && i < list.batches.size(); ++i) {
        const UiDrawBatch& b = list.batches[i];
        d.Value(b.kind);
        d.Value(b.clipped);
        // An unclipped batch leaves its rectangle out, so a leftover value there does not change
        // the key.
        if (b.clipped) d.Value(b.clip);
        if (b.kind == UiDrawBatch::Kind::Mesh) {
            d.Text(b.texture ? std::string_view(b.texture->file) : std::string_view());
            d.Value(b.vertices.size());
            for (const UiVertex& v : b.vertices) {
                d.Value(v.position);
                d.Value(v.uv);
                d.Value(v.color);
            }
            continue;
        }
        const UiTextDraw& t = b.text;
        d.Value(t.toScreen);
        d.Value(t.outline);
        d.Value(t.outlineColor);
        d.Value(t.outlineDistance);
        d.Value(t.lines.size());
        for (const UiTextLine& line : t.lines) {
            d.Value(line.origin);
            d.Value(line.runs.size());
            for (const UiTextRun& r : line.runs) {
                d.Text(r.text);
                d.Value(r.fontSize);
                d.Value(r.color);
                d.Value(r.bold);
                d.Value(r.italic);
                d.Value(r.x);
            }
        }
    }
    return d.Result();
}
