// Fotoplet: one window that writes an HTML gallery of phone-camera pictures.
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "hlavni/application.h"
#include "hlavni/command_line.h"
#include "hlavni/form.h"
#include "hlavni/hlavni.h"
#include "hlavni/open_folder.h"
#include "os/os.h"

int main(int argc, char** argv) {
  os::PrepareProcess();
  const CommandLine command = ParseCommandLine(os::Arguments(argc, argv));
  switch (command.action) {
    case CommandLine::Help:
      std::fputs(UsageText().c_str(), stdout);
      return std::fflush(stdout) == 0 ? 0 : 1;
    case CommandLine::Version:
      std::fputs(VersionText().c_str(), stdout);
      return std::fflush(stdout) == 0 ? 0 : 1;
    case CommandLine::Wrong:
      std::fprintf(stderr, "fotoplet: %s\n%s", command.error.c_str(), UsageText().c_str());
      return 2;
    case CommandLine::Run:
      break;
  }
  // The folder first, so that the window opens there; one that cannot be opened is
  // told on stderr and, once there is a display, in a message box.
  std::optional<std::string> folderProblem;
  if (command.folder) folderProblem = EnterFolderOf(*command.folder);
  if (folderProblem) std::fprintf(stderr, "fotoplet: %s\n", folderProblem->c_str());
  std::string reason;
  if (!application::Initialize(&reason)) {
    std::fprintf(stderr, "fotoplet: %s\n", reason.c_str());
    return 1;
  }
  try {
    if (folderProblem) application::ShowError(*folderProblem);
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
