#pragma once
// LoginData: what the channel SDK reports when an account logs in. Read from the host's answer
// on the host thread, handed to the login callback on the main thread. Plain record.
#include <string>
#include <vector>

namespace Zintra {

struct LoginData {
    std::string accountId;
    std::string token;
    std::string userName;
    std::string error;
    std::string timeStamp;
    std::string notNeedPhp;
    std::string accountType;
    std::string fcmFlag;
    std::vector<std::string> DynamicParams;
};

}  // namespace Zintra
