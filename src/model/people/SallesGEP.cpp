/*
 * Declares the record kind that holds the GEP rooms, and offers functions to look a room up, read
 * it, describe it and change it. The constant tables at the top give the fields, the key, the text
 * dump, the cascade and the orders; GenreSalleGEP gathers them for the generic table and order
 * code. Reads go through sgTable, which yields a table only when it has a cursor. For a change,
 * sgOrdre builds the order, the caller sets its parameters, and sgProcedure runs it. Lookups
 * answer 0 for no room.
 */
#include "model/people/SallesGEP.h"

#include <array>
#include <cstring>

#include "core/services/Qo.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"

namespace brevanor {

namespace {

using TSG = TypeSalleGEP;

enum : std::uint8_t { sgIdent, sgNom, sgTraite };
// The enumerators above index this array, so both keep the same order. The third argument is the
// place in the network record: Ident takes bytes 0 to 3, Nom 4 to 19 (a length byte and 15
// characters) and Traite byte 20, which leaves 3 of the 24 bytes after it.
constexpr std::array sgChamps{
    ChampEntier("Ident", offsetof(TSG, Ident), 0),
    ChampTexte("Nom", offsetof(TSG, Nom), 4, LongueurNomSalleGEP),
    ChampEntier("Traite", offsetof(TSG, Traite), 20, 1),
};
constexpr std::array<std::uint8_t, 1> sgCle3{sgNom};
constexpr std::array sgIndex{TIndexGenre{3, sgCle3, true}};
constexpr std::array sgDump{TElementDump{"Nom = '%s';", sgNom}, TElementDump{"Traite = %s;", sgTraite, &MotBooleenDump}};
// Parameter 0 of the creation order is the name, hence the string CreerSalleGEP sets at 0.
constexpr std::array<std::uint8_t, 1> sgCreation{sgNom};
// The rooms of a deleted GEP room have none.
constexpr std::array sgCascades{TCascadeGenre{"SALLE", "SalleGEP", "TOrdreModifierSalleGEPSalle", ValeurCascade::Zero}};

using F = FormeOrdre;
constexpr std::span<const TChampGenre> sgC{sgChamps};
constinit const TClasseOrdreGenre sgOrdres[] = {
    {"TOrdreCreerSallesGEPParDefaut", &GenreSalleGEP, sgC, F::ParDefaut},
    {"TOrdreCreerSalleGEPSurModele", &GenreSalleGEP, sgC, F::CreerSurModele},
    {"TOrdreCreerSalleGEP", &GenreSalleGEP, sgC, F::Creer, -1, nullptr, nullptr, sgCreation},
    {"TOrdreSupprimerSalleGEP", &GenreSalleGEP, sgC, F::Supprimer},
    {"TOrdreModifierTraiteSalleGEP", &GenreSalleGEP, sgC, F::ModifierChamp, sgTraite, "Traite"},
};

TNetGenre* sgTable(TNetBase* base) {
  TNetGenre* t = TableSalleGEP(base);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

// The result is emptied first, so when no order could be built the caller gets false with a null
// result. A creation in mode 1 takes the same path as the other orders; in another mode it goes
// through ExecuterCreationGenre.
bool sgProcedure(TOrdreDBReseauModal* o, TResultatParCode** resultat, bool creation = false) {
  if (resultat != nullptr) *resultat = nullptr;
  if (o == nullptr) return false;
  return creation && o->GetMode() != 1 ? ExecuterCreationGenre(o, resultat) : ExecuterOrdreGenre(o, resultat);
}

TOrdreDBReseauModal* sgOrdre(TNetBase* base, const char* classe, std::uint8_t mode) {
  TNetGenre* t = sgTable(base);
  return t != nullptr ? CreerOrdreGenre(GenreSalleGEP, classe, t, mode) : nullptr;
}

}  // namespace

constinit const TGenreTable GenreSalleGEP{
    .Nom = "SALLEGEP",
    .ClasseTable = "TNetSalleGEP",
    .Module = ModuleSalleGEP,
    .TailleMemoire = sizeof(TSG),
    .TailleReseau = 24,
    .Champs = sgChamps,
    .Index = sgIndex,
    .Feminin = true,
    .Dump = sgDump,
    .Fusion = FusionGenre::ParCle,
    .Ordres = sgOrdres,
    .Cascades = sgCascades,
};

TNetGenre* TableSalleGEP(TNetBase* base) { return TableDuGenre(base, GenreSalleGEP.Nom); }

bool ExisteSalleGEP(TNetBase* base, std::uint32_t salleGEP) {
  TNetGenre* t = sgTable(base);
  return t != nullptr && t->Existe(salleGEP);
}

// A missing table, number 0 and an unreadable record all give 0; s is used only once LireArticle
// has succeeded.
std::uint32_t IdentSalleGEP(TNetBase* base, std::uint32_t salleGEP) {
  TNetGenre* t = sgTable(base);
  TSG s;
  return t != nullptr && salleGEP != 0 && TypeQo::LireArticle(t->Curseur(), salleGEP, &s) ? s.Ident : 0;
}

std::uint32_t NumeroSalleGEPDIdent(TNetBase* base, std::uint32_t ident) {
  TNetGenre* t = sgTable(base);
  std::uint32_t n = 0;
  return t != nullptr && ident != 0 && t->NumeroDIdent(ident, n) ? n : 0;
}

bool ChercherSalleGEPParNom(TNetBase* base, std::string_view nom) {
  TNetGenre* t = sgTable(base);
  if (t == nullptr) return false;
  // Only the name needs filling, since index 3 is built on Nom alone.
  TSG cle;
  EcrireTexteCourt(&cle.Nom, LongueurNomSalleGEP, nom);
  const std::uint32_t n = t->ChercherCle(3, &cle);
  return n != 0 && t->AllerA(n);
}

std::string NomSalleGEPCourant(TNetBase* base) {
  TNetGenre* t = sgTable(base);
  return t != nullptr && TypeQo::ArticleCourant(t->Curseur()) != 0
             ? LireTexteCourt(&reinterpret_cast<const TSG*>(t->Article())->Nom)
             : std::string();
}

// Without a current room the text is that of 0, the same as for a room not dealt with.
std::string TraiteSalleGEPTexteCourant(TNetBase* base) {
  TNetGenre* t = sgTable(base);
  return MotBooleenDump(t != nullptr && TypeQo::ArticleCourant(t->Curseur()) != 0
                            ? reinterpret_cast<const TSG*>(t->Article())->Traite
                            : 0);
}

std::string DecrireSalleGEP(TNetBase* base, std::uint32_t salleGEP, std::uint64_t champs, std::string_view suffixe,
                            std::int32_t retrait) {
  TNetGenre* t = sgTable(base);
  if (t == nullptr) return DumpInconnu("SalleGEP", salleGEP, retrait, suffixe);
  return DecrireArticle(t, salleGEP, champs, suffixe, retrait);
}

bool CreerSalleGEPSurModele(TNetBase* base, const TypeSalleGEP& modele, TResultatParCode** resultat,
                            std::uint8_t mode) {
  // A null order stays null through the cast, and sgProcedure then answers false. The order
  // receives a byte copy of the whole record.
  auto* o = dynamic_cast<TOrdreGenreCreation*>(sgOrdre(base, "TOrdreCreerSalleGEPSurModele", mode));
  if (o != nullptr) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&modele);
    o->Modele.assign(p, p + sizeof modele);
  }
  return sgProcedure(o, resultat, true);
}

bool CreerSalleGEP(TNetBase* base, std::string_view nom, TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = sgOrdre(base, "TOrdreCreerSalleGEP", mode);
  if (o != nullptr) {
    TSG s;
    // The name goes into a short text and back so that the order carries it already cut: "Gymnase
    // municipal" is sent as "Gymnase municip".
    EcrireTexteCourt(&s.Nom, LongueurNomSalleGEP, nom);
    o->SetChaine(0, LireTexteCourt(&s.Nom));
  }
  return sgProcedure(o, resultat, true);
}

bool ModifierTraiteSalleGEP(TNetBase* base, bool traite, TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = sgOrdre(base, "TOrdreModifierTraiteSalleGEP", mode);
  if (o != nullptr) o->SetCardinal(0, traite ? 1 : 0);
  return sgProcedure(o, resultat);
}

bool SupprimerSalleGEP(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = sgOrdre(base, "TOrdreSupprimerSalleGEP", mode);
  // Parameter 0 is the one utSupprimer reads as the forced flag when a user is deleted; here it is
  // false.
  if (o != nullptr) o->SetBooleen(0, false);
  return sgProcedure(o, resultat);
}

void InitialiserSallesGEP() { (void)EnregistrerGenre(GenreSalleGEP); }

}  // namespace brevanor
