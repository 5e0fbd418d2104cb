/*
 * Stands in for the user interface in tests. Each factory method hands out a checker, question,
 * text field, message or progress object that forwards every call back to this operator. The
 * operator logs each call in order in an events list and plays back scripted answers. Tests can
 * script cancels and exits by check count or by predicate, queue yes/no answers, and hook actions
 * onto checks and asks. Each created object raises a live-object count, and its Part base reports
 * its destruction, so leaked or kept objects show up.
 */
#include "tests/Pellora/ScriptedOperator.h"

#include "Pellora/Engine/CancelException.h"
#include "Pellora/Engine/ExitException.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{
// Each object stands for one window-side object of a statement and reports
// its life to the operator, so tests can see that none is leaked or kept.
class Part
{
public:
    explicit Part(ScriptedOperator& anOperator)
        : myOperator(anOperator)
    {
    }
    // This runs after the derived destructor of every kind of part, so each object reports its
    // deletion exactly once.
    ~Part() { myOperator.objectDeleted(); }

protected:
    ScriptedOperator& myOperator;
};

class Checker : public UserInterface::CancelCheckerImplementation, private Part
{
public:
    explicit Checker(ScriptedOperator& anOperator)
        : Part(anOperator)
    {
    }
    void check() override { myOperator.check(); }
    void checkPending() override { myOperator.checkPending(); }
};

class Asker : public UserInterface::QuestionImplementation, private Part
{
public:
    explicit Asker(ScriptedOperator& anOperator)
        : Part(anOperator)
    {
    }
    bool ask(const char* aQuestion) override { return myOperator.ask(aQuestion); }
};

class Field : public UserInterface::TextDisplayImplementation, private Part
{
public:
    Field(ScriptedOperator& anOperator, UserInterfaceFactory::TextField aField)
        : Part(anOperator)
        , myField(aField)
    {
        // A new field first reports an empty text, so both the field's history and the event log
        // start with an empty entry for it.
        myOperator.tell(myField, "");
    }
    void tell(const char* aStatement) override { myOperator.tell(myField, aStatement); }

private:
    UserInterfaceFactory::TextField myField;
};

class MessageBox : public UserInterface::MessageImplementation, private Part
{
public:
    explicit MessageBox(ScriptedOperator& anOperator)
        : Part(anOperator)
    {
    }
    void show(const char* aMessage) override { myOperator.show(aMessage); }
};

class ProgressBar : public UserInterface::ProgressDisplayImplementation, private Part
{
public:
    explicit ProgressBar(ScriptedOperator& anOperator)
        : Part(anOperator)
    {
    }
    void set(float aFraction) override { myOperator.setProgress(aFraction); }
};
}

void ScriptedOperator::answer(std::initializer_list<bool> someAnswers)
{
    // New answers queue behind any that are still unused, and ask consumes them first in, first
    // out.
    myAnswers.insert(myAnswers.end(), someAnswers.begin(), someAnswers.end());
}

void ScriptedOperator::stopAtCheck(int aCheck)
{
    // This value is compared by equality with the running check count, so 3 cancels on the third
    // check only and not on later ones.
    myStopAt = aCheck;
}

void ScriptedOperator::closeAtCheck(int aCheck)
{
    myCloseAt = aCheck;
}

void ScriptedOperator::onCheck(const std::function<void()>& anAction)
{
    myCheckAction = anAction;
}

void ScriptedOperator::stopAtPendingCheck(int aCheck)
{
    myPendingStopAt = aCheck;
}

void ScriptedOperator::stopOnceTrue(const std::function<bool()>& aPressed)
{
    myStopPressed = aPressed;
}

void ScriptedOperator::checkPending()
{
    // Pending checks keep a counter separate from check(). Because of the short-circuit, the
    // predicate is polled only when the count does not match.
    if (++myPendingChecks == myPendingStopAt || (myStopPressed && myStopPressed()))
    {
        throw Win32Implementation::CancelException();
    }
}

void ScriptedOperator::onAsk(const std::function<void()>& anAction)
{
    myAskAction = anAction;
}

std::unique_ptr<UserInterface::CancelCheckerImplementation> ScriptedOperator::newCancelChecker()
{
    // The count rises here, and the object's Part base reports the matching deletion later.
    ++myLiveObjects;
    return std::make_unique<Checker>(*this);
}

std::unique_ptr<UserInterface::QuestionImplementation> ScriptedOperator::newQuestion()
{
    ++myLiveObjects;
    return std::make_unique<Asker>(*this);
}

std::unique_ptr<UserInterface::TextDisplayImplementation> ScriptedOperator::newTextDisplay(TextField aField)
{
    ++myLiveObjects;
    return std::make_unique<Field>(*this, aField);
}

std::unique_ptr<UserInterface::MessageImplementation> ScriptedOperator::newMessage()
{
    ++myLiveObjects;
    return std::make_unique<MessageBox>(*this);
}

std::unique_ptr<UserInterface::ProgressDisplayImplementation> ScriptedOperator::newProgressDisplay()
{
    ++myLiveObjects;
    return std::make_unique<ProgressBar>(*this);
}

void ScriptedOperator::check()
{
    ++myChecks;
    myEvents.push_back("check");
    // The action runs before the stop tests, so it can change state that the stopOnceTrue
    // predicate reads on this same check.
    if (myCheckAction)
    {
        myCheckAction();
    }
    // Cancel takes priority over close: if both are set to the same check, CancelException is
    // thrown and ExitException never is.
    if (myChecks == myStopAt || (myStopPressed && myStopPressed()))
    {
        throw Win32Implementation::CancelException();
    }
    if (myChecks == myCloseAt)
    {
        throw Win32Implementation::ExitException();
    }
}

bool ScriptedOperator::ask(const std::string& aQuestion)
{
    myQuestions.push_back(aQuestion);
    myEvents.push_back("ask:" + aQuestion);
    if (myAskAction)
    {
        // The action runs before an answer is taken, so it may still queue the answer for this
        // question.
        myAskAction();
    }
    if (myAnswers.empty())
    {
        // An unscripted question fails the test without stopping it, and the code goes on as if
        // the operator answered no.
        ADD_FAILURE() << "unexpected question: " << aQuestion;
        return false;
    }
    const bool answer = myAnswers.front();
    myAnswers.pop_front();
    return answer;
}

void ScriptedOperator::show(const std::string& aMessage)
{
    myMessages.push_back(aMessage);
    myEvents.push_back("show:" + aMessage);
}

void ScriptedOperator::tell(TextField aField, const std::string& aText)
{
    // Any field other than MessagesField is logged as the current-file field.
    if (aField == MessagesField)
    {
        myMessagesField.push_back(aText);
        myEvents.push_back("messages:" + aText);
    }
    else
    {
        myCurrentFileField.push_back(aText);
        myEvents.push_back("file:" + aText);
    }
}

void ScriptedOperator::setProgress(float aFraction)
{
    myProgress.push_back(aFraction);
    std::ostringstream event;
    // The stream's default formatting is used, so 0.5 is logged as progress:0.5.
    event << "progress:" << aFraction;
    myEvents.push_back(event.str());
}
