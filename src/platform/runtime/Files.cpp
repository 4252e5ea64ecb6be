#include "platform/runtime/Files.hpp"

#include "platform/runtime/Runtime.hpp"

#include <fstream>
#include <glib.h>

namespace boxcar {

std::optional<std::filesystem::path> resolveAppUrl(std::string_view url) {
    constexpr std::string_view SCHEME = "app:/";
    if (!url.starts_with(SCHEME))
        return std::nullopt;
    const auto path = std::filesystem::path(url.substr(SCHEME.size())).relative_path().lexically_normal();
    if (path.empty() || *path.begin() == "..")
        return std::nullopt;
    return Runtime::instance().applicationDirectory() / path;
}

LoadedFile readFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        return {std::nullopt, path.string() + ": " + error.message()};

    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return {std::nullopt, path.string() + ": cannot be read"};
    return {std::move(bytes), {}};
}

LoadedFile readAppFile(std::string_view url) {
    const auto path = resolveAppUrl(url);
    return path ? readFile(*path) : LoadedFile{std::nullopt, std::string(url) + ": not a file of the application"};
}

std::optional<std::string> writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    GError* error = nullptr;
    if (g_file_set_contents(path.c_str(), bytes.data(), static_cast<gssize>(bytes.size()), &error))
        return std::nullopt;
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    return error->message;
}

std::filesystem::path unusedDamagedPath(const std::filesystem::path& file) {
    std::error_code ignored;
    for (int number = 1;; ++number)
        if (std::filesystem::path path = file.string() + ".damaged-" + std::to_string(number); !exists(path, ignored))
            return path;
}

void loadFile(Owner owner, std::string url, std::function<void(LoadedFile)> onLoaded) {
    Runtime::instance().post(std::move(owner),
                             [url = std::move(url), onLoaded = std::move(onLoaded)] { onLoaded(readAppFile(url)); });
}

} // namespace boxcar
