/*
 * Decodes picture files to premultiplied RGBA, either on the spot or ahead of time on worker
 * threads. Start chooses files within a byte budget and deals them out to tasks that work only on
 * their own copies; Collect moves finished results into held, and Take hands them out. The maps,
 * counters and worker list are touched by the calling thread alone, so there is no lock. The
 * budget is measured against heldBytes plus workingBytes, which must follow each move of a
 * picture.
 */
#include "platform/render/gles/PictureFile.h"

#include <stb/stb_image.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <future>

namespace {
// The reader's reason for a failure is one shared variable, so worker threads leave it alone.
DecodedPicture Decode(const std::string& file, bool withReason) {
    DecodedPicture out;
    int channels = 0;
    // The 4 asks for RGBA whatever the file holds, so the sizes below do not depend on channels.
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
        // Adding 127 rounds to nearest: a channel of 200 at alpha 128 gives (25600 + 127) / 255 =
        // 100, and alpha 255 leaves it as it was.
        for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>((p[c] * p[3] + 127) / 255);
    }
    return out;
}
}  // namespace

DecodedPicture ReadPicture(const std::string& file) {
    return Decode(file, true);
}

PictureReadAhead::~PictureReadAhead() {
    for (Work& w : working) w.pictures.wait();
}

bool PictureReadAhead::Reading(const std::string& file) const {
    for (const Work& w : working) {
        if (std::find(w.files.begin(), w.files.end(), file) != w.files.end()) return true;
    }
    return false;
}

void PictureReadAhead::Read(const std::vector<std::string>& files) {
    // Files that Start leaves out, for the budget or for want of a free worker, are not held
    // afterwards; Take reads those itself.
    Start(files);
    Collect(true);
}

void PictureReadAhead::Start(const std::vector<std::string>& files) {
    // Finished work is taken in first, which frees its worker slot before the slots are counted.
    Collect(false);
    if (working.size() >= kWorkers) return;
    std::vector<std::string> todo;
    std::vector<size_t> sizes;
    size_t bytes = heldBytes + workingBytes;
    for (const std::string& f : files) {
        if (held.count(f) || unreadable.count(f) || Reading(f) ||
            std::find(todo.begin(), todo.end(), f) != todo.end())
            continue;
        int w = 0, h = 0, channels = 0;
        // Only the header is read here, so the decoded size is known before any pixels are. A 1024
        // x 512 picture needs 2097152 bytes, exactly kMaxBytes, and still fits an empty budget.
        if (!stbi_info(f.c_str(), &w, &h, &channels)) {
            unreadable.insert(f);  // read, and reported, when asked
            continue;
        }
        const size_t size = static_cast<size_t>(w) * h * 4;
        // A picture over the whole budget goes in only when nothing is held, being read or already
        // chosen in this call, and then nothing joins it.
        const bool alone = size > kMaxBytes && bytes == 0;
        // Skips the file instead of ending the loop, so a smaller one later in the list can still
        // fit.
        if (!alone && bytes + size > kMaxBytes) continue;
        bytes += size;
        todo.push_back(f);
        sizes.push_back(size);
        if (alone) break;
    }
    if (todo.empty()) return;
    // Each worker keeps memory of its own until Clear; four are plenty for a screen's two
    // dozen pictures.
    const size_t threads = std::min(todo.size(), kWorkers - working.size());
    readOnWorkers = true;
    for (size_t t = 0; t < threads; ++t) {
        Work w;
        // Files are dealt in turn: seven files on three threads go as 0 3 6, 1 4 and 2 5.
        for (size_t i = t; i < todo.size(); i += threads) {
            w.files.push_back(todo[i]);
            w.bytes += sizes[i];
        }
        workingBytes += w.bytes;
        // The task gets its own copy of the names, because w is moved into the list while the task
        // may be running.
        w.pictures = std::async(std::launch::async, [files = w.files] {
            std::vector<DecodedPicture> mine;
            for (const std::string& f : files) mine.push_back(Decode(f, false));
            return mine;
        });
        working.push_back(std::move(w));
    }
}

void PictureReadAhead::Collect(bool wait) {
    for (auto it = working.begin(); it != working.end();) {
        if (!wait && it->pictures.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++it;
            continue;
        }
        std::vector<DecodedPicture> pictures = it->pictures.get();
        for (size_t k = 0; k < pictures.size(); ++k) {
            // A picture that failed to decode is stored too, with no pixels and so no bytes; Take
            // recognises it by its empty rgba.
            heldBytes += pictures[k].rgba.size();
            held[it->files[k]] = std::move(pictures[k]);
        }
        // Takes off the same figure Start reserved, so the total comes out right even when a
        // decode failed.
        workingBytes -= it->bytes;
        it = working.erase(it);
    }
}

bool PictureReadAhead::Ready(const std::string& file) {
    Collect(false);
    return held.count(file) > 0 || unreadable.count(file) > 0;
}

// Files still being read are left alone, and the names in unreadable stay until Clear.
void PictureReadAhead::Keep(const std::vector<std::string>& files) {
    for (auto it = held.begin(); it != held.end();) {
        if (std::find(files.begin(), files.end(), it->first) != files.end()) {
            ++it;
            continue;
        }
        heldBytes -= it->second.rgba.size();
        it = held.erase(it);
    }
    GiveBack();
}

void PictureReadAhead::Clear() {
    // Waiting first means no worker can bring in a picture after held has been emptied.
    Collect(true);
    held.clear();
    unreadable.clear();
    heldBytes = 0;
    GiveBack();
}

void PictureReadAhead::GiveBack() {
    // Each worker thread's allocator keeps what it freed for its next thread, which kept some
    // megabytes of the game resident for good after a screen's first frame.
    if (readOnWorkers) malloc_trim(0);
    // Stays set while workers are running, since they will free memory after this trim and a later
    // call has to trim again.
    readOnWorkers = !working.empty();
}

DecodedPicture PictureReadAhead::Take(const std::string& file) {
    // This waits for all the workers, not only the one that has this file.
    if (Reading(file)) Collect(true);
    auto it = held.find(file);
    // A file that failed on a worker is read again here, for the reason it failed.
    if (it == held.end() || it->second.rgba.empty()) {
        if (it != held.end()) held.erase(it);
        return ReadPicture(file);
    }
    DecodedPicture out = std::move(it->second);
    // Counted from out, because the entry it was moved from no longer has the pixels.
    heldBytes -= out.rgba.size();
    held.erase(it);
    return out;
}
