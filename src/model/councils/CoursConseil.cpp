/*
 * Changes fields of council courses by running orders on the course table. The entry points at the
 * end choose an order descriptor and give ccoExecuter a function that sets the order's values; the
 * order's handler reads them back by rank and calls ccoModifier, which edits a copy of the record
 * and has the timetable access write it. The array orders write nothing themselves: they run the
 * matching unit order on the elements one by one. InitialiserCoursConseil registers the
 * descriptors.
 */
#include "model/councils/CoursConseil.h"

#include <array>
#include <cstring>
#include <functional>

#include "containers/ArraysValeurs.h"
#include "core/objects/Serialisation.h"
#include "core/services/Qo.h"
#include "model/councils/ConseilsDeClasse.h"
#include "model/courses/Cours.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/AccesEmploiDuTemps.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using F = FormeOrdre;

// The cast is unchecked, so only handlers of unit orders may come here: an array order has no
// single target.
std::uint32_t ccoCible(TOrdreDBReseauModal* o) { return static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible(); }

// A council course of the order's table changed by `changer` and written back through the
// timetable access; any other course is left as it is. A missing course answers 3.
TResultat* ccoModifier(TOrdreDBReseauModal* o, std::uint32_t module, const std::function<void(TypeCours&)>& changer,
                       const double* derniereModif = nullptr) {
  const std::uint32_t n = ccoCible(o);
  return o->TraiterForme(module, 4, n, [&] {
    o->ControlerConversion();
    auto* t = dynamic_cast<TNetGenre*>(o->Table());
    // Failures in this body are raised as codes, so no later step runs after one. A table without
    // a cursor answers 3, like a missing course.
    if (t == nullptr || t->Curseur() == nullptr) LeverErreurParCode(3, n);
    o->AllerAExistant(n);
    // The change is made on a local copy. The table's record is touched only once the access is
    // known to exist, so the error 4 for a missing access leaves it as it was.
    TypeCours c;
    std::memcpy(&c, t->Article(), sizeof c);
    // Both cases end as a success with nothing written: a course that is not a council's, and an
    // order run without writing. The conversion and the course's existence have been checked by
    // then.
    if (c.StatutCours != SC_ConseilDeClasse || !o->AvecEcriture()) return;
    TNetBase* base = o->Base();
    TAccesEmploiDuTemps* acces =
        base->Contexte() != nullptr ? ServicesEmploiDuTemps(*base->Contexte(), base->GetNumero()).Acces : nullptr;
    if (acces == nullptr) LeverErreurParCode(4, n);
    changer(c);
    std::memcpy(t->Article(), &c, sizeof c);
    // A non-null result is a failure. It is freed here and replaced by code 4, so its detail does
    // not reach the caller.
    if (TResultat* r = acces->EnregistrerCoursCourant()) {
      Liberer(r);
      LeverErreurParCode(4, n);
    }
    // The write-back stamps the course with the clock: a date given is written over it.
    if (derniereModif != nullptr) {
      // The table is placed on the course again rather than relying on where the write-back left
      // it.
      o->AllerAExistant(n);
      reinterpret_cast<TypeCours*>(t->Article())->DerniereModif = *derniereModif;
      o->EcrireModification(n);
    }
  });
}

// States 0 (failed) and 4 (not placed) leave the council without place.
void ccoEtat(TypeCours& c, std::uint8_t etat) {
  c.Etat = etat;
  if (etat == EC_EnEchec || etat == EC_NonPlace) c.Place = PlaceConseilNonPlace;
}

TResultat* ccoModifierEtat(TOrdreDBReseauModal* o) {
  // Rank 0 holds the state. The entry points set it from a std::uint8_t, so the narrowing loses
  // nothing.
  const auto etat = static_cast<std::uint8_t>(o->GetCardinal(0));
  return ccoModifier(o, ModuleCoursConseil, [etat](TypeCours& c) { ccoEtat(c, etat); });
}

TResultat* ccoModifierEtatPlaceDuree(TOrdreDBReseauModal* o) {
  const auto etat = static_cast<std::uint8_t>(o->GetCardinal(0));
  const std::uint32_t place = o->GetCardinal(1), duree = o->GetCardinal(2);
  // Failures of this order carry ModuleConseilDeClasse, where the other unit orders use
  // ModuleCoursConseil; code that tests the module must allow for both.
  return ccoModifier(o, ModuleConseilDeClasse, [&](TypeCours& c) {
    // The place has to be set before the state, as ccoEtat may clear it. With state 4, place 12
    // and duration 3, the course ends with PlaceConseilNonPlace and still takes duration 3.
    c.Place = place;
    ccoEtat(c, etat);
    c.Duree = duree;
  });
}

TResultat* ccoModifierPresident(TOrdreDBReseauModal* o) {
  const std::uint32_t president = o->GetCardinal(0);
  return ccoModifier(o, ModuleCoursConseil, [president](TypeCours& c) { c.PresidentConseil = president; });
}

TResultat* ccoModifierDerniereModif(TOrdreDBReseauModal* o) {
  const double date = o->GetDateHeure(0);
  // The changer is empty: the record is written back with its fields unchanged, and only then does
  // the given date replace the stamp.
  return ccoModifier(o, ModuleCoursConseil, [](TypeCours&) {}, &date);
}

// An array form: its unit order on each course, in the array's mode, the failures gathered
// under (159, 4).
TResultat* ccoTableau(TOrdreDBReseauModal* o, const TClasseOrdreGenre& unitaire) {
  auto* tableau = static_cast<TOrdreDBReseauTableau*>(o)->GetTableau();
  TResultatParCode* cumul = nullptr;
  // A missing or empty array runs no unit order and answers null, as a success does. A failure
  // does not stop the loop: the courses after it are still handled.
  for (std::int32_t i = 0; tableau != nullptr && i < tableau->NombreElements(); ++i) {
    auto* u = Creer<TOrdreGenreUnitaire>(unitaire, o->Table(), o->GetMode());
    // Only value 0 is copied, so this form suits unit orders that take a single cardinal. The
    // conversion error goes along because it is the unit order's handler that checks it.
    u->SetCardinal(0, o->GetCardinal(0));
    u->SetErreurConversion(o->GetErreurConversion());
    (void)u->ExecuterEnLocalSurEtCumuler(tableau->ElementDeRang(i), cumul, ModuleCoursConseil, 4, NumeroAucun);
  }
  return cumul;
}

constexpr TProprieteDeclaree ccoEtatP[] = {{"_EtatConseil", "CARDINAL", tkInteger, nullptr, true, -1}};
// The order of the rows gives the ranks shared by the handler and the entry point: 0 state, 1
// place, 2 duration.
constexpr TProprieteDeclaree ccoEtatPlaceDureeP[] = {{"_EtatConseil", "CARDINAL", tkInteger, nullptr, true, -1},
                                                      {"Place", "CARDINAL", tkInteger, nullptr, true, -1},
                                                      {"Duree", "CARDINAL", tkInteger, nullptr, true, -1}};
constexpr TProprieteDeclaree ccoPresidentP[] = {{"NumeroPresident", "CARDINAL", tkInteger, nullptr, true, -1}};
constexpr const char* ccoPresidentG[] = {"PRESIDENTCONSEIL"};
constexpr TProprieteDeclaree ccoDateP[] = {{"DerniereModif", "TDateTime", tkFloat, nullptr, true, -1}};

// Declared ahead of their definitions because the array handlers below name them.
extern const TClasseOrdreGenre ccoEtatUnitaire;
extern const TClasseOrdreGenre ccoPresidentUnitaire;
TResultat* ccoTableauEtat(TOrdreDBReseauModal* o) { return ccoTableau(o, ccoEtatUnitaire); }
TResultat* ccoTableauPresident(TOrdreDBReseauModal* o) { return ccoTableau(o, ccoPresidentUnitaire); }

constinit const TClasseOrdreGenre ccoEtatUnitaire{
    "TOrdreModifierEtatConseilCoursConseil", &GenreCours, {}, F::Unitaire, -1, nullptr, nullptr, {},
    &ccoModifierEtat, ccoEtatP};
constinit const TClasseOrdreGenre ccoPresidentUnitaire{
    "TOrdreModifierPresidentConseilCoursConseil", &GenreCours, {}, F::Unitaire, -1, nullptr, nullptr,
    {}, &ccoModifierPresident, ccoPresidentP, ccoPresidentG};
// The entry points pick these rows by position: 0 state array, 1 state with place and duration, 2
// president array, 3 date of last change. A row inserted before the end would shift the others and
// make an entry point run the wrong order.
constinit const TClasseOrdreGenre ccoOrdres[] = {
    {"TOrdreModifierEtatConseilTableauCoursConseils", &GenreCours, {}, F::Tableau, -1, nullptr, nullptr,
     {}, &ccoTableauEtat, ccoEtatP},
    {"TOrdreModifierEtatConseilPlaceEtDureeConseilCours", &GenreCours, {}, F::Unitaire, -1, nullptr,
     nullptr, {}, &ccoModifierEtatPlaceDuree, ccoEtatPlaceDureeP},
    {"TOrdreModifierPresidentConseilTableauCoursConseils", &GenreCours, {}, F::Tableau, -1, nullptr,
     nullptr, {}, &ccoTableauPresident, ccoPresidentP, ccoPresidentG},
    {"TOrdreModifierDerniereModifCoursConseil", &GenreCours, {}, F::Unitaire, -1, nullptr, nullptr, {},
     &ccoModifierDerniereModif, ccoDateP},
};

// Runs the row's order on the course (a unit order) or the courses (an array order).
bool ccoExecuter(TNetBase* base, const TClasseOrdreGenre& ligne, std::uint32_t cours,
                 const std::vector<std::uint32_t>* tableau, TResultatParCode** resultat, std::uint8_t mode,
                 const std::function<void(TOrdreDBReseauModal*)>& valeurs) {
  TNetGenre* t = TCours::Table(base);
  // Without a course table the answer is code 3 on the given course number, which is 0 for the
  // array entry points.
  if (t == nullptr) return TResultatParCode::Succes(Creer<TResultatParCode>(ModuleCoursConseil, 3u, cours), resultat);
  TOrdreDBReseauModal* o = nullptr;
  // Owned here and declared outside the branch so that it lives until the order has run: the order
  // is only given a bare pointer to it.
  auto liste = CreerPossede<TArrayOfNumero>();
  if (tableau != nullptr) {
    for (const std::uint32_t n : *tableau) (void)liste->Ajouter(n);
    o = Creer<TOrdreGenreTableau>(ligne, liste.get(), t, mode);
  } else {
    auto* u = Creer<TOrdreGenreUnitaire>(ligne, t, mode);
    u->SetNumeroCible(cours);
    o = u;
  }
  // The values must be in place before the order runs, since the handlers read them by rank.
  valeurs(o);
  return ExecuterOrdreGenre(o, resultat);
}

}  // namespace

void InitialiserCoursConseil() {
  // The two unit descriptors stand outside ccoOrdres, so they are registered on their own.
  EnregistrerClasse(ccoEtatUnitaire);
  EnregistrerClasse(ccoPresidentUnitaire);
  for (const TClasseOrdreGenre& o : ccoOrdres) EnregistrerClasse(o);
}

bool ModifierEtatConseilCoursConseil(TNetBase* base, std::uint32_t cours, std::uint8_t etat,
                                     TResultatParCode** resultat, std::uint8_t mode) {
  return ccoExecuter(base, ccoEtatUnitaire, cours, nullptr, resultat, mode,
                     [etat](TOrdreDBReseauModal* o) { o->SetCardinal(0, etat); });
}

bool ModifierEtatConseilTableauCoursConseils(TNetBase* base, const std::vector<std::uint32_t>& cours,
                                             std::uint8_t etat, TResultatParCode** resultat, std::uint8_t mode) {
  // The course argument is 0 because the targets come from the array.
  return ccoExecuter(base, ccoOrdres[0], 0, &cours, resultat, mode,
                     [etat](TOrdreDBReseauModal* o) { o->SetCardinal(0, etat); });
}

bool ModifierEtatConseilPlaceEtDureeConseilCours(TNetBase* base, std::uint32_t cours, std::uint8_t etat,
                                                 std::uint32_t place, std::uint32_t duree,
                                                 TResultatParCode** resultat, std::uint8_t mode) {
  return ccoExecuter(base, ccoOrdres[1], cours, nullptr, resultat, mode, [&](TOrdreDBReseauModal* o) {
    o->SetCardinal(0, etat);
    o->SetCardinal(1, place);
    o->SetCardinal(2, duree);
  });
}

bool ModifierPresidentConseilCoursConseil(TNetBase* base, std::uint32_t cours, std::uint32_t president,
                                          TResultatParCode** resultat, std::uint8_t mode) {
  return ccoExecuter(base, ccoPresidentUnitaire, cours, nullptr, resultat, mode,
                     [president](TOrdreDBReseauModal* o) { o->SetCardinal(0, president); });
}

bool ModifierPresidentConseilTableauCoursConseils(TNetBase* base, const std::vector<std::uint32_t>& cours,
                                                  std::uint32_t president, TResultatParCode** resultat,
                                                  std::uint8_t mode) {
  return ccoExecuter(base, ccoOrdres[2], 0, &cours, resultat, mode,
                     [president](TOrdreDBReseauModal* o) { o->SetCardinal(0, president); });
}

bool ModifierDerniereModifCoursConseil(TNetBase* base, std::uint32_t cours, double date, TResultatParCode** resultat,
                                       std::uint8_t mode) {
  // The value is a date at rank 0, not a cardinal, to match GetDateHeure(0) in the handler.
  return ccoExecuter(base, ccoOrdres[3], cours, nullptr, resultat, mode,
                     [date](TOrdreDBReseauModal* o) { o->SetDateHeure(0, date); });
}

}  // namespace brevanor
