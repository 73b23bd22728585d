/*
 * Sets up a session whose slots member keeps pointing at its own pause and ops, so the object must
 * stay in place.
 */
#include "net/session.h"

#include "platform/clock/clock.h"

namespace vomakl {

NetSession::NetSession(std::string folder_, Notices& notices_, SleepFn sleep,
                       std::uint32_t retrySeed)
    : folder(std::move(folder_)),
      notices(notices_),
      pause(std::move(sleep), retrySeed),
      slots(notices_, pause, &ops),
      tickCount([] { return clock::tickCount(); }) {}

}  // namespace vomakl
