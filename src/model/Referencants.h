#pragma once
// The records of a kind that name a record of another kind, and the array order of their kind
// run on them: the steps of a deletion that re-point or delete what names the deleted record,
// whether that kind is built or not (a base without its table has no such record).
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace brevanor {

class TNetBase;
class TOrdreDBReseauModal;

// The records of the table of that network name whose references of kind `genre` (one
// field, or any field when nil) name `numero`, in record order; none without the table.
std::vector<std::uint32_t> Referencants(TNetBase* base, std::string_view table, std::string_view genre,
                                        std::uint32_t numero, const char* champ = nullptr);

// Runs the order of that class name of the table's kind on the records given (an array order
// on all of them), locally in the mode of the order given, after `parametres` set its
// parameters; raises its failure. Nothing when there are no records; a table or a kind
// without that order refuses (code, element).
void ExecuterSurReferencants(TOrdreDBReseauModal* ordre, std::string_view table, std::string_view classe,
                             const std::vector<std::uint32_t>& numeros,
                             const std::function<void(TOrdreDBReseauModal*)>& parametres, std::uint32_t code,
                             std::uint32_t element);

}  // namespace brevanor
