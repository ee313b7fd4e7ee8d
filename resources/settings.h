// The parameters, the password and the dialer's settings.
#pragma once

#include "resources/shared.h"

namespace kv {

namespace SETPARA {
enum Control { Enable = 131, Disable, LetterWriter, CarPhone, EMail, Telex, Currency = 139, Currencies };
DialogTemplate Dialog();
} // namespace SETPARA

namespace SETPASS {
enum Control { Password = 146, Verify };
DialogTemplate Dialog();
} // namespace SETPASS

namespace SETDIAL {
enum Control {
    Tone = 136,
    Pulse,
    Com1,
    Com2,
    Com3,
    Com4,
    Timeout,
    Hayes,
    MultiTech,
    PbxPrefix,
    AreaCode,
    LongDistancePrefix,
    InternationalPrefix,
};
DialogTemplate Dialog();
} // namespace SETDIAL

} // namespace kv
