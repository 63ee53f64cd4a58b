/*
 * Gathers the tick count, the trick count and the contact text from three referenced components
 * and turns them into coloured text for the Text on the same object. Each late update compares the
 * current values with those used last time and calls Compose only when something differs. A
 * missing source counts as zero or as an empty line, so the caption is still written without it.
 */
#include "app/demo/DemoCaption.h"

#include "app/demo/DemoContact.h"
#include "app/demo/DemoDirector.h"
#include "app/demo/DemoTicker.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Text.h"

namespace demo {

namespace {
const engine::Register<DemoCaption> kRegister = engine::Register<DemoCaption>("DemoCaption")
                                                    .Field("ticker", &DemoCaption::ticker)
                                                    .Field("contact", &DemoCaption::contact)
                                                    .Field("director", &DemoCaption::director);

// An empty contact line: no contact yet.
std::string Compose(int ticks, int shows, const std::string& contactLine) {
    std::string line = "Routine ticks: " + std::to_string(ticks);
    if (shows > 0) line += "    Loops: " + std::to_string(shows);
    line += '\n';
    line += contactLine.empty() ? "<color=#c8d2c8>no contact yet</color>"
                                : "<color=#ffd75e>" + contactLine + "</color>";
    return line;
}
}  // namespace

// Late, so the line shows this frame's tick and contact rather than the previous frame's.
void DemoCaption::LateUpdate() {
    auto* text = gameObject().GetComponent<engine::Text>();
    if (!text) return;
    const DemoTicker* t = ticker.Get();
    const DemoContact* c = contact.Get();
    const DemoDirector* d = director.Get();
    const int ticks = t ? t->ticks : 0;
    const int shows = d ? d->shows : 0;
    // Static, so the reference below has a lasting empty string to bind to and no text is copied
    // just to compare it.
    static const std::string kNone;
    const std::string& contactLine = c ? c->lastLine : kNone;
    // The zero and empty defaults equal a fresh show's values, so without written_ the first
    // caption would wait for the first change.
    if (written_ && ticks == ticks_ && shows == shows_ && contactLine == contactLine_) return;
    written_ = true;
    ticks_ = ticks;
    shows_ = shows;
    contactLine_ = contactLine;
    text->SetText(Compose(ticks, shows, contactLine));
}

}  // namespace demo
