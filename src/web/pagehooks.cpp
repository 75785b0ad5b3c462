// Each hook calls the function of the same name on the page's module object, when it has one.
#include "web/pagehooks.h"

#include <emscripten.h>

// clang-format off
EM_JS(void, callpage, (const char* hook, const char* text), {
  var name = UTF8ToString(hook);
  if (Module[name]) Module[name](text ? UTF8ToString(text) : undefined);
});
// clang-format on

void noteloopstep() { callpage("onloopstep", nullptr); }

void noteframe() { callpage("onframe", nullptr); }

void notetitle(const char* title) { callpage("ontitle", title); }

void noteend() { callpage("onend", nullptr); }
