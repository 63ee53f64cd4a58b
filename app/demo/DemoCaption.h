#pragma once
// The demo's live line, written into the text of its own object: the routine's tick count,
// the tricks the button asked for, and the contact's log line once the contact happened.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace demo {

class DemoContact;
class DemoDirector;
class DemoTicker;

class DemoCaption : public engine::Component {
public:
    engine::Ref<DemoTicker> ticker;
    engine::Ref<DemoContact> contact;
    engine::Ref<DemoDirector> director;

protected:
    void LateUpdate() override;

private:
    // What the shown text was made from: it is composed again only when one of them changes.
    bool written_ = false;
    int ticks_ = 0;
    int shows_ = 0;
    std::string contactLine_;
};

}  // namespace demo
