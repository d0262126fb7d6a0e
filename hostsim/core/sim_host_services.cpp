// SimHost's services and refusals: what the global function answers (the host's tables,
// a loaded plug-in's "Global" servers, the scene and dialog services), the counts of
// each service's uses, the refusals that tests arm, the scene, and the "LayoutGeneric"
// local record.
//
//   globalService -> serviceNamed      logged first, answered "host", "plug-in" or "none"
//   acquisitions / releases / transientUses / grants / refuseService
//   registerGlobalServer / unregisterGlobalServers / unregisterGlobalServer
//   panelFuncs / rasterFuncs / drawFuncs / contextMenuFuncs / messageFuncs
//   setScene
//   layoutGenericLocal / commandCode / commandName / takeCommandAnswer
#include "hostsim/core/sim_host.h"

#include <algorithm>

#include "hostsim/core/sim_host_shared.h"
#include "hostsim/scene/scene_services.h"

namespace hostsim {

// ---- Global services -------------------------------------------------------------------

namespace {
void *globalTrampoline(const char *name, int use) {
    SimHost &h = SimHost::current();
    return h.globalService(name, use);
}
}  // namespace

GlobalFunc SimHost::global() const { return globalTrampoline; }

// The call is logged before a plug-in's server runs (its own calls follow it) and its
// answer filled in after: "host", "plug-in" or "none".
void *SimHost::globalService(const char *name, int use) {
    std::string n = name ? name : "";
    const size_t at = log_.recorded();
    log_.holdNext();
    record("global", {Arg::string(name), I(use)});
    Counts &c = services_[n];
    (use == GFUSE_ACQUIRE ? c.acquire : use == GFUSE_RELEASE ? c.release : c.transient)++;
    void *service = nullptr;
    const char *answer = "none";
    auto refused = refusedServices_.find(n);
    if (refused == refusedServices_.end() ||
        !(use == GFUSE_RELEASE ? refused->second.always() : refused->second.take())) {
        bool fromPlugin = false;
        service = serviceNamed(n, name, fromPlugin);
        if (service) answer = fromPlugin ? "plug-in" : "host";
    }
    log_.answer(at, answer);
    if (!service && std::find(unanswered_.begin(), unanswered_.end(), n) == unanswered_.end())
        unanswered_.push_back(n);
    if (service && use == GFUSE_ACQUIRE) ++c.granted;
    return service;
}

void *SimHost::serviceNamed(const std::string &n, const char *name, bool &fromPlugin) {
    if (n == kPanelServiceName) return &gPanelFuncs;
    if (n == kRasterServiceName) return &gRasterFuncs;
    if (n == kContextMenuServiceName) return &gContextMenuFuncs;
    if (n == kMessageServiceName) return &gMessageFuncs;
    // A plug-in's server stands in for the host's scene and dialog services of its name.
    for (const Server &s : servers_) {
        if (s.name != n) continue;
        fromPlugin = true;
        GlobalService local{name, nullptr};
        const int result = s.activate(kGlobalVersion, globalTrampoline, &local, s.serverData);
        if (result == AFUNC_OK) return local.data;
        record("activateRefused", {Arg::string(name)}, std::to_string(result));
        return nullptr;
    }
    if (void *service = sceneServices().service(n)) return service;
    return hostDialogService(n);
}

// The old scene's ids are forgotten, so the new one's are named from 1 again.
void SimHost::setScene(Scene scene) {
    if (sceneServices_) {
        SceneServices &old = *sceneServices_;
        for (size_t i = 0; i < old.scene().items.size(); ++i) {
            forget(old.itemId(static_cast<int>(i)));
            forget(old.groupOf(static_cast<int>(i)));
        }
        for (int i = 0; i < old.channelCount(); ++i) forget(old.channelId(i));
        for (const char *kind : {"object", "light", "camera", "group", "channel"}) kindCounts_.erase(kind);
    }
    sceneServices_ = std::make_unique<SceneServices>(*this, std::move(scene));
}

SceneServices &SimHost::sceneServices() {
    if (!sceneServices_) sceneServices_ = std::make_unique<SceneServices>(*this, defaultScene());
    return *sceneServices_;
}

int SimHost::acquisitions(const std::string &name) const {
    auto it = services_.find(name);
    return it == services_.end() ? 0 : it->second.acquire;
}
int SimHost::releases(const std::string &name) const {
    auto it = services_.find(name);
    return it == services_.end() ? 0 : it->second.release;
}
int SimHost::transientUses(const std::string &name) const {
    auto it = services_.find(name);
    return it == services_.end() ? 0 : it->second.transient;
}
int SimHost::grants(const std::string &name) const {
    auto it = services_.find(name);
    return it == services_.end() ? 0 : it->second.granted;
}
void SimHost::refuseService(const std::string &name, Refusal how) { refusedServices_[name].arm(how); }

void SimHost::registerGlobalServer(const std::string &name, ActivateFunc activate, void *serverData) {
    servers_.push_back({name, activate, serverData});
}

void SimHost::unregisterGlobalServers(void *serverData) {
    std::erase_if(servers_, [&](const Server &s) { return s.serverData == serverData; });
}

// By name and function: two plug-ins may well hand back the same server data.
void SimHost::unregisterGlobalServer(const std::string &name, ActivateFunc activate) {
    std::erase_if(servers_, [&](const Server &s) { return s.name == name && s.activate == activate; });
}

LWPanelFuncs *SimHost::panelFuncs() { return &gPanelFuncs; }
LWRasterFuncs *SimHost::rasterFuncs() { return &gRasterFuncs; }
DrawFuncs *SimHost::drawFuncs() { return &gDrawFuncs; }
ContextMenuFuncs *SimHost::contextMenuFuncs() { return &gContextMenuFuncs; }
LWMessageFuncs *SimHost::messageFuncs() { return &gMessageFuncs; }

// ---- The "LayoutGeneric" local record ----------------------------------------------------

namespace {

int genericSaveScene(const char *file) {
    SimHost::current().log().record({"saveScene", {Arg::string(file)}, "0"});
    return 0;
}
int genericLoadScene(const char *file, const char *name) {
    SimHost::current().log().record({"loadScene", {Arg::string(file), Arg::string(name)}, "0"});
    return 0;
}
int genericLookup(void *data, const char *command) {
    SimHost &h = *static_cast<SimHost *>(data);
    const int code = h.commandCode(command ? command : "");
    h.log().record({"lookup", {Arg::string(command)}, std::to_string(code)});
    return code;
}
int genericExecute(void *data, int command, int argc, const void *, void *) {
    SimHost &h = *static_cast<SimHost *>(data);
    const int answer = h.takeCommandAnswer();
    h.log().record({"execute", {Arg::integer(command), Arg::string(h.commandName(command)), Arg::integer(argc)},
                    std::to_string(answer)});
    return answer;
}
int genericEvaluate(void *data, const char *command) {
    SimHost &h = *static_cast<SimHost *>(data);
    const int answer = h.takeCommandAnswer();
    h.log().record({"evaluate", {Arg::string(command)}, std::to_string(answer)});
    return answer;
}

constexpr int kCommandDone = 1;

}  // namespace

// Nothing is run: each command is logged and answers what was queued.
LWLayoutGeneric *SimHost::layoutGenericLocal() {
    static LWLayoutGeneric local;
    local = {genericSaveScene, genericLoadScene, this, genericLookup, genericExecute, genericEvaluate};
    return &local;
}

int SimHost::commandCode(const std::string &name) {
    auto it = std::find(commandNames_.begin(), commandNames_.end(), name);
    if (it == commandNames_.end()) it = commandNames_.insert(commandNames_.end(), name);
    return static_cast<int>(it - commandNames_.begin()) + 1;
}

const char *SimHost::commandName(int code) const {
    return code >= 1 && code <= static_cast<int>(commandNames_.size()) ? commandNames_[static_cast<size_t>(code - 1)].c_str()
                                                                       : nullptr;
}

int SimHost::takeCommandAnswer() {
    if (commandAnswers_.empty()) return kCommandDone;
    const int answer = commandAnswers_.front();
    commandAnswers_.pop_front();
    return answer;
}

}  // namespace hostsim
