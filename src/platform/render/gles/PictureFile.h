#pragma once
// PictureFile: a picture file read into premultiplied RGBA (so edges blend without dark
// fringes under linear filtering), and PictureReadAhead, which reads a screen's new pictures
// on several threads at once and keeps them until they are uploaded. Reading a picture is the
// slow part of a screen's first frame (about 0.4 ms each, two dozen on a new screen), and the
// software GPU's threads sit idle while the interface is prepared. No GL.
#include <cstdint>
#include <map>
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
    // does not raise the game's peak memory; the rest are read when asked for.
    static constexpr size_t kMaxBytes = 4 << 20;

    // Reads those files on worker threads and waits for them; files already held are skipped.
    void Read(const std::vector<std::string>& files);
    // The picture read ahead for that file, taken out; otherwise read now.
    DecodedPicture Take(const std::string& file);
    // Drops what was read and not taken, and gives the workers' freed memory back.
    void Clear();
    size_t Held() const { return held.size(); }

private:
    std::map<std::string, DecodedPicture> held;
    bool readOnWorkers = false;
};
