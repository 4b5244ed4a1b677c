#pragma once
// PictureFile: a picture file read into premultiplied RGBA (so edges blend without dark
// fringes under linear filtering), and PictureReadAhead, which reads a screen's new pictures
// on several threads at once and keeps them until they are uploaded. Reading a picture is the
// slow part of a screen's first frame (about 0.4 ms each, two dozen on a new screen, and some
// milliseconds for a full-screen one), and the software GPU's threads sit idle while the
// interface is prepared. It can wait for what it reads, or leave it reading across frames
// while the screen is drawn without those pictures. No GL.
#include <cstdint>
#include <future>
#include <map>
#include <set>
#include <string>
#include <vector>

struct DecodedPicture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // premultiplied; empty when the file could not be read
    bool opaque = false;        // no see-through texel
    std::string error;          // why it could not be read
};

DecodedPicture ReadPicture(const std::string& file);

class PictureReadAhead {
public:
    // At most this many bytes of pixels are read ahead at once, so a screen of large pictures
    // does not raise the game's peak memory; a larger picture is read on its own.
    static constexpr size_t kMaxBytes = 2 << 20;
    static constexpr size_t kWorkers = 4;

    PictureReadAhead() = default;
    PictureReadAhead(const PictureReadAhead&) = delete;
    PictureReadAhead& operator=(const PictureReadAhead&) = delete;
    ~PictureReadAhead();

    // Reads those files on worker threads and waits for them; files already held are skipped.
    void Read(const std::vector<std::string>& files);
    // Starts reading those files on worker threads and returns at once. What is not started
    // (every worker busy, or the memory bound reached) is for a later call.
    void Start(const std::vector<std::string>& files);
    // Whether Take gives that file without waiting or reading: read ahead and done, or found
    // unreadable when it was to be started (Take then reads it, for the reason).
    bool Ready(const std::string& file);
    // The picture read ahead for that file, taken out (waiting for it if it is being read);
    // otherwise read now.
    DecodedPicture Take(const std::string& file);
    // Drops what was read and not taken unless it is one of those files, so pictures read for
    // a screen that has gone make no room for the next one's.
    void Keep(const std::vector<std::string>& files);
    // Waits for the workers, drops what was read and not taken, and gives their memory back.
    void Clear();
    size_t Held() const { return held.size(); }

private:
    struct Work {
        std::vector<std::string> files;
        size_t bytes = 0;
        std::future<std::vector<DecodedPicture>> pictures;
    };
    bool Reading(const std::string& file) const;
    // Moves finished work into `held`; with `wait`, all of it.
    void Collect(bool wait);
    // Gives what the workers freed back to the system.
    void GiveBack();

    std::map<std::string, DecodedPicture> held;
    std::set<std::string> unreadable;
    std::vector<Work> working;
    size_t heldBytes = 0, workingBytes = 0;
    bool readOnWorkers = false;
};
