#include "calc/math_errors.h"

namespace qx917 {

EOverflow::EOverflow() : EMathError("Gleitkommaüberlauf") {}
EInvalidOp::EInvalidOp() : EMathError("Ungültige Gleitkommaoperation") {}
EZeroDivide::EZeroDivide() : EMathError("Gleitkommadivision durch Null") {}

}  // namespace qx917
