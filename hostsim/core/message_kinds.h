// The host's messages and questions: one kind a function of its message service
// (LWMessageFuncs). The call log names each by that function's name.
#pragma once

namespace hostsim {

enum class MessageKind { Info, Error, Warning, OkCancel, YesNo, YesNoCancel, YesNoAll };

const char *callName(MessageKind kind);  // "msgInfo", "msgError", ... "msgYesNoAll"

}  // namespace hostsim
