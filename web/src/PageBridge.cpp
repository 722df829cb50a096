// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/src/PageBridge.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <emscripten.h>

#include "web/src/EventDispatch.h"

// The page's half of every call is `Module.page`, the object the page hands to the module.
//
// A call that waits is an async function on the page's side. Where the browser can suspend
// WebAssembly itself (JavaScript promise integration), the module is built without Asyncify
// and the page's loader wraps these imports as suspending ones: the function hands back its
// promise and the engine suspends the core until it settles. Elsewhere Asyncify unwinds and
// rewinds the core's stack around the wait.
#ifdef HC11_WEB_ENGINE_SUSPENDS
#define PAGE_WAITING_JS(ret, name, params, ...) EM_JS(ret, name, params, { return (async () => __VA_ARGS__)(); })
#else
#define PAGE_WAITING_JS EM_ASYNC_JS
#endif
// clang-format off
EM_JS(void, web_apply, (const char* json, int length), {
    Module.page.apply(Module.page.ascii(json, length));
});
PAGE_WAITING_JS(int, web_show_message, (const char* json, int length), {
    return await Module.page.showMessage(Module.page.ascii(json, length));
});
PAGE_WAITING_JS(void*, web_ask_input, (const char* json, int length), {
    return Module.page.toCore(await Module.page.askInput(Module.page.ascii(json, length)));
});
PAGE_WAITING_JS(void*, web_ask_open, (const char* json, int length), {
    const path = await Module.page.askOpen(Module.page.ascii(json, length));
    return path === null ? 0 : Module.page.toCore(path);
});
PAGE_WAITING_JS(void*, web_ask_save, (const char* json, int length), {
    const path = await Module.page.askSave(Module.page.ascii(json, length));
    return path === null ? 0 : Module.page.toCore(path);
});
EM_JS(void, web_print, (const char* json, int length), {
    Module.page.print(Module.page.ascii(json, length));
});
PAGE_WAITING_JS(void, web_pause, (), {
    await Module.page.pause();
});
PAGE_WAITING_JS(void, web_wait_for_event, (int ms), {
    await Module.page.waitForEvent(ms);
});
EM_JS(void*, web_take_event, (), {
    return Module.page.takeEvent();
});
EM_JS(void, web_timer_gone, (int id), {
    Module.page.timerGone(id);
});
EM_JS(void, web_ended, (), {
    Module.page.ended();
});
// clang-format on

namespace hc11::web {

namespace {

int length(std::string_view text) { return static_cast<int>(text.size()); }

std::int32_t readInt(const unsigned char*& at) {
    std::int32_t value = 0;
    std::memcpy(&value, at, sizeof value);
    at += sizeof value;
    return value;
}

std::string readText(const unsigned char*& at) {
    const std::int32_t size = readInt(at);
    std::string text(reinterpret_cast<const char*>(at), static_cast<std::size_t>(size < 0 ? 0 : size));
    at += size < 0 ? 0 : size;
    return text;
}

// Takes a block the page allocated: its text, and the block is freed.
std::string takeText(void* block) {
    const auto* at = static_cast<const unsigned char*>(block);
    std::string text = readText(at);
    std::free(block);
    return text;
}

std::optional<std::string> takePath(void* block) {
    if (block == nullptr) return std::nullopt;
    return takeText(block);
}

}  // namespace

void pageApply(std::string_view json) { web_apply(json.data(), length(json)); }

int pageShowMessage(std::string_view json) { return web_show_message(json.data(), length(json)); }

std::string pageAskInput(std::string_view json) { return takeText(web_ask_input(json.data(), length(json))); }

std::optional<std::string> pageAskOpen(std::string_view json) { return takePath(web_ask_open(json.data(), length(json))); }

std::optional<std::string> pageAskSave(std::string_view json) { return takePath(web_ask_save(json.data(), length(json))); }

void pagePrint(std::string_view json) { web_print(json.data(), length(json)); }

void pagePause() { web_pause(); }

void pageWaitForEvent(int ms) { web_wait_for_event(ms); }

std::optional<PageEvent> pageTakeEvent() {
    void* block = web_take_event();
    if (block == nullptr) return std::nullopt;
    // id, a, b, then the word and the text.
    const auto* at = static_cast<const unsigned char*>(block);
    PageEvent event;
    event.id = readInt(at);
    event.a = readInt(at);
    event.b = readInt(at);
    event.op = readText(at);
    event.text = readText(at);
    std::free(block);
    return event;
}

void pageTimerGone(int id) { web_timer_gone(id); }

void pageEnded() { web_ended(); }

double pageNow() { return emscripten_get_now(); }

}  // namespace hc11::web
