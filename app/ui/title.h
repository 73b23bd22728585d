#pragma once
// The title screen of the opening: the title picture opens band by band from its middle row
// outwards, the signature stands under it, yellow on blue.

#include "platform/ui/canvas.h"
#include "platform/ui/types.h"

namespace vomakl {

inline constexpr ui::Colour TITLE_BACKGROUND = ui::rgb(64, 32, 255);
inline constexpr ui::Colour TITLE_INK = ui::rgb(255, 255, 0);

inline constexpr int TITLE_WIDTH = 264;
inline constexpr int TITLE_HEIGHT = 72;
inline constexpr int TITLE_MIDDLE_Y = 76;       // where the picture's middle row stands
inline constexpr int TITLE_REVEAL_END = 46;     // the opening ends at the tick that finds this
inline constexpr int SIGNATURE_OFFSET_X = 144;  // from the title's left edge
inline constexpr int SIGNATURE_Y = 112;

class TitleScreen {
  public:
    // Loads "title" and "kedori"; false if either is missing. A missing picture draws
    // nothing.
    bool load();

    // The title screen on a background already filled with TITLE_BACKGROUND.
    void paint(ui::Canvas& canvas, int clientWidth) const;

    struct Tick {
        bool openingDone = false;
        Rect band;  // to invalidate with erasing; empty when the opening is done
    };
    // One tick of the opening timer: the band grows by two rows on each side, or, once it
    // has reached TITLE_REVEAL_END, the opening is done and nothing else happens.
    Tick openingTick(int clientWidth);

    int titleReveal() const { return titleReveal_; }

    // The title's left edge in a client area of that width.
    static int left(int clientWidth) { return (clientWidth - TITLE_WIDTH) / 2; }

  private:
    ui::Bitmap title_;
    ui::Bitmap signature_;
    int titleReveal_ = 0;
};

}  // namespace vomakl
