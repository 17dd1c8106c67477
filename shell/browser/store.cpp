#include "shell/browser/store.h"

#include <emscripten.h>

// clang-format off
// The stored image, up to size bytes of it; -1 where none is stored.
EM_JS(long, npn_load, (std::uint8_t* out, std::size_t size), {
    const bytes = Module.npnStore.load();
    if (!bytes) return -1;
    const n = Math.min(size, bytes.length);
    HEAPU8.set(bytes.subarray(0, n), out);
    return n;
});
EM_JS(bool, npn_save, (const std::uint8_t* data, std::size_t size), {
    return Module.npnStore.save(HEAPU8.slice(data, data + size));
});
// clang-format on

namespace shell::web {

long BrowserStore::load(std::uint8_t* out, std::size_t size) { return npn_load(out, size); }

bool BrowserStore::save(const std::uint8_t* data, std::size_t size) { return npn_save(data, size); }

const char* BrowserStore::failure() const {
    return "Der Speicher des Browsers nimmt die Werte nicht an.";
}

}  // namespace shell::web
