#pragma once
// The real boot against the real development server: a copy of the resources (symbolic links)
// whose only own file is the online settings, a fixture whose engine runs on that copy with its
// clock on real time, and helpers to start the boot scene, pump frames and press buttons.
#include "online/OnlineTestSupport.h"
#include "support/ResourcesRoot.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace OnlineTest {

// A resources folder that is the shipped one except for "Config/GoogleSdkLocalConfig".
class ResourceOverlay {
public:
    ResourceOverlay();
    const std::string& Root() const { return root.Path(); }
    void WriteOnlineConfig(const nlohmann::json& config) const;

private:
    ResourcesRoot root;
};

// Online settings for the game pointed at `server` with the suite's app secret and the
// development identity `idToken`.
nlohmann::json GameConfigFor(const DevServerProcess& server, const std::string& idToken);
// Devserver settings serving the game's real legal documents at `policyVersion`.
nlohmann::json RealLegalSettings(const std::string& policyVersion = "2025-01");

struct OverlayHolder {
    ResourceOverlay overlay;
};

class OnlineBootFixture : private OverlayHolder, public EngineFixture {
protected:
    OnlineBootFixture();
    // Writes the settings and loads the boot scene.
    void Boot(const nlohmann::json& onlineConfig);
    // A fresh installation against `server`: boot, consent on the sign-in screen, sign-in as the
    // identity `idToken`, then the first scene of the game. Fails the test when a step does not
    // come.
    void SignInFreshInstall(const DevServerProcess& server, const std::string& idToken);
    // Steps frames on real time until the condition holds; false after `realSeconds`.
    bool Pump(const std::function<bool()>& condition, double realSeconds = 20);
    // The longest real time one frame took since the fixture started (no frame may block).
    double LongestFrameSeconds() const { return longestFrame; }
    void Press(const std::string& pathUnderCanvas);
    static std::string Text(const std::string& key);
    static int Count(const std::string& haystack, const std::string& needle);

    const ResourceOverlay& Overlay() const { return overlay; }

private:
    double longestFrame = 0;
};

}  // namespace OnlineTest
