// The orders and the verifiers of the alternation kind.
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/AlternancesInterne.h"
#include "model/reference/year/OrdresAlternancesCalendriers.h"
#include "model/reference/year/RelationsAlternances.h"
#include "model/reference/year/ServicesAlternances.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/precisions/SaisiePrecision.h"
#include "model/timetable/relations/OrdresRelationCoursRessource.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using TAlt = TypeAlternance;
// First part of each result built here: (7, error code, record number). The second part differs
// between orders, so 4, 8 or 9 must be read together with the order that raised it.
constexpr std::uint32_t altoModule = ModuleAlternance;

// A copy of the order's current record, so changing it does nothing to the table until it is
// copied back into Tampon and written. The order must already be positioned, which is why the
// callers run AllerAExistant first.
TAlt altoCourant(TOrdreDBReseauModal* o) {
  TAlt a;
  std::memcpy(&a, o->Tampon(), sizeof a);
  return a;
}

// The translated text is cut to the width of the stored code. Without the cut, a longer
// translation could never equal the code read back from a record, and the frequency verifier below
// would miss it.
std::string altoTraduction(const char* cle) {
  std::string texte;
  TraduireCle(cle, texte);
  return TexteCoupe(texte, LargeurCodeAlternance);
}

// The default alternations: the no-alternation article, then H, Q, Q1 and Q2.
struct TAlternanceParDefaut {
  const char* Cle;  // nil: the empty code
  bool Demi;        // numerator (W + 1) div 2, else W (0 for the empty code)
  std::uint8_t Choix;
};
// The first entry alone gets no weeks; the four others cover the whole year. Q, Q1 and Q2 share
// their weeks and numerator and differ only in the frequency bits: 6 is 2 + 4, either fortnight.
constexpr std::array<TAlternanceParDefaut, 5> altoParDefaut{{{nullptr, false, FrequenceChaqueSemaine},
                                                             {"WinAlternanceH", false, FrequenceChaqueSemaine},
                                                             {"WinAlternanceQ", true, FrequenceQuinzaine},
                                                             {"WinAlternanceQ1", true, FrequenceQ1},
                                                             {"WinAlternanceQ2", true, FrequenceQ2}}};

// Each missing default alternation is created by the creation order, in this order's mode;
// each failure goes under (7, 7, none) and the others go on.
TResultat* altoCreerParDefaut(TOrdreDBReseauModal* o) {
  TNetBase* base = o->Base();
  if (TAlternance::Table(base) == nullptr) return nullptr;
  const std::uint32_t semaines = TAlternance::NombreSemainesAnnee(base);
  TResultatParCode* cumul = nullptr;
  for (const TAlternanceParDefaut& d : altoParDefaut) {
    const std::string code = d.Cle != nullptr ? altoTraduction(d.Cle) : std::string();
    // Makes the order repeatable: codes already present are left as they are, whatever their
    // numerator or weeks. The search ignores case, so an existing "q1" also counts as Q1.
    if (TAlternance::NumeroDeCode(base, code) != 0) continue;
    // The half is rounded up. With a 43-week year, H gets 43 and Q, Q1 and Q2 get (43 + 1) / 2 =
    // 22; with 44 weeks the half is 45 / 2 = 22 as well.
    const std::uint32_t numerateur = d.Cle == nullptr ? 0 : (d.Demi ? (semaines + 1) / 2 : semaines);
    const TypeDomaineHebdomadaire domaine =
        d.Cle == nullptr ? TypeDomaineHebdomadaire{} : TypeDomaineHebdomadaire::AnneeEntiere();
    auto* ordre = static_cast<TOrdreDBReseauCreation*>(
        OrdreCreerAlternance(base, code, o->GetMode(), domaine, d.Choix, numerateur));
    // The return value is ignored on purpose of the loop: the failure is kept in cumul, which
    // stays nil when nothing went wrong, and the next default is still tried.
    if (ordre != nullptr) (void)ordre->ExecuterEnLocalEtCumuler(0, cumul, altoModule, 7, NumeroAucun);
  }
  return cumul;
}

// The creation from values: a model record (the code cut to 3 characters) created by the
// creation on a model in the same mode, whose result and new number are this order's.
TResultat* altoCreer(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreDBReseauCreation*>(o);
  // Tested before the parameters are read, so that a value that failed to convert never reaches
  // the model record.
  if (o->GetErreurConversion()) return Creer<TResultatParCode>(altoModule, 11, NumeroAucun);
  // Starting from the initial record leaves Position and Ident at zero; only the four fields
  // carried by the parameters are filled in below.
  TAlt modele = TAlternance::Initialiser();
  EcrireTexteCourt(&modele.Code, LargeurCodeAlternance, TexteCoupe(o->GetChaine(0), LargeurCodeAlternance));
  modele.Numerateur = o->GetCardinal(1);
  modele.ChoixFrequence = static_cast<std::uint8_t>(o->GetCardinal(2));
  modele.DomaineAlternance = TMethodesDomaine::DepuisInt64(o->GetInt64(3));
  // Executed directly rather than through ExecuterOrdreGenre, because this order must still exist
  // afterwards to give its new number. TPossede keeps it until the function returns.
  TPossede<TOrdreGenreCreation> sur(static_cast<TOrdreGenreCreation*>(
      CreerOrdreGenre(GenreAlternance, "TOrdreCreerAlternanceSurModele", o->Table(), o->GetMode())));
  if (sur == nullptr) return Creer<TResultatParCode>(altoModule, 5, NumeroAucun);
  const auto* p = reinterpret_cast<const std::uint8_t*>(&modele);
  // The model travels as the raw bytes of TypeAlternance, so its layout must be the one described
  // by the kind's field table.
  sur->Modele.assign(p, p + sizeof modele);
  TResultat* r = sur->Executer();
  // Copied before the result is returned, whether or not the creation succeeded; callers must look
  // at the result before they use the number.
  c->SetNumeroCree(sur->GetNumeroCree());
  return r;
}

// The records of a kind's table whose 4-byte field at that memory offset holds the value.
std::vector<std::uint32_t> altoPortant(TNetGenre* t, std::size_t decalage, std::uint32_t valeur) {
  std::vector<std::uint32_t> numeros;
  // A base without that table simply has no carriers, so the deletion skips the matching step
  // instead of failing.
  if (t == nullptr || t->Curseur() == nullptr) return numeros;
  const std::uint32_t nombre = t->NombreArticles();
  std::vector<std::uint8_t> article(t->Genre().TailleMemoire);
  // Positions start at 1 and follow index 1. The numbers are gathered before anything is changed,
  // so callers can then modify or delete those records without disturbing this walk.
  for (std::uint32_t p = 1; p <= nombre; ++p) {
    const std::uint32_t n = TypeQo::LireALaPosition(t->Curseur(), 1, p, article.data());
    std::uint32_t v = 0;
    std::memcpy(&v, article.data() + decalage, sizeof v);
    // The buffer is reused from one position to the next, so after a read that returns 0 it may
    // hold an earlier record. The test on n keeps that stale value from being counted.
    if (n != 0 && v == valeur) numeros.push_back(n);
  }
  return numeros;
}

// The caller owns the array. Both callers hold it in a TPossede declared before the order that
// uses it, so it outlives the execution.
TArrayOfNumero* altoTableau(const std::vector<std::uint32_t>& numeros) {
  auto* tableau = Creer<TArrayOfNumero>();
  for (std::uint32_t n : numeros) tableau->Ajouter(n);
  return tableau;
}

// Deleting an alternation: 3 when missing, 38 when protected and not forced; then every
// course of it is given the no-alternation article on weeks 1 to 52 by the facade opened
// with this order's mode (a refusal: 9), every course-resource relation and every precision
// of a complex course carrying it gets the no-alternation article, its relations go, and
// unless checking only the record goes. One order: the order path undoes it whole.
TResultat* altoSupprimer(TOrdreDBReseauModal* o) {
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  return o->TraiterForme(altoModule, 9, n, [&] {
    TNetBase* base = o->Base();
    if (TAlternance::Table(base) == nullptr) LeverErreurParCode(3, n);
    o->AllerAExistant(n);
    // Parameter 0 is the force flag. It lifts this protection test only; the refusals that follow,
    // such as that of the facade, still stop a forced deletion.
    if (!o->GetBooleen(0) && TAlternance::EstProtegee(base, n)) LeverErreurParCode(38, n);
    const std::uint32_t vide = TAlternance::NumeroVide(base);
    TContexteApplication* contexte = base->Contexte();
    // Every course of the alternation, through the facade.
    const std::vector<std::uint32_t> cours = altoPortant(TCours::Table(base), offsetof(TypeCours, Alternance), n);
    // The facade is looked up only when there are courses to move, so an unused alternation can be
    // deleted in a context that has no timetable services.
    if (!cours.empty()) {
      IFacadeEmploiDuTemps* facade =
          contexte != nullptr ? ServicesEmploiDuTemps(*contexte, base->GetNumero()).Facade : nullptr;
      if (facade == nullptr) LeverErreurParCode(9, n);
      for (std::uint32_t c : cours)
        if (!facade->ModifierAlternanceUnCours(o->GetMode(), c, vide, TypeDomaineHebdomadaire::AnneeEntiere()))
          LeverErreurParCode(9, n);
    }
    // The course-resource relations carrying it.
    if (o->AvecEcriture())
      for (std::uint32_t r : altoPortant(TableDuGenre(base, GenreRelationCoursRessource.Nom),
                                         offsetof(TypeRelationCoursRessource, Alternance), n)) {
        // This step runs only when the order writes, while the courses, the precisions and the
        // period relations are also handled in a check, each given this order's mode.
        TResultat* erreur = nullptr;
        // A refusal that comes without an error object is turned into code 9, so a failure here
        // always stops the deletion.
        if (!ModifierPrecisionRelationCoursRessource(contexte, base->GetNumero(), r, MPAlternance, {}, 0, vide, 0,
                                                     &erreur))
          TResultatParCode::LeverSiErreur(erreur != nullptr ? erreur : Creer<TResultatParCode>(altoModule, 9, n));
      }
    // The precisions of complex courses carrying it.
    TNetGenre* saisies = TableDuGenre(base, GenreSaisiePrecision.Nom);
    const std::vector<std::uint32_t> precisions = altoPortant(saisies, offsetof(TypeSaisiePrecision, Alternance), n);
    if (!precisions.empty()) {
      TPossede<TArrayOfNumero> tableau(altoTableau(precisions));
      TOrdreDBReseauModal* ordre = CreerOrdreGenre(GenreSaisiePrecision, "TOrdreModifierAlternanceTableauSaisiePrecisions",
                                                   saisies, o->GetMode(), tableau.get());
      if (ordre == nullptr) LeverErreurParCode(9, n);
      ordre->SetCardinal(0, vide);
      ordre->ExecuterEnLocal();
    }
    // Its relations with the periods.
    std::vector<std::uint32_t> relations;
    // The relations are listed first and deleted together afterwards, so the deletion does not
    // change the collection being walked.
    for (const auto& [r, relation] : RelationsAlternancePeriodeCalendrier(base))
      if (relation.NumeroAlternance == n) relations.push_back(r);
    if (!relations.empty()) {
      TPossede<TArrayOfNumero> tableau(altoTableau(relations));
      TOrdreDBReseauModal* ordre = OrdreRelationAlternancePeriodeCalendrier(
          base, "TOrdreSupprimerTableauDeRelationsAlternancePeriodeCalendrier", o->GetMode(), tableau.get());
      if (ordre == nullptr) LeverErreurParCode(9, n);
      ordre->ExecuterEnLocal();
    }
    // A check stops only here, after the nested orders have had the chance to refuse, so it
    // reports more than the state of the alternation record alone.
    if (!o->AvecEcriture()) return;
    // Positioned again so that the deletion does not depend on where the nested work left the
    // table.
    o->AllerAExistant(n);
    o->EcrireSuppression(n);
  });
}

// A new code: 37 when another alternation has it, 3 when missing, 8 when protected; the
// code cut to 3 characters (4 when the write fails).
TResultat* altoModifierCode(TOrdreDBReseauModal* o) {
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  return o->TraiterForme(altoModule, 4, n, [&] {
    TNetBase* base = o->Base();
    // Cut before the search, so the uniqueness test sees what will be stored: "ABCD" is refused
    // when another alternation is already "ABC".
    const std::string code = TexteCoupe(o->GetChaine(0), LargeurCodeAlternance);
    const std::uint32_t autre = TAlternance::NumeroDeCode(base, code);
    // Finding N itself is allowed. As the search ignores case, this is what lets "ab" become "AB".
    // Error 37 carries the number of the other alternation, not N.
    if (autre != 0 && autre != n) LeverErreurParCode(37, autre);
    if (TAlternance::Table(base) == nullptr) LeverErreurParCode(3, n);
    o->AllerAExistant(n);
    // The test reads the code N has now, so it stops a protected alternation from being renamed;
    // it does not look at the new code.
    if (TAlternance::EstProtegee(base, n)) LeverErreurParCode(8, n);
    if (!o->AvecEcriture()) return;
    TAlt a = altoCourant(o);
    EcrireTexteCourt(&a.Code, LargeurCodeAlternance, code);
    // The whole record goes back into the buffer, and EcrireModification then writes it. Both
    // steps are needed, in this order.
    std::memcpy(o->Tampon(), &a, sizeof a);
    o->EcrireModification(n);
  });
}

// A field order of the kind on alternation N, its value set, run in place.
void altoModifierEnLocal(TOrdreDBReseauModal* o, const char* classe, std::uint32_t alternance,
                         const std::function<void(TOrdreDBReseauModal*)>& valeur) {
  // The nested order takes the mode of the calling one. Its value must be set before it runs, and
  // a class that cannot be created raises 4, which ends the caller's work too.
  auto* ordre = static_cast<TOrdreDBReseauUnitaire*>(CreerOrdreGenre(GenreAlternance, classe, o->Table(), o->GetMode()));
  if (ordre == nullptr) LeverErreurParCode(4, alternance);
  valeur(ordre);
  ordre->ExecuterEnLocalSur(alternance);
}

// The standard yearly alternation whose weeks are empty: weeks 1 to 52 and the frequency of
// its code ("H", "Q", "Q1" or "Q2", literally), then its relations on the whole-year
// period with no calendar and with each calendar of the base.
TResultat* altoReinitialiser(TOrdreDBReseauModal* o) {
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  return o->TraiterForme(altoModule, 4, n, [&] {
    TNetBase* base = o->Base();
    if (TAlternance::Table(base) == nullptr) LeverErreurParCode(3, n);
    o->AllerAExistant(n);
    const TAlt a = altoCourant(o);
    // Empty weeks are the sign that a reset is needed. Once the weeks are set below, a second run
    // stops here, so weeks already present are never overwritten.
    if (!o->AvecEcriture() || !a.DomaineAlternance.EstVide()) return;
    const std::string code = TAlternance::CodeDe(a);
    // 0 stands for "not a standard code", as each real choice is a non-zero bit value. The
    // comparison is exact, so "h" or "T1" leaves the record untouched.
    std::uint8_t choix = 0;
    if (code == "H") choix = FrequenceChaqueSemaine;
    else if (code == "Q") choix = FrequenceQuinzaine;
    else if (code == "Q1") choix = FrequenceQ1;
    else if (code == "Q2") choix = FrequenceQ2;
    if (choix == 0) return;
    altoModifierEnLocal(o, "TOrdreModifierDomaineAlternanceAlternance", n, [](TOrdreDBReseauModal* m) {
      m->SetInt64(0, TMethodesDomaine::VersInt64(TypeDomaineHebdomadaire::AnneeEntiere()));
    });
    altoModifierEnLocal(o, "TOrdreModifierChoixFrequenceAlternance", n,
                        [choix](TOrdreDBReseauModal* m) { m->SetCardinal(0, choix); });
    IAlternancesPeriodes* s = AlternancesPeriodes(base);
    const std::uint32_t periode = s != nullptr ? s->PeriodeAnneeComplete() : 0;
    // Without the service or its whole-year period, the weeks and the frequency already set above
    // are kept and only the relations are left out.
    if (periode == 0) return;
    // The leading 0 asks for the relation without a calendar. It is the one altoAttendueFrequence
    // looks for when it decides whether an alternation is yearly.
    std::vector<std::uint32_t> calendriers{0};
    for (std::uint32_t c : CalendriersParRangAlternances(base)) calendriers.push_back(c);
    for (std::uint32_t c : calendriers) {
      if (ChercherRelationAlternancePeriodeCalendrier(base, n, periode, c) != 0) continue;
      TOrdreDBReseauModal* creer = OrdreCreerRelationAlternancePeriodeCalendrier(base, n, periode, c, o->GetMode());
      if (creer == nullptr) LeverErreurParCode(4, n);
      creer->ExecuterEnLocal();
    }
  });
}

using F = FormeOrdre;
constexpr std::span<const TChampGenre> altoC{ChampsDesAlternances};
// The order of these entries gives the parameter indexes: 0 code, 1 numerator, 2 frequency, 3
// weeks. altoCreer reads them and OrdreCreerAlternance sets them by those indexes, so all three
// must change together.
constexpr TProprieteDeclaree altoProprietesCreer[] = {
    {"Code", "STRING", tkLString, nullptr, true, -1},
    {"Numerateur", "CARDINAL", tkInteger, nullptr, true, -1},
    {"_ChoixFrequence", "CARDINAL", tkInteger, nullptr, true, -1},
    {"_DomaineAlternance", "Int64", tkInt64, nullptr, true, -1},
};

// The verifiers.
std::uint32_t altoAttendueFrequence(TNetBase* base, const TAlt& a, std::uint32_t numero) {
  const std::string code = TAlternance::CodeDe(a);
  IAlternancesPeriodes* s = AlternancesPeriodes(base);
  const std::uint32_t periode = s != nullptr ? s->PeriodeAnneeComplete() : 0;
  // Yearly means related to the whole-year period with calendar 0. A "Q1" with that relation is
  // expected to have choice 2; the same code without it falls through to 1.
  const bool annuelle = periode != 0 && ChercherRelationAlternancePeriodeCalendrier(base, numero, periode, 0) != 0;
  if (annuelle && !code.empty()) {
    if (code == altoTraduction("WinAlternanceQ")) return FrequenceQuinzaine;
    if (code == altoTraduction("WinAlternanceQ1")) return FrequenceQ1;
    if (code == altoTraduction("WinAlternanceQ2")) return FrequenceQ2;
  }
  // Also the answer for H, the empty code and any other code. An alternation "ABC" holding choice
  // 2 is therefore reported, and its correction sets it to 1.
  return FrequenceChaqueSemaine;
}

std::uint32_t altoNumero(TNetGenre* table, const void* article) {
  std::uint32_t numero = 0;
  const auto* a = static_cast<const TAlt*>(article);
  // The verifier receives the record without its number, so the number is found through Ident; 0
  // when the table does not know it.
  return table->NumeroDIdent(a->Ident, numero) ? numero : 0;
}

TypeDomaineHebdomadaire altoDomaineAttendu(TNetGenre* table, const TAlt& a, std::uint32_t numero) {
  // The empty code is expected to have no weeks even if relations exist for it. The test and the
  // correction both call this function, so they agree on the value.
  return TAlternance::CodeDe(a).empty() ? TypeDomaineHebdomadaire{}
                                        : TAlternance::DomaineDepuisPeriodes(table->GetBase(), numero);
}

bool altoNumerateurCorrect(TNetGenre* table, const void* article) {
  // Only an upper bound: in a 43-week year, 0 and 20 pass while 44 fails and is brought down to
  // 43.
  return static_cast<const TAlt*>(article)->Numerateur <= TAlternance::NombreSemainesAnnee(table->GetBase());
}
void altoCorrigerNumerateur(TNetGenre* table, std::uint32_t numero) {
  TPossede<TOrdreDBReseauUnitaire> o(static_cast<TOrdreDBReseauUnitaire*>(
      CreerOrdreGenre(GenreAlternance, "TOrdreModifierNumerateurAlternance", table, 0)));
  if (o == nullptr) return;
  o->SetNumeroCible(numero);
  o->SetCardinal(0, TAlternance::NombreSemainesAnnee(table->GetBase()));
  TResultatParCode* r = nullptr;
  (void)ExecuterOrdreGenre(o.release(), &r);
  Liberer(r);
}

bool altoDomaineCorrect(TNetGenre* table, const void* article) {
  const auto* a = static_cast<const TAlt*>(article);
  return a->DomaineAlternance == altoDomaineAttendu(table, *a, altoNumero(table, article));
}
void altoCorrigerDomaine(TNetGenre* table, std::uint32_t numero) {
  TAlt a;
  // The correction receives only the number, so the record is read again; when it can no longer be
  // read, nothing is done.
  if (!TAlternance::Lire(table->GetBase(), numero, a)) return;
  TPossede<TOrdreDBReseauUnitaire> o(static_cast<TOrdreDBReseauUnitaire*>(
      CreerOrdreGenre(GenreAlternance, "TOrdreModifierDomaineAlternanceAlternance", table, 0)));
  if (o == nullptr) return;
  o->SetNumeroCible(numero);
  o->SetInt64(0, TMethodesDomaine::VersInt64(altoDomaineAttendu(table, a, numero)));
  TResultatParCode* r = nullptr;
  (void)ExecuterOrdreGenre(o.release(), &r);
  Liberer(r);
}

bool altoFrequenceCorrecte(TNetGenre* table, const void* article) {
  const auto* a = static_cast<const TAlt*>(article);
  return a->ChoixFrequence == altoAttendueFrequence(table->GetBase(), *a, altoNumero(table, article));
}
void altoCorrigerFrequence(TNetGenre* table, std::uint32_t numero) {
  TAlt a;
  if (!TAlternance::Lire(table->GetBase(), numero, a)) return;
  TPossede<TOrdreDBReseauUnitaire> o(static_cast<TOrdreDBReseauUnitaire*>(
      CreerOrdreGenre(GenreAlternance, "TOrdreModifierChoixFrequenceAlternance", table, 0)));
  if (o == nullptr) return;
  o->SetNumeroCible(numero);
  o->SetCardinal(0, altoAttendueFrequence(table->GetBase(), a, numero));
  TResultatParCode* r = nullptr;
  (void)ExecuterOrdreGenre(o.release(), &r);
  Liberer(r);
}

}  // namespace

// Orders are created by these names, so a renamed class must be changed in the calls too. The two
// array orders have no function of their own: they name the unit order applied to each element.
constinit const TClasseOrdreGenre OrdresDesAlternances[NombreOrdresAlternance] = {
    {"TOrdreCreerAlternancesParDefaut", &GenreAlternance, altoC, F::ParDefaut, -1, nullptr, nullptr, {},
     &altoCreerParDefaut},
    {"TOrdreCreerAlternanceSurModele", &GenreAlternance, altoC, F::CreerSurModele},
    {"TOrdreCreerAlternance", &GenreAlternance, altoC, F::Creer, -1, nullptr, nullptr, {}, &altoCreer,
     altoProprietesCreer},
    {"TOrdreSupprimerAlternance", &GenreAlternance, altoC, F::Supprimer, -1, nullptr, nullptr, {}, &altoSupprimer},
    {"TOrdreSupprimerTableauDAlternances", &GenreAlternance, altoC, F::SupprimerTableau, -1, nullptr,
     "TOrdreSupprimerAlternance"},
    {"TOrdreModifierCodeAlternance", &GenreAlternance, altoC, F::ModifierChamp, altChCode, "Code", nullptr, {},
     &altoModifierCode},
    {"TOrdreModifierNumerateurAlternance", &GenreAlternance, altoC, F::ModifierChamp, altChNumerateur, "Numerateur"},
    {"TOrdreModifierChoixFrequenceAlternance", &GenreAlternance, altoC, F::ModifierChamp, altChChoix,
     "_ChoixFrequence"},
    {"TOrdreModifierDomaineAlternanceAlternance", &GenreAlternance, altoC, F::ModifierChamp, altChDomaine,
     "_DomaineAlternance"},
    {"TOrdreReinitialiserAlternanceAnnuelleSiNecessaire", &GenreAlternance, altoC, F::Unitaire, -1, nullptr, nullptr,
     {}, &altoReinitialiser},
    {"TOrdreReinitialiserTableauAlternancesAnnuellesSiNecessaire", &GenreAlternance, altoC, F::Tableau, -1, nullptr,
     "TOrdreReinitialiserAlternanceAnnuelleSiNecessaire"},
};

constinit const TVerificateurGenre VerificateursDesAlternances[NombreVerificateursAlternance] = {
    {altChNumerateur, nullptr, nullptr, true, &altoNumerateurCorrect, "Numérateur incorrect pour l'alternance ",
     &altoCorrigerNumerateur},
    {altChDomaine, nullptr, nullptr, true, &altoDomaineCorrect, "Domaine incorrect pour le Alternance ",
     &altoCorrigerDomaine},
    {altChChoix, nullptr, nullptr, true, &altoFrequenceCorrecte, "Frequence incorrecte pour l'alternance ",
     &altoCorrigerFrequence},
};

TOrdreDBReseauModal* OrdreAlternance(TNetBase* base, const char* classe, std::uint8_t mode, std::uint32_t alternance,
                                     TArrayOfNumero* tableau) {
  TNetGenre* t = TAlternance::Table(base);
  TOrdreDBReseauModal* o = t != nullptr ? CreerOrdreGenre(GenreAlternance, classe, t, mode, tableau) : nullptr;
  // Only unit orders have a target; for the others the cast gives nil and the alternation number
  // is ignored. A nil order passes through here as well.
  if (auto* u = dynamic_cast<TOrdreDBReseauUnitaire*>(o)) u->SetNumeroCible(alternance);
  return o;
}

TOrdreDBReseauModal* OrdreCreerAlternance(TNetBase* base, std::string_view code, std::uint8_t mode,
                                          const TypeDomaineHebdomadaire& semaines, std::uint8_t choixFrequence,
                                          std::uint32_t numerateur) {
  TOrdreDBReseauModal* o = OrdreAlternance(base, "TOrdreCreerAlternance", mode);
  if (o != nullptr) {
    o->SetChaine(0, TexteCoupe(code, LargeurCodeAlternance));
    o->SetCardinal(1, numerateur);
    o->SetCardinal(2, choixFrequence);
    o->SetInt64(3, TMethodesDomaine::VersInt64(semaines));
  }
  return o;
}

namespace {
// Clears the caller's result when no order could be made, so a false return never leaves an old
// pointer there to be read as this call's error.
bool altoExecuter(TOrdreDBReseauModal* o, TResultatParCode** resultat) {
  if (o == nullptr) {
    if (resultat != nullptr) *resultat = nullptr;
    return false;
  }
  return ExecuterOrdreGenre(o, resultat);
}
}  // namespace

bool CreerAlternancesParDefaut(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  return altoExecuter(OrdreAlternance(base, "TOrdreCreerAlternancesParDefaut", mode), resultat);
}

std::uint32_t CreerAlternance(TNetBase* base, std::string_view code, std::uint32_t numerateur,
                              std::uint8_t choixFrequence, const TypeDomaineHebdomadaire& semaines,
                              TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = OrdreCreerAlternance(base, code, mode, semaines, choixFrequence, numerateur);
  if (o == nullptr) {
    if (resultat != nullptr) *resultat = nullptr;
    return 0;
  }
  if (!ExecuterCreationGenre(o, resultat)) return 0;
  TNetGenre* t = TAlternance::Table(base);
  // The number is read from the cursor, as a successful creation leaves the new alternation
  // current; nothing may move the table between the two.
  return t != nullptr ? TypeQo::ArticleCourant(t->Curseur()) : 0;
}

bool SupprimerAlternance(TNetBase* base, std::uint32_t alternance, bool forcer, TResultatParCode** resultat,
                         std::uint8_t mode) {
  TOrdreDBReseauModal* o = OrdreAlternance(base, "TOrdreSupprimerAlternance", mode, alternance);
  // Index 0 is the one altoSupprimer reads. The nil order is tested here only to avoid setting a
  // value on it; altoExecuter then turns it into false.
  if (o != nullptr) o->SetBooleen(0, forcer);
  return altoExecuter(o, resultat);
}

bool ModifierCodeAlternance(TNetBase* base, std::uint32_t alternance, std::string_view code,
                            TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = OrdreAlternance(base, "TOrdreModifierCodeAlternance", mode, alternance);
  if (o != nullptr) o->SetChaine(0, TexteCoupe(code, LargeurCodeAlternance));
  return altoExecuter(o, resultat);
}

bool ReinitialiserAlternanceAnnuelleSiNecessaire(TNetBase* base, std::uint32_t alternance,
                                                 TResultatParCode** resultat, std::uint8_t mode) {
  return altoExecuter(OrdreAlternance(base, "TOrdreReinitialiserAlternanceAnnuelleSiNecessaire", mode, alternance),
                      resultat);
}

}  // namespace brevanor
