#pragma once
// ProfileAnalytics: the two analytics sends the profile store raises itself (the first online
// start-up, and twenty minutes of play on the first day). The platform bridge installs the real
// senders with PlayerInfoCtrl::SetAnalytics; until then a send is dropped silently, which is
// what a build without the channel SDK does anyway. Fire-and-forget: nothing reads an answer.
#include <functional>
#include <string>
#include <vector>

struct ProfileAnalytics {
    // A numbered event with its description text (NewInGame 1000000 "NewInGame").
    std::function<void(int eventId, const std::string& description)> behaviour;
    // A named behaviour trigger with its string arguments ("online_20mins", {}).
    std::function<void(const std::string& name, const std::vector<std::string>& args)> trigger;
};
