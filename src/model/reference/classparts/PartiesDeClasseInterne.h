#pragma once
// What the files of the class-part kind share (not for other kinds).
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/reference/classparts/PartiesDeClasse.h"

namespace brevanor {

class TNetParametresFusion;
class TOrdreDBReseauModal;
class TResultat;

// The positions of the fields in the kind's field table.
enum : std::uint8_t {
  pcIdent,
  pcNom,
  pcEffectif,
  pcHorsEnseignement,
  pcClasse,
  pcPartition,
  pcDivision,
  pcNomDivision,
  pcGeneration,
  pcValeur,
  pcMarque,
  pcTransformation,
  pcNombreChamps
};

// The kind of the generation value: a subject for kind 1, nothing for the others.
inline constexpr std::array<const char*, 2> GenresValeurGenerationPartie{nullptr, "MATIERE"};

inline constexpr std::array<TChampGenre, pcNombreChamps> ChampsDesPartiesDeClasse{
    ChampEntier("Ident", offsetof(TypePartieDeClasse, Ident), 0),
    ChampTexte("Nom", offsetof(TypePartieDeClasse, Nom), 4, LongueurNomPartieDeClasse),
    ChampEntier("Effectif", offsetof(TypePartieDeClasse, Effectif), 24),
    ChampEntier("HorsEnseignement", offsetof(TypePartieDeClasse, HorsEnseignement), 28, 1),
    ChampReference("NumeroClasse", offsetof(TypePartieDeClasse, Classe), 32, "CLASSE", "Classe référencée inexistante",
                   54, true),
    ChampReference("NumeroPartition", offsetof(TypePartieDeClasse, Partition), 36, "PARTITION",
                   "Partition inexistante", 79),
    ChampReference("NumeroDivisionGEP", offsetof(TypePartieDeClasse, DivisionGEP), 40, "DIVISIONGEP",
                   "Division GEP Inexistante", 87),
    ChampTexte("NomDivisionGEP", offsetof(TypePartieDeClasse, NomDivisionGEP), 44, LongueurNomDivisionGEPPartie),
    ChampEntier("_GenerationAutomatique", offsetof(TypePartieDeClasse, GenerationAutomatique), 61, 1),
    ChampReferenceSelonOuBrut("ValeurGeneration", offsetof(TypePartieDeClasse, ValeurGeneration), 64, pcGeneration,
                              GenresValeurGenerationPartie, "Matière inexistante", 27),
    ChampEntier("MarqueContraintes", offsetof(TypePartieDeClasse, MarqueContraintes), SansReseau, 1),
    ChampReference("NumeroPartie", offsetof(TypePartieDeClasse, TransformationPartie), SansReseau, "PARTIEDECLASSE",
                   "PartieDeClasse inexistante", 11),
};

inline constexpr std::size_t NombreOrdresPartiesDeClasse = 14;
extern const TClasseOrdreGenre OrdresDesPartiesDeClasse[NombreOrdresPartiesDeClasse];

// The class-part services of the order's base; nil when none.
IServicesPartiesDeClasse* ServicesPartiesDeOrdre(TOrdreDBReseauModal* ordre);
IServicesPartiesDeClasse* ServicesPartiesDeBase(TNetBase* base);
// The modification records and the publications that name the part.
std::vector<std::uint32_t> PartiesAccesModifications(TNetBase* base, std::uint32_t partie);
std::vector<std::uint32_t> PartiesAccesPublications(TNetBase* base, std::uint32_t partie);
// The merge of one class part of another base.
TResultat* FusionnerPartieDeClasse(TNetGenre* table, void* source, TNetParametresFusion* parametres);

}  // namespace brevanor
