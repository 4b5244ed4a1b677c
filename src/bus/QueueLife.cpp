/*
 * Animates faces and dances with two endless routines that run side by side after one shared
 * delay. StartLater lets them start once; from then on FaceCycle and DanceCycle each pick someone
 * at random from the pier's queue or slots, act, and sleep for a random time. They keep no list of
 * their own, and both end when the pier handle turns empty.
 */
#include "bus/QueueLife.h"

#include "bus/BusEx.h"
#include "bus/BusRules.h"
#include "bus/BusServices.h"
#include "bus/PassengerEx.h"
#include "bus/Pier.h"
#include "bus/WaitPosEx.h"
#include "common/PublicConst.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"
#include "platform/loop/Random.h"

#include <algorithm>

void QueueLife::SetPier(Pier* p) {
    pier = p;
}

void QueueLife::StartLater() {
    if (started) return;
    started = true;
    StartRoutine(StartLifeLater());
}

Routine QueueLife::StartLifeLater() {
    co_await WaitSeconds(5.0);
    StartRoutine(FaceCycle());
    StartRoutine(DanceCycle());
}

Routine QueueLife::FaceCycle() {
    while (true) {
        Pier* at = pier.Get();
        if (!at) co_return;
        // Turns alternate only while a bus stands in a slot. With none standing, a queued
        // passenger takes the seated turn too and the flag stays false, so the next round looks
        // for a bus again.
        if (showRoleListFace) {
            showRoleListFace = false;
            ShowPassengerFace();
        } else {
            std::vector<BusEx*> standing;
            for (int p = 1; p < BusRules::kSlotCount; ++p) {
                WaitPosEx* w = at->GetWaitPos(p);
                BusEx* bus = w ? w->busEx.Get() : nullptr;
                if (bus && bus->arriveWait) standing.push_back(bus);
            }
            if (standing.empty()) {
                ShowPassengerFace();
            } else {
                showRoleListFace = true;
                ShowSeatedFace(standing[Random::Range(0, static_cast<int>(standing.size()))]);
            }
        }
        co_await WaitSeconds(
            Random::Range(PublicConst::faceShowRangeMin, PublicConst::faceShowRangeMax));
    }
}

void QueueLife::ShowPassengerFace() {
    Pier* at = pier.Get();
    if (!at) return;
    const auto& passengerExList = at->Queue();
    // The pick is limited to the front of the queue: with 40 passengers n is 15 and the index runs
    // from 0 to 14.
    const int n = std::min(static_cast<int>(passengerExList.size()), 15);
    if (n <= 0) return;
    PassengerEx* p = passengerExList[Random::Range(0, n)].Get();
    const int k = Random::Range(1, 5);
    if (p) p->ShowFace(k);
}

void QueueLife::ShowSeatedFace(BusEx* bus) {
    const int s = bus->SeatsFilled();
    if (s <= 0) return;
    GameObject* face = bus->RoleFace(Random::Range(0, s));
    const int k = Random::Range(5, 9);
    if (!face) return;
    BusServices::SetSprite(*face, "Sprite/Face/face" + std::to_string(k));
    face->SetActive(true);
    Pier* at = pier.Get();
    // The look direction runs from the camera to the face, so the face's forward axis points away
    // from the viewer.
    if (GameObject* camera = at ? at->Camera() : nullptr) {
        face->transform().SetRotation(
            MathUtil::LookRotation(face->transform().Position() - camera->transform().Position()));
    }
    StartRoutine(HideLater(face, PublicConst::faceShowTime));
}

// Holds a handle and not a pointer, as the face may be destroyed with its bus during the wait.
Routine QueueLife::HideLater(Handle<GameObject> object, double seconds) {
    co_await WaitSeconds(seconds);
    if (GameObject* o = object.Get()) o->SetActive(false);
}

Routine QueueLife::DanceCycle() {
    static const char* const kTriggers[] = {"Dance", "ShenLanYao", "Hello"};
    while (true) {
        // Fetched again each round, because the pier may have gone while the routine slept.
        Pier* at = pier.Get();
        if (!at) co_return;
        const auto& passengerExList = at->Queue();
        const int n = std::min(static_cast<int>(passengerExList.size()), 15);
        if (n > 0) {
            PassengerEx* p = passengerExList[Random::Range(0, n)].Get();
            const char* trigger = kTriggers[Random::Range(0, 3)];
            if (p) p->SetTrigger(trigger);
        }
        co_await WaitSeconds(
            Random::Range(PublicConst::danceShowRangeMin, PublicConst::danceShowRangeMax));
    }
}
