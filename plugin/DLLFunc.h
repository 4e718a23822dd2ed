#pragma once
// The module's entry: the export GetController and the two class references set at start-up.

#include "plugin/HostedWindow.h"

#include <ravlinc/Controller.h>

namespace ravlinc {

// Class references: a plain constructor for each class, as the module registers them.
using ControllerClass = TDLLBaseController *(*)();
using WindowClass = HostedWindow *(*)(TComponent *owner);

template <class T>
TDLLBaseController *constructController() { return new T; }

template <class T>
HostedWindow *constructWindow(TComponent *owner) { return TForm::create<T>(owner); }

// Set once while the module starts, read-only afterwards.
extern ControllerClass DLLControllerClass;
extern WindowClass frmBaseGeneClass;

} // namespace ravlinc

// A new controller of DLLControllerClass; raises when none is set.
extern "C" __attribute__((visibility("default"))) ravlinc::TDLLBaseController *GetController();
