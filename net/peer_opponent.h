#pragma once
// The other player through the shared folder as the opponent: the fleet and every volley go
// out in the exchange files, and the poll brings the peer's.

#include <functional>
#include <string_view>

#include "game/opponent.h"
#include "net/poll.h"
#include "net/session.h"

namespace vomakl {

class PeerOpponent final : public Opponent {
  public:
    // startPollTimer: the host's poll timer, started before the fleet goes out; false when it
    // cannot run (the host has closed then). The screen is the poll's.
    PeerOpponent(NetSession& session, NetScreen& screen, std::function<bool()> startPollTimer);

    void setUp(Game& game) override;
    bool fleetConfirmed(Game& game) override;
    void volleyConfirmed(Game& game) override;
    // The peer's volley file into foeShots (a failed read leaves them as they were); the
    // volley-waiting notice is armed again.
    void takeVolley(Game& game) override;
    void tick(Game& game) override;
    bool chats() const override { return true; }
    void say(std::string_view cp932) override;

  private:
    NetSession& session_;
    NetScreen& screen_;
    std::function<bool()> startPollTimer_;
};

}  // namespace vomakl
