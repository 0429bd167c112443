// Fotoplet: one window that writes an HTML gallery of phone-camera pictures.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "hlavni/application.h"
#include "hlavni/command_line.h"
#include "hlavni/failure.h"
#include "hlavni/form.h"
#include "hlavni/hlavni.h"
#include "hlavni/open_folder.h"
#include "os/os.h"
#include "text/utf8.h"

int main(int argc, char** argv) {
  os::PrepareProcess();
  const bool czech = os::UserLanguageIsCzech();
  const CommandLine command = ParseCommandLine(os::Arguments(argc, argv), czech);
  // What the command line asks for besides the window goes where the user started
  // the program (on Windows, that may be a message box); a name the user gave is
  // written with its control characters escaped.
  switch (command.action) {
    case CommandLine::Help:
      return os::TellUser(os::Stream::Output, UsageText(czech), kApplicationTitle,
                          UsageText(czech, HelpLayout::Box))
                 ? 0
                 : 1;
    case CommandLine::Version:
      return os::TellUser(os::Stream::Output, VersionText(), kApplicationTitle) ? 0 : 1;
    case CommandLine::Wrong:
      os::TellUser(os::Stream::Error,
                   "fotoplet: " + text::ForTerminal(command.error) + "\n" + UsageText(czech),
                   kApplicationTitle,
                   "fotoplet: " + text::ForTerminal(command.error) + "\n\n" +
                       UsageText(czech, HelpLayout::Box));
      return 2;
    case CommandLine::Run:
      break;
  }
  // The folder first, so that the window opens there; one that cannot be opened is
  // told on stderr and, once there is a display, in a message box.
  std::optional<std::string> folderProblem;
  if (command.folder) folderProblem = EnterFolderOf(*command.folder);
  if (folderProblem) {
    std::fprintf(stderr, "fotoplet: %s\n", text::ForTerminal(*folderProblem).c_str());
  }
  std::string reason;
  if (!application::Initialize(czech, &reason)) {
    std::fprintf(stderr, "fotoplet: %s\n", reason.c_str());
    return 1;
  }
  bool failed = false;
  ShowingFailures(
      [&] {
        if (folderProblem) application::ShowError(*folderProblem);
        std::unique_ptr<application::MainWindow> window = application::CreateMainWindow();
        TFhlavni form(*window);
        window->Attach(&form);
        form.FormCreate();
        window->Show();
        window->RunMessageLoop();
      },
      [&](const char* text) {
        application::ShowError(text);
        failed = true;
      });
  return failed ? 1 : 0;
}
