#pragma once
// EventJournal: where a session's analytics go besides the channel SDK, so that a QA person can
// read what a session sent. The fallback writes nothing; the desktop launcher installs a
// FileEventJournal for its --events option. ChannelAgent records every numbered event and named
// behaviour with the user information that accompanies it. Main thread.
#include "bridge/UserInfo.h"
#include "platform/core/Seam.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zintra {

class IEventJournal {
public:
    virtual ~IEventJournal() = default;
    virtual void RecordBehaviour(std::int32_t behId, const std::string& desc,
                                 const UserInfo& user) = 0;
    virtual void RecordTrigger(const std::string& name, const std::vector<std::string>& args,
                               const UserInfo& user) = 0;
};

using EventJournal = Seam<IEventJournal>;

}  // namespace Zintra

template <>
Zintra::IEventJournal& Zintra::EventJournal::Fallback();
