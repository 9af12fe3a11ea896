/*
 * Reads an SVG file of sprites into a Sheet and turns sprites back into pictures. Sheet::Read
 * lifts each outermost symbol out of the document and keeps the remainder, behind the shared
 * definitions, as the sheet's definitions. To draw, Symbol::Draw makes elements, Sheet::Document
 * wraps them together with those definitions, and Rasterise has rsvg-convert turn the text into a
 * PNG file.
 */
#include "bake/sheet.h"

#include <algorithm>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "bake/jobs.h"

namespace zorvas::bake {
namespace {

constexpr const char* kSharedDefinitions = "defs.svg";

pugi::xml_document Parse(const Path& file) {
  const std::string text = ReadBytes(file);
  pugi::xml_document document;
  if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result) {
    const std::string_view before = std::string_view(text).substr(0, result.offset);
    throw BakeError("{}:{}: {}", file.string(), std::ranges::count(before, '\n') + 1, result.description());
  }
  return document;
}

std::string Print(pugi::xml_node node) {
  std::ostringstream text;
  node.print(text, "", pugi::format_raw);
  return text.str();
}

std::string PrintChildren(pugi::xml_node parent) {
  std::string text;
  for (pugi::xml_node child : parent) text += Print(child);
  return text;
}

// Takes commas or spaces, so "0,0 64 32" gives 0, 0, 64 and 32. A missing attribute arrives as
// empty text and gives nullopt, as do fewer than four numbers; text after the fourth is ignored.
std::optional<std::array<double, 4>> FourNumbers(std::string text) {
  std::ranges::replace(text, ',', ' ');
  std::istringstream stream(text);
  std::array<double, 4> numbers;
  for (double& number : numbers) stream >> number;
  return stream ? std::optional(numbers) : std::nullopt;
}

Symbol ReadSymbol(const Path& file, pugi::xml_node node) {
  Symbol symbol{.id = node.attribute("id").value(), .zoom = node.attribute("data-zoom").as_double(1)};
  const auto require = [&](bool holds, const char* what) {
    if (!holds) throw BakeError("{}: symbol \"{}\" needs {}", file.string(), symbol.id, what);
  };
  require(!symbol.id.empty(), "an id");
  require(symbol.zoom > 0, "a data-zoom above 0");

  const auto box = FourNumbers(node.attribute("viewBox").value());
  // The test of `box` comes first, so its numbers are read only when they exist; require throws
  // otherwise, which makes the dereference below valid.
  require(box && (*box)[2] > 0 && (*box)[3] > 0, "a viewBox with a width and a height");
  symbol.box = *box;

  if (const pugi::xml_attribute slice = node.attribute("data-slice")) {
    symbol.slice = FourNumbers(slice.value());
    require(symbol.slice.has_value(), "four numbers in its data-slice");
  }

  // As a group it keeps any fill or stroke that the symbol sets for its shapes.
  node.set_name("g");
  // A document may draw the symbol several times, and the id would then be repeated in it.
  node.remove_attribute("id");
  symbol.shapes = Print(node);
  return symbol;
}

}  // namespace

// The nested svg element maps the viewBox onto the area, each axis by itself: a box of 64 by 32 in
// an area of 128 by 128 is drawn twice as wide and four times as high.
std::string Symbol::Draw(const Area& area) const {
  return fmt::format(
      R"(<svg x="{}" y="{}" width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)",
      area.x, area.y, area.width, area.height, box[0], box[1], box[2], box[3], shapes);
}

Sheet Sheet::Read(const Path& file) {
  Sheet sheet{file};
  const Path group = file.parent_path();
  // The outer folder comes first: for art/cafe/x.svg that is art/defs.svg, then art/cafe/defs.svg.
  // Either may be absent.
  for (const Path& shared : {group.parent_path() / kSharedDefinitions, group / kSharedDefinitions}) {
    if (exists(shared)) sheet.definitions += PrintChildren(Parse(shared).document_element());
  }

  const pugi::xml_document document = Parse(file);
  std::set<std::string> ids;
  // A symbol inside another stays part of the outer one's shapes. The matches are collected before
  // the loop starts, so removing nodes does not disturb it.
  for (const pugi::xpath_node& found : document.select_nodes("//symbol[not(ancestor::symbol)]")) {
    const Symbol& symbol = sheet.symbols.emplace_back(ReadSymbol(file, found.node()));
    if (!ids.insert(symbol.id).second)
      throw BakeError("{}: symbol \"{}\" appears twice", file.string(), symbol.id);
    found.parent().remove_child(found.node());
  }
  // Only now are the symbols gone from the document, so that no sprite is also carried along as a
  // definition.
  sheet.definitions += PrintChildren(document.document_element());
  return sheet;
}

std::string Sheet::Document(Extent size, const std::string& elements) const {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                     R"(width="{}" height="{}" stroke="#4a2418" stroke-width="3" stroke-linejoin="round" )"
                     R"(stroke-linecap="round"><defs>{}</defs>{}</svg>)",
                     size.width, size.height, definitions, elements);
}

bool IsSheet(const Path& file) { return file.extension() == ".svg" && file.filename() != kSharedDefinitions; }

// The document passes through a file beside the PNG, named after it. The folder must exist
// already, and calls that run at the same time need different names.
void Rasterise(const Path& source, const std::string& document, const Path& png) {
  const Path svg = Path(png).replace_extension(".svg");
  WriteBytes(svg, document);
  RunProgram(source, {"rsvg-convert", "--output", png, svg});
  remove(svg);
}

}  // namespace zorvas::bake
