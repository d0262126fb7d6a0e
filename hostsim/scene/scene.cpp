/*
 * Reads a scene text of one statement per line into a Scene and works out where its items stand in
 * the world. loadScene checks the file and passes its text to parseScene, which splits each line
 * into tokens; statement and itemAttribute then take these in turn from a Reader. A parent is
 * stored as an index into the item list and must come earlier in the text, so in a parsed scene
 * worldFrame can follow parents without meeting a loop. The first error ends the parse, and the
 * caller's scene is replaced only when the whole text is accepted.
 */
#include "hostsim/scene/scene.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/scene_info.h"

namespace hostsim {
namespace {

constexpr double kPi = 3.14159265358979323846;
// Scene texts give angles in degrees; items hold them in radians.
constexpr double kRadiansPerDegree = kPi / 180;
constexpr std::uintmax_t kMaxSceneBytes = 1 << 20;

// The quoted flag keeps a name such as "12" from being read as a number, and a bare word from
// being read as a name.
struct Token {
    std::string text;
    bool quoted = false;
};

// Words and "quoted names"; '#' outside quotes starts a comment.
bool tokenize(const std::string &line, std::vector<Token> &tokens, std::string &error) {
    for (size_t i = 0; i < line.size();) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            const size_t close = line.find('"', i + 1);
            if (close == std::string::npos) {
                error = "a quoted name has no closing quote";
                return false;
            }
            // The text between the quotes is taken as it stands: there are no escapes, '#' is an
            // ordinary character, and "" gives an empty token.
            tokens.push_back({line.substr(i + 1, close - i - 1), true});
            i = close + 1;
        } else {
            // A quote or '#' ends a word even without a space: zoom 3#wide gives zoom and 3. The
            // character at i is none of these, so each word has at least one character and the
            // loop moves on.
            size_t stop = line.find_first_of(" \t\r#\"", i);
            if (stop == std::string::npos) stop = line.size();
            tokens.push_back({line.substr(i, stop - i), false});
            i = stop;
        }
    }
    return true;
}

// Reads the tokens of one statement in turn; the first failure is kept in error.
class Reader {
public:
    // Both are held by reference, so the token list and the error text must outlive the Reader.
    Reader(const std::vector<Token> &tokens, std::string &error) : tokens_(tokens), error_(error) {}

    bool done() const { return at_ == tokens_.size(); }
    // At the end of the line this gives an empty string and no error; quoted tokens are accepted
    // too.
    std::string word() { return done() ? std::string() : tokens_[at_++].text; }

    bool number(const char *what, double &out) {
        if (done() || tokens_[at_].quoted) return fail(std::string(what) + " needs a number");
        const std::string &t = tokens_[at_++].text;
        char *end = nullptr;
        out = std::strtod(t.c_str(), &end);
        // The whole token must be a number: 12px is refused because strtod stops at the p. Values
        // that strtod accepts but that are not finite, such as inf, nan or 1e999, are refused as
        // well.
        if (end == t.c_str() || *end || !std::isfinite(out)) return fail(std::string(what) + " needs a number, not " + t);
        return true;
    }
    bool integer(const char *what, int &out, int min) {
        double v = 0;
        if (!number(what, v)) return false;
        // Tested as a double before the cast, and 1e9 fits an int, so the conversion cannot
        // overflow. 2.0 and 1e3 pass, 2.5 does not; out changes only on success.
        if (v != std::floor(v) || v < min || v > 1e9)
            return fail(std::string(what) + " needs a whole number of at least " + std::to_string(min));
        out = static_cast<int>(v);
        return true;
    }
    bool vector(const char *what, Vector3 &out) {
        // Both arms of the condition are true on failure. A missing or quoted token gets the
        // message about three numbers, a malformed one gets the message from number. Components
        // read before the failure have already been stored.
        for (double &v : out)
            if (done() || tokens_[at_].quoted ? !fail(std::string(what) + " needs three numbers") : !number(what, v))
                return false;
        return true;
    }
    bool name(const char *what, std::string &out) {
        if (done() || !tokens_[at_].quoted) return fail(std::string(what) + " needs a \"quoted\" name");
        out = tokens_[at_++].text;
        return true;
    }
    // Keeps an earlier reason if there is one, and answers false so that a check can be written as
    // condition || fail(why).
    bool fail(const std::string &why) {
        if (error_.empty()) error_ = why;
        return false;
    }

private:
    const std::vector<Token> &tokens_;
    size_t at_ = 0;
    std::string &error_;
};

struct KindWord {
    const char *word;
    ItemKind kind;
};
constexpr KindWord kKindWords[] = {{"object", ItemKind::Object}, {"light", ItemKind::Light}, {"camera", ItemKind::Camera}};

struct LightWord {
    const char *word;
    int type;
};
constexpr LightWord kLightWords[] = {{"distant", LWLIGHT_DISTANT}, {"point", LWLIGHT_POINT}, {"spot", LWLIGHT_SPOT},
                                     {"linear", LWLIGHT_LINEAR},   {"area", LWLIGHT_AREA}};

const char *kindWord(ItemKind kind) {
    for (const KindWord &k : kKindWords)
        if (k.kind == kind) return k.word;
    return "item";
}

// Reads the values that belong to key, which the caller has already taken. Keys common to all
// kinds are tried first, then those of the item's own kind; what is left over falls through to the
// error at the end.
bool itemAttribute(Reader &r, const std::string &key, Scene &scene, SceneItem &item) {
    if (key == "position") return r.vector("position", item.position);
    if (key == "scale") return r.vector("scale", item.scale);
    if (key == "rotation") {
        if (!r.vector("rotation", item.rotation)) return false;
        for (double &angle : item.rotation) angle *= kRadiansPerDegree;
        return true;
    }
    if (key == "parent") {
        std::string parent;
        if (!r.name("parent", parent)) return false;
        // Parents may be of another kind. Names are unique only within a kind, so if a light and
        // an object share one, the later item wins. The item being read is not in the list yet and
        // cannot become its own parent.
        for (size_t i = 0; i < scene.items.size(); ++i)
            if (scene.items[i].name == parent) item.parent = static_cast<int>(i);
        return item.parent >= 0 || r.fail("no item \"" + parent + "\" comes before this one to be its parent");
    }
    switch (item.kind) {
    case ItemKind::Object:
        if (key == "file") return r.name("file", item.file);
        if (key == "points") return r.integer("points", item.points, 0);
        if (key == "polygons") return r.integer("polygons", item.polygons, 0);
        break;
    case ItemKind::Light:
        if (key == "color") return r.vector("color", item.color);
        if (key == "intensity") return r.number("intensity", item.intensity);
        if (key == "type") {
            const std::string type = r.word();
            for (const LightWord &l : kLightWords)
                if (type == l.word) {
                    item.lightType = l.type;
                    return true;
                }
            return r.fail("a light's type is distant, point, spot, linear or area, not " + type);
        }
        break;
    case ItemKind::Camera:
        if (key == "zoom") {
            if (!r.number("zoom", item.zoom)) return false;
            return item.zoom > 0 || r.fail("zoom must be above 0");
        }
        break;
    }
    return r.fail(std::string(item.kind == ItemKind::Object ? "an " : "a ") + kindWord(item.kind) + " has no " + key);
}

bool statement(Reader &r, Scene &scene) {
    const std::string key = r.word();
    for (const KindWord &k : kKindWords) {
        if (key != k.word) continue;
        SceneItem item;
        item.kind = k.kind;
        if (!r.name(k.word, item.name)) return false;
        // Only the same kind counts: a light and an object may both be called "Lamp".
        if (scene.find(k.kind, item.name) >= 0)
            return r.fail(std::string("there is already a ") + k.word + " \"" + item.name + "\"");
        // Set before the attributes are read, so that a file attribute can replace it. An object
        // "Cup" starts with Objects/Cup.lwo.
        if (k.kind == ItemKind::Object) item.file = "Objects/" + item.name + ".lwo";
        // Attributes may come in any order until the line ends. The item joins the list only when
        // all of them are good, and its place there is the index that parents and selections use.
        while (!r.done())
            if (!itemAttribute(r, r.word(), scene, item)) return false;
        scene.items.push_back(std::move(item));
        return true;
    }
    bool ok = true;
    if (key == "name") {
        ok = r.name("name", scene.name);
    } else if (key == "frames") {
        // The start is read first because it is the least value allowed for the end: frames 10 5 1
        // fails, as 5 is below 10.
        ok = r.integer("frames", scene.frameStart, -1000000) && r.integer("frames", scene.frameEnd, scene.frameStart) &&
             r.integer("frames", scene.frameStep, 1);
    } else if (key == "fps") {
        ok = r.number("fps", scene.framesPerSecond) && (scene.framesPerSecond > 0 || r.fail("fps must be above 0"));
    } else if (key == "frame") {
        ok = r.integer("frame", scene.currentFrame, -1000000);
    } else if (key == "output") {
        ok = r.integer("output", scene.frameWidth, 1) && r.integer("output", scene.frameHeight, 1) &&
             r.number("output", scene.pixelAspect) && (scene.pixelAspect > 0 || r.fail("the pixel aspect must be above 0"));
    } else if (key == "select") {
        // Each select replaces the one before it, and select alone leaves nothing selected. Only
        // items from earlier lines can be found; of two with the same name the later one is taken.
        scene.selection.clear();
        std::string name;
        while (ok && !r.done()) {
            ok = r.name("select", name);
            int found = -1;
            for (size_t i = 0; ok && i < scene.items.size(); ++i)
                if (scene.items[i].name == name) found = static_cast<int>(i);
            if (ok && found < 0) ok = r.fail("no item \"" + name + "\" to select");
            if (ok) scene.selection.push_back(found);
        }
    } else {
        return r.fail("unknown statement " + key + " (name, frames, fps, frame, output, camera, light, object, select)");
    }
    // Leftover tokens are an error: fps 30 25 reports "more than fps takes: 25".
    return ok && (r.done() || r.fail("more than " + key + " takes: " + r.word()));
}

}  // namespace

// Gives the index in items, or -1 when no item has both this kind and this name.
int Scene::find(ItemKind kind, const std::string &itemName) const {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].kind == kind && items[i].name == itemName) return static_cast<int>(i);
    return -1;
}

Scene defaultScene() {
    Scene s;
    s.name = "Default";
    auto item = [](ItemKind kind, const char *name) {
        SceneItem it;
        it.kind = kind;
        it.name = name;
        return it;
    };
    SceneItem camera = item(ItemKind::Camera, "Camera");
    camera.position = {0, 1, -5};
    SceneItem light = item(ItemKind::Light, "Light");
    light.position = {-2, 4, -3};
    light.rotation = {30 * kRadiansPerDegree, 40 * kRadiansPerDegree, 0};
    SceneItem table = item(ItemKind::Object, "Table");
    table.file = "Objects/Table.lwo";
    table.points = 24;
    table.polygons = 22;
    SceneItem cup = item(ItemKind::Object, "Cup");
    cup.file = "Objects/Cup.lwo";
    // The index of the Table in the list below (Camera 0, Light 1, Table 2), so changing that
    // order means changing this. The Cup's position is relative to the Table: 0.8 above its
    // origin.
    cup.parent = 2;
    cup.position = {0, 0.8, 0};
    cup.points = 48;
    cup.polygons = 40;
    s.items = {camera, light, table, cup};
    return s;
}

bool parseScene(const std::string &text, const std::string &file, Scene &scene, std::string &error) {
    Scene s;
    std::filesystem::path path(file);
    // The name until a name statement replaces it: a file sets/Kitchen.txt gives "Kitchen".
    s.name = path.stem().string();
    s.filename = file;
    std::istringstream in(text);
    std::string line;
    // Blank lines and comments are counted as well, so the number in an error matches the line in
    // an editor.
    for (int number = 1; std::getline(in, line); ++number) {
        std::vector<Token> tokens;
        std::string why;
        bool ok = tokenize(line, tokens, why);
        if (ok && !tokens.empty()) {
            Reader r(tokens, why);
            ok = statement(r, s);
        }
        if (!ok) {
            error = file + ":" + std::to_string(number) + ": " + why;
            return false;
        }
    }
    // Checked after the last line because frame and frames may come in either order.
    if (s.currentFrame < s.frameStart || s.currentFrame > s.frameEnd) {
        error = file + ": the current frame " + std::to_string(s.currentFrame) + " is outside the frames " +
                std::to_string(s.frameStart) + " to " + std::to_string(s.frameEnd);
        return false;
    }
    scene = std::move(s);
    return true;
}

bool loadScene(const std::string &file, Scene &scene, std::string &error) {
    std::error_code ec;
    // A missing file is reported through ec, and size counts only once ec has been tested.
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || std::filesystem::is_directory(file, ec)) {
        error = file + ": no such scene file";
        return false;
    }
    if (size > kMaxSceneBytes) {
        error = file + ": a scene file is at most 1 MB";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Catches a file that could not be opened. An empty file is no failure here: copying nothing
    // marks text, not in, and parsing goes on with an empty string.
    if (!in) {
        error = file + ": cannot be read";
        return false;
    }
    return parseScene(text.str(), file, scene, error);
}

// ---- Frames ------------------------------------------------------------------------------

namespace {

using Matrix = std::array<Vector3, 3>;  // columns

// Adds up the columns of m weighted by the components of v, so v = (0, 1, 0) gives m[1].
Vector3 times(const Matrix &m, const Vector3 &v) {
    Vector3 out{};
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) out[r] += m[c][r] * v[c];
    return out;
}

// Heading turns about +Y (+Z toward +X), pitch about +X (+Z toward -Y), bank about +Z:
// bank first, then pitch, then heading.
Matrix localAxes(const SceneItem &item) {
    // The three columns are the directions of the item's own X, Y and Z axes as seen by its
    // parent. With a heading of 90 degrees alone, ch is 0 and sh is 1, so forward becomes (1, 0,
    // 0) and right becomes (0, 0, -1).
    const double ch = std::cos(item.rotation[0]), sh = std::sin(item.rotation[0]);
    const double cp = std::cos(item.rotation[1]), sp = std::sin(item.rotation[1]);
    const double cb = std::cos(item.rotation[2]), sb = std::sin(item.rotation[2]);
    const Vector3 right{ch * cb + sh * sp * sb, cp * sb, -sh * cb + ch * sp * sb};
    const Vector3 up{-ch * sb + sh * sp * cb, cp * cb, sh * sb + ch * sp * cb};
    const Vector3 forward{sh * cp, -sp, ch * cp};
    Matrix m{right, up, forward};
    // Each scale factor stretches a whole column, so scaling acts along the item's own axes before
    // the rotation: a scale of (2, 1, 1) doubles right and leaves the other two.
    for (int c = 0; c < 3; ++c)
        for (double &v : m[c]) v *= item.scale[c];
    return m;
}

}  // namespace

// Builds the frame from the root down by recursion, which ends at an item with a negative parent;
// item must be a valid index and the chain of parents must have no loop. A child's position is
// turned and stretched by its parent before the parent's origin is added: under an unrotated
// parent at (1, 0, 0) with scale 2, a child at (0, 0.8, 0) lands at (1, 1.6, 0).
ItemFrame worldFrame(const Scene &scene, int item) {
    const SceneItem &it = scene.items[static_cast<size_t>(item)];
    const Matrix local = localAxes(it);
    if (it.parent < 0) return {local, it.position};
    const ItemFrame parent = worldFrame(scene, it.parent);
    ItemFrame f;
    for (int c = 0; c < 3; ++c) f.axes[c] = times(parent.axes, local[c]);
    const Vector3 offset = times(parent.axes, it.position);
    for (int r = 0; r < 3; ++r) f.origin[r] = parent.origin[r] + offset[r];
    return f;
}

// Inverts the frame's axes, so that column c is world axis c expressed in the item's coordinates.
// A transpose would do for pure rotations, but not with scaling: an item scaled by 2 gets axes of
// length 0.5.
std::array<Vector3, 3> worldAxesInItem(const ItemFrame &frame) {
    const Matrix &m = frame.axes;
    auto at = [&](int r, int c) { return m[c][r]; };
    const double det = at(0, 0) * (at(1, 1) * at(2, 2) - at(1, 2) * at(2, 1)) -
                       at(0, 1) * (at(1, 0) * at(2, 2) - at(1, 2) * at(2, 0)) +
                       at(0, 2) * (at(1, 0) * at(2, 1) - at(1, 1) * at(2, 0));
    Matrix inverse{};
    if (det == 0) return inverse;  // a zero scale: no way back into the item
    // inverse(r, c) = cofactor(c, r) / det, stored by columns.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            // Taking the indices in a cycle gives each cofactor its sign without a separate
            // factor. For r = 0, c = 1 the product is at(2, 1) * at(0, 2) - at(2, 2) * at(0, 1),
            // which is already the negated minor.
            const int r1 = (c + 1) % 3, r2 = (c + 2) % 3, c1 = (r + 1) % 3, c2 = (r + 2) % 3;
            inverse[c][r] = (at(r1, c1) * at(r2, c2) - at(r1, c2) * at(r2, c1)) / det;
        }
    return inverse;
}

}  // namespace hostsim
