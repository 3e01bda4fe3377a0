/*
 * Describes the period record to the generic table engine and answers the questions asked about
 * periods. GenrePeriode gathers the fields, indexes, checks, orders and merge steps, and
 * InitialiserModulePeriodes registers it; changes then go through orders, while the TPeriode
 * methods read. The record does not hold its calendars: queries derive them at each call from the
 * alternation relations. One period, the whole year, is known by its label and weeks together, and
 * many paths treat it apart. The school-year weeks are state shared per base, set by
 * CalculerSemainesAnnee and read by the checks and the week queries.
 */
#include "model/reference/year/Periodes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <set>

#include "containers/ArraysValeurs.h"
#include "core/objects/Calendrier.h"
#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/DomainesAnnee.h"
#include "model/reference/year/PeriodesInterne.h"
#include "model/reference/year/RelationsAlternances.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "netbase/NetDonnee.h"

namespace brevanor {

namespace {

using TPer = TypePeriode;

// These values are positions in perChamps, and the keys, the dump and the orders use them, so both
// lists have to keep the same order.
enum : std::uint8_t { perPosition, perIdent, perLibelle, perDomaine, perAbreviation, perRacine, perCouleur, perCloturee };

// The third argument is the offset in the wire record: Ident at 0, label 4 to 29, weeks 30 to 36,
// abbreviation 37 to 39, root label 40 to 65, then colour at 68 and the closed flag at 72, within
// the 76 bytes of TailleReseau. A new or wider field shifts those after it.
constexpr std::array perChamps{
    ChampEntier("Position", offsetof(TPer, Position), SansReseau),
    ChampEntier("Ident", offsetof(TPer, Ident), 0),
    ChampTexte("Libelle", offsetof(TPer, Libelle), 4, LargeurLibellePeriode),
    ChampSemaines("DomainePeriode", offsetof(TPer, DomainePeriode), 30),
    ChampTexte("Abreviation", offsetof(TPer, Abreviation), 37, LargeurAbreviationPeriode),
    ChampTexte("LibelleRacine", offsetof(TPer, LibelleRacine), 40, LargeurLibellePeriode),
    ChampEntier("Couleur", offsetof(TPer, Couleur), 68),
    ChampEntier("EstCloturee", offsetof(TPer, EstCloturee), 72, 1),
};
// The wire record begins with the Ident: the position is the table's, never stored.

constexpr std::array<std::uint8_t, 2> perCleDomaineLibelle{perDomaine, perLibelle};
constexpr std::array<std::uint8_t, 1> perCleDomaine{perDomaine};
constexpr std::array<std::uint8_t, 1> perCleLibelle{perLibelle};
// The numbers 3, 4 and 5 are the ones callers pass to ChercherCle and Periodes: 3 by weeks and
// label, 4 by weeks, 5 by label.
constexpr std::array perIndex{TIndexGenre{3, perCleDomaineLibelle, true}, TIndexGenre{4, perCleDomaine, false},
                              TIndexGenre{5, perCleLibelle, false}};
constexpr std::array perDump{
    TElementDump{"Libelle = '%s';", perLibelle},         TElementDump{"DomainePeriode = %s;", perDomaine},
    TElementDump{"Abreviation = '%s';", perAbreviation}, TElementDump{"LibelleRacine = '%s';", perRacine},
    TElementDump{"Couleur = %8x;", perCouleur},          TElementDump{"EstCloturee = %s;", perCloturee, &TexteBooleenDump},
};
// This order sets the parameter indexes of TOrdreCreerPeriode: label 0, weeks 1, with the calendar
// following at 2, as CreerPeriode fills them.
constexpr std::array<std::uint8_t, 2> perCreation{perLibelle, perDomaine};

TNetGenre* perTable(TNetBase* base) { return TablePeriodes(base); }

// The queries treat a table without a cursor like a missing one: no period, and 0, false or empty
// as the answer.
bool perPret(TNetGenre* t) { return t != nullptr && t->Curseur() != nullptr; }

TOrdreDBReseauModal* perOrdre(TNetQo* table, std::string_view classe, std::uint8_t mode,
                              TArrayOfNumero* tableau = nullptr) {
  return table != nullptr ? CreerOrdreGenre(GenrePeriode, classe, table, mode, tableau) : nullptr;
}

// The cast holds only while the form given to this class in perOrdres makes a TOrdreGenreCreation.
TOrdreGenreCreation* perOrdreSurModele(TNetQo* table, const TPer& modele, std::uint8_t mode) {
  auto* o = static_cast<TOrdreGenreCreation*>(perOrdre(table, "TOrdreCreerPeriodeSurModele", mode));
  if (o != nullptr) {
    // The record is copied byte by byte, so TypePeriode has to stay a plain structure without
    // pointers to owned data; the order then no longer depends on the caller's model.
    const auto* p = reinterpret_cast<const std::uint8_t*>(&modele);
    o->Modele.assign(p, p + sizeof modele);
  }
  return o;
}

// The whole-year period is created when missing; a failure under (66, 7, none).
TResultat* perCreerParDefaut(TOrdreDBReseauModal* o) {
  auto* t = dynamic_cast<TNetGenre*>(o->Table());
  // When the whole-year period already exists there is nothing to do, so running the order again
  // adds no second one.
  if (!perPret(t) || TPeriode::NumeroAnneeComplete(t->GetBase()) != 0) return nullptr;
  TPossede<TOrdreGenreCreation> c(perOrdreSurModele(t, ArticleAnneeComplete(), o->GetMode()));
  // Stays null as long as no failure is added, and null is what the caller reads as success.
  TResultatParCode* cumul = nullptr;
  (void)TResultatParCode::AjouterSiErreur(c->Executer(), cumul, ModulePeriode, 7, NumeroAucun);
  return cumul;
}

// A set is already ordered and free of duplicates, so the result can go straight to
// std::binary_search, as several queries do.
std::vector<std::uint32_t> perTries(std::set<std::uint32_t> s) { return {s.begin(), s.end()}; }

// The whole-year period is deleted only when forced (38). The period's meeting sessions go
// to the whole-year period and its relations go, all in the order's mode and transaction.
TResultat* perSupprimer(TOrdreDBReseauModal* o) {
  auto* u = static_cast<TOrdreDBReseauUnitaire*>(o);
  const std::uint32_t n = u->GetNumeroCible();
  return o->TraiterForme(ModulePeriode, 9, n, [&] {
    auto* t = dynamic_cast<TNetGenre*>(o->Table());
    if (!perPret(t)) LeverErreurParCode(3, n);
    // The table has to stand on the target before its current article is read below.
    o->AllerAExistant(n);
    TPer a;
    std::memcpy(&a, t->Article(), sizeof a);
    // Parameter 0 is the force flag; without it the whole-year period stops the order here, before
    // any dependent record is changed.
    if (!o->GetBooleen(0) && TPeriode::EstAnneeComplete(a)) LeverErreurParCode(38, n);
    TNetBase* base = o->Base();
    // The meeting sessions of the period go to the whole-year period.
    ExecuterSurReferencants(o, "SESSIONRENCONTRE", "TOrdreModifierPeriodeTableauSessionsRencontre",
                            ArticlesReferencant(TableDuGenre(base, "SESSIONRENCONTRE"), "Periode", n),
                            [base](TOrdreDBReseauModal* m) { m->SetCardinal(0, TPeriode::NumeroAnneeComplete(base)); },
                            9, n);
    // Its relations with alternations and calendars go; their alternations become yearly
    // again when they are left without weeks.
    const std::vector<std::uint32_t> relations = RelationsDePeriode(base, n);
    if (!relations.empty()) {
      // Gathered before the relations are deleted, since afterwards nothing would link the period
      // to its alternations. The set keeps an alternation used in several calendars from being
      // handled twice.
      std::set<std::uint32_t> alternances;
      for (const auto& [r, rel] : RelationsAlternancePeriodeCalendrier(base))
        if (rel.NumeroPeriode == n) alternances.insert(rel.NumeroAlternance);
      ExecuterSurReferencants(o, GenreRelationAlternancePeriodeCalendrier.Nom,
                              "TOrdreSupprimerTableauDeRelationsAlternancePeriodeCalendrier", relations, {}, 9, n);
      // Has to follow the deletion of the relations, because whether an alternation is left
      // without weeks depends on them being gone.
      ExecuterSurReferencants(o, "ALTERNANCE", "TOrdreReinitialiserTableauAlternancesAnnuellesSiNecessaire",
                              perTries(std::move(alternances)), {}, 9, n);
    }
    // Without writing, the dependent orders above have still run in the same mode and only this
    // last step is left out.
    if (o->AvecEcriture()) {
      // The orders run above may have moved the table, so it is put back on the target before the
      // deletion.
      o->AllerAExistant(n);
      o->EcrireSuppression(n);
    }
  });
}

// A period made from parameters starts as the whole-year record (its abbreviation, root
// label and colour), its label and weeks then set.
void perInitialiserModele(TOrdreDBReseauModal*, void* modele) {
  // The copy covers the whole record, so the label and weeks written by the order afterwards
  // replace those of the whole year.
  const TPer a = ArticleAnneeComplete();
  std::memcpy(modele, &a, sizeof a);
}

// Any change of the whole-year period is refused (8).
std::uint32_t perControle(TOrdreDBReseauModal* ordre, TNetGenre* table, const void* article, std::uint32_t& element) {
  // An order that is not a unit order on one target passes with 0.
  auto* u = dynamic_cast<TOrdreDBReseauUnitaire*>(ordre);
  if (u == nullptr || table->Curseur() == nullptr) return 0;
  TPer ancien;
  // The test looks at the stored record, not at the new one, so a change of label or weeks cannot
  // make the whole-year period pass for an ordinary one.
  std::memcpy(&ancien, table->Article(), sizeof ancien);
  (void)article;
  if (!TPeriode::EstAnneeComplete(ancien)) return 0;
  // Tells the caller which period the refusal concerns.
  element = u->GetNumeroCible();
  return 8;
}

// The checks of the records: every period but the whole year has a calendar, and its weeks
// lie in the school year.
bool perDansUnCalendrier(TNetGenre* table, const void* article) {
  const auto* a = static_cast<const TPer*>(article);
  if (TPeriode::EstAnneeComplete(*a)) return true;
  // The record does not carry its own number, so it is taken from the cursor, which has to stand
  // on the record being checked.
  const std::uint32_t n = TypeQo::ArticleCourant(table->Curseur());
  return !TPeriode::CalendriersDeLaPeriode(table->GetBase(), n).empty();
}

bool perDansAnneeScolaire(TNetGenre* table, const void* article) {
  const auto* a = static_cast<const TPer*>(article);
  if (TPeriode::EstAnneeComplete(*a)) return true;
  // What remains after the subtraction lies outside the school year. With a school year of weeks 1
  // to 44, a period of weeks 40 to 46 leaves 45 and 46 and fails; a period without weeks passes.
  return (a->DomainePeriode - SemainesAnnee(table->GetBase())).EstVide();
}

constexpr std::array perVerificateurs{
    TVerificateurGenre{perIdent, nullptr, "TOrdreSupprimerPeriode", true, &perDansUnCalendrier,
                       "Aucun calendrier n'existe pour le Periode "},
    TVerificateurGenre{perDomaine, nullptr, "TOrdreSupprimerPeriode", true, &perDansAnneeScolaire,
                       "Domaine hors année scolaire pour la Periode "},
};

// A period of another base: the period of the same weeks and name, or else a copy of it; the
// merge's correspondences record which (the alternation relations are translated by them).
TResultat* perFusionner(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  if (table->Curseur() == nullptr) return nullptr;
  TPer modele = *static_cast<const TPer*>(source);
  // Position and Ident belong to the source base, so they are cleared before the record serves as
  // a key or a model here.
  modele.Position = 0;
  modele.Ident = 0;
  // Index 3 compares weeks and label, so a period that differs only in colour, abbreviation or
  // closed flag counts as the same one and is not copied.
  std::uint32_t trouve = table->ChercherCle(3, &modele);
  if (trouve == 0) {
    TPossede<TOrdreGenreCreation> o(perOrdreSurModele(table, modele, 0));
    if (o == nullptr) return nullptr;
    // A failed creation ends here, before any correspondence is noted.
    if (TResultat* r = o->Executer()) return r;
    trouve = o->GetNumeroCree();
  }
  // Without parameters, or with a source table of another type, the period is still found or
  // copied, but no correspondence is kept.
  auto* depuis = parametres != nullptr ? dynamic_cast<TNetGenre*>(parametres->TableSource) : nullptr;
  if (trouve != 0 && depuis != nullptr) {
    parametres->Correspondances.NoterCorrespondanceFusion(depuis, TypeQo::ArticleCourant(source), trouve);
  }
  return nullptr;
}

// Before merging the periods of a chosen base (kind 1): two bases of at least two periods each
// must have the same periods (weeks and name), each closed alike; otherwise the merge is
// refused with the translated reason, shown first.
TResultat* perAvantFusion(TNetGenre* table, TNetGenre* source, TNetParametresFusion* parametres) {
  // Null lets the merge go on; the comparison needs kind 1 and both tables ready.
  if (parametres == nullptr || parametres->Genre != 1 || source == nullptr || source->Curseur() == nullptr ||
      table->Curseur() == nullptr)
    return nullptr;
  const auto sources = TPeriode::Periodes(source->GetBase(), 3);
  const std::uint32_t nombre = table->NombreArticles();
  // A base with fewer than two periods, such as one holding only the whole year, is not compared.
  if (sources.size() < 2 || nombre < 2) return nullptr;
  const char* cle = nullptr;
  // The loop below only looks from source to target, so the equal count has to cover periods that
  // exist in the target alone.
  if (sources.size() != nombre) {
    cle = "WinFusionErreurPeriode";
  } else {
    for (const auto& [n, p] : sources) {
      TPer cible;
      std::uint32_t trouve = 0;
      {
        // The search moves the table; the guard puts it back at the end of this block.
        TPositionGardee garde(table);
        trouve = table->ChercherCle(3, &p);
      }
      if (trouve == 0 || !TPeriode::LireArticle(table->GetBase(), trouve, cible)) {
        cle = "WinFusionErreurPeriode";
        break;
      }
      // Both flags are reduced to true or false first, so two different non-zero values count as
      // equally closed.
      if ((cible.EstCloturee != 0) != (p.EstCloturee != 0)) {
        cle = "WinFusionErreurPeriodeCloturee";
        break;
      }
    }
  }
  if (cle == nullptr) return nullptr;
  std::string texte, titre;
  TraduireCle(cle, texte);
  TraduireCle("WinFusionImpossible", titre);
  (void)AfficherMessageDonnees(table->GetBase()->Contexte(), titre + "\r\n" + texte);
  // The message shown above has the title in front, while the returned error carries the reason
  // alone.
  return Creer<TErreur>(texte);
}

using F = FormeOrdre;
constexpr std::span<const TChampGenre> perC{perChamps};
// The calendar model (0 trimesters, 1 semesters) and the calendar, as its ident.
constexpr TProprieteDeclaree perProprietesPourCalendrier[] = {
    {"_ModeleCalendrier", "CARDINAL", tkInteger, nullptr, true, -1},
    {"NumeroCalendrier", "CARDINAL", tkInteger, nullptr, true, -1},
};
// One entry per parameter, in the order of the property table: the model is a plain number and has
// null, the calendar refers to a record of its kind.
constexpr const char* perGenresPourCalendrier[] = {nullptr, "CALENDRIER"};
// The calendar a new period is tied to (none: 0), as its ident.
constexpr TProprieteDeclaree perProprietesCalendrier[] = {{"NumeroCalendrier", "CARDINAL", tkInteger, nullptr, true, -1}};
constexpr const char* perGenresCalendrier[] = {"CALENDRIER"};
// The new alternation of the period, as its ident.
constexpr TProprieteDeclaree perProprietesAlternance[] = {{"NumeroAlternance", "CARDINAL", tkInteger, nullptr, true, -1}};
constexpr const char* perGenresAlternance[] = {"ALTERNANCE"};
// In the array forms the last name is the unit order applied to the elements. The 0 and 2 given to
// TraiterCreerPeriodeDansCalendrier are the index of the calendar parameter: first when a model is
// given, third after the label and weeks. It has to follow any change in perCreation.
constinit const TClasseOrdreGenre perOrdres[] = {
    {"TOrdreCreerPeriodesParDefaut", &GenrePeriode, perC, F::ParDefaut, -1, nullptr, nullptr, {}, &perCreerParDefaut},
    {"TOrdreCreerPeriodeSurModele", &GenrePeriode, perC, F::CreerSurModele, -1, nullptr, nullptr, {},
     [](TOrdreDBReseauModal* o) { return TraiterCreerPeriodeDansCalendrier(o, 0); }, perProprietesCalendrier,
     perGenresCalendrier},
    {"TOrdreCreerPeriode", &GenrePeriode, perC, F::Creer, -1, nullptr, nullptr, perCreation,
     [](TOrdreDBReseauModal* o) { return TraiterCreerPeriodeDansCalendrier(o, 2); }, perProprietesCalendrier,
     perGenresCalendrier},
    {"TOrdreSupprimerPeriode", &GenrePeriode, perC, F::Supprimer, -1, nullptr, nullptr, {}, &perSupprimer},
    {"TOrdreSupprimerTableauDePeriodes", &GenrePeriode, perC, F::SupprimerTableau, -1, nullptr,
     "TOrdreSupprimerPeriode"},
    {"TOrdreModifierLibellePeriode", &GenrePeriode, perC, F::ModifierChamp, perLibelle, "Libelle"},
    {"TOrdreModifierDomainePeriode", &GenrePeriode, perC, F::ModifierChamp, perDomaine, "_DomainePeriode"},
    {"TOrdreModifierAbreviationPeriode", &GenrePeriode, perC, F::ModifierChamp, perAbreviation, "Abreviation"},
    {"TOrdreModifierLibelleRacinePeriode", &GenrePeriode, perC, F::ModifierChamp, perRacine, "LibelleRacine"},
    {"TOrdreModifierCouleurPeriode", &GenrePeriode, perC, F::ModifierChamp, perCouleur, "Couleur"},
    {"TOrdreModifierEstClotureePeriode", &GenrePeriode, perC, F::ModifierChamp, perCloturee, "EstCloturee"},
    {"TOrdreModifierEstClotureeTableauPeriodes", &GenrePeriode, perC, F::ModifierChampTableau, perCloturee,
     "EstCloturee", "TOrdreModifierEstClotureePeriode"},
    {"TOrdreCreerPeriodesPourCalendrier", &GenrePeriode, perC, F::Table, -1, nullptr, nullptr, {},
     &TraiterCreerPeriodesPourCalendrier, perProprietesPourCalendrier, perGenresPourCalendrier},
    {"TOrdreModifierAlternancePeriode", &GenrePeriode, perC, F::Unitaire, -1, nullptr, nullptr, {},
     &TraiterModifierAlternancePeriode, perProprietesAlternance, perGenresAlternance},
};

// The school-year weeks of a base, held with its evaluation state; nil without a context.
TypeDomaineHebdomadaire* perSemainesAnnee(TNetBase* base) {
  // The pointer leads into the shared state itself, so writing through it changes the school year
  // for every reader of that base.
  TParametresEvaluation* etat = ParametresEvaluation(base);
  return etat != nullptr ? &etat->SemainesAnnee : nullptr;
}

}  // namespace

// perOrdres points to this object and this object points to perOrdres; constinit makes both ready
// at compile time, so no start-up order matters between them.
constinit const TGenreTable GenrePeriode{
    .Nom = "PERIODE",
    .ClasseTable = "TNetPeriode",
    .Module = ModulePeriode,
    .TailleMemoire = sizeof(TPer),
    .TailleReseau = 76,
    .Champs = perChamps,
    .Index = perIndex,
    .Verificateurs = perVerificateurs,
    .Dump = perDump,
    .Ordres = perOrdres,
    .Controle = &perControle,
    .InitialiserModele = &perInitialiserModele,
    .Fusionner = &perFusionner,
    .AvantFusion = &perAvantFusion,
    .DefautsALaCreation = true,
};

TNetGenre* TablePeriodes(TNetBase* base) { return TableDuGenre(base, GenrePeriode); }

TypePeriode InitialiserPeriode() { return {}; }

TypePeriode ArticleAnneeComplete() {
  // Made once: every field is a constant (the texts converted at the first call).
  static const TPer modele = [] {
    // Starting from a default record leaves Position, Ident and the closed flag at their initial
    // values.
    TPer a;
    EcrireTexteCourt(&a.Libelle, LargeurLibellePeriode, LibelleAnneeComplete);
    EcrireTexteCourt(&a.LibelleRacine, LargeurLibellePeriode, LibelleAnneeComplete);
    EcrireTexteCourt(&a.Abreviation, LargeurAbreviationPeriode, "AC");
    // The full range of weeks is stored, not the school year, so the record keeps matching its key
    // when the school-year dates change.
    a.DomainePeriode = TypeDomaineHebdomadaire::AnneeEntiere();
    a.Couleur = CouleurAnneeComplete;
    return a;
  }();
  return modele;
}

bool TPeriode::Existe(TNetBase* base, std::uint32_t periode) {
  TNetGenre* t = perTable(base);
  return perPret(t) && periode != 0 && t->Existe(periode);
}

std::uint32_t TPeriode::Nombre(TNetBase* base) {
  TNetGenre* t = perTable(base);
  return perPret(t) ? t->NombreArticles() : 0;
}

bool TPeriode::LireArticle(TNetBase* base, std::uint32_t periode, TypePeriode& article) {
  // The record is reset first, so after a false result the caller holds a default period and not
  // leftovers of an earlier read.
  article = InitialiserPeriode();
  TNetGenre* t = perTable(base);
  if (!perPret(t) || periode == 0 || !t->Existe(periode)) return false;
  // The read moves the table; the guard gives the caller its position back.
  TPositionGardee garde(t);
  if (!t->AllerA(periode)) return false;
  std::memcpy(&article, t->Article(), sizeof article);
  return true;
}

// Both conditions are needed: an ordinary period may cover all the weeks under another name and
// remains an ordinary one.
bool TPeriode::EstAnneeComplete(const TypePeriode& article) {
  return LireTexteCourt(&article.Libelle) == LibelleAnneeComplete &&
         article.DomainePeriode == TypeDomaineHebdomadaire::AnneeEntiere();
}

bool TPeriode::EstAnneeComplete(TNetBase* base, std::uint32_t periode) {
  TPer a;
  return LireArticle(base, periode, a) && EstAnneeComplete(a);
}

std::uint32_t TPeriode::NumeroAnneeComplete(TNetBase* base) {
  TNetGenre* t = perTable(base);
  if (!perPret(t)) return 0;
  // The model serves as the key; index 3 looks only at its weeks and label, so a different colour
  // or abbreviation in the stored record does not matter.
  const TPer cle = ArticleAnneeComplete();
  TPositionGardee garde(t);
  return t->ChercherCle(3, &cle);
}

bool TPeriode::ChercherAnneeComplete(TNetBase* base) {
  const std::uint32_t n = NumeroAnneeComplete(base);
  // Unlike NumeroAnneeComplete, this leaves the table on the period found. A non-zero number also
  // proves that the table exists, so the pointer needs no test.
  return n != 0 && perTable(base)->AllerA(n);
}

bool TPeriode::ChercherParDomaineEtLibelle(TNetBase* base, const TypeDomaineHebdomadaire& semaines,
                                            const std::string& libelle) {
  TNetGenre* t = perTable(base);
  if (!perPret(t)) return false;
  TPer cle;
  cle.DomainePeriode = semaines;
  EcrireTexteCourt(&cle.Libelle, LargeurLibellePeriode, libelle);
  // Declared outside the block so that the guard ends before AllerA: it would otherwise undo the
  // move. When nothing is found, the table stays where it was.
  std::uint32_t n = 0;
  {
    TPositionGardee garde(t);
    n = t->ChercherCle(3, &cle);
  }
  return n != 0 && t->AllerA(n);
}

bool TPeriode::ChercherParIdent(TNetBase* base, std::uint32_t ident) {
  const std::uint32_t n = NumeroDIdent(base, ident);
  return n != 0 && perTable(base)->AllerA(n);
}

std::uint32_t TPeriode::Ident(TNetBase* base, std::uint32_t periode) {
  TNetGenre* t = perTable(base);
  std::uint32_t ident = 0;
  // 0 means no ident, just as 0 means no period in the reverse lookup.
  return perPret(t) && periode != 0 && t->IdentDeNumero(periode, ident) ? ident : 0;
}

std::uint32_t TPeriode::NumeroDIdent(TNetBase* base, std::uint32_t ident) {
  TNetGenre* t = perTable(base);
  std::uint32_t n = 0;
  return perPret(t) && ident != 0 && t->NumeroDIdent(ident, n) ? n : 0;
}

TypeDomaineHebdomadaire TPeriode::GetDomaine(TNetBase* base, std::uint32_t periode) {
  TPer a;
  (void)LireArticle(base, periode, a);
  // The result of the read can be ignored, because a failed read leaves the weeks of a default
  // record.
  return a.DomainePeriode;
}

std::string TPeriode::GetNom(TNetBase* base, std::uint32_t periode) {
  TPer a;
  if (!LireArticle(base, periode, a)) return {};
  // The stored label of the whole year is a fixed text that serves to recognise it, so the
  // displayed name comes from the dictionary instead.
  if (!EstAnneeComplete(a)) return LireTexteCourt(&a.Libelle);
  std::string t;
  TraduireCle("WinPeriodeAnneeComplete", t);
  return t;
}

std::string TPeriode::Abreviation(TNetBase* base, std::uint32_t periode) {
  TPer a;
  if (!LireArticle(base, periode, a)) return {};
  // As with the name, only the whole-year period takes its text from the dictionary.
  if (!EstAnneeComplete(a)) return LireTexteCourt(&a.Abreviation);
  std::string t;
  TraduireCle("WinPeriodeAbreviationAnneeComplete", t);
  return t;
}

bool TPeriode::EstCloturee(TNetBase* base, std::uint32_t periode) {
  TPer a;
  // A period that cannot be read counts as not closed.
  return LireArticle(base, periode, a) && a.EstCloturee != 0;
}

std::vector<std::pair<std::uint32_t, TypePeriode>> TPeriode::Periodes(TNetBase* base, std::int32_t index) {
  std::vector<std::pair<std::uint32_t, TPer>> liste;
  TNetGenre* t = perTable(base);
  if (!perPret(t)) return liste;
  const std::uint32_t nombre = t->NombreArticles();
  // Positions in an index start at 1, and the last one equals the number of articles.
  for (std::uint32_t p = 1; p <= nombre; ++p) {
    TPer a;
    // The number and the record are read at the same position of the same index, which is what
    // makes them a matching pair.
    const std::uint32_t n = TypeQo::ArticleALaPosition(t->Curseur(), p, index);
    (void)TypeQo::LireALaPosition(t->Curseur(), index, p, &a);
    liste.emplace_back(n, a);
  }
  return liste;
}

std::uint32_t TPeriode::PositionDansIndex(TNetBase* base, std::uint32_t periode, std::int32_t index) {
  // Reads the whole table in index order, then counts from 1; 0 means that the period was not
  // found.
  const auto liste = Periodes(base, index);
  for (std::size_t i = 0; i < liste.size(); ++i)
    if (liste[i].first == periode) return static_cast<std::uint32_t>(i + 1);
  return 0;
}

std::vector<std::uint32_t> TPeriode::PeriodesDuCalendrier(TNetBase* base, std::uint32_t calendrier,
                                                          bool avecAnneeComplete) {
  std::set<std::uint32_t> s;
  // Several relations may link the same period and calendar through different alternations; the
  // set keeps the period once.
  for (const auto& [n, r] : RelationsAlternancePeriodeCalendrier(base))
    if (r.NumeroCalendrier == calendrier && Existe(base, r.NumeroPeriode)) s.insert(r.NumeroPeriode);
  // The whole year is dropped only when another period remains. If 1 is the whole year, {1, 4, 6}
  // gives {4, 6}, while {1} stays as it is.
  if (!avecAnneeComplete && s.size() > 1) s.erase(NumeroAnneeComplete(base));
  return perTries(std::move(s));
}

std::vector<std::uint32_t> TPeriode::CalendriersDeLaPeriode(TNetBase* base, std::uint32_t periode) {
  std::set<std::uint32_t> s;
  // Calendar number 0 means a relation without calendar and does not count as one.
  for (const auto& [n, r] : RelationsAlternancePeriodeCalendrier(base))
    if (r.NumeroPeriode == periode && r.NumeroCalendrier != 0) s.insert(r.NumeroCalendrier);
  return perTries(std::move(s));
}

bool TPeriode::ExisteRelation(TNetBase* base, std::uint32_t periode, std::uint32_t calendrier) {
  for (const auto& [n, r] : RelationsAlternancePeriodeCalendrier(base))
    if (r.NumeroPeriode == periode && r.NumeroCalendrier == calendrier) return true;
  return false;
}

bool TPeriode::EstPartagee(TNetBase* base, std::uint32_t periode) {
  // The whole-year period counts as shared even without a calendar; another period needs at least
  // two.
  return EstAnneeComplete(base, periode) || CalendriersDeLaPeriode(base, periode).size() > 1;
}

std::uint32_t TPeriode::RangDansCalendrier(TNetBase* base, std::uint32_t calendrier, std::uint32_t periode) {
  if (!Existe(base, periode)) return 0;
  // The whole-year period is asked for too, so it takes a rank like the others.
  const auto du = PeriodesDuCalendrier(base, calendrier, true);
  std::uint32_t rang = 0;
  // Index 4 sorts by weeks, so ranks follow the course of the year. If a calendar has periods 2
  // and 5 and the index gives 2, 3, 5, period 3 is not counted and period 5 has rank 2.
  for (const auto& [n, a] : Periodes(base, 4)) {
    if (std::binary_search(du.begin(), du.end(), n)) ++rang;
    if (n == periode) return rang;
  }
  return 0;
}

TypeDomaineHebdomadaire TPeriode::DomaineDesPeriodes(TNetBase* base, const std::vector<std::uint32_t>& periodes) {
  TypeDomaineHebdomadaire d{};
  // Shared weeks count once in the union, and an empty list gives an empty set.
  for (std::uint32_t p : periodes) d = d | GetDomaine(base, p);
  return d;
}

bool TPeriode::ExisteContenantSemaine(TNetBase* base, std::int32_t semaine, std::uint32_t calendrier) {
  const auto toutes = Periodes(base, 3);
  const std::uint32_t annee = NumeroAnneeComplete(base);
  // Judged on all the periods of the base, not on those of the calendar asked for.
  const bool seule = toutes.size() == 1;
  std::vector<std::uint32_t> du;
  if (calendrier != 0) du = PeriodesDuCalendrier(base, calendrier, true);
  for (const auto& [n, a] : toutes) {
    if (calendrier != 0 && !std::binary_search(du.begin(), du.end(), n)) continue;
    // The whole year contains every week and would make the answer true each time, so it counts
    // only when the base has no other period.
    if (n == annee && !seule) continue;
    if (a.DomainePeriode.Contient(semaine)) return true;
  }
  return false;
}

TypeDomaineHebdomadaire TPeriode::DomaineDesPeriodesTouchees(TNetBase* base, const TypeDomaineHebdomadaire& semaines,
                                                             std::uint32_t calendrier) {
  TypeDomaineHebdomadaire resultat{};
  const std::uint32_t annee = NumeroAnneeComplete(base);
  if (calendrier != 0) {
    const auto du = PeriodesDuCalendrier(base, calendrier, true);
    // With a single period in the calendar there is nothing to divide, so the answer is the full
    // year whatever weeks were asked for.
    if (du.size() == 1) return TypeDomaineHebdomadaire::AnneeEntiere();
    for (std::uint32_t p : du) {
      if (p == annee) continue;
      const TypeDomaineHebdomadaire d = GetDomaine(base, p);
      // The whole period is added, not just the overlap: asking for week 5 with a period of weeks
      // 1 to 12 gives weeks 1 to 12.
      if (!(d & semaines).EstVide()) resultat = resultat | d;
    }
  } else {
    const auto toutes = Periodes(base, 3);
    for (const auto& [n, a] : toutes) {
      // Same rule as above for the whole base: the whole year is left out as soon as another
      // period exists.
      if (n == annee && toutes.size() > 1) continue;
      if (!(a.DomainePeriode & semaines).EstVide()) resultat = resultat | a.DomainePeriode;
    }
  }
  const TypeDomaineHebdomadaire an = SemainesAnnee(base);
  // When the periods touched cover the school year, the result is widened to the full year. With a
  // school year of 44 weeks, periods 1 to 20 and 21 to 44 together give every week, those after 44
  // included.
  if ((an - resultat).EstVide()) resultat = TypeDomaineHebdomadaire::AnneeEntiere();
  return resultat;
}

TypeDomaineHebdomadaire DomaineDansPeriodes(TNetBase* base, const TypeDomaineHebdomadaire& semaines,
                                            std::uint32_t calendrier) {
  return TPeriode::DomaineDesPeriodesTouchees(base, semaines, calendrier);
}

TypeDomaineHebdomadaire SemainesAnnee(TNetBase* base) {
  const TypeDomaineHebdomadaire* s = perSemainesAnnee(base);
  // Without an evaluation state no week is excluded, so the checks against the school year let
  // every period through.
  return s != nullptr ? *s : TypeDomaineHebdomadaire::AnneeEntiere();
}

void ReinitialiserSemainesAnnee(TNetBase* base) {
  if (TypeDomaineHebdomadaire* s = perSemainesAnnee(base)) *s = TypeDomaineHebdomadaire::AnneeEntiere();
}

void CalculerSemainesAnnee(TNetBase* base, double premier, double dernier) {
  TypeDomaineHebdomadaire* s = perSemainesAnnee(base);
  if (s == nullptr) return;
  // Dates that are not finite, or a million days or more apart, are kept away from the week
  // calculation and the last week number is used. Only a result of 1 to 51 gives an interval: 44
  // gives weeks 1 to 44, while 0 or 52 gives the full year.
  const std::int32_t w = std::isfinite(premier) && std::isfinite(dernier) && std::fabs(dernier - premier) < 1.0e6
                             ? TMethodesCalendrier::NumeroSemaine(false, dernier, premier)
                             : DerniereSemaineAnnee;
  *s = w >= 1 && w <= 51 ? TypeDomaineHebdomadaire::Intervalle(1, w) : TypeDomaineHebdomadaire::AnneeEntiere();
}

void CalculerSemainesAnnee(TNetBase* base) {
  // The stored weeks do not follow the grid by themselves, so this has to run again after a change
  // of the year's first or last date.
  const TGrilleSemaine g = GrilleDeBase(base);
  CalculerSemainesAnnee(base, g.DebutAnnee, g.FinAnnee);
}

TOrdreDBReseauModal* OrdrePeriode(TNetBase* base, const char* classe, std::uint8_t mode, TArrayOfNumero* tableau) {
  return perOrdre(perTable(base), classe, mode, tableau);
}

bool CreerPeriodesParDefaut(TNetBase* base, TResultatParCode** resultat) {
  return ExecuterOrdreGenre(OrdrePeriode(base, "TOrdreCreerPeriodesParDefaut", 0), resultat);
}

bool CreerPeriode(TNetBase* base, const std::string& libelle, const TypeDomaineHebdomadaire& semaines,
                  TResultatParCode** resultat, std::uint8_t mode, std::uint32_t* cree, std::uint32_t calendrier) {
  auto* o = static_cast<TOrdreDBReseauCreation*>(OrdrePeriode(base, "TOrdreCreerPeriode", mode));
  // A missing order takes the same path as an executed one, so the caller gets its answer in one
  // form.
  if (o == nullptr) return ExecuterOrdreGenre(nullptr, resultat);
  // The guard owns the order until the return, which keeps it alive while the created number is
  // read below.
  TPossede<TOrdreDBReseauCreation> garde(o);
  o->SetChaine(0, libelle);
  o->SetInt64(1, TMethodesDomaine::VersInt64(semaines));
  o->SetCardinal(2, calendrier);
  TResultat* r = o->Executer();
  // Written whether or not the creation succeeded, so the caller has to look at the returned value
  // before using the number.
  if (cree != nullptr) *cree = o->GetNumeroCree();
  return TResultatParCode::Succes(r, resultat);
}

void InitialiserModulePeriodes() { (void)EnregistrerGenre(GenrePeriode); }

}  // namespace brevanor
