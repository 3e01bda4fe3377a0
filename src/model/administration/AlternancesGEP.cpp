/*
 * Declares the ALTERNANCEGEP table as constant data (its fields, one unique key and its order
 * classes) and gives the functions that search, create and change its records. A write goes
 * through agOrdre, which finds the table and builds the order of the given class name; the caller
 * then fills the parameters and agProcedure runs it. The two field changes take no record number,
 * so a search or a creation has to make the wanted record current beforehand.
 */
#include "model/administration/AlternancesGEP.h"

#include <array>

#include "core/services/Qo.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"

namespace brevanor {

namespace {

using TAG = TypeAlternanceGEP;

enum : std::uint8_t { agIdent, agCode, agNumerateur, agCodeCOF, agLibelleCourt, agLibelleLong, agTraite };
// A text takes a length byte plus its characters, so the wire offsets follow from the lengths:
// Code 4 + 1 + 3 = 8, CodeCOF 12 + 1 + 1 = 14, LibelleCourt 14 + 1 + 10 = 25, LibelleLong 25 + 1 +
// 40 = 66. Traite ends at 67, within the 68 bytes of TailleReseau. The rows keep the order of the
// enum above, whose values stand for them in the key and in the orders.
constexpr std::array agChamps{
    ChampEntier("Ident", offsetof(TAG, Ident), 0),
    ChampTexte("Code", offsetof(TAG, Code), 4, LongueurCodeAlternanceGEP),
    ChampEntier("Numerateur", offsetof(TAG, Numerateur), 8),
    ChampTexte("CodeCOF", offsetof(TAG, CodeCOF), 12, LongueurCodeCOFAlternanceGEP),
    ChampTexte("LibelleCourt", offsetof(TAG, LibelleCourt), 14, LongueurLibelleCourtAlternanceGEP),
    ChampTexte("LibelleLong", offsetof(TAG, LibelleLong), 25, LongueurLibelleLongAlternanceGEP),
    ChampEntier("Traite", offsetof(TAG, Traite), 66, 1),
};
constexpr std::array<std::uint8_t, 1> agCle3{agCode};
constexpr std::array agIndex{TIndexGenre{3, agCle3, true}};

using F = FormeOrdre;
constexpr std::span<const TChampGenre> agC{agChamps};
constinit const TClasseOrdreGenre agOrdres[] = {
    {"TOrdreCreerAlternancesGEPParDefaut", &GenreAlternanceGEP, agC, F::ParDefaut},
    {"TOrdreCreerAlternanceGEPSurModele", &GenreAlternanceGEP, agC, F::CreerSurModele},
    {"TOrdreSupprimerAlternanceGEP", &GenreAlternanceGEP, agC, F::Supprimer},
    {"TOrdreModifierNumerateurAlternanceGEP", &GenreAlternanceGEP, agC, F::ModifierChamp, agNumerateur, "Numerateur"},
    {"TOrdreModifierTraiteAlternanceGEP", &GenreAlternanceGEP, agC, F::ModifierChamp, agTraite, "Traite"},
};

TNetGenre* agTable(TNetBase* base) {
  TNetGenre* t = TableAlternanceGEP(base);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

TOrdreDBReseauModal* agOrdre(TNetBase* base, const char* classe, std::uint8_t mode) {
  TNetGenre* t = agTable(base);
  return t != nullptr ? CreerOrdreGenre(GenreAlternanceGEP, classe, t, mode) : nullptr;
}

// The result is cleared before the test on the order, so a caller finds no old error there when
// the table is missing. A creation in mode 1 runs as a plain order, since it leaves no new record
// to make current.
bool agProcedure(TOrdreDBReseauModal* o, TResultatParCode** resultat, bool creation = false) {
  if (resultat != nullptr) *resultat = nullptr;
  if (o == nullptr) return false;
  return creation && o->GetMode() != 1 ? ExecuterCreationGenre(o, resultat) : ExecuterOrdreGenre(o, resultat);
}

}  // namespace

constinit const TGenreTable GenreAlternanceGEP{
    .Nom = "ALTERNANCEGEP",
    .ClasseTable = "TNetAlternanceGEP",
    .Module = ModuleAlternanceGEP,
    .TailleMemoire = sizeof(TAG),
    .TailleReseau = 68,
    .Champs = agChamps,
    .Index = agIndex,
    .Feminin = true,
    .Fusion = FusionGenre::ParCle,
    .Ordres = agOrdres,
};

TNetGenre* TableAlternanceGEP(TNetBase* base) { return TableDuGenre(base, GenreAlternanceGEP.Nom); }

TypeAlternanceGEP InitialiserAlternanceGEP() { return TypeAlternanceGEP{}; }

bool ChercherAlternanceGEPParCode(TNetBase* base, std::string_view code) {
  TNetGenre* t = agTable(base);
  if (t == nullptr) return false;
  // Only Code is filled, as it is the one field of key 3.
  TAG cle;
  EcrireTexteCourt(&cle.Code, LongueurCodeAlternanceGEP, code);
  const std::uint32_t n = t->ChercherCle(3, &cle);
  return n != 0 && t->AllerA(n);
}

bool CreerAlternanceGEPSurModele(TNetBase* base, const TypeAlternanceGEP& modele, TResultatParCode** resultat,
                                 std::uint8_t mode) {
  auto* o = dynamic_cast<TOrdreGenreCreation*>(agOrdre(base, "TOrdreCreerAlternanceGEPSurModele", mode));
  if (o != nullptr) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&modele);
    // The bytes of the whole record are copied into the order, so the order keeps no pointer to
    // the caller's model.
    o->Modele.assign(p, p + sizeof modele);
  }
  return agProcedure(o, resultat, true);
}

bool ModifierNumerateurAlternanceGEPCourante(TNetBase* base, std::uint32_t numerateur, TResultatParCode** resultat,
                                             std::uint8_t mode) {
  TOrdreDBReseauModal* o = agOrdre(base, "TOrdreModifierNumerateurAlternanceGEP", mode);
  if (o != nullptr) o->SetCardinal(0, numerateur);
  return agProcedure(o, resultat);
}

bool ModifierTraiteAlternanceGEPCourante(TNetBase* base, bool traite, TResultatParCode** resultat,
                                         std::uint8_t mode) {
  TOrdreDBReseauModal* o = agOrdre(base, "TOrdreModifierTraiteAlternanceGEP", mode);
  if (o != nullptr) o->SetCardinal(0, traite ? 1 : 0);
  return agProcedure(o, resultat);
}

void InitialiserAlternancesGEP() { (void)EnregistrerGenre(GenreAlternanceGEP); }

}  // namespace brevanor
