/*
 * Holds the configuration as one JSON tree: the defaults are parsed first, and each overlay is
 * then checked against the tree and merged into it. Reads walk a dotted path to a member, copy it,
 * put the backend's URL into the copy and convert that to the type asked for. The tree itself
 * keeps its placeholders, so a change of the URL shows in the next read, whatever the order of the
 * calls.
 */
#include "platform/app_config.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

using Tree = nlohmann::json;

constexpr std::string_view DEFAULTS_NAME = "Configs/App.json";
constexpr std::string_view BACKEND_PLACEHOLDER = "{backend}";
constexpr int MAX_DEPTH = 32;
// Some hundred times what the defaults hold: a parsed value takes far more memory than its text.
constexpr std::size_t MAX_VALUES = 50'000;

Tree ParseObject(std::string_view json, std::string_view source) {
    std::size_t values = 0;
    const auto limitDepth = [source, &values](int depth, Tree::parse_event_t event, Tree&) {
        if (depth > MAX_DEPTH) throw ConfigError(fmt::format("{}: nested too deeply", source));
        const bool isValue = event == Tree::parse_event_t::value || event == Tree::parse_event_t::object_start ||
                             event == Tree::parse_event_t::array_start;
        // Keys and closing brackets are not counted: {"a": [1, 2]} makes four values, the object,
        // the array and two numbers.
        if (isValue && ++values > MAX_VALUES) {
            throw ConfigError(
                fmt::format("{}: more than {} values, far more than a configuration holds", source, MAX_VALUES));
        }
        return true;
    };
    Tree tree;
    try {
        // The last two arguments let errors throw and let comments in the JSON pass. The
        // ConfigErrors of the callback are no Tree::exception, so they get past the catch below
        // unchanged.
        tree = Tree::parse(json, limitDepth, true, true);
    } catch (const Tree::exception& error) {
        const std::string_view message = error.what();
        // Cuts the library's "[json.exception...]" tag. The space after it stays, hence none in
        // the format; without a "]", npos + 1 is 0 and the whole message is kept.
        throw ConfigError(fmt::format("{}:{}", source, message.substr(message.find(']') + 1)));
    }
    if (!tree.is_object()) throw ConfigError(fmt::format("{}: not a JSON object", source));
    return tree;
}

void Merge(Tree& base, const Tree& overlay, const std::string& prefix, std::string_view source) {
    // An empty object takes the overlay whole, with no check of names. From then on it is no
    // longer empty, so a later overlay may only name the members that this one brought.
    if (base.empty()) {
        base = overlay;
        return;
    }
    for (const auto& [key, value] : overlay.items()) {
        const std::string path = prefix + key;
        const auto member = base.find(key);
        if (member == base.end()) throw ConfigError(fmt::format("{}: unknown member \"{}\"", source, path));
        // Integers and fractions share the type name "number", so 1 may be replaced by 1.5, but
        // not by "1".
        if (std::string_view(member->type_name()) != value.type_name()) {
            throw ConfigError(fmt::format("{}: \"{}\" must be a JSON {}", source, path, member->type_name()));
        }
        if (value.is_object()) {
            Merge(*member, value, path + ".", source);
        } else {
            *member = value;
        }
    }
}

void FillInBackend(Tree& tree, const std::string& backendUrl) {
    if (tree.is_structured()) {
        for (Tree& child : tree) FillInBackend(child, backendUrl);
    } else if (auto* text = tree.get_ptr<std::string*>()) {
        std::size_t at = 0;
        while ((at = text->find(BACKEND_PLACEHOLDER, at)) != std::string::npos) {
            text->replace(at, BACKEND_PLACEHOLDER.size(), backendUrl);
            // Goes on behind the inserted URL; one that itself contained the placeholder would
            // otherwise be replaced without end.
            at += backendUrl.size();
        }
    }
}

const Tree* Find(const Tree& root, std::string_view path) {
    const std::size_t dot = path.find('.');
    const auto member = root.find(path.substr(0, dot));
    if (member == root.end()) return nullptr;
    // "backend.liveUrl" looks up "backend", then "liveUrl" within it. In a value that is no
    // object, find gives end(), so such a path counts as missing.
    return dot == std::string_view::npos ? &*member : Find(*member, path.substr(dot + 1));
}

template <class T>
T Get(const Tree& root, std::string_view path, const std::string& backendUrl) {
    const Tree* member = Find(root, path);
    if (!member) throw ConfigError(fmt::format("{}: no member \"{}\"", DEFAULTS_NAME, path));
    Tree value = *member;
    FillInBackend(value, backendUrl);
    try {
        return value.get<T>();
    } catch (const Tree::type_error&) {
        throw ConfigError(fmt::format("{}: \"{}\" is of the wrong kind", DEFAULTS_NAME, path));
    }
}

}  // namespace

struct AppConfig::Document {
    Tree root;
};

AppConfig::AppConfig(std::string_view defaultsJson) : m_document(std::make_unique<Document>()) {
    m_document->root = ParseObject(defaultsJson, DEFAULTS_NAME);
}

// Defined here because unique_ptr needs the complete Document to delete it.
AppConfig::~AppConfig() = default;

void AppConfig::Overlay(std::string_view json, std::string_view source) {
    // The overlay is parsed in full before the merge starts, so text that does not parse leaves
    // the tree as it was.
    Merge(m_document->root, ParseObject(json, source), "", source);
}

bool AppConfig::Has(std::string_view path) const {
    return Find(m_document->root, path) != nullptr;
}

std::string AppConfig::Text(std::string_view path) const {
    return Get<std::string>(m_document->root, path, m_backendUrl);
}

double AppConfig::Number(std::string_view path) const {
    return Get<double>(m_document->root, path, m_backendUrl);
}

bool AppConfig::Flag(std::string_view path) const {
    return Get<bool>(m_document->root, path, m_backendUrl);
}

std::vector<std::string> AppConfig::TextList(std::string_view path) const {
    return Get<std::vector<std::string>>(m_document->root, path, m_backendUrl);
}

std::string AppConfig::Json(std::string_view path) const {
    // Gives compact JSON on one line. Bytes that are not UTF-8, which a backend URL could bring
    // in, are replaced instead of making dump throw.
    return Get<Tree>(m_document->root, path, m_backendUrl).dump(-1, ' ', false, Tree::error_handler_t::replace);
}

}  // namespace platform
