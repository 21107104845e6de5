#pragma once

#include "generator/platform/services.h"

namespace ostrogar {

// The services of the core except the frame of the main window, which the window itself is.
struct TWindowServices {
  IMessages& messages;
  IDialogs& dialogs;
  ISettingsStore& settings;
  IFileTypeRegistration& fileTypes;
  IProgramStarter& programs;
  IUrlOpener& urls;
  IClock& clock;
  IScreen& screen;
  IRandomSource& random;
  IHelpViewer& help;

  TServices WithFrame(IMainWindowFrame& frame) const {
    return {messages, dialogs, settings, fileTypes, programs, urls,
            clock,    screen,  random,   help,      frame};
  }
};

}  // namespace ostrogar
