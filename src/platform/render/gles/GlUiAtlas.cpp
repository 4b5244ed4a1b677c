/*
 * Packs small pictures into one GL texture and text coverage into another, and hands out entries
 * that say where each lies. A request looks for an existing entry first; a miss is placed on
 * shelves, uploaded, stamped with the current frame and stored. Those stamps decide what survives
 * when a sheet runs full, so BeginFrame has to run between frames. Pictures are declined and the
 * sheet may be emptied at the next frame, while texts are repacked at once from a copy in memory.
 * For an outlined text, asking for the outline before the fill lets both share one rendering.
 */
#include "platform/render/gles/GlUiAtlas.h"

#include "platform/render/gles/GlTextureCache.h"
#include "platform/render/text/OutlineCoverage.h"

#include <GLES3/gl3.h>

#include <stb/stb_image.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

GlUiAtlas::GlUiAtlas() = default;

GlUiAtlas::~GlUiAtlas() {
    if (pictureTexture) glDeleteTextures(1, &pictureTexture);
    if (textTexture) glDeleteTextures(1, &textTexture);
}

void GlUiAtlas::EnsureTextures() {
    // Both textures are made together, so testing one is enough. This also sizes textCopy, which
    // must happen before coverage is copied into it.
    if (pictureTexture) return;
    const std::vector<uint8_t> clear(static_cast<size_t>(kPictureSize) * kPictureSize * 4, 0);
    pictureTexture = GlTextureCache::Create(kPictureSize, kPictureSize, clear.data(), false);
    textCopy.assign(static_cast<size_t>(kTextWidth) * kTextHeight, 0);
    textTexture =
        GlTextureCache::Create(kTextWidth, kTextHeight, textCopy.data(), false, /*coverage=*/true);
}

// Also stamps the entry as used in the current frame. On a 2048 x 1024 sheet, a 256 x 128 entry at
// (512, 256) gets uv0 (0.25, 0.25) and uv1 (0.375, 0.375).
void GlUiAtlas::SetPlace(Entry& e, glm::ivec2 at, glm::ivec2 size, float sheetW, float sheetH) {
    e.at = at;
    e.size = size;
    // The padding around each entry is transparent, so filtering at the edges fades to nothing
    // rather than into a neighbour.
    const glm::vec2 sheet(sheetW, sheetH);
    e.uv0 = glm::vec2(at) / sheet;
    e.uv1 = glm::vec2(at + size) / sheet;
    e.lastFrame = frame;
}

// The map, the white block and the shelves are cleared together, because a surviving entry would
// point at space that is about to be handed out again. Known sizes and rejected files are kept, as
// they describe the files and not the sheet.
void GlUiAtlas::ResetPictures() {
    ++pictureResets;
    pictures.clear();
    white = Entry{};
    pictureShelves.Clear();
}

void GlUiAtlas::BeginFrame() {
    // What was asked for in the frame just ended becomes the record that Settled compares with.
    std::swap(askedBefore, askedNow);
    askedNow.clear();
    renderedNow.clear();
    const bool hadToDecline = declined;
    declined = false;
    ++frame;
    if (!hadToDecline) return;
    for (const auto& [file, e] : pictures) {
        // The frame number has already advanced. When frame 7 has ended and `frame` is 8, a
        // picture stamped 7 counts as shown and one stamped 6 triggers the reset. If all of them
        // were shown, the sheet stays as it is, since refilling it would only decline again.
        if (e.lastFrame + 1 < frame) {
            ResetPictures();
            // The reset cleared the map being walked, so the loop must not go on.
            return;
        }
    }
}

bool GlUiAtlas::UploadPicture(int w, int h, const uint8_t* rgba, Entry& e, bool mayReset) {
    EnsureTextures();
    glm::ivec2 at;
    if (!pictureShelves.Place(w, h, at)) {
        if (!mayReset) {
            declined = true;
            return false;
        }
        // Quads already batched from the old places are drawn first; GL draws them with the
        // texture as it was when they were issued.
        if (beforeReset) beforeReset();
        // When called from White, `e` is the very entry this blanks, so it may only be filled in
        // afterwards.
        ResetPictures();
        if (!pictureShelves.Place(w, h, at)) return false;
    }
    glBindTexture(GL_TEXTURE_2D, pictureTexture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    e.texture = pictureTexture;
    SetPlace(e, at, {w, h}, kPictureSize, kPictureSize);
    return true;
}

// Keeps entries used in this frame or the last one and repacks them in a fresh buffer. The map
// nodes stay where they are, so the collected pointers, and entries already handed out for kept
// texts, remain valid with updated places.
void GlUiAtlas::CompactTexts() {
    if (beforeReset) beforeReset();
    ++textCompactions;
    // What stays, tallest first, which packs shelves tighter than the order they came in.
    std::vector<Entry*> kept;
    auto keep = [&](auto& map) {
        for (auto it = map.begin(); it != map.end();) {
            // In frame 10 this keeps stamps 9 and 10 and drops 8.
            if (Recent(it->second)) {
                kept.push_back(&it->second);
                ++it;
            } else {
                it = map.erase(it);
            }
        }
    };
    keep(texts);
    keep(outlines);
    std::stable_sort(kept.begin(), kept.end(),
                     [](const Entry* a, const Entry* b) { return a->size.y > b->size.y; });
    // A separate buffer is needed because a new place may cover old pixels that have not been
    // copied yet.
    std::vector<uint8_t> moved(textCopy.size(), 0);
    textShelves.Clear();
    bool allKept = true;
    for (Entry* e : kept) {
        glm::ivec2 at;
        if (!textShelves.Place(e->size.x, e->size.y, at)) {
            allKept = false;
            break;
        }
        for (int row = 0; row < e->size.y; ++row)
            std::memcpy(&moved[static_cast<size_t>(at.y + row) * kTextWidth + at.x],
                        &textCopy[static_cast<size_t>(e->at.y + row) * kTextWidth + e->at.x],
                        static_cast<size_t>(e->size.x));
        // SetPlace stamps the current frame. Putting the old stamp back stops a text last used in
        // the previous frame from passing as used in this one.
        const uint64_t last = e->lastFrame;
        SetPlace(*e, at, e->size, kTextWidth, kTextHeight);
        e->lastFrame = last;
    }
    if (!allKept) {
        // Texts drawn in two frames fill the sheet: none can be kept.
        DropAllTexts();
        return;
    }
    textCopy = std::move(moved);
    UploadTextSheet();
}

// Does not call beforeReset itself: both ways here lead through CompactTexts, which has already
// done so.
void GlUiAtlas::DropAllTexts() {
    ++textResets;
    texts.clear();
    outlines.clear();
    textShelves.Clear();
    std::fill(textCopy.begin(), textCopy.end(), 0);
    UploadTextSheet();
}

void GlUiAtlas::UploadTextSheet() {
    // The whole sheet, so the pads around every entry are clear again.
    glBindTexture(GL_TEXTURE_2D, textTexture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kTextWidth, kTextHeight, GL_RED, GL_UNSIGNED_BYTE,
                    textCopy.data());
}

// Tries the free room, then compaction, then an empty sheet. `at` is meaningful only when this
// returns true.
bool GlUiAtlas::PlaceText(int w, int h, glm::ivec2& at) {
    if (textShelves.Place(w, h, at)) return true;
    // Too large even for an empty sheet: drawn as nothing, and the sheet left as it is.
    if (!AtlasShelves(kTextWidth, kTextHeight, kPad).Fits(w, h)) return false;
    CompactTexts();
    if (textShelves.Place(w, h, at)) return true;
    // What was kept leaves no room for this one.
    DropAllTexts();
    return textShelves.Place(w, h, at);
}

bool GlUiAtlas::UploadCoverage(const TextBitmap& bitmap, Entry& e) {
    if (bitmap.width <= 0 || bitmap.height <= 0) return false;
    EnsureTextures();
    glm::ivec2 at;
    if (!PlaceText(bitmap.width, bitmap.height, at)) return false;
    // The copy must match the texture byte for byte, because compaction rebuilds the texture from
    // it. Row 2 of a bitmap at (100, 3) starts at 5 * 2048 + 100 = 10340.
    for (int row = 0; row < bitmap.height; ++row)
        std::memcpy(&textCopy[static_cast<size_t>(at.y + row) * kTextWidth + at.x],
                    &bitmap.alpha[static_cast<size_t>(row) * bitmap.width],
                    static_cast<size_t>(bitmap.width));
    glBindTexture(GL_TEXTURE_2D, textTexture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, bitmap.width, bitmap.height, GL_RED,
                    GL_UNSIGNED_BYTE, bitmap.alpha.data());
    e.texture = textTexture;
    SetPlace(e, at, {bitmap.width, bitmap.height}, kTextWidth, kTextHeight);
    return true;
}

// Records the request as well as answering, so a size turned away now counts as settled if it is
// asked for again in the next frame.
bool GlUiAtlas::Settled(const Asked& asked) {
    const bool before = askedBefore.count(asked) > 0;
    askedNow.insert(asked);
    return before;
}

template <typename Map, typename Same>
GlUiAtlas::Look GlUiAtlas::NearSize(Map& map, const std::string& utf8, int pixelSize,
                                    Same sameStyle) {
    // Keys start with the text and then its size, so one text's sizes sit together.
    Entry* best = nullptr;
    float bestRatio = kNearSize, bestScale = 1;
    // INT_MIN sorts before any real size, so the walk begins at this text's first key and ends
    // when the text changes.
    for (auto it = map.lower_bound({utf8, INT_MIN, {}, {}, {}});
         it != map.end() && std::get<0>(it->first) == utf8; ++it) {
        if (!Recent(it->second) || !sameStyle(it->first)) continue;
        const float scale =
            static_cast<float>(pixelSize) / static_cast<float>(std::get<1>(it->first));
        // Treats enlarging and shrinking alike. For size 22, an entry of 20 has ratio 1.1 and one
        // of 24 about 1.09, so 24 wins and is drawn at scale 0.917. For size 30, 24 gives 1.25 and
        // is passed over.
        const float ratio = std::max(scale, 1 / scale);
        if (ratio > bestRatio) continue;
        best = &it->second;
        bestRatio = ratio;
        bestScale = scale;
    }
    if (!best) return {nullptr};
    // Marking the entry as used keeps it recent, so it can stand in again next frame while the
    // size goes on changing.
    return {&Used(*best), bestScale};
}

GlUiAtlas::Look GlUiAtlas::Get(TextService& text, const std::string& utf8, int pixelSize, bool bold,
                               bool italic, bool alignRight) {
    static const Entry kNone;
    const auto key = std::make_tuple(utf8, pixelSize, bold, italic, alignRight);
    if (auto it = texts.find(key); it != texts.end()) return {&Used(it->second)};
    // An unsettled size with no near entry falls through and is rendered at once, so a new text
    // does not wait a frame.
    if (!Settled({utf8, pixelSize, bold, italic, alignRight ? 1 : 0})) {
        const Look near = NearSize(texts, utf8, pixelSize, [&](const auto& k) {
            return std::get<2>(k) == bold && std::get<3>(k) == italic &&
                   std::get<4>(k) == alignRight;
        });
        if (near.entry) return near;
    }
    Entry e;
    // Right-aligned texts skip this lookup, because renderedNow is keyed without alignment and is
    // filled by GetOutline, which does not ask for right alignment. A hit costs no budget.
    if (auto it = alignRight ? renderedNow.end()
                             : renderedNow.find(std::make_tuple(utf8, pixelSize, bold, italic));
        it != renderedNow.end()) {
        if (!UploadCoverage(it->second, e)) return {&kNone};
    } else {
        // Nothing is stored on refusal, so the next request tries again.
        if (!workBudget->Allow()) return {&kNone};
        const FrameWorkBudget::Charge charge(*workBudget);
        if (!UploadCoverage(text.Render(utf8, pixelSize, bold, italic, alignRight), e))
            return {&kNone};
    }
    return {&texts.emplace(key, e).first->second};
}

GlUiAtlas::Look GlUiAtlas::GetOutline(TextService& text, const std::string& utf8, int pixelSize,
                                      bool bold, bool italic,
                                      const std::array<glm::ivec2, 4>& offsets) {
    static const Entry kNone;
    // Flattens the offsets to x0, y0, x1, y1 and so on, since the key needs an ordered type and
    // glm vectors have no operator<.
    std::array<int, 8> packed;
    for (size_t i = 0; i < offsets.size(); ++i) {
        packed[i * 2] = offsets[i].x;
        packed[i * 2 + 1] = offsets[i].y;
    }
    const auto key = std::make_tuple(utf8, pixelSize, bold, italic, packed);
    if (auto it = outlines.find(key); it != outlines.end()) return {&Used(it->second)};
    if (!Settled({utf8, pixelSize, bold, italic, 2})) {
        const Look near = NearSize(outlines, utf8, pixelSize, [&](const auto& k) {
            return std::get<2>(k) == bold && std::get<3>(k) == italic;
        });
        if (near.entry) return near;
    }
    if (!workBudget->Allow()) return {&kNone};
    const FrameWorkBudget::Charge charge(*workBudget);
    // Stored before the outline is built, so the fill can be reused this frame even if the outline
    // finds no room.
    const TextBitmap& fill = renderedNow[std::make_tuple(utf8, pixelSize, bold, italic)] =
        text.Render(utf8, pixelSize, bold, italic);
    const OutlineBitmap outline = BuildOutline(fill, offsets);
    Entry e;
    if (!UploadCoverage(outline.coverage, e)) return {&kNone};
    e.origin = outline.origin;
    return {&outlines.emplace(key, e).first->second};
}

const GlUiAtlas::Entry& GlUiAtlas::GetPicture(const std::string& file, PictureReadAhead& source) {
    static const Entry kNone;
    if (auto it = pictures.find(file); it != pictures.end()) return Used(it->second);
    if (auto it = rejected.find(file); it != rejected.end()) return kNone;
    // Sizes come from the file header and are remembered, so a picture declined frame after frame
    // has its header read only once.
    auto known = pictureSizes.find(file);
    if (known == pictureSizes.end()) {
        int w = 0, h = 0, channels = 0;
        if (!stbi_info(file.c_str(), &w, &h, &channels) || w > kMaxPicture || h > kMaxPicture) {
            // Rejection is permanent for this atlas: later calls return the empty entry without
            // touching the file.
            rejected.insert(file);
            return kNone;
        }
        known = pictureSizes.emplace(file, glm::ivec2(w, h)).first;
    }
    // Declined before it is read, so a picture that finds the sheet full costs nothing a frame.
    if (!pictureShelves.Fits(known->second.x, known->second.y)) {
        declined = true;
        return kNone;
    }
    const DecodedPicture picture = source.Take(file);
    if (picture.rgba.empty()) {
        rejected.insert(file);
        return kNone;
    }
    if (picture.opaque) opaquePictures.insert(file);
    Entry e;
    if (!UploadPicture(picture.width, picture.height, picture.rgba.data(), e, /*mayReset=*/false))
        return kNone;
    return pictures.emplace(file, e).first->second;
}

const GlUiAtlas::Entry& GlUiAtlas::White() {
    static const Entry kNone;
    // A reset blanks this entry, so a width of 0 means the block must be uploaded again. It is the
    // one upload allowed to empty the picture sheet.
    if (white.size.x > 0) return Used(white);
    const std::vector<uint8_t> rgba(8 * 8 * 4, 255);
    if (!UploadPicture(8, 8, rgba.data(), white, /*mayReset=*/true)) return kNone;
    return white;
}
