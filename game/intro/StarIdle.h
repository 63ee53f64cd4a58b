#pragma once
// A clip event that hands a star over to its idle loop once its arrival clip is done.
#include "engine/core/Component.h"

namespace mokiri {

class StarIdle : public engine::Component {
public:
    void PlayIdle();
};

}  // namespace mokiri
