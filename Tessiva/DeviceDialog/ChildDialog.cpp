/*
 * Builds a child dialog's window from a template in the program's resources and keeps a watch on
 * it. Show, enable and raise act on the window only while it exists. create wires the OK and
 * Cancel commands to the virtual handlers and then runs onInitDialog. destroyWindow and the
 * destructor ask the parent to destroy the window, then drop the watch.
 */
#include "Tessiva/DeviceDialog/ChildDialog.h"

#include "Platform/Assertion.h"
#include "Platform/Framework/Application.h"
#include "Platform/Window/DialogResult.h"
#include "Platform/Window/DialogTemplate.h"
#include "Platform/Window/Event.h"
#include "Platform/Window/Resources.h"

ChildDialog::ChildDialog(unsigned aTemplateId) : myTemplateId(aTemplateId)
{
}

ChildDialog::~ChildDialog()
{
    // The OK and Cancel handlers on the window capture this, so the window is taken down together
    // with the object.
    destroyWindow();
}

const Platform::Resources& ChildDialog::resources()
{
    // A dialog built where no application runs must use the create overload that takes the
    // resources.
    VORNA_ASSERT(Platform::Application::exists());
    return Platform::Application::current().resources();
}

const Platform::StringTable& ChildDialog::strings()
{
    return resources().strings();
}

bool ChildDialog::create(unsigned aTemplateId, Platform::Window* aParent)
{
    return create(aTemplateId, aParent, resources());
}

bool ChildDialog::create(unsigned aTemplateId, Platform::Window* aParent, const Platform::Resources& aResources)
{
    VORNA_ASSERT(aParent != NULL);
    // A dialog holds one window at a time, so destroyWindow must come before creating again.
    VORNA_ASSERT(window() == NULL);
    myTemplateId = aTemplateId;
    const Platform::DialogTemplate* layout = aResources.dialog(aTemplateId);
    // Without a template no window is built and onInitDialog does not run.
    if (layout == nullptr)
    {
        return false;
    }
    Platform::Window& created = layout->createIn(*aParent);
    myWindow.emplace(created);
    created.on(Platform::Notification::Command, Platform::DialogResult::ok, [this](Platform::Event&) { onOK(); });
    created.on(Platform::Notification::Command, Platform::DialogResult::cancel,
               [this](Platform::Event&) { onCancel(); });
    // This runs after the command handlers are wired, so an override may already use control() and
    // bind its own handlers.
    onInitDialog();
    return true;
}

bool ChildDialog::createIn(Platform::Window* aParent)
{
    const bool created = create(myTemplateId, aParent);
    // This runs even when creation failed, and then it does nothing.
    raiseWindow();
    return created;
}

void ChildDialog::destroyWindow()
{
    Platform::Window* own = window();
    // A window without a parent is not destroyed here. The watch is dropped either way, so
    // window() answers nullptr afterwards.
    if (own != nullptr && own->parent() != nullptr)
    {
        own->parent()->destroyChild(*own);
    }
    myWindow.reset();
}

Platform::Window* ChildDialog::window() const
{
    return myWindow ? myWindow->get() : nullptr;
}

Platform::Window& ChildDialog::control(int anId) const
{
    Platform::Window* own = window();
    VORNA_ASSERT(own != NULL);
    Platform::Window* found = own->findChild(anId);
    VORNA_ASSERT(found != NULL);
    return *found;
}

void ChildDialog::showWindow(bool aShown)
{
    if (Platform::Window* own = window())
    {
        own->show(aShown);
    }
}

void ChildDialog::enableWindow(bool anEnabled)
{
    if (Platform::Window* own = window())
    {
        own->enable(anEnabled);
    }
}

void ChildDialog::raiseWindow()
{
    if (Platform::Window* own = window())
    {
        own->raise();
    }
}

bool ChildDialog::onInitDialog()
{
    doDataExchange();
    return true;
}

void ChildDialog::doDataExchange()
{
}

void ChildDialog::onOK()
{
}

void ChildDialog::onCancel()
{
}
