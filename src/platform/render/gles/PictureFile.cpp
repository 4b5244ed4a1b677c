#include "platform/render/gles/PictureFile.h"

#include <stb/stb_image.h>

#include <malloc.h>

#include <algorithm>
#include <future>

namespace {
// The reader's reason for a failure is one shared variable, so worker threads leave it alone.
DecodedPicture Decode(const std::string& file, bool withReason) {
    DecodedPicture out;
    int channels = 0;
    unsigned char* pixels = stbi_load(file.c_str(), &out.width, &out.height, &channels, 4);
    if (!pixels) {
        out.width = out.height = 0;
        const char* why = withReason ? stbi_failure_reason() : nullptr;
        out.error = why ? why : "unreadable";
        return out;
    }
    const size_t bytes = static_cast<size_t>(out.width) * out.height * 4;
    out.rgba.assign(pixels, pixels + bytes);
    stbi_image_free(pixels);
    out.opaque = true;
    for (size_t i = 0; i < bytes; i += 4) {
        uint8_t* p = &out.rgba[i];
        out.opaque &= p[3] == 255;
        for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>((p[c] * p[3] + 127) / 255);
    }
    return out;
}
}  // namespace

DecodedPicture ReadPicture(const std::string& file) {
    return Decode(file, true);
}

void PictureReadAhead::Read(const std::vector<std::string>& files) {
    std::vector<std::string> todo;
    size_t bytes = 0;
    for (const std::string& f : files) {
        if (held.count(f) || std::find(todo.begin(), todo.end(), f) != todo.end()) continue;
        int w = 0, h = 0, channels = 0;
        if (!stbi_info(f.c_str(), &w, &h, &channels)) continue;  // read, and reported, when asked
        const size_t size = static_cast<size_t>(w) * h * 4;
        if (bytes + size > kMaxBytes) continue;
        bytes += size;
        todo.push_back(f);
    }
    if (todo.size() < 2) return;  // one picture is as fast read when it is asked for
    // Four readers are plenty for a screen's two dozen pictures, and each keeps memory of its
    // own until Clear.
    const size_t threads = std::min<size_t>(todo.size(), 4);
    readOnWorkers = true;
    std::vector<std::future<std::vector<DecodedPicture>>> work;
    for (size_t t = 0; t < threads; ++t) {
        work.push_back(std::async(std::launch::async, [&todo, t, threads] {
            std::vector<DecodedPicture> mine;
            for (size_t i = t; i < todo.size(); i += threads)
                mine.push_back(Decode(todo[i], false));
            return mine;
        }));
    }
    for (size_t t = 0; t < threads; ++t) {
        std::vector<DecodedPicture> mine = work[t].get();
        for (size_t k = 0; k < mine.size(); ++k) held[todo[t + k * threads]] = std::move(mine[k]);
    }
}

void PictureReadAhead::Clear() {
    held.clear();
    // Each worker thread's allocator keeps what it freed for its next thread, which kept some
    // megabytes of the game resident for good after a screen's first frame.
    if (readOnWorkers) malloc_trim(0);
    readOnWorkers = false;
}

DecodedPicture PictureReadAhead::Take(const std::string& file) {
    auto it = held.find(file);
    // A file that failed on a worker is read again here, for the reason it failed.
    if (it == held.end() || it->second.rgba.empty()) return ReadPicture(file);
    DecodedPicture out = std::move(it->second);
    held.erase(it);
    return out;
}
