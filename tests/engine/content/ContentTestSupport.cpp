/*
 * Registers the fixture components while the program's statics are built, so content can name each
 * type and set its listed fields. TestMover's awoken, speedAtAwake and targetAtAwake are not
 * listed, so they hold only what Awake wrote.
 */
#include "ContentTestSupport.h"

#include "engine/reflect/Register.h"

namespace testing_content {
namespace {
const engine::Register<TestMover> kMover = engine::Register<TestMover>("TestMover")
                                               .Field("speed", &TestMover::speed)
                                               .Field("hp", &TestMover::hp)
                                               .Field("label", &TestMover::label)
                                               .Field("target", &TestMover::target);
// Stands below kMover because statics of one file are built top to bottom, so TestMover is
// registered first.
const engine::Register<TestFastMover> kFastMover =
    engine::Register<TestFastMover>("TestFastMover").Extends<TestMover>().Field("boost", &TestFastMover::boost);
const engine::Register<TestBox> kBox = engine::Register<TestBox>("TestBox").Field("size", &TestBox::size);
const engine::Register<TestGun> kGun = engine::Register<TestGun>("TestGun").Field("owner", &TestGun::owner);
}  // namespace
}  // namespace testing_content
