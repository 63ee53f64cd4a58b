/*
 * Loads an SVG file into memory, vets it with pugixml and only then lets SDL2_image rasterise it.
 * Each failure returns null with a message in `error`. The checks have to come first, because they
 * keep out input that the SDL2_image parser mishandles.
 */
#include "engine/render/sdl/SvgRaster.h"

#include <SDL_image.h>

#include <fstream>
#include <iterator>
#include <pugixml.hpp>
#include <sstream>
#include <string_view>
#include <vector>

namespace engine {

namespace {

// True when a transform list flattens everything it applies to onto a line or a point: a zero
// scale or a matrix without an inverse. SDL2_image's parser inverts such transforms for
// gradients and reads out of bounds.
bool Singular(std::string_view list) {
    // Takes one "name(arguments)" per turn. In "translate(3,4) scale(0)" the first passes, `at`
    // moves beyond its bracket, and the second yields v = {0} and returns true.
    for (std::size_t at = 0; at < list.size();) {
        const std::size_t open = list.find('(', at), close = list.find(')', at);
        if (open == std::string_view::npos || close == std::string_view::npos || close < open) return false;
        std::string_view name = list.substr(at, open - at);
        // What separates this entry from the one before is still at the front of the name and
        // would defeat the comparisons below.
        while (!name.empty() && (name.front() == ' ' || name.front() == ',' || name.front() == '\n'))
            name.remove_prefix(1);
        while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
        std::string args(list.substr(open + 1, close - open - 1));
        for (char& c : args)
            if (c == ',') c = ' ';
        std::istringstream in(args);
        std::vector<double> v;
        // Reading stops at the first thing that is not a number, so `v` may be shorter than
        // expected; hence the size checks below.
        for (double x; in >> x;) v.push_back(x);
        // A single factor applies to both axes, so the second is tested only when given: scale(2)
        // passes, scale(2,0) does not.
        if (name == "scale" && !v.empty() && (v[0] == 0 || (v.size() > 1 && v[1] == 0))) return true;
        // The determinant of the linear part; the two translation values don't matter. matrix(1 2
        // 2 4 0 0) gives 1 * 4 - 2 * 2 = 0.
        if (name == "matrix" && v.size() >= 4 && v[0] * v[3] - v[1] * v[2] == 0) return true;
        at = close + 1;
    }
    return false;
}

bool HasSingularTransform(const pugi::xml_node& root) {
    // Searches the whole document at any depth. An element with just one of the attributes yields
    // an empty string for the other, which Singular accepts.
    for (const pugi::xpath_node& n : root.select_nodes("//*[@transform or @gradientTransform]")) {
        const pugi::xml_node e = n.node();
        if (Singular(e.attribute("transform").value()) || Singular(e.attribute("gradientTransform").value()))
            return true;
    }
    return false;
}

}  // namespace

SDL_Surface* RasteriseSvg(const std::filesystem::path& svg, int width, int height, std::string& error) {
    std::ifstream in(svg, std::ios::binary);
    if (!in) {
        error = "cannot open " + svg.string();
        return nullptr;
    }
    // Read once, so the bytes checked are the very bytes rasterised.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed) {
        std::ostringstream why;
        why << "not a readable SVG: " << parsed.description() << " at byte " << parsed.offset;
        error = why.str();
        return nullptr;
    }
    if (std::string_view(doc.document_element().name()) != "svg") {
        error = "not a readable SVG: the root element is not <svg>";
        return nullptr;
    }
    if (HasSingularTransform(doc)) {
        error = "not a readable SVG: a transform with a zero scale";
        return nullptr;
    }
    // The stream reads `text` in place without copying, so `text` has to outlive it.
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    if (!rw) {
        error = std::string("cannot read ") + svg.string() + ": " + SDL_GetError();
        return nullptr;
    }
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
    // The loader leaves the stream open, so it is closed here whether or not loading succeeded.
    SDL_RWclose(rw);
    if (!surface) error = std::string("not a readable SVG: ") + IMG_GetError();
    return surface;
}

}  // namespace engine
