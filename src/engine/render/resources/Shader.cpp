/*
 * Turns shader text into source for the GLSL compiler, line by line. `Append` and `Include` call
 * each other and write into the same source and defaults, so included text lands where its line
 * stood. Comments are dropped, and the first error ends the load.
 */
#include "engine/render/resources/Shader.h"

#include "base/Decimal.h"
#include "base/Text.h"
#include "engine/assets/ContentFiles.h"

namespace engine {
namespace {

constexpr int DeepestInclude = 8;

/// The text between the first `open` and the last `close`; all of it without those.
std::string_view Inside(std::string_view text, char open, char close) {
    // Without `close`, `rfind` gives `npos` and `substr` keeps everything. Without `open`, `npos +
    // 1` wraps to 0, which keeps the start.
    text = text.substr(0, text.rfind(close));
    return text.substr(text.find(open) + 1);
}

std::optional<Vec4> ParseDefault(std::string_view text) {
    const auto pieces = base::Split(Inside(text, '(', ')'), ',');
    if (pieces.size() != 1 && pieces.size() != 4) return std::nullopt;
    Vec4 value{};
    for (int i = 0; i < 4; ++i) {
        // With a single piece the index is always 0, so `vec4(1.0)` and `1.0` both fill all four
        // numbers.
        const std::string_view number = base::Trim(pieces[i % pieces.size()]);
        if (base::ReadDecimal(number.begin(), number.end(), value[i]).ec != std::errc{}) return std::nullopt;
    }
    return value;
}

}  // namespace

base::Result<std::shared_ptr<Shader>> Shader::Load(std::string_view text) {
    auto shader = std::make_shared<Shader>();
    if (const auto read = shader->Append(text, 0); !read) return base::Fail(read);
    // This searches the finished source, so a name that an include brings in counts, and one in a
    // comment does not.
    shader->lit = shader->source.contains("uLamps");
    return shader;
}

base::Result<> Shader::Append(std::string_view text, int depth) {
    for (const std::string_view line : base::Split(text, '\n')) {
        const std::string_view code = line.substr(0, line.find("//"));
        base::Result<> outcome;
        if (code.starts_with("#include")) {
            outcome = Include(code, depth);
        } else if (code.starts_with("uniform ") && code.contains('=')) {
            outcome = Declare(code);
        } else {
            source += code;
        }
        if (!outcome) return outcome;
        // Each line leaves a line break, even a declaration, so a file without includes keeps its
        // line numbers in compiler messages.
        source += '\n';
    }
    return {};
}

base::Result<> Shader::Include(std::string_view line, int depth) {
    // The loaded file has depth 0. Text at depth 8 can include nothing more, which ends a cycle.
    if (depth == DeepestInclude) return base::Fail("{} includes itself", line);
    const auto text = ContentFiles::Read(fmt::format("{}/{}{}", Kind.folder, Inside(line, '"', '"'), Kind.extension));
    if (!text) return base::Fail(text);
    return Append(*text, depth + 1);
}

base::Result<> Shader::Declare(std::string_view line) {
    // Trimming matters because the name is whatever follows the last space. The uniform goes back
    // into the source without its default, since GLSL ES allows no initializer there.
    const std::string_view declaration = base::Trim(line.substr(0, line.find('=')));
    const auto value = ParseDefault(Inside(line, '=', ';'));
    if (!value) return base::Fail("{}: the default must be one number or four", declaration);
    defaults.Set(declaration.substr(declaration.rfind(' ') + 1), *value);
    source += fmt::format("{};", declaration);
    return {};
}

}  // namespace engine
