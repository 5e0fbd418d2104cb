/*
 * The base document keeps a display title, a normalised path, the views that show it and a
 * modified flag, and asks before changes are lost. onNewDocument and onOpenDocument clear the
 * contents through deleteContents. The base onSaveDocument refuses, so saveModified can succeed
 * after a Yes only when a derived class saves. updateAllViews passes a change to every view except
 * the sender.
 */
#include "Platform/Framework/Document.h"

#include "Platform/Framework/Application.h"
#include "Platform/Framework/DocumentTemplate.h"
#include "Platform/Framework/FileDialog.h"
#include "Platform/Framework/FormView.h"
#include "Platform/Framework/MessageBox.h"
#include "Platform/RegularFile.h"
#include "Platform/SystemReason.h"
#include "Platform/Utf8.h"
#include "Platform/Window/DialogResult.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace Platform
{
void Document::setTitle(const std::string& aTitle)
{
    // A file name need not be UTF-8; the title shows its odd bytes as
    // replacement characters. The path keeps the real bytes.
    myTitle = Utf8::valid(aTitle);
}

void Document::setPathName(const std::string& aPath, bool anAddToRecentFiles)
{
    std::error_code error;
    // When absolute fails, the path is kept as given. Otherwise it is normalised: "a/../b.txt"
    // opened from /home/x becomes "/home/x/b.txt", and that form goes to the recent-file list.
    const std::filesystem::path full = std::filesystem::absolute(aPath, error);
    myPathName = error ? aPath : full.lexically_normal().string();
    // The title comes from the path as given, not the normalised one: "a/../b.txt" gives "b.txt".
    setTitle(std::filesystem::path(aPath).filename().string());
    if (anAddToRecentFiles && Application::exists())
    {
        Application::current().addToRecentFileList(myPathName);
    }
}

FormView* Document::firstView() const
{
    return myViews.empty() ? nullptr : myViews.front();
}

void Document::addView(FormView& aView)
{
    // Adding a view twice keeps a single entry, so updateAllViews reaches it only once.
    if (std::find(myViews.begin(), myViews.end(), &aView) == myViews.end())
    {
        myViews.push_back(&aView);
    }
}

void Document::removeView(FormView& aView)
{
    // Removes every entry for the view; a view that was never added leaves the list unchanged.
    myViews.erase(std::remove(myViews.begin(), myViews.end(), &aView), myViews.end());
}

void Document::updateAllViews(FormView* aSender, long aHint)
{
    // A view's update may remove views: each one is looked for again.
    const std::vector<FormView*> views = myViews;
    for (FormView* view : views)
    {
        if (view != aSender && std::find(myViews.begin(), myViews.end(), view) != myViews.end())
        {
            view->onUpdate(aSender, aHint);
        }
    }
}

bool Document::onNewDocument()
{
    deleteContents();
    // Clearing the path makes a later saveModified ask for a file name.
    myPathName.clear();
    myModified = false;
    return true;
}

bool Document::onOpenDocument(const std::string& aPath)
{
    // Only a regular file is opened: a FIFO would block here before any window is shown.
    std::ifstream file;
    const SystemResult<> opened = openRegularFile(aPath, file);
    // The contents are cleared only after the file opens, so a failed open leaves the document as
    // it was.
    if (!opened)
    {
        MessageBox::show(withReason("The file " + aPath + " could not be opened", opened));
        return false;
    }
    deleteContents();
    myModified = false;
    return true;
}

bool Document::onSaveDocument(const std::string&)
{
    MessageBox::show("This document cannot be saved.");
    return false;
}

void Document::onCloseDocument()
{
}

void Document::deleteContents()
{
}

bool Document::saveModified()
{
    if (!myModified)
    {
        return true;
    }
    const int answer = MessageBox::show("Save changes to " + myTitle + "?", MessageBoxButtons::YesNoCancel);
    // No discards the changes and lets the caller go on; Cancel, or any other answer, returns
    // false so the close stops.
    if (answer == DialogResult::no)
    {
        return true;
    }
    if (answer != DialogResult::yes)
    {
        return false;
    }
    std::string path = myPathName;
    if (path.empty())
    {
        // Without a template, the dialog has no default extension and offers all files.
        FileDialog dialog(FileDialogKind::Save, myTemplate != nullptr ? myTemplate->defaultExtension() : std::string(),
                          myTemplate != nullptr ? myTemplate->fileFilter() : DocumentTemplate::allFilesFilter);
        dialog.request().hideReadOnly = true;
        dialog.request().initialName = myTitle;
        if (!dialog.run())
        {
            return false;
        }
        path = dialog.path();
    }
    if (!onSaveDocument(path))
    {
        return false;
    }
    // The flag is cleared only after onSaveDocument succeeds; a failed save keeps the document
    // modified and stops the close.
    myModified = false;
    return true;
}
}
