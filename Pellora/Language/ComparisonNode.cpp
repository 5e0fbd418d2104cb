#include "Pellora/Language/ComparisonNode.h"

#include "Platform/Assertion.h"
#include "Toolkit/Parameter/UnitText.h"

#include <utility>

ComparisonNode::ComparisonNode(std::unique_ptr<Operand> aLeftOperand, std::unique_ptr<ComparisonOperator> anOperator,
                               std::unique_ptr<Operand> aRightOperand)
{
    VORNA_ASSERT(aLeftOperand != NULL && anOperator != NULL && aRightOperand != NULL);
    myLeftOperand = std::move(aLeftOperand);
    myOperator = std::move(anOperator);
    myRightOperand = std::move(aRightOperand);
}

bool ComparisonNode::execute(ScriptMachine& aMachine)
{
    myLeftOperand->execute(aMachine);
    myRightOperand->execute(aMachine);
    // A script saved as UTF-8 compares with the unit's single-byte answer as
    // the same text: both sides in the units' code page.
    return myOperator->apply(UnitText::normalised(myLeftOperand->text()), UnitText::normalised(myRightOperand->text()));
}
