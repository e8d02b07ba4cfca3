/*
 * Copies the back buffer aside while a reader covers it, and hands platform events to that
 * reader's callbacks. Keep has to run before the panel first draws, because Restore brings back
 * whatever picture was kept.
 */
#include "panel_view.h"

#include "mouse.h"
#include "toolkit/settings.h"

namespace kv {

void PanelUnder::Keep() { under_ = std::make_unique<Surface>(SurfaceOf(SurfaceId::Back)); }

void PanelUnder::Restore() const {
    if (under_) SurfaceOf(SurfaceId::Back) = *under_;
}

void PanelUnder::PutBack() {
    Restore();
    under_.reset();
    RequestRepaint();
}

bool PanelEvent(const plat::Event& e, const PanelInput& in) {
    using T = plat::Event::Type;
    switch (e.type) {
        case T::KeyDown: in.key(e.key); return true;
        case T::LeftUp:
            if (Config().useMouse != 0) {
                int x = 0, y = 0;
                ToLogical(e.x, e.y, x, y);
                in.click(x, y);
            }
            return true;
        case T::Wheel:
            // Values below 30000 count as up, so 30000 itself arrives as down.
            if (Config().useMouse != 0) in.wheel(e.wheel < 30000);
            return true;
        case T::LeftDown:
        case T::RightDown:
        case T::RightUp:
        case T::Timer: return true;
        default: return false;
    }
}

}  // namespace kv
