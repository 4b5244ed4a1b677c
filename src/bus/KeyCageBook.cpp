/*
 * Keeps key buses and cage buses in two lists of handles and settles what a departing key does to
 * them. PickUpLater waits out the key's flight, destroys the key, calls CheckLock and then has the
 * pier judge the board, which must come after any cage has opened. CheckLock leaves the choice to
 * PieceRules::KeyDeparts and applies the result. The template paths are shared by the whole
 * process and built on first request.
 */
#include "bus/KeyCageBook.h"

#include "bus/BoardBuilder.h"
#include "bus/BusEx.h"
#include "bus/PieceRules.h"
#include "bus/Pier.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"

#include <algorithm>

namespace {
struct Statics {
    std::array<std::string, 6> KeysCagesPrefab;
    bool loaded = false;
};

Statics& S() {
    static Statics s;
    return s;
}

// Drops handles whose bus no longer exists, and `gone` too; with null for `gone` just the dead
// handles go.
void Prune(std::vector<Handle<BusEx>>& list, const BusEx* gone) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const Handle<BusEx>& h) { return !h || h.Get() == gone; }),
               list.end());
}
}  // namespace

[[maybe_unused]] const bool joinedKeyCageBook =
    StaticState::Join("KeyCageBook", &KeyCageBook::ResetStatics);

void KeyCageBook::ResetStatics() {
    S() = Statics{};
}

const std::string& KeyCageBook::GetKeyOrCagePrefab(int tunnelType) {
    static const std::string none;
    Statics& s = S();
    if (!s.loaded) {
        for (int k = 0; k < 6; ++k) s.KeysCagesPrefab[k] = PieceRules::KeyOrCagePath(k + 3);
        s.loaded = true;
    }
    // Types 3 to 8 map to indices 0 to 5, so type 5 reads entry 2; other types get the empty
    // string.
    const int k = tunnelType - 3;
    return k >= 0 && k < 6 ? s.KeysCagesPrefab[k] : none;
}

void KeyCageBook::AddBusToKeyOrLock(BusEx* bus, bool isKey) {
    (isKey ? keyBusList : lockBusList).emplace_back(bus);
}

void KeyCageBook::CheckLock(int keyType, BusEx* keyBus) {
    // Must come before `locked` is built: the loop dereferences each handle, and openCage is an
    // index that has to fit both lists.
    Prune(lockBusList, nullptr);
    if (lockBusList.empty()) return;
    // The departing bus leaves the list first, so its own key is not among those removed below.
    Prune(keyBusList, keyBus);
    std::vector<int> locked;
    for (const Handle<BusEx>& h : lockBusList) locked.push_back(h->config.TypeValue());
    const PieceRules::KeyOutcome outcome = PieceRules::KeyDeparts(keyType, locked);
    if (outcome.openCage >= 0) {
        BusEx* cage = lockBusList[outcome.openCage].Get();
        lockBusList.erase(lockBusList.begin() + outcome.openCage);
        cage->UnlockCage();
    }
    if (!outcome.dropOtherKeys) return;
    std::vector<Handle<BusEx>> keep;
    for (const Handle<BusEx>& h : keyBusList) {
        if (!h) continue;
        if (h->config.TypeValue() == keyType) {
            h->RemoveKeyModel();
        } else {
            keep.push_back(h);
        }
    }
    keyBusList = std::move(keep);
}

Routine KeyCageBook::PickUpLater(Handle<GameObject> key, float seconds, int keyType,
                                 Handle<BoardBuilder> board, Handle<BusEx> keyBus,
                                 Handle<Pier> pier) {
    // The bus, board or pier may be destroyed during the wait, hence handles that are looked up
    // again afterwards.
    co_await WaitSeconds(seconds);
    if (GameObject* k = key.Get()) GameObject::Destroy(k);
    if (BoardBuilder* b = board.Get()) b->Keys().CheckLock(keyType, keyBus.Get());
    // A key that opened nothing may leave cages that can never open.
    if (Pier* p = pier.Get()) p->CheckBoardEnd();
}

bool KeyCageBook::HasKeyFor(int cageType) const {
    return std::any_of(keyBusList.begin(), keyBusList.end(), [&](const Handle<BusEx>& h) {
        // A key's type is one below its cage's: cage 4 is opened by key 3.
        return h && h->config.TypeValue() == cageType - 1;
    });
}

void KeyCageBook::Clear() {
    keyBusList.clear();
    lockBusList.clear();
}
