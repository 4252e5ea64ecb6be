/*
 * Hashes bytes with GLib and returns 32 lowercase hexadecimal digits; the `unique_ptr` frees the
 * string that GLib allocated.
 */
#include "platform/storage/Md5.hpp"

#include <glib.h>

#include <memory>

namespace boxcar {

std::string md5Hex(std::string_view bytes) {
    const std::unique_ptr<gchar, decltype(&g_free)> digest(
        g_compute_checksum_for_data(G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(bytes.data()), bytes.size()),
        g_free);
    return digest.get();
}

} // namespace boxcar
