// What SimHost asks the person at its panels, and the answers it takes: context menus,
// messages, questions, and the queued answers of its file dialogs and colour picker.
//
//   menuCreate / menuDeploy / menuDestroy   a deploy takes a queued choice, else asks the onMenu hook
//   message / errors                        kept by kind; the onMessage hook told
//   question                                a queued answer, else the onQuestion hook's, else 0
//   takeFileAnswer / takeColorPickerAnswer
#include "hostsim/core/sim_host.h"

#include "hostsim/core/sim_host_shared.h"

namespace hostsim {

// The menu belongs to menus_, keyed by its own address, and that address is the handle the client
// holds until menuDestroy erases the entry. A null or non-pop-up description still gives a live
// menu, but without callbacks: a deploy of it lists no items and answers -1.
void *SimHost::menuCreate(LWPanControlDesc *desc, void *userData) {
    if (refuseMenus_.take()) {
        record("menuCreate", {desc ? I(desc->type) : Arg::string(nullptr), handleArg(userData)}, "null");
        return nullptr;
    }
    auto m = std::make_unique<Menu>();
    if (desc && desc->type == LWT_POPUP) {
        m->countFn = desc->popup.countFn;
        m->nameFn = desc->popup.nameFn;
        m->width = desc->popup.width;
    }
    m->userData = userData;
    // Taken before the move, which leaves m empty: the map key, the name and the returned handle
    // all need the address.
    Menu *raw = m.get();
    menus_[raw] = std::move(m);
    nameHandle(raw, "menu");
    record("menuCreate", {desc ? I(desc->type) : Arg::string(nullptr), handleArg(userData)}, nameOf(raw));
    if (!desc || desc->type != LWT_POPUP) misuse("menuCreate", "a context menu needs a pop-up description (type 18)");
    return raw;
}

int SimHost::menuDeploy(void *menu, LWPanelID panelId, int current) {
    Menu *m = liveMenu(menu, "menuDeploy");
    m->lastShown.clear();
    m->lastInitial = current;
    // The client's callbacks are asked again at each deploy, so the number and names of the items
    // may differ from one to the next. Without nameFn nothing is listed, yet count still bounds
    // the choice.
    int count = m->countFn ? m->countFn(m->userData) : 0;
    for (int i = 0; i < count && m->nameFn; ++i) {
        const char *name = m->nameFn(m->userData, i);
        m->lastShown.push_back(name ? name : "");
    }
    // The hook returns no choice: it answers by queuing one, so the queue is looked at again
    // below. It runs after lastShown and lastInitial are filled, so it can pick by item name.
    if (menuChoices_.empty() && menuHook_) menuHook_(*m, panelId);
    int choice = -1;
    if (!menuChoices_.empty()) {
        choice = menuChoices_.front();
        menuChoices_.pop_front();
    }
    // With 3 items a queued 0, 1 or 2 is answered as it is, while 3 or -4 becomes -1, the same
    // answer as when nothing was queued.
    if (choice < 0 || choice >= count) choice = -1;
    record("menuDeploy", {handleArg(menu), handleArg(panelId), I(current)}, std::to_string(choice));
    return choice;
}

void SimHost::menuDestroy(void *menu) {
    record("menuDestroy", {handleArg(menu)});
    // The erase frees the Menu, so the call is recorded before it, and afterwards only the address
    // is passed on.
    menus_.erase(liveMenu(menu, "menuDestroy"));
    forget(menu);
}

void SimHost::message(MessageKind kind, const char *line1, const char *line2) {
    record(callName(kind), {Arg::string(line1), Arg::string(line2)});
    // The last field tells a missing second line from an empty one, since both are stored as "".
    Message m{kind, line1 ? line1 : "", line2 ? line2 : "", line2 != nullptr};
    messages_.push_back(std::move(m));
    if (messageHook_) messageHook_(messages_.back());
}

std::vector<std::string> SimHost::errors() const {
    std::vector<std::string> texts;
    for (const Message &m : messages_)
        if (m.kind == MessageKind::Error) texts.push_back(m.line1);
    return texts;
}

int SimHost::question(MessageKind kind, const char *title, const char *line1, const char *line2) {
    // The hook sees the question with a placeholder answer of 0 and replies by queuing an answer.
    // With 1 queued the hook is not asked and 1 is returned.
    if (answers_.empty() && questionHook_)
        questionHook_({title ? title : "", line1 ? line1 : "", line2 ? line2 : "", 0, kind});
    int answer = 0;
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
    }
    record(callName(kind), {Arg::string(title), Arg::string(line1), Arg::string(line2)}, std::to_string(answer));
    // Kept only now, so that the stored question carries the answer really given and not the
    // placeholder.
    questions_.push_back({title ? title : "", line1 ? line1 : "", line2 ? line2 : "", answer, kind});
    return answer;
}

std::optional<std::string> SimHost::takeFileAnswer(const std::string &title, const std::string &current) {
    if (fileAnswers_.empty() && fileDialogHook_) fileDialogHook_(title, current);
    // Still empty after the hook had its chance: ownFileDialog logs this result as "cancel".
    if (fileAnswers_.empty()) return std::nullopt;
    std::optional<std::string> answer = std::move(fileAnswers_.front());
    fileAnswers_.pop_front();
    return answer;
}

std::optional<std::array<float, 3>> SimHost::takeColorPickerAnswer() {
    // No hook is asked here: a colour must be queued before the picker is used.
    if (colourAnswers_.empty()) return std::nullopt;
    auto colour = colourAnswers_.front();
    colourAnswers_.pop_front();
    return colour;
}

}  // namespace hostsim
