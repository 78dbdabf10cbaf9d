/*
 * Merges shared styles and definitions into an SVG picture by editing libxml2 trees. The picture
 * is parsed and its ids are collected first, since they decide which shared definitions are
 * dropped. The remaining shared nodes are copied into the picture's document, inserted ahead of
 * its content and written out as text. Faults surface as BakeError with the path of the file they
 * came from.
 */
#include "bake/shared_svg.hpp"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <charconv>
#include <memory>
#include <set>
#include <vector>

#include "bake/bake_error.hpp"

namespace bake {

namespace fs = std::filesystem;

namespace {

struct DocFree {
  void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using Doc = std::unique_ptr<xmlDoc, DocFree>;

std::string Text(const xmlChar* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

bool Named(const xmlNode* node, const char* name) {
  return node->type == XML_ELEMENT_NODE && xmlStrEqual(node->name, reinterpret_cast<const xmlChar*>(name));
}

// xmlGetProp returns an allocated copy, which is freed here once its text is held in a string. An
// absent attribute gives nullopt, an empty one an empty string.
std::optional<std::string> Attribute(xmlNode* node, const char* name) {
  xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
  if (!value) return std::nullopt;
  std::string text = Text(value);
  xmlFree(value);
  return text;
}

int LineOf(const xmlNode* node) { return static_cast<int>(xmlGetLineNo(node)); }

Doc Parse(const std::string& bytes, const fs::path& path) {
  std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> context(xmlNewParserCtxt(), xmlFreeParserCtxt);
  if (!context) throw std::bad_alloc();
  // No network, no entity expansion: a picture is data, not a way to fetch other files.
  Doc doc(xmlCtxtReadMemory(context.get(), bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr,
                            XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
  if (!doc) {
    const xmlError* error = xmlCtxtGetLastError(context.get());
    std::string message = error && error->message ? error->message : "is not well-formed XML";
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
    throw BakeError(path, error ? error->line : 0, message);
  }
  const xmlNode* root = xmlDocGetRootElement(doc.get());
  if (!root || !Named(root, "svg")) throw BakeError(path, root ? LineOf(root) : 0, "the root element must be <svg>");
  return doc;
}

// Collects the ids of the picture and refuses elements that do not render as drawn.
void Survey(xmlNode* node, const fs::path& path, std::set<std::string>& ids) {
  // Walks the siblings in a loop and recurses only into children, so depth follows the nesting of
  // the picture, not its length.
  for (; node; node = node->next) {
    if (node->type != XML_ELEMENT_NODE) continue;
    if (Named(node, "feDropShadow")) {
      throw BakeError(path, LineOf(node), "feDropShadow erases its element; use feGaussianBlur, feOffset and feMerge");
    }
    if (auto id = Attribute(node, "id")) ids.insert(*id);
    Survey(node->children, path, ids);
  }
}

// Unlinks every element below `node` whose id the picture defines itself.
void DropOverridden(xmlNode* node, const std::set<std::string>& ids) {
  for (xmlNode* child = node->children; child;) {
    // Taken before the child may be freed, since its links are gone afterwards.
    xmlNode* next = child->next;
    if (child->type == XML_ELEMENT_NODE) {
      const auto id = Attribute(child, "id");
      if (id && ids.contains(*id)) {
        // The whole subtree goes, including nested elements whose ids the picture does not define.
        xmlUnlinkNode(child);
        xmlFreeNode(child);
      } else {
        DropOverridden(child, ids);
      }
    }
    child = next;
  }
}

std::optional<std::pair<int, int>> ParseSize(xmlNode* root, const fs::path& path) {
  const auto text = Attribute(root, "data-size");
  if (!text) return std::nullopt;
  const auto x = text->find('x');
  int width = 0;
  int height = 0;
  const char* end = text->data() + text->size();
  // Each number must fill its side of the x exactly: "64x32" gives 64 and 32, while "64x32px"
  // stops at the p and fails. A missing or overflowing number leaves 0 behind, which the check
  // below rejects.
  const bool ok = x != std::string::npos &&
                  std::from_chars(text->data(), text->data() + x, width).ptr == text->data() + x &&
                  std::from_chars(text->data() + x + 1, end, height).ptr == end;
  if (!ok || width <= 0 || height <= 0) {
    throw BakeError(path, LineOf(root), "data-size must be WIDTHxHEIGHT in pixels, not '" + *text + "'");
  }
  return std::pair{width, height};
}

}  // namespace

MergedSvg MergeSharedSvg(const std::string& picture, const fs::path& picturePath, const std::string& shared,
                         const fs::path& sharedPath) {
  Doc doc = Parse(picture, picturePath);
  xmlNode* root = xmlDocGetRootElement(doc.get());
  std::set<std::string> ids;
  Survey(root, picturePath, ids);

  MergedSvg merged;
  merged.size = ParseSize(root, picturePath);

  std::vector<xmlNode*> copies;
  if (!shared.empty()) {
    Doc sharedDoc = Parse(shared, sharedPath);
    std::set<std::string> sharedIds;
    Survey(xmlDocGetRootElement(sharedDoc.get()), sharedPath, sharedIds);
    for (xmlNode* node = xmlDocGetRootElement(sharedDoc.get())->children; node; node = node->next) {
      if (node->type != XML_ELEMENT_NODE) continue;
      if (!Named(node, "style") && !Named(node, "defs")) {
        throw BakeError(sharedPath, LineOf(node), "only <style> and <defs> belong in the shared definitions");
      }
      // A deep copy made for the picture's document, because the shared document is freed at the
      // end of this block while the copies live on.
      xmlNode* copy = xmlDocCopyNode(node, doc.get(), 1);
      if (!copy) throw std::bad_alloc();
      // Applies to definitions only; shared styles are copied whole and are overridden by their
      // order instead.
      if (Named(node, "defs")) DropOverridden(copy, ids);
      copies.push_back(copy);
    }
  }
  // Ahead of the picture's own content, in their order, so that the picture's styles come later and win.
  xmlNode* first = root->children;
  for (xmlNode* copy : copies) {
    if (first) {
      xmlAddPrevSibling(first, copy);
    } else {
      xmlAddChild(root, copy);
    }
  }

  xmlChar* text = nullptr;
  int size = 0;
  xmlDocDumpMemory(doc.get(), &text, &size);
  if (!text) throw std::bad_alloc();
  // The buffer belongs to libxml2, so its text is copied out before it is freed.
  merged.xml.assign(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size));
  xmlFree(text);
  return merged;
}

}  // namespace bake
