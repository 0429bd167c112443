// Fotoplet: one window that writes an HTML gallery of phone-camera pictures.
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "hlavni/application.h"
#include "hlavni/form.h"
#include "hlavni/hlavni.h"
#include "os/os.h"

int main() {
  os::PrepareProcess();
  std::string reason;
  if (!application::Initialize(&reason)) {
    std::fprintf(stderr, "fotoplet: %s\n", reason.c_str());
    return 1;
  }
  try {
    std::unique_ptr<application::MainWindow> window = application::CreateMainWindow();
    TFhlavni form(*window);
    window->Attach(&form);
    form.FormCreate();
    window->Show();
    window->RunMessageLoop();
  } catch (const std::exception& error) {
    application::ShowError(error.what());
    return 1;
  } catch (...) {
    application::ShowError(kUnknownError);
    return 1;
  }
  return 0;
}
