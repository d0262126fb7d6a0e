/*
 * Translates between the client's records and the controls' own structures. A description is read
 * once through the union member its type word selects, with the control's kind settling the types
 * that have two layouts. Values go both ways by the shape the control carries: readValue() does
 * not look at the record's type word, so the caller has to match it with valueType() first, while
 * writeValue() sets it. Texts are copied, callbacks and user pointers are only passed on.
 */
#include "hostsim/own/own_values.h"

#include <algorithm>
#include <cstring>

#include "host/control_kinds.h"

namespace hostsim {
namespace {

// Stops at the first null pointer, not at an empty string, which becomes an item of its own. A
// null array gives no items.
std::vector<std::string> nullEnded(const char *const *lines) {
    std::vector<std::string> out;
    for (; lines && *lines; ++lines) out.push_back(*lines);
    return out;
}

}  // namespace

OwnDescription readDescription(const std::string &kind, const LWPanControlDesc *desc) {
    OwnDescription d;
    // Without a description the defaults of OwnDescription stand.
    if (!desc) return d;
    d.type = desc->type;
    switch (desc->type) {
    case LWT_STRING: d.width = desc->string.width; break;
    case LWT_CHOICE:
        d.items = nullEnded(desc->choice.items);
        d.vertical = desc->choice.vertical;
        break;
    case LWT_TEXT: d.items = nullEnded(desc->text.text); break;
    case LWT_RANGE:
        if (kind == control_kind::kPalette) {  // the area's fields under the range's type word
            d.width = desc->area.width;
            d.height = desc->area.height;
            break;
        }
        d.width = desc->range.width;
        d.min = desc->range.min;
        d.max = desc->range.max;
        break;
    case LWT_AREA:
        d.width = desc->area.width;
        d.height = desc->area.height;
        break;
    case LWT_POPUP:
        // One type word serves two record layouts, so only the kind tells which member holds the
        // callbacks.
        if (kind == control_kind::kListBox) {
            d.width = desc->listbox.width;
            d.visible = desc->listbox.visItems;
            d.source.count = desc->listbox.countFn;
            d.source.name = desc->listbox.nameFn;
        } else {
            d.width = desc->popup.width;
            d.source.count = desc->popup.countFn;
            d.source.name = desc->popup.nameFn;
        }
        break;
    case LWT_MLIST:
        d.width = desc->multiList.width;
        d.visible = desc->multiList.visItems;
        d.source.count = desc->multiList.countFn;
        // This name callback takes a row and a column, so it goes to source.cell; source.name is
        // for single column lists.
        d.source.cell = desc->multiList.nameFn;
        d.source.columnWidth = desc->multiList.colWidth;
        break;
    case LWT_TREE:
        d.width = desc->tree.width;
        d.height = desc->tree.height;
        d.source.treeCount = desc->tree.countFn;
        d.source.treeChild = desc->tree.leafFn;
        d.source.treeName = desc->tree.infoFn;
        d.source.treeMove = desc->tree.moveFn;
        break;
    case LWT_LWITEM:
        d.width = desc->item.width;
        d.itemType = desc->item.itemType;
        break;
    case LWT_XPANEL:
        d.width = desc->xpanel.width;
        d.height = desc->xpanel.height;
        break;
    default: break;  // integer, boolean, float and vector descriptions carry no fields
    }
    return d;
}

OwnValue readValue(const LWValue &in, const OwnValue &current) {
    // Starting from the current value keeps its shape and whatever the case below does not set.
    OwnValue v = current;
    switch (current.shape) {
    case OwnValue::None: break;
    case OwnValue::Int: v.i[0] = in.intv.value; break;
    case OwnValue::Float: v.f[0] = in.flt.value; break;
    case OwnValue::IntVec: std::memcpy(v.i, in.ivec.val, sizeof v.i); break;
    case OwnValue::FloatVec: std::memcpy(v.f, in.fvec.val, sizeof v.f); break;
    case OwnValue::String: {
        const char *buf = in.str.buf;
        // A positive bufLen bounds the search, so the buffer may lack a terminator: "abc" with
        // bufLen 2 reads as "ab". A null buffer gives the empty string.
        size_t n = !buf ? 0 : in.str.bufLen > 0 ? strnlen(buf, static_cast<size_t>(in.str.bufLen)) : std::strlen(buf);
        v.s.assign(buf ? buf : "", n);
        break;
    }
    case OwnValue::Pointer: v.p = in.ptr.ptr; break;
    }
    return v;
}

int valueType(OwnValue::Shape shape) {
    switch (shape) {
    case OwnValue::None: return LWT_NULL;
    case OwnValue::Int: return LWT_INTEGER;
    case OwnValue::Float: return LWT_FLOAT;
    case OwnValue::IntVec: return LWT_VINT;
    case OwnValue::FloatVec: return LWT_VFLOAT;
    case OwnValue::String: return LWT_STRING;
    case OwnValue::Pointer: return LWT_POINTER;
    }
    return LWT_NULL;
}

void writeValue(const OwnValue &value, LWValue &out) {
    // A control without a value leaves the record untouched, type word included.
    if (value.shape == OwnValue::None) return;
    // Set before the fields, so a string record without a usable buffer still learns the type.
    out.type = valueType(value.shape);
    switch (value.shape) {
    case OwnValue::None: break;
    case OwnValue::Int: out.intv.value = value.i[0]; break;
    case OwnValue::Float: out.flt.value = value.f[0]; break;
    case OwnValue::IntVec: std::memcpy(out.ivec.val, value.i, sizeof value.i); break;
    case OwnValue::FloatVec: std::memcpy(out.fvec.val, value.f, sizeof value.f); break;
    case OwnValue::String: {
        // Also keeps bufLen - 1 below from wrapping round to a huge size.
        if (!out.str.buf || out.str.bufLen <= 0) break;
        // "Cone" into a buffer of 4 becomes "Con" and the zero. The cut counts bytes, not
        // characters.
        size_t n = std::min(value.s.size(), static_cast<size_t>(out.str.bufLen) - 1);
        std::memcpy(out.str.buf, value.s.data(), n);
        out.str.buf[n] = '\0';
        break;
    }
    case OwnValue::Pointer: out.ptr.ptr = value.p; break;
    }
}

}  // namespace hostsim
