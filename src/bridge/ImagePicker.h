#pragma once
// ImagePicker: picking an image from the camera or the photo library through the host
// ("com.teskol.nativeaccess.ImagePicker"). The sizes go through unchanged; `complete` gets the
// picked and the scaled file paths on the main thread, and only while `owner` (the scene object
// that asked, or none) lives. Static; main thread. False without the host or when the host
// refused the call; `complete` never runs then.
#include <cstdint>
#include <functional>
#include <string>

class Tracked;

namespace Zintra {

class ImagePicker {
public:
    static constexpr const char* kClass = "com.teskol.nativeaccess.ImagePicker";
    static constexpr const char* kListener = "com.teskol.nativeaccess.ImagePickListener";
    using Complete =
        std::function<void(const std::string& pickedPath, const std::string& scaledPath)>;

    static bool PickFromCamera(std::int32_t pickSize, std::int32_t scaleSize, Complete complete,
                               const Tracked* owner = nullptr);
    static bool PickFromPhoto(std::int32_t pickSize, std::int32_t scaleSize, Complete complete,
                              const Tracked* owner = nullptr);

    static void Reset();
};

}  // namespace Zintra
