// The course labels: the kind's declaration with its three protected defaults, its deletion
// that takes the label off its courses through the timetable facade in the order's own mode,
// its accessors and procedures.
#include "model/establishment/LibellesCours.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "core/services/Qo.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "platform/Collation.h"

namespace brevanor {

namespace {

using TLc = TypeLibelleCours;

// Positions in lcChamps, used by the key, the dump and the orders; both lists must keep the same
// order.
enum : std::uint8_t { lcIdent, lcLibelle };
// The number takes bytes 0 to 3. The text starts at 4 with its length byte and 20 characters, so
// it ends at 25, within the 28 bytes of the record.
constexpr std::array lcChamps{
    ChampEntier("Ident", offsetof(TLc, Ident), 0),
    ChampTexte("Libelle", offsetof(TLc, Libelle), 4, LongueurLibelleCours),
};
// Key 3 is the label alone. The search by text and the alphabetical rank both ask for it by this
// number.
constexpr std::array<std::uint8_t, 1> lcCle3{lcLibelle};
constexpr std::array lcIndex{TIndexGenre{3, lcCle3, true}};
constexpr std::array<const char*, 3> lcParDefaut{"WinLibelleCoursGeneral", "WinLibelleCoursTDiriges",
                                                 "WinLibelleCoursTPratiques"};
constexpr std::array lcDump{TElementDump{"Libelle = '%s';", lcLibelle}};
constexpr std::array<const char*, 1> lcChampsCours{"LibelleCours"};
// The first usage comes from the label itself, through its protection; the second comes from the
// courses whose LibelleCours field holds its number.
constexpr std::array lcUtilisations{
    TUtilisationGenre{.Demande = UtilisationLibelleCoursParDefaut, .Utilise = &UtiliseSiProtege},
    TUtilisationGenre{.Demande = UtilisationLibelleCoursParCours, .Genre = "COURS", .Champs = lcChampsCours},
};

// Missing 3; a default label unforced 38; its courses lose it through the facade opened in the
// order's mode (checking only, the facade checks and writes nothing), a refusal 9; then, unless
// checking only, the label goes.
TResultat* lcSupprimer(TOrdreDBReseauModal* o) {
  // The cast is unchecked, so this routine may only be attached to an order that targets one
  // record, as its single entry in lcOrdres does.
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  return o->TraiterForme(ModuleLibelleCours, 9, n, [&] {
    auto* t = dynamic_cast<TNetGenre*>(o->Table());
    if (t == nullptr || t->Curseur() == nullptr) LeverErreurParCode(3, n);
    // The table must stand on label n before the next test, which reads the current record through
    // Article().
    o->AllerAExistant(n);
    // Forcing lifts this refusal only; a missing label or a refusal by the facade still stops the
    // order.
    if (!o->GetBooleen(0) && EstArticleProtege(t, t->Article())) LeverErreurParCode(38, n);
    TNetBase* base = o->Base();
    TNetGenre* cours = TableDuGenre(base, "COURS");
    // The course numbers are gathered before the facade changes anything, so the list does not
    // depend on a field being cleared meanwhile.
    const std::vector<std::uint32_t> numeros =
        cours != nullptr ? ArticlesReferencant(cours, "LibelleCours", n) : std::vector<std::uint32_t>{};
    // The facade is needed only when a course has the label; an unused label can be deleted in a
    // base without facade.
    if (!numeros.empty()) {
      TContexteApplication* contexte = base->Contexte();
      IFacadeEmploiDuTemps* facade =
          contexte != nullptr ? ServicesEmploiDuTemps(*contexte, base->GetNumero()).Facade : nullptr;
      // Label 0 is how a course holds none, and the domain covers the whole year so that no week
      // keeps the label. An absent facade counts as a refusal: deleting anyway would leave courses
      // naming a label that is gone.
      if (facade == nullptr ||
          !facade->ModifierLibelleCoursSelonMode(o->GetMode(), numeros, 0, TypeDomaineHebdomadaire::AnneeEntiere()))
        LeverErreurParCode(9, n);
    }
    // A checking order stops here, after the same tests as a real one, so it reports the same
    // refusals.
    if (!o->AvecEcriture()) return;
    // The position is taken again because the work on the courses came in between, and the
    // deletion must bear on label n.
    o->AllerAExistant(n);
    o->EcrireSuppression(n);
  });
}

// The label is the creation's only parameter, number 0, as CreerLibelleCours sets it.
constexpr std::array<std::uint8_t, 1> lcCreation{lcLibelle};
using F = FormeOrdre;
constexpr std::span<const TChampGenre> lcC{lcChamps};
constinit const TClasseOrdreGenre lcOrdres[] = {
    {"TOrdreCreerLibellesCoursParDefaut", &GenreLibelleCours, lcC, F::ParDefaut},
    {"TOrdreCreerLibelleCoursSurModele", &GenreLibelleCours, lcC, F::CreerSurModele},
    {"TOrdreCreerLibelleCours", &GenreLibelleCours, lcC, F::Creer, -1, nullptr, nullptr, lcCreation},
    {"TOrdreSupprimerLibelleCours", &GenreLibelleCours, lcC, F::Supprimer, -1, nullptr, nullptr, {}, &lcSupprimer},
    {"TOrdreModifierLibelleLibelleCours", &GenreLibelleCours, lcC, F::ModifierChamp, lcLibelle, "Libelle"},
};

// Null for a table without cursor too, so one test covers both cases.
TNetGenre* lcTable(TNetBase* base) {
  TNetGenre* t = TableLibelleCours(base);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

}  // namespace

// A label refers to no other kind, so neither verifier nor control is declared. The link runs the
// other way, from the courses, and is handled by lcUtilisations and lcSupprimer.
constinit const TGenreTable GenreLibelleCours{
    .Nom = "LIBELLECOURS",
    .ClasseTable = "TVozEvoelleCours",
    .Module = ModuleLibelleCours,
    .TailleMemoire = sizeof(TLc),
    .TailleReseau = TailleReseauLibelleCours,
    .Champs = lcChamps,
    .Index = lcIndex,
    .ParDefaut = lcParDefaut,
    .ChampLibelle = lcLibelle,
    .Dump = lcDump,
    .Fusion = FusionGenre::ParCle,
    .Ordres = lcOrdres,
    .DefautsALaCreation = true,
    .Utilisations = lcUtilisations,
};

void InitialiserLibellesCours() { (void)EnregistrerGenre(GenreLibelleCours); }

TNetGenre* TableLibelleCours(TNetBase* base) { return TableDuGenre(base, GenreLibelleCours.Nom); }

// 0 stands both for an empty table and for none.
std::uint32_t NombreLibellesCours(TNetBase* base) {
  TNetGenre* t = lcTable(base);
  return t != nullptr ? t->NombreArticles() : 0;
}

bool ExisteLibelleCours(TNetBase* base, std::uint32_t numero) {
  return ExisteDansGenre(base, GenreLibelleCours.Nom, numero);
}

// A failed read is ignored on purpose: the text stays empty, so a missing label and an unreadable
// one look alike to the caller.
std::string LibelleDeLibelleCours(TNetBase* base, std::uint32_t numero) {
  std::string texte;
  (void)LireTexteChampGenre(lcTable(base), numero, "Libelle", texte);
  return texte;
}

bool ChercherLibelleCoursParLibelle(TNetBase* base, std::string_view libelle) {
  TNetGenre* t = lcTable(base);
  if (t == nullptr) return false;
  TLc cle;
  // The key is cut to 20 characters like a stored label, so a longer text finds the label its
  // first 20 characters make.
  EcrireTexteCourt(&cle.Libelle, LongueurLibelleCours, libelle);
  const std::uint32_t n = t->ChercherCle(3, &cle);
  return n != 0 && t->AllerA(n);
}

// With labels A, C and E, the text "B" gives 2 and "F" gives 3, which is also the rank of "E": the
// last rank does not tell whether the text comes after all. Without labels the result is 0.
std::uint32_t RangAlphabetiqueLibelleCours(TNetBase* base, std::string_view texte) {
  TNetGenre* t = lcTable(base);
  const std::vector<std::uint32_t> numeros = NumerosSelonIndex(t, 3);
  // The scan stops at the first label not before the text, so it relies on key 3 giving the labels
  // in an order that agrees with the locale comparison.
  for (std::size_t i = 0; i < numeros.size(); ++i)
    if (platform::ComparerTexteLocale(LibelleDeLibelleCours(base, numeros[i]), texte) >= 0)
      return static_cast<std::uint32_t>(i + 1);
  return static_cast<std::uint32_t>(numeros.size());
}

// The protection is tested on a local copy of record numero, unlike in lcSupprimer, which tests
// the table's current record.
bool EstLibelleCoursParDefaut(TNetBase* base, std::uint32_t numero) {
  TNetGenre* t = lcTable(base);
  TLc l;
  return t != nullptr && numero != 0 && t->Existe(numero) && TypeQo::LireArticle(t->Curseur(), numero, &l) &&
         EstArticleProtege(t, &l);
}

// The bits of demandes add up: 3 asks both whether the label is a default one and whether a course
// has it.
std::uint32_t UtilisationLibelleCours(TNetBase* base, std::uint32_t numero, std::uint32_t demandes) {
  return UtilisationsGenre(TableLibelleCours(base), numero, demandes);
}

bool CreerLibellesCoursParDefaut(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterOrdreGenre(OrdreGenreDeBase(GenreLibelleCours, base, "TOrdreCreerLibellesCoursParDefaut", mode),
                            resultat);
}

bool CreerLibelleCours(TNetBase* base, std::string_view libelle, TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = OrdreGenreDeBase(GenreLibelleCours, base, "TOrdreCreerLibelleCours", mode);
  if (o != nullptr) o->SetChaine(0, std::string(libelle));
  return mode == 1 ? ExecuterOrdreGenre(o, resultat) : ExecuterCreationGenre(o, resultat);
}

bool SupprimerLibelleCours(TNetBase* base, std::uint32_t numero, bool forcer, TResultatParCode** resultat,
                           std::uint8_t mode) {
  // The boolean goes in as parameter 0, where lcSupprimer reads it to decide whether a default
  // label may go.
  return ExecuterSurArticleGenre(GenreLibelleCours, base, "TOrdreSupprimerLibelleCours", numero, resultat, mode,
                                 [&](TOrdreDBReseauModal* o) { o->SetBooleen(0, forcer); });
}

bool ModifierLibelleLibelleCours(TNetBase* base, std::uint32_t numero, std::string_view libelle,
                                 TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreLibelleCours, base, "TOrdreModifierLibelleLibelleCours", numero, resultat, mode,
                                 [&](TOrdreDBReseauModal* o) { o->SetChaine(0, std::string(libelle)); });
}

}  // namespace brevanor
