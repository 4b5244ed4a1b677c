/*
 * Starts a pick on the host and brings the two resulting paths back to the caller. Both public
 * methods go through Pick, which wraps the callback in a PostingListener: the paths are read on
 * the host's thread, and the callback runs later from the main-thread queue.
 */
#include "bridge/ImagePicker.h"

#include "bridge/NativeClass.h"
#include "bridge/PostingListener.h"
#include "bridge/ToMainThread.h"
#include "platform/core/StaticState.h"

#include <memory>

namespace Zintra {

namespace {
NativeClass& Class() {
    static NativeClass c("ImagePicker", ImagePicker::kClass);
    return c;
}

bool Pick(const char* method, std::int32_t pickSize, std::int32_t scaleSize,
          ImagePicker::Complete complete, const Tracked* owner) {
    if (!Class().Ready()) return false;
    // Must come before the host gets the listener: without a drain the posted answer would stay in
    // the queue.
    ToMainThread::EnsureDrain();
    // Shared because the reader and the actions it returns are copyable functions that may outlive
    // this call; they all refer to one callback instead of copying it.
    auto done = std::make_shared<ImagePicker::Complete>(std::move(complete));
    // "onPick"(pickedPath, scaledPath): plain strings, or objects read through their toString.
    auto listener = std::make_shared<PostingListener>(
        ImagePicker::kListener, "onPick", "ImagePicker", OwnerGuard(owner),
        [done](ListenerArgs& args) -> std::function<void()> {
            std::string picked;
            std::string scaled;
            // An empty action tells PostingListener to drop the call and report the reason kept in
            // args.
            if (!args.Text(0, picked) || !args.Text(1, scaled)) return {};
            return [done, picked, scaled] {
                // The caller may pass an empty callback, and calling one would throw.
                if (*done) (*done)(picked, scaled);
            };
        });
    // Only whether the call went through matters: an empty optional means the host threw, and
    // whatever value it returned is ignored.
    return Class().CallStatic(method, {pickSize, scaleSize, HostValue(listener)}).has_value();
}
}  // namespace

bool ImagePicker::PickFromCamera(std::int32_t pickSize, std::int32_t scaleSize, Complete complete,
                                 const Tracked* owner) {
    return Pick("pickFromCamera", pickSize, scaleSize, std::move(complete), owner);
}

bool ImagePicker::PickFromPhoto(std::int32_t pickSize, std::int32_t scaleSize, Complete complete,
                                const Tracked* owner) {
    return Pick("pickFromPhoto", pickSize, scaleSize, std::move(complete), owner);
}

[[maybe_unused]] const bool joinedImagePicker =
    StaticState::Join("ImagePicker", &ImagePicker::Reset);

void ImagePicker::Reset() {
    Class().Reset();
}

}  // namespace Zintra
