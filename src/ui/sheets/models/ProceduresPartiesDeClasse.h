#pragma once
// The class-part procedures the sheets call: each runs one order of the class-part kind in the
// mode given, its error into resultat (the caller frees it), and answers whether it succeeded.
// Names are cut to the part's 16 characters before the order is built.
#include <cstdint>
#include <string_view>

namespace brevanor {

class TNetBase;
class TResultatParCode;

// A new part of the class in the partition; made current when created.
bool CreerPartieDeClasse(TNetBase* base, std::string_view nom, std::uint32_t classe, std::uint32_t partition,
                         TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
// The part's entered head count; a missing part answers code 3.
bool ModifierEffectifPartieDeClasse(TNetBase* base, std::uint32_t partie, std::uint32_t effectif,
                                    TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
// The part's name; a missing part answers code 3.
bool RenommerPartieDeClasse(TNetBase* base, std::uint32_t partie, std::string_view nom,
                            TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);

}  // namespace brevanor
