// A handler's failure, shown to the user: no exception leaves a handler, neither into
// the toolkit's code that called it nor out of the program.
#pragma once

#include <exception>

#include "hlavni/texts.h"

// Runs `handler`; an exception it throws is shown through `show`: its own text, or
// kUnknownError for one that says nothing.
template <typename Handler, typename Show>
void ShowingFailures(Handler&& handler, Show&& show) {
  try {
    handler();
  } catch (const std::exception& error) {
    show(error.what());
  } catch (...) {
    show(kUnknownError);
  }
}
