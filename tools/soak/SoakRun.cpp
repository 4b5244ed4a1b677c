/*
 * Starts the child game over and over on one profile, kills it at a chosen moment and checks what
 * is left on the disk. Prepare sets up the server, the resources and a profile with coins; each
 * Life then spawns a child, follows its lines, kills it and has CheckAfterKill compare the profile
 * with the journal. The state found becomes the baseline for the next start, which CheckStart
 * tests. All findings gather in `summary`, and the soak ends at the wanted number of kills or at
 * the first Life that fails.
 */
#include "SoakRun.h"

#include "SoakCheck.h"
#include "SoakFacts.h"
#include "SoakJournal.h"
#include "SoakLink.h"

#include "platform/crypto/SecureRandom.h"
#include "platform/storage/Prefs.h"
#include "progress/PlayerInfoCtrl.h"
#include "support/DevServerProcess.h"
#include "support/ResourcesRoot.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <iostream>
#include <random>
#include <sstream>
#include <thread>

extern char** environ;

namespace fs = std::filesystem;

namespace {
// The dev server is given this user id and ServerRecord looks the save up by it, so the two must
// agree.
constexpr const char* kUser = "soak";
// Real seconds the child may take to come up signed in, and to reach an aimed moment.
constexpr int kStartTimeoutMs = 120000;
constexpr int kMomentTimeoutMs = 15000;

// What the kill of one run is aimed at. A run whose aimed moment does not come in time is counted
// as Random.
enum class Moment { MidWrite, MidUpload, Random };

// Set by SIGINT or SIGTERM: the soak ends its child and server and reports what it has.
volatile std::sig_atomic_t stopAsked = 0;
extern "C" void AskToStop(int) { stopAsked = 1; }

// One child game: its signal pipe, its standard input, its log.
class Child {
public:
    Child(const std::string& self, const std::vector<std::string>& args, const std::string& log) {
        int sig[2], in[2];
        // The pipe ends are closed on exec, and the dup2 copies below do not inherit that flag, so
        // the child gets only the ends meant for it. After a failure here `pid` is still -1 and
        // Running says false.
        if (::pipe2(sig, O_CLOEXEC) != 0 || ::pipe2(in, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_adddup2(&fa, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&fa, sig[1], 3);
        // Opened for appending, so the runs share one log. Standard error is copied from standard
        // output and must come after this.
        posix_spawn_file_actions_addopen(&fa, STDOUT_FILENO, log.c_str(),
                                         O_WRONLY | O_CREAT | O_APPEND, 0600);
        posix_spawn_file_actions_adddup2(&fa, STDOUT_FILENO, STDERR_FILENO);
        std::vector<std::string> all = {self, "--child", "--signal-fd", "3"};
        all.insert(all.end(), args.begin(), args.end());
        // The pointers lead into the strings of `all`, which must not change or go away before the
        // spawn.
        std::vector<char*> argv;
        for (std::string& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid, self.c_str(), &fa, nullptr, argv.data(), environ) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&fa);
        ::close(sig[1]);
        ::close(in[0]);
        // With the parent's copy of the write end closed, the child's exit shows up as the end of
        // this pipe.
        signals = sig[0];
        input = in[1];
        reader = std::make_unique<SoakLineReader>(signals);
    }
    ~Child() {
        // Covers the early returns of Life, so no path leaves a child running. After an earlier
        // Kill `pid` is -1 and this does nothing.
        Kill();
        if (signals >= 0) ::close(signals);
        if (input >= 0) ::close(input);
    }
    bool Running() const { return pid > 0; }
    SoakLineReader& Reader() { return *reader; }
    void Answer() const { (void)SoakLink(input).Send("go"); }
    // SIGKILL and reap; false when the child had already ended by itself.
    bool Kill() {
        if (pid <= 0) return false;
        int status = 0;
        // A child that closed its signal pipe may still be on its way out.
        pid_t ended = ::waitpid(pid, &status, WNOHANG);
        if (ended == 0 && reader->Ended()) {
            // A short grace period, so that a child ending by itself is reported with its exit
            // status and not taken for a killed one.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            ended = ::waitpid(pid, &status, WNOHANG);
        }
        if (ended == 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
        } else {
            howEnded = WIFSIGNALED(status) ? "killed by signal " + std::to_string(WTERMSIG(status))
                                           : "exited with " + std::to_string(WEXITSTATUS(status));
        }
        pid = -1;
        // `ended` still holds the result of the look before the signal: 0 means the child was
        // running until SIGKILL.
        return ended == 0;
    }
    // How a child that ended by itself ended.
    const std::string& HowEnded() const { return howEnded; }

private:
    pid_t pid = -1;
    std::string howEnded;
    int signals = -1;
    int input = -1;
    // Stays null if the pipes could not be made; Kill returns on `pid` before it would use it.
    std::unique_ptr<SoakLineReader> reader;
};

std::string MakeWorkDir(const std::string& asked) {
    if (!asked.empty()) {
        fs::create_directories(asked);
        return asked;
    }
    std::string templ = (fs::temp_directory_path() / "buspier-soak-XXXXXX").string();
    // mkdtemp fills in the X's in place, so `templ` is then the real name. An empty result makes
    // Prepare fail.
    return ::mkdtemp(templ.data()) ? templ : std::string();
}

// The cloud record the server holds for the soak's player, or empty.
std::string ServerRecord(const std::string& dataFile) {
    sqlite3* db = nullptr;
    std::string value;
    if (sqlite3_open_v2(dataFile.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        // The server has the same file open, so a lock is waited for, up to two seconds, before
        // the read gives up.
        sqlite3_busy_timeout(db, 2000);
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM saves WHERE user_id = ?", -1, &st,
                               nullptr) == SQLITE_OK) {
            sqlite3_bind_text(st, 1, kUser, -1, SQLITE_STATIC);
            if (sqlite3_step(st) == SQLITE_ROW)
                value = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        }
        sqlite3_finalize(st);
    }
    // SQLite wants the handle closed even when opening failed.
    sqlite3_close(db);
    return value;
}

std::optional<SoakFacts> FactsAfter(const std::string& prefix, const std::string& line) {
    // A starts-with test. The prefixes include the space, so what follows is the JSON alone,
    // parsed without exceptions.
    if (line.rfind(prefix, 0) != 0) return std::nullopt;
    return SoakFacts::FromJson(nlohmann::json::parse(line.substr(prefix.size()), nullptr, false));
}

class Soak {
public:
    // The seed fixes the generator but not the timing: how many numbers a run draws depends on the
    // lines the child sends.
    Soak(const SoakOptions& o, std::string self) : options(o), self(std::move(self)), rng(o.seed) {}
    SoakSummary Run();

private:
    bool Prepare();
    // One life of the child, ended by a kill; false when the child failed on its own.
    bool Life(int run);
    void CheckStart(const SoakFacts& started);
    void CheckCloud(const SoakFacts& profile);
    void CheckAfterKill();
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; }
    void Note(const std::string& line) {
        std::cerr << "soak: " << line << "\n";
        summary.notes.push_back(line);
    }

    SoakOptions options;
    std::string self;
    std::mt19937 rng;
    SoakSummary summary;
    std::string work, dataDir, prefsFile, serverData, logFile;
    std::unique_ptr<DevServerProcess> server;
    std::unique_ptr<ResourcesRoot> resources;
    std::unique_ptr<SoakJournal> journal;
    // The highest level found after a kill so far, handed to CheckProfile with every comparison.
    int highestLevel = 0;
    // How long each action took from its announcement to its end, so a kill can be aimed
    // inside the next one.
    std::map<std::string, long> usualMicros;
};

bool Soak::Prepare() {
    work = MakeWorkDir(options.workDir);
    if (work.empty()) return false;
    dataDir = work + "/data";
    prefsFile = dataDir + "/prefs.db";
    serverData = work + "/server.db";
    logFile = work + "/child.log";
    journal = std::make_unique<SoakJournal>(work + "/journal.jsonl");

    // The secret and the token are made anew for each soak. The server and the config file written
    // below must carry the same values, or the child cannot sign in.
    const std::string secret = "soak-" + SecureRandom::Hex(16);
    const std::string idToken = "dev-identity-soak-" + SecureRandom::Hex(12);
    server = std::make_unique<DevServerProcess>(nlohmann::json{
        {"appId", "buspier-soak"},
        {"appSecret", secret},
        {"dataFile", serverData},
        {"identities", {{{"id_token", idToken}, {"user_id", kUser}, {"display_name", "Soak"}}}},
        {"legal",
         {{"policyVersion", "soak-1"},
          {"defaultLocale", "en-US"},
          {"directory", std::string(BUSPIER_SOURCE_DIR) + "/tools/devserver/legal"}}}});
    if (!server->Ready()) {
        std::cerr << "soak: the game server did not start:\n" << server->Output();
        return false;
    }
    // The shipped resources with online settings that point at this server.
    resources = std::make_unique<ResourcesRoot>();
    resources->LinkShipped("", {"Config"});
    resources->LinkShipped("Config", {"GoogleSdkLocalConfig.json"});
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before a child can read it.
    std::ofstream(resources->Path() + "/Config/GoogleSdkLocalConfig.json")
        << nlohmann::json{{"gameServerBaseUrl", server->BaseUrl()},
                          {"appId", "buspier-soak"},
                          {"appSecret", secret},
                          {"timeoutSeconds", 10},
                          {"googleWebClientId", "soak-web-client-id.apps.example"},
                          {"editorFakeIdToken", idToken},
                          {"editorFakeDisplayName", "Soak"},
                          {"trustedCertificateFile", server->CertFile()}}
               .dump(2);
    // A player with savings, so the bot can buy from the first level on.
    if (Prefs::Open(prefsFile) != PrefsOpenResult::Opened) return false;
    // Written before the first child exists, and the store is closed again so that the child opens
    // it on its own.
    PlayerInfoCtrl::SaveCoinCount(options.startCoins);
    Prefs::Close();
    return true;
}

void Soak::CheckStart(const SoakFacts& started) {
    // The game came up on the profile the last kill left, or changed it while starting.
    // The child may have gone on past its start line by the time it is read here.
    std::vector<SoakEntry> entries = journal->ReadAll();
    while (!entries.empty() && entries.back().kind != SoakEntry::Kind::Start) entries.pop_back();
    if (!entries.empty()) entries.pop_back();
    bool committedBefore = false;
    for (const SoakEntry& e : entries) committedBefore = committedBefore || e.kind != SoakEntry::Kind::Intent;
    // On the very first start there is nothing earlier to compare with, so no values are counted.
    if (!committedBefore) return;
    SoakVerdict v = CheckProfile(entries, started, highestLevel);
    summary.valuesChecked += SoakFacts::ValueCount();
    // The first start screen gives the free first skin; that is the game's own change.
    SoakFacts withFreeSkin = entries.back().outcomes.front();
    withFreeSkin.skins[0] = 1;
    // The newest earlier entry is normally the state CheckAfterKill wrote. The skin is excused
    // only if every other value equals that state.
    if (!v.ok && started == withFreeSkin) {
        ++summary.untracked;
        return;
    }
    // A match with an intent is not enough here, even when `v.ok` is set. The profile was already
    // read after the kill, so no open action is left to explain a difference.
    if (!v.ok || v.matched != "committed") {
        ++summary.lost;
        Note("restart " + std::to_string(summary.restarts) + " came up changed: " +
             (v.problem.empty() ? v.matched : v.problem));
    }
}

// The child is blocked in CheckpointCloud while this runs, so `profile` is still what it holds. An
// empty or unreadable record counts as a mismatch.
void Soak::CheckCloud(const SoakFacts& profile) {
    ++summary.cloudChecks;
    summary.valuesChecked += SoakFacts::ValueCount();
    const std::string record = ServerRecord(serverData);
    const std::optional<SoakFacts> cloud = SoakFacts::FromCloudRecord(record);
    if (!cloud) {
        ++summary.cloudMismatches;
        Note("after restart " + std::to_string(summary.restarts) +
             " the server holds no readable record");
    } else if (*cloud != profile) {
        ++summary.cloudMismatches;
        Note("after restart " + std::to_string(summary.restarts) + " the upload carried " +
             SoakFacts::Difference(profile, *cloud));
    }
}

// Runs only after the child has been reaped, so no other process is writing the profile or the
// journal.
void Soak::CheckAfterKill() {
    const PrefsOpenResult opened = Prefs::Open(prefsFile);
    if (opened != PrefsOpenResult::Opened) {
        ++summary.corrupted;
        Note("kill " + std::to_string(summary.kills) + ": the profile did not open cleanly");
        Prefs::Close();
        // Leaves without a "verified" entry, so a profile that did not open never becomes the
        // baseline.
        return;
    }
    const SoakFacts found = SoakFacts::FromProfile();
    Prefs::Close();
    const SoakVerdict v = CheckProfile(journal->ReadAll(), found, highestLevel);
    summary.valuesChecked += SoakFacts::ValueCount();
    if (!v.ok) {
        ++summary.lost;
        Note("kill " + std::to_string(summary.kills) + ": " + v.problem);
    } else if (v.matched.rfind("intent", 0) == 0) {
        // The action's values had reached the disk although its "done" had not been written.
        ++summary.landedIntent;
    }
    // Raised after the check, so the profile is measured against earlier kills and not against
    // itself.
    highestLevel = std::max(highestLevel, found.level);
    // Settles which outcome the interrupted action had, and gives the next start a single state to
    // match.
    journal->Append({SoakEntry::Kind::Verified, "", {found}});
}

bool Soak::Life(int run) {
    Child child(self,
                {"--data-dir", dataDir, "--resources", resources->Path(), "--journal",
                 journal->File(), "--seed", std::to_string(options.seed * 7919u + run)},
                logFile);
    if (!child.Running()) return false;
    const int pick = std::uniform_int_distribution<int>(0, 9)(rng);
    // Of the ten picks, 0 to 3 aim at a write, 4 to 6 at an upload and 7 to 9 at a random time. A
    // pick of 5 fails the first test, passes the second and gives MidUpload.
    Moment moment = pick < 4 ? Moment::MidWrite : pick < 7 ? Moment::MidUpload : Moment::Random;
    // Most aimed kills wait for an action that writes more than one value, where a kill
    // between two writes would show.
    const bool severalWrites = Chance(0.5);
    using Clock = std::chrono::steady_clock;
    std::optional<Clock::time_point> killAt;
    bool started = false;
    bool counted = false;
    std::string action;
    Clock::time_point actionBegan;
    // Puts the run under one heading only, however often it is called.
    auto count = [&](Moment m) {
        if (counted) return;
        counted = true;
        (m == Moment::MidWrite ? summary.midWrite
         : m == Moment::MidUpload ? summary.midUpload
                                  : summary.random)++;
    };
    // The aimed moment must come within a while of the start, or the kill comes anyway.
    std::optional<Clock::time_point> giveUpAt;
    for (;;) {
        int wait = started ? kMomentTimeoutMs : kStartTimeoutMs;
        // A Random run already has its `killAt` from the start line, so this is for aimed runs.
        // The time is set once and further lines do not extend it: a line read 4 s in leaves 11 s
        // of the 15.
        if (started && !killAt) {
            if (!giveUpAt) giveUpAt = Clock::now() + std::chrono::milliseconds(kMomentTimeoutMs);
            killAt = giveUpAt;
        }
        if (killAt) {
            // Held at 0 or above because Next takes a negative timeout as no limit.
            wait = static_cast<int>(std::max<long>(
                0, std::chrono::duration_cast<std::chrono::milliseconds>(*killAt - Clock::now())
                       .count()));
        }
        std::optional<std::string> line = child.Reader().Next(wait);
        // Looked at before the line, since a signal makes Next return early without one. The child
        // is then ended by its destructor and not counted as a kill.
        if (stopAsked) {
            Note("stopped before kill " + std::to_string(summary.kills + 1));
            return false;
        }
        if (!line) {
            if (child.Reader().Ended()) {
                // The pipe has ended, so this call is mainly to reap the child and learn how it
                // ended.
                child.Kill();
                Note("run " + std::to_string(run) + ": the child game " + child.HowEnded() +
                     " (see " + logFile + ")");
                return false;
            }
            if (!started) {
                Note("run " + std::to_string(run) + ": the child game did not come up");
                return false;
            }
            // The random moment came, or the aimed one did not come in time.
            count(Moment::Random);
            break;
        }
        if (const auto facts = FactsAfter("start ", *line)) {
            started = true;
            CheckStart(*facts);
            if (moment == Moment::Random) {
                // From 0.1 to 6 seconds after the start line was read.
                killAt = Clock::now() + std::chrono::milliseconds(
                                            std::uniform_int_distribution<int>(100, 6000)(rng));
            }
        } else if (const auto profile = FactsAfter("uploaded ", *line)) {
            // The server's copy must be read before the answer, because the answer lets the child
            // play on and change the profile.
            CheckCloud(*profile);
            child.Answer();
        } else if (*line == "untracked") {
            ++summary.untracked;
        } else if (line->rfind("unexpected ", 0) == 0) {
            ++summary.unexpected;
            Note("run " + std::to_string(run) + ": " + line->substr(11) +
                 " left something other than its outcomes (see " + logFile + ")");
        } else if (line->rfind("intent ", 0) == 0) {
            // Skips the seven characters of "intent ", so "intent buy 2" gives the action "buy"
            // and 2 changes.
            std::istringstream in(line->substr(7));
            int changes = 0;
            in >> action >> changes;
            actionBegan = Clock::now();
            // With `severalWrites` the run lets actions of one change or none go by; without it
            // the first intent after the start will do.
            if (moment == Moment::MidWrite && started && (changes > 1 || !severalWrites)) {
                // Somewhere inside the action, by how long it took the last time.
                const auto it = usualMicros.find(action);
                const long usual = it == usualMicros.end() ? 2000 : it->second;
                // The child goes on working during this sleep. An action that usually takes 2000
                // microseconds gives a delay of 0 to 2500, so some kills fall just after its end.
                std::this_thread::sleep_for(std::chrono::microseconds(
                    std::uniform_int_distribution<long>(0, usual + usual / 4)(rng)));
                count(Moment::MidWrite);
                break;
            }
        } else if (*line == "done" && !action.empty()) {
            // Measured between the arrivals of the two lines, so it includes the journal writes
            // and the pipe, as the aimed delay does.
            usualMicros[action] = static_cast<long>(
                std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - actionBegan)
                    .count());
        } else if (moment == Moment::MidUpload && *line == "upload") {
            // The child reports the upload in the frame it first sees it, so the kill follows
            // without a delay.
            count(Moment::MidUpload);
            break;
        }
    }
    // The child may have ended between its last line and the kill. That is no kill of the soak's,
    // so the profile is not checked and the run fails.
    if (!child.Kill()) {
        Note("run " + std::to_string(run) + ": the child game " + child.HowEnded() + " (see " +
             logFile + ")");
        return false;
    }
    // Counted before the check, so that the notes carry this kill's own number. Life returns true
    // even if the check found a loss, and the soak goes on.
    ++summary.kills;
    CheckAfterKill();
    return true;
}

SoakSummary Soak::Run() {
    if (!Prepare()) {
        Note("could not prepare the work folder, the server or the profile");
        // Counted as a loss so that a soak that never began shows up in the figures.
        ++summary.lost;
        return summary;
    }
    std::cerr << "soak: working in " << work << "\n";
    struct sigaction stop {};
    // SA_RESTART is not set. The signal breaks off the poll in SoakLineReader::Next, and Life sees
    // the flag straight after.
    stop.sa_handler = AskToStop;
    sigaction(SIGINT, &stop, nullptr);
    sigaction(SIGTERM, &stop, nullptr);
    // Each run that returns true adds one kill, and the first run is not a restart: 3 kills mean 2
    // restarts.
    for (int run = 0; summary.kills < options.kills; ++run) {
        if (run > 0) ++summary.restarts;
        if (!Life(run)) {
            ++summary.unexpected;
            break;
        }
    }
    // The server goes first, since its database lies in the folder that may be removed next.
    server.reset();
    // A folder the caller named is kept in any case, and a temporary one is kept when something
    // was found, so the log, journal and profile can be studied.
    if (options.workDir.empty() && summary.Clean()) {
        std::error_code ec;
        // The error code overload does not throw, so a folder that cannot be removed does not cost
        // the summary.
        fs::remove_all(work, ec);
    }
    return summary;
}
}  // namespace

// The wall time is cut, not rounded, to one decimal: 12.38 becomes 123 tenths and prints as 12.3.
std::string SoakSummary::Text(double wallSeconds) const {
    std::ostringstream out;
    out << "kills: " << kills << " (mid-write " << midWrite << ", mid-upload " << midUpload
        << ", random " << random << ")\n"
        << "restarts: " << restarts << "\n"
        << "values checked: " << valuesChecked << " (cloud copies checked: " << cloudChecks << ")\n"
        << "announced writes found landed after their kill: " << landedIntent << "\n"
        << "changes the game made on its own: " << untracked << "\n"
        << "lost or half-written values: " << lost << "\n"
        << "corrupted profiles: " << corrupted << "\n"
        << "cloud copies missing the profile: " << cloudMismatches << "\n"
        << "actions that left other than their outcomes: " << unexpected << "\n"
        << "wall time: " << static_cast<long>(wallSeconds * 10) / 10.0 << " s\n"
        << (Clean() ? "result: no loss\n" : "result: LOSS\n");
    return out.str();
}

SoakSummary RunSoak(const SoakOptions& options, const std::string& self) {
    // The Soak object lives just for this call; the summary comes back by value, and the server
    // and resources it owns are released with it.
    return Soak(options, self).Run();
}
