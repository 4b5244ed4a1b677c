/*
 * Supplies the journal used when none is installed: a single shared object whose record methods do
 * nothing, so callers need no null check.
 */
#include "bridge/EventJournal.h"

namespace {
class NoJournal final : public Zintra::IEventJournal {
public:
    void RecordBehaviour(std::int32_t, const std::string&, const Zintra::UserInfo&) override {}
    void RecordTrigger(const std::string&, const std::vector<std::string>&,
                       const Zintra::UserInfo&) override {}
};
}  // namespace

template <>
Zintra::IEventJournal& Zintra::EventJournal::Fallback() {
    static NoJournal none;
    return none;
}
