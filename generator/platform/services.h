/*
 * Bundles references to each desktop service the core uses into one struct, which owns none of
 * them: every object referred to must outlive it, and the reference members mean the struct cannot
 * be reassigned after construction.
 */
#pragma once

#include "generator/platform/clipboard.h"
#include "generator/platform/clock.h"
#include "generator/platform/dialogs.h"
#include "generator/platform/file_dialogs.h"
#include "generator/platform/file_type_registration.h"
#include "generator/platform/help_viewer.h"
#include "generator/platform/messages.h"
#include "generator/platform/printer.h"
#include "generator/platform/program_starter.h"
#include "generator/platform/random_source.h"
#include "generator/platform/scheduler.h"
#include "generator/platform/screen.h"
#include "generator/platform/settings_store.h"
#include "generator/platform/url_opener.h"

namespace ostrogar {

// Everything the generator's core asks of the desktop, but the frame of its own window.
struct TServices {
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
  IFileDialogs& files;
  // Besides its virtual calls, the printer offers a Print overload that wraps a styled text in a
  // TPrintDocument with an empty character name.
  IPrinter& printer;
  IClipboard& clipboard;
  IScheduler& scheduler;
};

}  // namespace ostrogar
