/*
 * Drives the headless engine one frame at a time and keeps `committed` equal to the state last
 * handed to the journal. An action of the bot runs between Begin, which records the outcomes it
 * may leave, and End, which compares the profile with them and commits what it finds. Both waits
 * step through Frame, so uploads are noticed while the game is waiting too. CheckpointCloud relies
 * on the upload flags that Frame maintains, so frames have to run before it can do anything.
 */
#include "SoakGame.h"

#include "online/GoogleSdkBootstrapFlow.h"
#include "platform/loop/HeadlessDriver.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <thread>

namespace {
int64_t NowMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

SoakGame::SoakGame(HeadlessDriver& driver, const SoakJournal& journal, const SoakLink& link)
    : driver(driver), journal(journal), link(link) {}

void SoakGame::Frame() {
    driver.StepFrame();
    // Set after the step, so the next frame starts from the present wall time however fast the
    // frames go.
    driver.Clock().SetUtcMillis(NowMillis());
    WatchCloud();
}

bool SoakGame::FramesUntil(const std::function<bool()>& condition, double gameSeconds) {
    // The condition is tested before the time, so one that already holds costs no frame. With
    // frames of 0.02 s and a limit of 0.05 s, three frames run (t = 0, 0.02, 0.04) and the call
    // fails at 0.06.
    for (double t = 0; !condition(); t += driver.FrameSeconds()) {
        if (t >= gameSeconds) return false;
        Frame();
    }
    return true;
}

bool SoakGame::FramesUntilReal(const std::function<bool()>& condition, double realSeconds) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + milliseconds(static_cast<long>(realSeconds * 1000));
    while (!condition()) {
        if (steady_clock::now() > deadline) return false;
        Frame();
        std::this_thread::sleep_for(milliseconds(1));
    }
    return true;
}

void SoakGame::WatchCloud() {
    Kelto::GoogleSdkBootstrapFlow* flow = Kelto::GoogleSdkBootstrapFlow::Instance();
    Kelto::CloudSaveService* cloud = flow ? flow->CloudSave() : nullptr;
    const bool now = cloud && cloud->IsUploading();
    // Only the change from idle to uploading is reported, so an upload that lasts many frames
    // sends one line.
    if (now && !uploading) link.Send("upload");
    // The end of an upload counts as delivered only if the service has nothing dirty left. If the
    // service itself is gone, the upload is merely forgotten.
    if (!now && uploading && cloud && !cloud->IsDirty()) uploadDelivered = true;
    uploading = now;
}

bool SoakGame::CloudIdle() const {
    Kelto::GoogleSdkBootstrapFlow* flow = Kelto::GoogleSdkBootstrapFlow::Instance();
    Kelto::CloudSaveService* cloud = flow ? flow->CloudSave() : nullptr;
    return cloud && !cloud->IsUploading() && !cloud->IsDirty() && !cloud->HasDelayedSave();
}

// The reference is to the member, so the next commit changes what the caller sees through it.
const SoakFacts& SoakGame::Committed() {
    const SoakFacts now = SoakFacts::FromProfile();
    if (now != committed) {
        std::cerr << "soak: untracked change: " << SoakFacts::Difference(committed, now) << "\n";
        Commit(SoakEntry::Kind::Done);
        link.Send("untracked");
    }
    return committed;
}

void SoakGame::Begin(const std::string& what, const std::vector<SoakFacts>& outcomes) {
    current = what;
    expected = outcomes;
    // `outcomes` must not be empty: End reads the first one, and SoakJournal::Parse refuses an
    // entry without states. The entry is appended before the link line is sent, because the parent
    // may kill as soon as it reads that line.
    journal.Append({SoakEntry::Kind::Intent, what, outcomes});
    // How many values the action changes: a kill aimed between the writes of one action needs
    // more than one.
    int changes = 0;
    for (const SoakFacts& outcome : outcomes) {
        const SoakFacts& a = committed;
        const SoakFacts& b = outcome;
        int n = (a.level != b.level) + (a.coins != b.coins) + (a.skinInUse != b.skinInUse) +
                (a.sound != b.sound) + (a.music != b.music) + (a.vibration != b.vibration) +
                (a.language != b.language);
        for (size_t i = 0; i < a.boosters.size(); ++i) n += a.boosters[i] != b.boosters[i];
        for (size_t i = 0; i < a.skins.size(); ++i) n += a.skins[i] != b.skins[i];
        // The largest count over the outcomes wins: one that changes coins and a skin gives 2, one
        // that changes nothing gives 0, and 2 is sent.
        changes = std::max(changes, n);
    }
    // The parent splits this line at spaces, so `what` must be a single word.
    link.Send("intent " + what + " " + std::to_string(changes));
}

void SoakGame::End() {
    const SoakFacts now = SoakFacts::FromProfile();
    bool expectedOne = false;
    for (const SoakFacts& f : expected) expectedOne = expectedOne || f == now;
    if (!expectedOne) {
        std::cerr << "soak: " << current << " left "
                  << SoakFacts::Difference(expected.front(), now) << " against its outcome\n";
        link.Send("unexpected " + current);
    }
    // What was found is committed even if it was unexpected, so the next action is measured from
    // the real state.
    Commit(SoakEntry::Kind::Done);
    link.Send("done");
}

void SoakGame::Commit(SoakEntry::Kind kind) {
    committed = SoakFacts::FromProfile();
    journal.Append({kind, "", {committed}});
}

void SoakGame::Started() {
    // The entry must be in the file before the line is sent, since the parent looks for the last
    // "start" entry when it reads it.
    Commit(SoakEntry::Kind::Start);
    link.Send("start " + committed.ToJson().dump());
}

void SoakGame::CheckpointCloud(std::istream& parent) {
    if (cloudChecked || !uploadDelivered) return;
    // The profile stands still while the parent compares the server's copy with it.
    if (!FramesUntilReal([&] { return CloudIdle(); }, 30)) return;
    if (SoakFacts::FromProfile() != committed) return;
    cloudChecked = true;
    link.Send("uploaded " + committed.ToJson().dump());
    std::string answer;
    // Blocks with no frames running, which is what holds the profile still. It also returns when
    // the parent closes the pipe.
    std::getline(parent, answer);
}

