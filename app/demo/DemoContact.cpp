/*
 * Records the start of each trigger contact in the object's own fields, the class counter, the log
 * and the preferences, while the end of a contact only clears the touching flag.
 */
#include "app/demo/DemoContact.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/Register.h"
#include "engine/time/Time.h"

namespace demo {

namespace {
const engine::Register<DemoContact> kRegister = engine::Register<DemoContact>("DemoContact")
                                                    .Static("contacts", &DemoContact::contacts)
                                                    .Field("touching", &DemoContact::touching)
                                                    .Field("lastLine", &DemoContact::lastLine);
}  // namespace

void DemoContact::OnTriggerEnter(engine::Collider& other) {
    touching = true;
    ++contacts;
    // DemoSummary finds this line in the log by its "DemoContact:" prefix, so the two must change
    // together.
    lastLine = "DemoContact: " + gameObject().Name() + " touched " + other.gameObject().Name() + " at frame " +
               std::to_string(engine::Time::FrameCount());
    engine::Log(lastLine);
    engine::Prefs& prefs = engine::Prefs::Current();
    prefs.SetInt(kPrefKey, prefs.GetInt(kPrefKey) + 1);
}

void DemoContact::OnTriggerExit(engine::Collider&) { touching = false; }

}  // namespace demo
