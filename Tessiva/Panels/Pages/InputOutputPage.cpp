/*
 * Binds the Input/Output page's controls to device parameters. doDataExchange runs first and
 * stores the control windows, and bindControls then ties them to observers: a check box, two combo
 * boxes for output settings, and seven read-only lists that show input and channel-status values
 * as texts. onInitDialog adds a click handler to the routing button. That handler stops the view's
 * polling, runs the routing dialog modally inside guarded, and then starts polling again.
 */
#include "Tessiva/Panels/Pages/InputOutputPage.h"

#include "Models/ParameterIds.h"
#include "Platform/Window/Resources.h"
#include "Tessiva/Panels/Pages/InputChannelRoutingDialog.h"
#include "Tessiva/Panels/Pages/PollingView.h"
#include "Toolkit/Controls/Win32CheckBoxObserver.h"
#include "Toolkit/Controls/Win32ComboBoxObserver.h"
#include "Toolkit/Controls/Win32StringListBoxObserver.h"
#include "Toolkit/Parameter/ParameterId.h"

namespace
{
using Page = InputOutputPage;

// One read-only status list: the control id, the parameter it shows, and the first string id of
// its text run.
struct StatusBinding
{
    int id;
    ParameterId parameter;
    // The list shows the run of texts from here.
    unsigned firstText;
};

// In the order the observers are made.
const StatusBinding theStatusLists[Page::statusListCount] = {
    {Page::lockStatusId, ParameterIds::inputLocked, Page::firstLockText},
    {Page::sampleRateId, ParameterIds::inputSamplingFrequency, Page::firstRateText},
    {Page::integrityId, ParameterIds::inputSignalIntegrity, Page::firstIntegrityText},
    {Page::subcodeFormatId, ParameterIds::channelStatusProConsumerBit, Page::firstSubcodeFormatText},
    {Page::subcodeSampleRateId, ParameterIds::csSamplingFrequency, Page::firstRateText},
    {Page::subcodeEmphasisId, ParameterIds::channelStatusEmphasis, Page::firstEmphasisText},
    {Page::subcodeAudioBitId, ParameterIds::channelStatusAudioBit, Page::firstAudioBitText}};
}

InputOutputPage::InputOutputPage(const DeviceKey& aKey, CTessivaDoc* aDocument, PollingView* aView,
                                 unsigned aDialogId)
    : DevicePage(aKey, aDocument, aDialogId), myView(aView)
{
}

InputOutputPage::~InputOutputPage() = default;

bool InputOutputPage::onInitDialog()
{
    // The base sets the page up and runs the data exchange and binding. The routing button is
    // hooked up only if that succeeded.
    const bool result = DevicePage::onInitDialog();
    if (result)
    {
        // Guarded inside, so that the polls start again after an error.
        if (Platform::Window* routing = window()->findChild(routingButtonId))
        {
            // The lambda captures this, so it calls the page's own handler for each click.
            routing->on(Platform::Notification::Clicked, [this](Platform::Event&) { onInputChannelRouting(); });
        }
    }
    return result;
}

void InputOutputPage::doDataExchange()
{
    myTimeCodePackets = &control(timeCodePacketsId);
    myOutputFormat = &control(outputFormatId);
    myOutputAudioBit = &control(outputAudioBitId);
    for (int n = 0; n < statusListCount; ++n)
    {
        // Entry n of myStatusLists wraps the control of theStatusLists[n]. bindControls takes the
        // parameter and text run from the same index, so the table and the array must keep the
        // same order.
        myStatusLists[n].emplace(&control(theStatusLists[n].id));
    }
}

void InputOutputPage::bindControls()
{
    // The trailing 1 is passed where the Preprocessing page passes the checkedValue of its check
    // boxes.
    bindControl(myTimeCodePacketsObserver, ParameterIds::outputTimeCode, myTimeCodePackets, 1);
    // The combo's items run from firstOutputFormatText to the last id of that run in the page's
    // string table.
    bindControl(myOutputFormatObserver, ParameterIds::outputMode, myOutputFormat, firstOutputFormatText,
                strings().lastOfRun(firstOutputFormatText), strings());
    bindControl(myOutputAudioBitObserver, ParameterIds::audioBit, myOutputAudioBit, firstAudioBitText,
                strings().lastOfRun(firstAudioBitText), strings());
    for (int n = 0; n < statusListCount; ++n)
    {
        const StatusBinding& binding = theStatusLists[n];
        // The list window comes from the ReadOnlyListBox made in doDataExchange, so this must run
        // after that step. The two sample-rate lists share the run that starts at firstRateText.
        bindStatus(myStatusListObservers[n], binding.parameter, myStatusLists[n]->window(),
                   binding.firstText, strings().lastOfRun(binding.firstText), strings());
    }
}

void InputOutputPage::onInputChannelRouting()
{
    // With no view there is no polling to pause, so the dialog is not opened at all.
    if (myView == nullptr)
    {
        return;
    }
    PollingView* view = myView;
    // Polling stops before the dialog is made, so no poll runs while the modal dialog is open.
    view->stopPolling();
    guarded([this]() {
        // The dialog works on the same device key and document as the page.
        InputChannelRoutingDialog dialog(key(), document());
        dialog.doModal();
    });
    // Also after an error that the guard reported.
    view->startPolling();
}
