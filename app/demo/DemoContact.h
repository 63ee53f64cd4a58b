#pragma once
// Reacts to trigger contacts of its object: each one is logged and counted, in a class-wide
// counter and in the preference "DemoContacts".
#include <string>

#include "engine/core/Component.h"

namespace demo {

class DemoContact : public engine::Component {
public:
    static inline int contacts = 0;  // over the program run, across scenes
    static constexpr const char* kPrefKey = "DemoContacts";

    bool touching = false;
    std::string lastLine;  // the log line of the latest contact, for the demo's caption

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace demo
