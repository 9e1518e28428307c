/*
 * Turns XML layout files into trees of blueprints and keeps each result by name. A reader walks
 * one file from top to bottom, adding to a single set of constants and templates as it goes, so
 * both must be defined or included before they are used. Templates are expanded while reading, and
 * the finished tree holds plain node kinds. An error is caught at the nearest enclosing element,
 * so its siblings are still read.
 */
#include "platform/ui/layout_library.h"

#include <pugixml.hpp>

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/ui/node_kinds.h"

namespace gorvane::ui {
namespace {

// Bounds the recursion, both through nested elements and through the trees copied from templates.
constexpr int kMaxDepth = 64;
/// Templates made of templates multiply, so a short file could otherwise ask for all the memory there is.
constexpr int kMaxNodesFromTemplates = 20'000;

using Parameters = std::map<std::string, std::string>;

// Name and variant together identify an attribute. A later one replaces the earlier in its old
// position, so the order of the others is kept.
void Put(std::vector<Attribute>& attributes, Attribute attribute) {
    const auto same = std::ranges::find_if(attributes, [&](const Attribute& old) {
        return old.name == attribute.name && old.variant == attribute.variant;
    });
    (same == attributes.end() ? attributes.emplace_back() : *same) = std::move(attribute);
}

/// An attribute whose parameter has no value is dropped, so that the node keeps its default.
void Substitute(std::vector<Attribute>& attributes, const Parameters& values) {
    std::vector<Attribute> kept;
    for (Attribute& attribute : attributes) {
        // The whole value must be a parameter: a '$' further inside a text is left alone.
        const auto found = attribute.value.starts_with('$') ? values.find(attribute.value.substr(1)) : values.end();
        if (found != values.end()) attribute.value = found->second;
        // A '$' name unknown here is kept as written, since it may belong to an enclosing template
        // that is expanded later. An attribute written empty is kept too; the one dropped is that
        // whose parameter turned out empty.
        if (found == values.end() || !attribute.value.empty()) kept.push_back(std::move(attribute));
    }
    attributes = std::move(kept);
}

// Puts the place of use before the place in the template, through the whole subtree, as in
// "Title.xml:12 via Theme.xml:30". Nested uses add up, outermost first.
void WrittenAt(Blueprint& blueprint, const std::string& use) {
    blueprint.place.insert(0, use + " via ");
    for (Blueprint& child : blueprint.children) WrittenAt(child, use);
}

void Substitute(Blueprint& blueprint, const Parameters& values) {
    Substitute(blueprint.attributes, values);
    Substitute(blueprint.tuning, values);
    for (Blueprint& child : blueprint.children) Substitute(child, values);
}

class LayoutReader {
public:
    LayoutReader(LayoutLibrary& owner, std::string fileName, std::string_view fileText)
        : library(owner), file(std::move(fileName)), text(fileText) {}

    // Moves the layout out, so a reader serves for one file.
    Layout Read() && {
        pugi::xml_document document;
        const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
        // Set before parsing, so that a broken file still yields an empty node that can be built.
        layout.root = {.kind = "Node", .place = file};
        if (!parsed) {
            log::Error("[Layout] {}: {}", PlaceOf(parsed.offset), parsed.description());
        } else {
            const pugi::xml_node root = document.document_element();
            // The outermost element is read as a "Node" whatever its tag.
            Guarded(root, [&] { layout.root = ReadNode(root, "Node", AttributesOf(root), 0); });
        }
        return std::move(layout);
    }

private:
    std::string PlaceOf(std::ptrdiff_t offset) const {
        return fmt::format("{}:{}", file, 1 + std::ranges::count(text.substr(0, offset), '\n'));
    }

    template <class Step>
    void Guarded(pugi::xml_node element, Step step) {
        try {
            step();
        } catch (const LayoutError& error) {
            log::Error("[Layout] {}: {}", PlaceOf(element.offset_debug()), error.what());
        }
    }

    // Constants are resolved at once. An element's attributes are read before its children, so
    // constants defined inside it come too late for its own attributes.
    std::string ValueOf(const Attribute& attribute) const {
        if (!attribute.value.starts_with('@')) return attribute.value;
        const auto constant = layout.constants.find(attribute.value.substr(1));
        if (constant == layout.constants.end()) attribute.Reject("a known constant");
        return constant->second;
    }

    std::vector<Attribute> AttributesOf(pugi::xml_node element) const {
        std::vector<Attribute> attributes;
        for (const pugi::xml_attribute written : element.attributes()) {
            Attribute attribute{written.name(), written.value()};
            // "wide.size" becomes the name "size" with the variant "wide".
            if (const std::size_t dot = attribute.name.find('.'); dot != std::string::npos) {
                attribute.variant = attribute.name.substr(0, dot);
                attribute.name.erase(0, dot + 1);
            }
            attribute.value = ValueOf(attribute);
            Put(attributes, std::move(attribute));
        }
        return attributes;
    }

    // The tag is passed apart from the element because they can differ: a template's body is read
    // under the tag of its base.
    Blueprint ReadNode(pugi::xml_node element, std::string_view tag, std::vector<Attribute> attributes, int depth) {
        if (depth > kMaxDepth) throw LayoutError("nested too deeply");
        Blueprint blueprint;
        // Templates are looked up first, so one named like a built-in kind takes its place.
        if (const auto pattern = layout.templates.find(tag); pattern != layout.templates.end()) {
            // Counted before the copy is made, so that an oversized template is refused without
            // spending the memory.
            Account(pattern->second.blueprint, depth);
            blueprint = Expand(pattern->second, std::move(attributes));
            // A fault inside a template may be in an argument, written here, or in the template: both lines are
            // named, for its own attributes as for those of the nodes within it.
            const std::string use = PlaceOf(element.offset_debug());
            blueprint.place = blueprint.place.empty() ? use : use + " via " + blueprint.place;
            for (Blueprint& child : blueprint.children) WrittenAt(child, use);
        } else if (IsNodeKind(tag)) {
            blueprint.kind = tag;
            blueprint.attributes = std::move(attributes);
            blueprint.place = PlaceOf(element.offset_debug());
        } else {
            throw LayoutError(fmt::format("unknown element <{}>", tag));
        }
        // These follow the children that came from the template. Text and comments between the
        // elements are skipped.
        for (const pugi::xml_node child : element.children()) {
            if (child.type() == pugi::node_element) Guarded(child, [&] { ReadChild(child, blueprint, depth + 1); });
        }
        return blueprint;
    }

    void Account(const Blueprint& copied, int depth) {
        // The template's own depth adds to that of its use: at depth 60, a template with five
        // levels below its root reaches 65 and is refused.
        if (depth > kMaxDepth) throw LayoutError("nested too deeply");
        if (++nodesFromTemplates > kMaxNodesFromTemplates) throw LayoutError("too many nodes");
        for (const Blueprint& child : copied.children) Account(child, depth + 1);
    }

    void ReadChild(pugi::xml_node element, Blueprint& parent, int depth) {
        const std::string_view tag = element.name();
        if (tag == "Include") {
            // Get may add entries while this file is still being read; references into a std::map
            // survive that. For a file that is itself still being read, this is its empty entry.
            const Layout& included = library.Get(element.attribute("file").value());
            // Insert keeps what is already there, so names defined earlier in this file, or by an
            // earlier include, win over the included ones.
            layout.templates.insert(included.templates.begin(), included.templates.end());
            layout.constants.insert(included.constants.begin(), included.constants.end());
        } else if (tag == "Constants") {
            for (Attribute& constant : AttributesOf(element)) layout.constants[constant.name] = constant.value;
        } else if (tag == "Tuning") {
            // Belongs to the enclosing element and replaces values of the same name that its
            // template brought.
            for (Attribute& value : AttributesOf(element)) Put(parent.tuning, std::move(value));
        } else if (tag == "Template") {
            ReadTemplate(element, depth);
        } else {
            parent.children.push_back(ReadNode(element, tag, AttributesOf(element), depth));
        }
    }

    void ReadTemplate(pugi::xml_node element, int depth) {
        std::vector<Attribute> attributes = AttributesOf(element);
        // These three describe the template itself and must not end up as attributes of its root.
        std::erase_if(attributes, [](const Attribute& a) { return a.Is("name") || a.Is("base") || a.Is("params"); });
        // The base may be another template, which then takes these attributes as arguments. As the
        // new template is stored only afterwards, its body cannot refer to itself.
        Template pattern{ReadNode(element, element.attribute("base").as_string("Node"), std::move(attributes), depth),
                         {}};
        // "title size=20" gives `title` an empty default, which drops the attributes that use it,
        // and `size` the default 20. A default cannot contain a space, but may be a constant.
        for (const std::string_view parameter : Split(element.attribute("params").value(), " ")) {
            const std::vector<std::string_view> sides = Split(parameter, "=");
            const Attribute fallback{std::string(sides[0]), std::string(sides.size() > 1 ? sides[1] : "")};
            if (!parameter.empty()) pattern.parameters[fallback.name] = ValueOf(fallback);
        }
        layout.templates[element.attribute("name").value()] = std::move(pattern);
    }

    LayoutLibrary& library;
    std::string file;
    std::string_view text;
    Layout layout;
    int nodesFromTemplates = 0;
};

}  // namespace

Blueprint Expand(const Template& pattern, std::vector<Attribute> arguments) {
    Parameters values = pattern.parameters;
    std::vector<Attribute> overrides;
    for (Attribute& argument : arguments) {
        // An argument with a variant never fills a parameter, even one of the same name; it
        // becomes an attribute of the root.
        if (argument.variant.empty() && values.contains(argument.name)) {
            values[argument.name] = argument.value;
        } else {
            overrides.push_back(std::move(argument));
        }
    }
    Blueprint blueprint = pattern.blueprint;
    Substitute(blueprint, values);
    // Put in after the substitution, so a '$' in them is not taken for a parameter of this
    // template but stays for the enclosing one.
    for (Attribute& attribute : overrides) Put(blueprint.attributes, std::move(attribute));
    return blueprint;
}

const Layout& LayoutLibrary::Get(std::string_view name) {
    if (const auto found = layouts.find(name); found != layouts.end()) return found->second;

    // Entered before it is read, so that files which include each other come to an end.
    Layout& layout = layouts[std::string(name)];
    const std::string file = std::string(name) + ".xml";
    // What is returned if the file cannot be read, and what files that include each other see
    // meanwhile.
    layout.root = {.kind = "Node", .place = file};
    try {
        const std::string text = files.Read(folder / file);
        // The reader only views `text`, which must therefore outlive the call to Read.
        layout = LayoutReader(*this, file, text).Read();
    } catch (const IoError& error) {
        log::Error("[Layout] {}", error.what());
    }
    return layout;
}

}  // namespace gorvane::ui
