#pragma once

#include <functional>

class wxDialog;
class wxWindow;

namespace Platform
{
class Resources;
class Window;

// What screen readers learn of a widget: its name by the window model's
// rule, its label relations, and for the widgets the view paints itself a
// role, a state in words and no keyboard focus of their own. Nothing a
// sighted user sees or does changes.
namespace WxAccessibility
{
// Finds the widget made for a window, or nullptr while it has none.
typedef std::function<wxWindow*(const Window&)> WidgetFinder;

// Called when aWidget was made for aWindow (aMade) and whenever aWindow
// changed since: the first call describes it whole, later ones only what a
// change can move (a meter's level, a light's picture, a dialog's modal state).
void describe(const Window& aWindow, wxWindow& aWidget, const Resources* aResources, const WidgetFinder& aWidgetOf,
              bool aMade);

// A tab of a row of page or device tabs (a toggle button that shows it):
// a page tab, selected or not.
void describeTab(wxWindow& aTab, bool aSelected);

// A message box: an alert, with no label relation into another window.
void describeAlert(wxDialog& aBox);
}
}
