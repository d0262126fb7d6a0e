#include "hostsim/core/message_kinds.h"

#include <cstddef>
#include <iterator>

namespace hostsim {
namespace {

// In the order of the enumerators, which is the service's.
constexpr const char *kCallNames[] = {"msgInfo",  "msgError",       "msgWarning", "msgOkCancel",
                                      "msgYesNo", "msgYesNoCancel", "msgYesNoAll"};
static_assert(std::size(kCallNames) == static_cast<size_t>(MessageKind::YesNoAll) + 1);

}  // namespace

const char *callName(MessageKind kind) { return kCallNames[static_cast<size_t>(kind)]; }

}  // namespace hostsim
