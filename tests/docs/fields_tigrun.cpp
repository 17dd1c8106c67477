// tigrun's value fields under the labels its description file uses.
#include "tests/docs/doc_check.h"

namespace doc_check {

const FieldSpec FIELDS[] = {
    {"+Ub=",             {46, 3, 53, 3}},
    {"ein=Ub=",          {49, 9, 56, 9}},
    {"Uein=",            {6, 13, 13, 13}},
    {"genau gemessen =", {58, 14, 65, 14}},
    {"Rv=",              {16, 15, 30, 15}},
    {"Rc=",              {37, 6, 51, 6}},
    {"I Basis",          {16, 9, 30, 9}},
    {"Ic",               {18, 6, 30, 6}},
    {"m ==>",            {8, 20, 15, 20}},
};
const int FIELD_COUNT = sizeof FIELDS / sizeof FIELDS[0];

}  // namespace doc_check
