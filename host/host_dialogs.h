// The host's dialogs and facts answered as plain functions or numbers: its file requesters,
// its colour picker, its directories, and the numbers that say which host this is. The
// global function answers the function itself (a number carried in the pointer for the
// number services).
#pragma once

#include <cstddef>

inline constexpr char kFileRequestName[] = "File Request";
inline constexpr char kFileRequest2Name[] = "File Request 2";
inline constexpr char kDirectoryInfoName[] = "Directory Info";
inline constexpr char kFileTypePatternName[] = "File Type Pattern";
inline constexpr char kColorPickerName[] = "Color Picker";
inline constexpr char kSystemIdName[] = "System ID";
inline constexpr char kProductInfoName[] = "Product Info";
inline constexpr char kLocaleInfoName[] = "Locale Info";

// "File Request": (title, name, path, fullName, bufLen) -> non-zero when a file was chosen.
// A name starting with '<' asks for a load dialog, '>' for a save dialog.
using LWFileReqFunc = int (*)(const char *title, char *name, char *path, char *fullName, int bufLen);

enum FileRequestType : int { FREQ_LOAD = 1, FREQ_SAVE = 2, FREQ_DIRECTORY = 3, FREQ_MULTILOAD = 4 };
inline constexpr int LWFILEREQ_VERSION = 3;

struct LWFileReqLocal {
    int reqType;           // FREQ_*
    int result;            // out: 1 chosen, 0 cancelled, negative an error
    const char *title;
    const char *fileType;  // a type name such as "Images"
    char *path;            // in: the starting directory; out: the choice's
    char *baseName;        // in: the starting name; out: the choice's, without its directory
    char *fullName;        // out
    int bufLen;            // of each of the three buffers
    int (*pickName)(void); // multi-load: called once per chosen file; non-zero stops
};

// "File Request 2": (LWFILEREQ_VERSION, local) -> an activation code (AFUNC_*).
using LWFileActivateFunc = int (*)(int version, LWFileReqLocal *local);

inline constexpr int LWCOLORPICK_VERSION = 4;

struct LWColorPickLocal {
    int result;  // out: 1 chosen, 0 cancelled, negative an error
    const char *title;
    float red, green, blue;  // in: the starting colour; out: the choice
    void *data;              // handed to hotFunc
    void (*hotFunc)(void *data, float r, float g, float b);
};

// "Color Picker": (LWCOLORPICK_VERSION, local) -> an activation code.
using LWColorActivateFunc = int (*)(int version, LWColorPickLocal *local);

// "Directory Info": a file type name ("Images", "Scenes", ...) -> the host's directory for
// it, or null.
using LWDirInfoFunc = const char *(*)(const char *type);

// "File Type Pattern": a file type name -> the host's filter pattern for it (on Windows
// wildcards separated by semicolons, "*.iff;*.tga"), or null.
using LWFileTypeFunc = const char *(*)(const char *type);

// The type names the file services take.
inline constexpr const char *kFileTypeNames[] = {
    "Content", "Animations", "Images",   "Envelopes", "Motions", "Objects", "Plug-ins",
    "Previews", "PSFonts",   "Scenes",   "Settings",  "Surfaces", "Nodes",  "Sounds",
    "Dynamics", "Rigs",      "Install",  "Lights",    "Radiosity",
};

// The number services, read as an unsigned int from the pointer's low 32 bits.
enum SystemIdBits : unsigned { LWSYS_TYPEBITS = 0xF0000000u, LWSYS_SERIALBITS = 0x0FFFFFFFu, LWSYS_LAYOUT = 0 };
enum ProductInfoBits : unsigned {
    LWINF_PRODUCT = 0x0000000Fu,
    LWINF_BUILD = 0x0000FFF0u,
    LWINF_MINOR = 0x000F0000u,
    LWINF_MAJOR = 0x00F00000u,
    LWINF_PRODLWAV = 1,
};
enum LocaleInfoBits : unsigned { LWLOC_LANGID = 0x0000FFFFu, LANGID_USENGLISH = 0x0409 };

#if defined(_WIN32) && !defined(_WIN64)
static_assert(sizeof(LWFileReqLocal) == 36 && offsetof(LWFileReqLocal, bufLen) == 28);
static_assert(offsetof(LWFileReqLocal, fileType) == 12 && offsetof(LWFileReqLocal, pickName) == 32);
static_assert(sizeof(LWColorPickLocal) == 28 && offsetof(LWColorPickLocal, red) == 8);
static_assert(offsetof(LWColorPickLocal, data) == 20 && offsetof(LWColorPickLocal, hotFunc) == 24);
#elif defined(_WIN64)
static_assert(sizeof(LWFileReqLocal) == 64 && offsetof(LWFileReqLocal, bufLen) == 48);
static_assert(sizeof(LWColorPickLocal) == 48 && offsetof(LWColorPickLocal, hotFunc) == 40);
#endif
