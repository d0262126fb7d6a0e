// The host's requesters, colour picker, directories, file patterns and numbers: what the
// global function answers for them, each call logged with its answer. The requesters take
// the host's file answers (SimHost::queueFileAnswer, the session's file step), as the
// host's own file controls do; a multi-load takes each answer queued up to a cancel. The
// picker answers what answerColorPicker queued. With nothing queued both are cancelled.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

#include "host/host_dialogs.h"
#include "host/module_record.h"
#include "hostsim/core/sim_host.h"

namespace hostsim {
namespace {

constexpr unsigned kSystemId = LWSYS_LAYOUT | 1;  // Layout, serial 1
constexpr unsigned kBuild = 1;
constexpr unsigned kProductInfo = (9u << 20) | (6u << 16) | (kBuild << 4) | LWINF_PRODLWAV;  // LightWave 9.6
constexpr unsigned kLocaleInfo = LANGID_USENGLISH;

SimHost &H() { return SimHost::current(); }
Arg I(long long v) { return Arg::integer(v); }

// Copies text into a caller's buffer of size bytes, cut short to fit with its NUL.
void copyInto(char *buffer, int size, const std::string &text) {
    if (!buffer || size <= 0) return;
    const size_t n = std::min(text.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
}

// The chosen files: one, or for a multi-load every answer queued up to a cancel.
std::vector<std::string> chosenFiles(SimHost &h, const char *title, const std::string &current, bool multi) {
    std::vector<std::string> files;
    for (std::optional<std::string> f = h.takeFileAnswer(title ? title : "", current); f;
         f = multi && h.fileAnswerQueued() ? h.takeFileAnswer(title ? title : "", current) : std::nullopt)
        files.push_back(*f);
    return files;
}

std::string joined(const char *folder, const char *name) {
    std::string f = folder ? folder : "", n = name ? name : "";
    return f.empty() || n.empty() ? f + n : f + "/" + n;
}

// "dir/name.ext" -> "dir", "name.ext"; a path without a folder has the folder "".
void splitPath(const std::string &full, std::string &folder, std::string &name) {
    const size_t slash = full.find_last_of("/\\");
    folder = slash == std::string::npos ? std::string() : full.substr(0, slash);
    name = slash == std::string::npos ? full : full.substr(slash + 1);
}

int fileRequest(const char *title, char *name, char *path, char *fullName, int bufLen) {
    SimHost &h = H();
    const char *start = name && *name ? name : "";
    const char *kind = *start == '<' ? "load" : *start == '>' ? "save" : "file";
    const char *startName = *start == '<' || *start == '>' ? start + 1 : start;
    std::vector<std::string> files = chosenFiles(h, title, joined(path, startName), false);
    std::string answer = files.empty() ? "0" : "1 \"" + files.front() + "\"";
    h.log().record({"fileRequest", {Arg::string(title), Arg::string(kind), Arg::string(path), I(bufLen)}, answer});
    if (bufLen <= 0 || !name || !path || !fullName) {
        h.misuse("fileRequest", "the name, path and full name need buffers of bufLen bytes, bufLen above 0");
        return 0;
    }
    if (files.empty()) return 0;
    std::string folder, base;
    splitPath(files.front(), folder, base);
    copyInto(name, bufLen, base);
    copyInto(path, bufLen, folder);
    copyInto(fullName, bufLen, files.front());
    return 1;
}

int fileRequest2(int version, LWFileReqLocal *local) {
    SimHost &h = H();
    if (version != LWFILEREQ_VERSION || !local) {
        const int code = version != LWFILEREQ_VERSION ? AFUNC_BADVERSION : AFUNC_BADLOCAL;
        h.log().record({"fileRequest2", {I(version)}, std::to_string(code)});
        if (!local) h.misuse("fileRequest2", "the local record is null");
        return code;
    }
    const bool multi = local->reqType == FREQ_MULTILOAD;
    std::vector<std::string> files = chosenFiles(h, local->title, joined(local->path, local->baseName), multi);
    h.log().record({"fileRequest2",
                    {I(version), I(local->reqType), Arg::string(local->title), Arg::string(local->fileType),
                     Arg::string(local->path), I(local->bufLen)},
                    std::to_string(AFUNC_OK) + (files.empty() ? ", result 0" : ", result 1")});
    local->result = 0;
    if (files.empty()) return AFUNC_OK;
    if (local->bufLen <= 0 || !local->path || !local->baseName || !local->fullName) {
        h.misuse("fileRequest2", "path, baseName and fullName need buffers of bufLen bytes, bufLen above 0");
        local->result = -1;
        return AFUNC_OK;
    }
    for (const std::string &file : files) {
        std::string folder, base;
        splitPath(file, folder, base);
        copyInto(local->path, local->bufLen, folder);
        copyInto(local->baseName, local->bufLen, base);
        copyInto(local->fullName, local->bufLen, file);
        local->result = 1;
        if (multi && local->pickName) {
            const int stop = local->pickName();
            h.log().record({"pickName", {Arg::string(file.c_str())}, std::to_string(stop)});
            if (stop) break;
        }
    }
    return AFUNC_OK;
}

int colorPicker(int version, LWColorPickLocal *local) {
    SimHost &h = H();
    if (version != LWCOLORPICK_VERSION || !local) {
        const int code = version != LWCOLORPICK_VERSION ? AFUNC_BADVERSION : AFUNC_BADLOCAL;
        h.log().record({"colorPicker", {I(version)}, std::to_string(code)});
        if (!local) h.misuse("colorPicker", "the local record is null");
        return code;
    }
    std::optional<std::array<float, 3>> colour = h.takeColorPickerAnswer();
    std::string answer = "0, result 0";
    if (colour)
        answer = "0, result 1 (" + Arg::real((*colour)[0]).str() + ", " + Arg::real((*colour)[1]).str() + ", " +
                 Arg::real((*colour)[2]).str() + ")";
    h.log().record({"colorPicker",
                    {I(version), Arg::string(local->title), Arg::real(local->red), Arg::real(local->green),
                     Arg::real(local->blue)},
                    answer});
    local->result = colour ? 1 : 0;
    if (!colour) return AFUNC_OK;
    local->red = (*colour)[0];
    local->green = (*colour)[1];
    local->blue = (*colour)[2];
    if (local->hotFunc) local->hotFunc(local->data, local->red, local->green, local->blue);
    return AFUNC_OK;
}

// Every type's folder is named after it, in the content folder ("Content" is that folder).
const char *directoryInfo(const char *type) {
    const char *answer = nullptr;
    for (const char *known : kFileTypeNames)
        if (type && std::strcmp(type, known) == 0) answer = std::strcmp(type, "Content") == 0 ? "." : known;
    H().log().record({"directoryInfo", {Arg::string(type)}, Arg::string(answer).str()});
    return answer;
}

// Windows patterns: this host's choice of the usual extensions, "*.*" for the other
// types; null for "Radiosity", which has no pattern, and for names it does not know.
struct Pattern {
    const char *type, *pattern;
};
constexpr Pattern kPatterns[] = {
    {"Scenes", "*.lws"},    {"Objects", "*.lwo;*.obj"}, {"Images", "*.png;*.tga;*.iff;*.jpg;*.bmp"},
    {"Motions", "*.mot"},   {"Envelopes", "*.env"},     {"Surfaces", "*.srf"},
    {"Settings", "*.cfg"},  {"Previews", "*.pvw"},      {"Animations", "*.avi;*.mov"},
    {"Plug-ins", "*.p"},    {"Sounds", "*.wav"},
};

const char *fileTypePattern(const char *type) {
    const char *answer = nullptr;
    for (const char *known : kFileTypeNames)
        if (type && std::strcmp(type, known) == 0 && std::strcmp(type, "Radiosity") != 0) answer = "*.*";
    for (const Pattern &p : kPatterns)
        if (answer && std::strcmp(type, p.type) == 0) answer = p.pattern;
    H().log().record({"fileTypePattern", {Arg::string(type)}, Arg::string(answer).str()});
    return answer;
}

void *number(unsigned value) { return reinterpret_cast<void *>(static_cast<std::uintptr_t>(value)); }

}  // namespace

void *hostDialogService(const std::string &name) {
    if (name == kFileRequestName) return reinterpret_cast<void *>(&fileRequest);
    if (name == kFileRequest2Name) return reinterpret_cast<void *>(&fileRequest2);
    if (name == kColorPickerName) return reinterpret_cast<void *>(&colorPicker);
    if (name == kDirectoryInfoName) return reinterpret_cast<void *>(&directoryInfo);
    if (name == kFileTypePatternName) return reinterpret_cast<void *>(&fileTypePattern);
    if (name == kSystemIdName) return number(kSystemId);
    if (name == kProductInfoName) return number(kProductInfo);
    if (name == kLocaleInfoName) return number(kLocaleInfo);
    return nullptr;
}

}  // namespace hostsim
