/*
 * Binds the Time Code page. It has seven read-only lists, a row of edit fields with spin controls
 * for the start time code, its sample and the stop time code, and a Resume button. Typing in a
 * field commits it and, once the field is full, moves focus to the next field. myStepping marks a
 * spin step so that the edit changes it raises do not move focus. onInitDialog binds the
 * notifications only after the base has run the exchange and binding.
 */
#include "Tessiva/Panels/Pages/TimeCodePage.h"

#include "Models/ParameterIds.h"
#include "Platform/ScopedValue.h"
#include "Platform/Window/Resources.h"
#include "Tessiva/CTessivaDoc.h"
#include "Toolkit/Controls/BcdNumberListBoxObserver.h"
#include "Toolkit/Controls/BcdSpinObserver.h"
#include "Toolkit/Controls/Win32EditObserver.h"
#include "Toolkit/Controls/Win32NumberListBoxObserver.h"
#include "Toolkit/Controls/Win32SpinObserver.h"
#include "Toolkit/Controls/Win32StringListBoxObserver.h"
#include "Toolkit/Parameter/ParameterId.h"

#include <string>

namespace
{
// This is the last field in focus order. Filling it moves focus to the stop-sample list.
const int theLastField = 8;

// The edit fields in order: the start time code with its sample, then the stop time code.
ParameterId fieldParameter(int aField)
{
    if (aField <= TimeCodePage::sampleField)
    {
        // Field sampleField maps to the start time code's own sample part.
        return ParameterIds::startTimeCode(aField);
    }
    // Field sampleField+1 maps to stopTimeCode(0), the next one to stopTimeCode(1), and so on.
    return ParameterIds::stopTimeCode(aField - TimeCodePage::sampleField - 1);
}

std::size_t fieldWidth(int aField)
{
    // The sample field takes four digits. Each other field takes two.
    return aField == TimeCodePage::sampleField ? 4 : 2;
}

}

TimeCodePage::TimeCodePage(const DeviceKey& aKey, CTessivaDoc* aDocument, unsigned aDialogId)
    : DevicePage(aKey, aDocument, aDialogId)
{
}

TimeCodePage::~TimeCodePage() = default;

bool TimeCodePage::onInitDialog()
{
    const bool result = DevicePage::onInitDialog();
    if (result)
    {
        bindNotifications();
    }
    return result;
}

void TimeCodePage::doDataExchange()
{
    // The list order sets the myLists indices used later: 0 is input status, 1 to 4 are hour,
    // minute, second and frame, 5 is format and 6 is stop sample.
    const int lists[theListCount] = {inputStatusId, currentHourId, currentMinuteId, currentSecondId,
                                     currentFrameId, formatId, stopSampleId};
    for (int n = 0; n < theListCount; ++n)
    {
        myLists[n].emplace(&control(lists[n]));
    }
    for (int field = 0; field < fieldCount; ++field)
    {
        myEdits[field] = &control(firstEditId + field);
    }
    for (int field = 0; field < fieldCount; ++field)
    {
        mySpins[field] = &control(firstSpinId + field);
    }
    myResume = &control(resumeId);
}

void TimeCodePage::bindControls()
{
    Platform::Window* const inputStatus = myLists[0]->window();
    Platform::Window* const format = myLists[5]->window();
    Platform::Window* const stopSample = myLists[6]->window();

    // Observer indices differ from list indices. Observer 1 is the format list at myLists[5], and
    // observers 2 to 5 show the current time code.
    bindStatus<Win32StringListBoxObserver>(myListObservers[0], ParameterIds::timeCodePresent, inputStatus,
                                           firstPresenceText, strings().lastOfRun(firstPresenceText), strings());
    bindStatus<Win32StringListBoxObserver>(myListObservers[1], ParameterIds::timeCodeFormat, format, firstFormatText,
                                           strings().lastOfRun(firstFormatText), strings());
    // The highest item of each two-digit BCD list is 23 for hours, 59 for minutes and seconds, and
    // 29 for frames.
    const int lastItems[] = {23, 59, 59, 29};
    for (int n = 0; n < 4; ++n)
    {
        bindStatus<BcdNumberListBoxObserver>(myListObservers[2 + n], ParameterIds::currentTimeCode(n),
                                             myLists[1 + n]->window(), 0, lastItems[n], 2);
    }
    // The stop sample is shown as four digits, from 0 to 1535.
    bindStatus<Win32NumberListBoxObserver>(myListObservers[6], ParameterIds::stopSampleOverrun, stopSample, 0, 1535, 4);

    // The fields' typing and steps go through the page's own handlers; the
    // loss of focus puts a field back as everywhere.
    for (int field = 0; field < fieldCount; ++field)
    {
        // The sample field is a plain integer, and every time-code field is BCD.
        const TextConverter* converter =
            field == sampleField ? static_cast<const TextConverter*>(&myIntegerConverter) : &myBcdConverter;
        // The edit observer's focus-lost handling goes through the page.
        routeFocusLost(attachControl(myEditObservers[field], fieldParameter(field), myEdits[field], converter));
    }
    for (int field = 0; field < fieldCount; ++field)
    {
        if (field == sampleField)
        {
            attachControl(mySpinObservers[field], fieldParameter(field), mySpins[field]);
        }
        else
        {
            // Time-code spins step in BCD. The sample spin steps as a plain number.
            attachControl<BcdSpinObserver>(mySpinObservers[field], fieldParameter(field), mySpins[field]);
        }
    }
}

void TimeCodePage::bindNotifications()
{
    for (int field = 0; field < fieldCount; ++field)
    {
        // A failed creation leaves the later fields without observers.
        handle(firstEditId + field, Platform::Notification::EditChanged, [this, field]() { onEditChanged(field); });
        // Each spin's step goes to onSpin with the field index bound in.
        handleStep(firstSpinId + field, [this, field](int aStep) { onSpin(field, aStep); });
    }
    handle(resumeId, Platform::Notification::Clicked, [this]() { onResume(); });
}

void TimeCodePage::onEditChanged(int aField)
{
    // This is empty if its creation failed, in which case the change is ignored.
    if (!myEditObservers[aField])
    {
        return;
    }
    // The change is committed first in every case. During a spin step, or if the commit fails,
    // focus stays where it is.
    if (!myEditObservers[aField]->commit() || myStepping)
    {
        return;
    }
    // A field that is not yet full keeps focus. Typing "1" in a two-digit field stays, and typing
    // "12" moves on.
    if (static_cast<std::size_t>(myEdits[aField]->lineLength()) < fieldWidth(aField))
    {
        return;
    }
    if (aField == theLastField)
    {
        myLists[6]->window()->setFocus();
        return;
    }
    // The whole of the next field is selected, so that typing goes on into
    // it: a four-digit sample with only two of its characters selected would
    // take the next two digits as well as the two typed over.
    Platform::Window* next = myEdits[aField + 1];
    next->setFocus();
    // Selecting from 0 to -1 selects the whole text.
    next->selectText(0, -1);
    next->scrollCaret();
}

void TimeCodePage::onSpin(int aField, int aStep)
{
    if (!mySpinObservers[aField])
    {
        return;
    }
    // The flag is restored when stepping goes out of scope, also if step() throws.
    const ScopedValue<bool> stepping(myStepping, true);
    mySpinObservers[aField]->step(aStep);
}

void TimeCodePage::onResume()
{
    for (int n = 0; n < 4; ++n)
    {
        // For n from 0 to 3, pairs field n with field 5+n through the document's control-value
        // copy.
        document()->copyControlValue(key(), fieldParameter(n), fieldParameter(5 + n));
    }
    // Pairs the sample field with stopSampleOverrun through the document's status-value copy.
    document()->copyStatusValue(key(), fieldParameter(sampleField), ParameterIds::stopSampleOverrun);
}
