#pragma once
// The computer of this program as the opponent: it places its fleet at the set-up, and
// answers every volley with its own, aimed when the host asks for it.

#include <functional>

#include "game/notices.h"
#include "game/opponent.h"

namespace vomakl {

class ComputerOpponent final : public Opponent {
  public:
    // replyLater: the host posts MSG_COMPUTER_VOLLEY, on whose handling takeVolley comes.
    // aim: fills foeShots with the computer's volley of the round (chooseComputerVolley, or
    // the stronger computer's); the default targeting when empty. place: draws the styles
    // and places the computer's fleet (its own routine, or the stronger computer's); the
    // computer's own routine when empty.
    ComputerOpponent(Notices& notices, std::function<void()> replyLater,
                     std::function<void(Game&)> aim = {},
                     std::function<void(Game&, Notices&)> place = {});

    void setUp(Game& game) override;
    bool fleetConfirmed(Game& game) override;
    void volleyConfirmed(Game& game) override;
    void takeVolley(Game& game) override;

  private:
    Notices& notices_;
    std::function<void()> replyLater_;
    std::function<void(Game&)> aim_;
    std::function<void(Game&, Notices&)> place_;
};

}  // namespace vomakl
