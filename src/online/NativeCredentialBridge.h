#pragma once
// NativeCredentialBridge: the host application's Google credential bridge (a Java class on
// Android), reached through a seam. Each call names the scene object that receives the answer
// ("GoogleIdSignInBridge") and returns false with `error` when it could not be made (the Java
// side threw). A call that returns true answers later, exactly once, by a message to that
// object: OnGoogleSignInResult / OnGoogleSignOutResult with a JSON text.
//
// The desktop has no host application: the fallback makes no call, logs one warning the first
// time, and answers false. Tests install a side that answers with scripted JSON. Main thread.
#include "platform/core/Seam.h"

#include <string>

namespace Kelto {

class INativeCredentialBridge {
public:
    virtual ~INativeCredentialBridge() = default;
    // Java "signIn"(activity, callbackObject, webClientId, nonce, silent).
    virtual bool SignIn(const std::string& nativeClassName, const std::string& callbackObject,
                        const std::string& webClientId, const std::string& nonce, bool silent,
                        std::string& error);
    // Java "clearCredentialState"(activity, callbackObject).
    virtual bool ClearCredentialState(const std::string& nativeClassName,
                                      const std::string& callbackObject, std::string& error);
};

using NativeCredentialBridge = Seam<INativeCredentialBridge>;

}  // namespace Kelto

template <>
Kelto::INativeCredentialBridge& Kelto::NativeCredentialBridge::Fallback();
