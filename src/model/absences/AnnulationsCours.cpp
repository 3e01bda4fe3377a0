// The cancellations of courses: the kind's declaration (the cause an absence's ident on the
// wire when above 0, as it is otherwise), its two timetable orders, its checks and the
// operations the absences and the week-by-week layer cancel and restore courses with.
#include "model/absences/AnnulationsCours.h"

#include <array>
#include <cstring>
#include <memory>
#include <string>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "model/absences/Absences.h"
#include "model/courses/Cours.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/AccesEmploiDuTemps.h"
#include "model/reference/RelationCoursEtiquette.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/timetable/OperationsCoursSuppression.h"
#include "model/timetable/weeks/RelationCoursSubstitut.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "netbase/Transactions.h"
#include "platform/Flux.h"

namespace brevanor {

namespace {

using TAC = TypeAnnulationCours;

// Positions of the fields in acChamps, in the same order. The index, the dump and the checks refer
// to fields through them, so a field moved in one place must be moved in the other.
enum : std::uint8_t { acIdent, acCours, acCause, acDomaine };
constexpr std::array<const char*, 1> acGenresCause{"ABSENCE"};
// Declared by hand because the number is a reference for some values only: acGenreReference
// decides for each record whether it names an absence.
constexpr TChampGenre acChampCause() {
  TChampGenre c{"CauseAnnulation", FormeChamp::Reference, offsetof(TAC, CauseAnnulation), 8, 4, nullptr, 0,
                "Absence invalide cause d'annulation", 11};
  c.GenresSelon = acGenresCause;
  c.BrutHorsSelection = true;
  c.BrutSansTable = true;
  return c;
}
// The last number of the plain fields is the offset in the network record: 0, 4, 8 and 12. With a
// network record of 20 bytes, 8 are left for the weeks. A change of layout must keep these offsets
// and TailleReseau in step.
constexpr std::array acChamps{
    ChampEntier("Ident", offsetof(TAC, Ident), 0),
    ChampReference("Cours", offsetof(TAC, Cours), 4, "COURS", "Cours annulé invalide", 11, true),
    acChampCause(),
    ChampSemaines("DomaineAnnulation", offsetof(TAC, DomaineAnnulation), 12),
};
// Course first, so that the cancellations of one course follow one another and can be read as a
// run.
constexpr std::array<std::uint8_t, 2> acCle3{acCours, acCause};
// The cause is compared as a signed number, because it may be negative. Compared as unsigned,
// INT32_MIN would sort after the absence numbers, and acParcourirDuCours, which starts from that
// value, would miss them.
constexpr std::array<std::uint8_t, 2> acSens3{SensCroissant, SensSigne};
constexpr std::array acIndex{TIndexGenre{3, acCle3, true, acSens3}};

// A cause above 0 names an absence (in a base that holds them); any other travels as it is.
const char* acGenreReference(TNetBase* base, const TChampGenre& c, const void* article, bool memoire) {
  // The record may be in its memory or its network layout, so the offset depends on the caller's
  // flag. The bytes are copied out because a raw record gives no promise of alignment.
  std::int32_t cause = 0;
  std::memcpy(&cause, static_cast<const std::uint8_t*>(article) + (memoire ? c.Memoire : c.Reseau), sizeof cause);
  return cause > 0 && TableDuGenre(base, "ABSENCE") != nullptr ? "ABSENCE" : nullptr;
}

std::string acTexteCause(TNetGenre*, const void* article) {
  return std::to_string(static_cast<const TAC*>(article)->CauseAnnulation);
}
std::string acTexteDomaine(const void* semaines) {
  TypeDomaineHebdomadaire d;
  std::memcpy(&d, semaines, sizeof d);
  return TMethodesDomaine::EnTexte(d, DerniereSemaineAnnee);
}
constexpr std::array acDump{
    TElementDump{"Cours = %d;", acCours},
    TElementDump{.Format = "CauseAnnulation = '%s';", .Champ = acCause, .TexteArticle = &acTexteCause},
    TElementDump{.Format = "DomaineAnnulation = '%s';", .Champ = acDomaine, .TexteSemaines = &acTexteDomaine},
};

// A table without an open cursor counts as no table. Callers therefore need a single nil test
// before they read.
TNetGenre* acTable(TNetBase* base) {
  TNetGenre* t = TableDuGenre(base, GenreAnnulationCours);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

// The sign is tested first, so a cause of 0 or below is never cast and looked up as an absence
// number.
bool acAbsenceExiste(TNetBase* base, std::int32_t cause) {
  return cause > 0 && ExisteDansGenre(base, "ABSENCE", static_cast<std::uint32_t>(cause));
}

// The course may carry a cancellation: normal teaching, not a father, placed. Weeks beyond
// the course's are the weeks check's, which narrows the cancellation instead of deleting the
// weeks that are still right.
bool acCoursAnnulable(TNetBase* base, const TAC& a) {
  // The range test relies on the order of the state values: any state numbered between EC_Impose
  // and EC_Pose is accepted, including one added between them later.
  TypeCours c;
  return TCours::Lire(base, a.Cours, c) && c.StatutCours == SC_EnseignementNormal && c.Parente != PC_CoursPere &&
         c.Etat >= EC_Impose && c.Etat <= EC_Pose;
}
bool acCoursExiste(TNetGenre* table, const void* article) {
  return TCours::Existe(table->GetBase(), static_cast<const TAC*>(article)->Cours);
}
bool acCoursCorrect(TNetGenre* table, const void* article) {
  return acCoursAnnulable(table->GetBase(), *static_cast<const TAC*>(article));
}
// A temporary cause is meant to be gone once the work that set it is over, so a record still
// carrying it is deleted by the check.
bool acCauseNonTemporaire(TNetGenre*, const void* article) {
  return static_cast<const TAC*>(article)->CauseAnnulation != CauseAnnulationTemporaireRestante;
}
bool acCauseCorrecte(TNetGenre* table, const void* article) {
  const std::int32_t cause = static_cast<const TAC*>(article)->CauseAnnulation;
  // Causes of 0 or below refer to no record and pass without a lookup.
  return cause <= 0 || acAbsenceExiste(table->GetBase(), cause);
}
// A missing course gives no weeks, so a cancellation narrowed to this result is emptied and
// thereby deleted.
TypeDomaineHebdomadaire acDomaineValide(TNetBase* base, const TAC& a) {
  TypeCours c;
  if (!TCours::Lire(base, a.Cours, c)) return {};
  return a.DomaineAnnulation & c.DomaineCours;
}
bool acDomaineCorrect(TNetGenre* table, const void* article) {
  const auto* a = static_cast<const TAC*>(article);
  // Equality with the intersection means that no week lies outside the course. For a course on
  // weeks 1 to 10, a cancellation on 9, 10, 11 has the valid weeks 9 and 10, so it fails here and
  // is narrowed to these two.
  return !a->DomaineAnnulation.EstVide() && a->DomaineAnnulation == acDomaineValide(table->GetBase(), *a);
}
// Deletes through the table itself, whereas acRestreindre goes through the order that changes
// weeks and so also removes the labels of the weeks given back.
void acSupprimer(TNetGenre* table, std::uint32_t numero) { Liberer(table->Detruire(numero)); }
void acRestreindre(TNetGenre* table, std::uint32_t numero) { Liberer(RestreindreADomaineValide(table->GetBase(), numero)); }

// The order matters: the course must exist before its state is judged, and the weeks are compared
// last, once course and cause are known to be right. The first four checks repair by deletion, the
// last by narrowing.
constexpr std::array acVerif{
    TVerificateurGenre{.Champ = acCours, .Correct = &acCoursExiste,
                       .Entete = "NumeroCours incorrect pour le AnnulationCours ", .Corriger = &acSupprimer,
                       .CorrectionParSuppression = true, .ArretSiIncurable = true},
    TVerificateurGenre{.Champ = acCours, .Correct = &acCoursCorrect,
                       .Entete = "Cours existant mais non annulable (père?) pour le AnnulationCours ",
                       .Corriger = &acSupprimer, .CorrectionParSuppression = true, .ArretSiIncurable = true},
    TVerificateurGenre{.Champ = acCause, .Correct = &acCauseNonTemporaire,
                       .Entete = "Annulation temporaire restée dans la base", .Corriger = &acSupprimer,
                       .CorrectionParSuppression = true, .ArretSiIncurable = true},
    TVerificateurGenre{.Champ = acCause, .Correct = &acCauseCorrecte,
                       .Entete = "Absence incorrecte pour l'AnnulationCours ", .Corriger = &acSupprimer,
                       .CorrectionParSuppression = true, .ArretSiIncurable = true},
    TVerificateurGenre{.Champ = acDomaine, .SupprimerSiIncurable = true, .Correct = &acDomaineCorrect,
                       .Entete = "Domaine incorrecte pour l'AnnulationCours ", .Corriger = &acRestreindre,
                       .TexteIncurable = "Correction impossible pour l'AnnulationCours "},
};

// Reads the cancellations of one course as a run of index 3. The visitor cannot stop the walk, so
// one that has its answer must ignore the remaining records. The visitors here read or collect;
// changes are made afterwards, from the collected numbers.
template <class V>
void acParcourirDuCours(TNetGenre* t, std::uint32_t cours, V&& visite) {
  if (t == nullptr) return;
  TAC cle;
  cle.Cours = cours;
  // The lowest possible cause places the cursor before the first cancellation of the course,
  // whatever the sign of its cause.
  cle.CauseAnnulation = INT32_MIN;
  TypeCurseurQo curseur;
  TypeQo::OuvrirCurseur(curseur, t->Curseur(), 3, &cle);
  const void* article = nullptr;
  while (TypeQo::CurseurArticle(curseur, article)) {
    const auto* a = static_cast<const TAC*>(article);
    // The index is sorted by course, so the first record of another course ends the run.
    if (a->Cours != cours) return;
    visite(*a, curseur.Numero);
  }
}


// The absences' idents: the base's table of them (none yet: the number as it is).
std::uint32_t acIdentAbsence(TNetBase* base, std::uint32_t absence) {
  // Numbers belong to one base while idents travel between bases, so a cause naming an absence is
  // translated on writing and, by acAbsenceDIdent, translated back on reading. Without an
  // absences' table both leave the value alone.
  TNetGenre* absences = TableDuGenre(base, "ABSENCE");
  return absences != nullptr ? TNetQo::IdentDeNumeroDe(absences, absence) : absence;
}
std::uint32_t acAbsenceDIdent(TNetBase* base, std::uint32_t ident) {
  TNetGenre* absences = TableDuGenre(base, "ABSENCE");
  return absences != nullptr ? TNetQo::NumeroDIdentDe(absences, ident) : ident;
}

// Takes over the result. One that is not an error is released and becomes nil, so callers can read
// nil as success and have nothing to free.
TResultat* acSansErreur(TResultat* r) {
  if (r != nullptr && !r->EstErreur()) {
    Liberer(r);
    return nullptr;
  }
  return r;
}

// The cancellations' share of a deleted course's dependants: the course's cancellations,
// whatever their cause, go with it.
class TLiensAnnulationsCours : public TPartLiensExternesCours {
 public:
  TLiensAnnulationsCours(TContexteApplication& contexte, std::int32_t numero) : Contexte(contexte), Numero(numero) {}
  TResultat* SupprimerAnnulations(std::uint32_t cours) override {
    TNetBase* base = Contexte.BaseExistante(Numero);
    const std::vector<std::uint32_t> annulations = AnnulationsDuCours(base, cours);
    // Nothing to remove is a success, and no order is run for it.
    if (annulations.empty()) return nullptr;
    TypeDomaineHebdomadaire tout;
    // A withdrawal of each possible week empties the cancellations, and the order deletes a record
    // left without weeks.
    tout.fill(0xFF);
    return RetirerDomaineAnnulations(base, annulations, tout);
  }

 private:
  TContexteApplication& Contexte;
  std::int32_t Numero;
};
// Only the address counts: it tells this share apart from the others registered for the same base.
const char cleLiensAnnulations = 0;

std::unique_ptr<TPartLiensExternesCours> acCreerLiens(TContexteApplication& contexte, std::int32_t numero) {
  return std::make_unique<TLiensAnnulationsCours>(contexte, numero);
}

// Runs once the table is declared, which is when the base's number and context are at hand. From
// then on the deletion of a course can reach its cancellations.
void acApresDeclaration(TNetGenre* table) {
  TNetBase* base = table != nullptr ? table->GetBase() : nullptr;
  if (base == nullptr || base->Contexte() == nullptr) return;
  InscrirePartLiensExternesCours(*base->Contexte(), base->GetNumero(), &cleLiensAnnulations, &acCreerLiens);
}

}  // namespace

constinit const TGenreTable GenreAnnulationCours{
    .Nom = "ANNULATIONCOURS",
    .ClasseTable = "TNetAnnulationCours",
    .Module = 0,
    .TailleMemoire = sizeof(TAC),
    .TailleReseau = 20,
    .Champs = acChamps,
    .Index = acIndex,
    .Verificateurs = acVerif,
    .Dump = acDump,
    .Fusion = FusionGenre::Aucune,
    .ApresDeclaration = &acApresDeclaration,
    .GenreReference = &acGenreReference,
    .GarderSurReferenceInvalide = true,
};

TNetGenre* TableAnnulationCours(TNetBase* base) { return acTable(base); }

// The search moves the table's position, which the guard puts back on return. The answer is 0
// without a table, and LireAnnulationCours refuses 0, so the two calls can be chained without a
// test between them.
std::uint32_t ChercherAnnulationCours(TNetBase* base, std::uint32_t cours, std::int32_t cause) {
  TNetGenre* t = acTable(base);
  if (t == nullptr) return 0;
  TAC cle;
  cle.Cours = cours;
  cle.CauseAnnulation = cause;
  const TPositionGardee garde(t);
  return t->ChercherCle(3, &cle);
}
bool LireAnnulationCours(TNetBase* base, std::uint32_t annulation, TypeAnnulationCours& sortie) {
  TNetGenre* t = acTable(base);
  // The number is tested before the read, so a stale number, such as that of a cancellation
  // deleted meanwhile, gives false.
  return t != nullptr && annulation != 0 && t->Existe(annulation) && TypeQo::LireArticle(t->Curseur(), annulation, &sortie);
}
std::vector<std::uint32_t> AnnulationsDuCours(TNetBase* base, std::uint32_t cours) {
  std::vector<std::uint32_t> numeros;
  // The result is a list apart from the index, so the caller may change or delete these
  // cancellations while going through it.
  acParcourirDuCours(acTable(base), cours, [&](const TAC&, std::uint32_t n) { numeros.push_back(n); });
  return numeros;
}
std::vector<std::uint32_t> AnnulationsDeLAbsence(TNetBase* base, std::uint32_t absence) {
  std::vector<std::uint32_t> numeros;
  // AbsenceDeCause gives 0 for a cause that is no absence, so a search for 0 would match those
  // cancellations instead of none.
  if (absence == 0) return numeros;
  // The declared key starts with the course and cannot serve a search by absence, so the whole
  // table is read. The cost grows with the number of cancellations in the base.
  for (std::uint32_t n : NumerosSelonIndex(acTable(base), 0)) {
    TAC a;
    if (LireAnnulationCours(base, n, a) && AbsenceDeCause(a.CauseAnnulation) == absence) numeros.push_back(n);
  }
  return numeros;
}
TypeDomaineHebdomadaire DomaineAnnuleDuCours(TNetBase* base, std::uint32_t cours) {
  TypeDomaineHebdomadaire d;
  // The weeks of several causes are merged. With cause 12 on weeks 3 and 4 and another on 4 and 5,
  // the course is cancelled on 3, 4 and 5.
  acParcourirDuCours(acTable(base), cours, [&](const TAC& a, std::uint32_t) { d = d | a.DomaineAnnulation; });
  return d;
}
TypeDomaineHebdomadaire DomaineAnnuleParAbsence(TNetBase* base, std::uint32_t cours) {
  TypeDomaineHebdomadaire d;
  acParcourirDuCours(acTable(base), cours, [&](const TAC& a, std::uint32_t) {
    // Cancellations whose cause is no absence are left out, which is the difference from
    // DomaineAnnuleDuCours.
    if (AbsenceDeCause(a.CauseAnnulation) != 0) d = d | a.DomaineAnnulation;
  });
  return d;
}
TypeDomaineHebdomadaire DomaineAnnulation(TNetBase* base, std::uint32_t cours, std::int32_t cause) {
  TAC a;
  // When the search finds nothing it gives 0, the read fails, and the answer is an empty set.
  return LireAnnulationCours(base, ChercherAnnulationCours(base, cours, cause), a) ? a.DomaineAnnulation
                                                                                    : TypeDomaineHebdomadaire{};
}
bool EstAnnuleParAbsenceSemaine(TNetBase* base, std::uint32_t cours, std::int32_t semaine) {
  // Weeks above 55 are refused before the set is asked.
  return semaine <= 55 && DomaineAnnuleParAbsence(base, cours).Contient(semaine);
}
bool EstAnnuleParAbsenceDeRessource(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                    std::uint8_t genre, std::uint32_t ressource) {
  // A part is also away when its class is. The reverse is not looked for: asked about a class, the
  // function ignores the absences of its parts.
  const std::uint32_t classe = genre == GA_AbsPartie ? TAccesPartiesDeClasse::GetClasse(base, ressource) : 0;
  bool trouve = false;
  acParcourirDuCours(acTable(base), cours, [&](const TAC& a, std::uint32_t) {
    TypeAbsence absence;
    // Once an answer is found the remaining records are passed over, since the walk itself cannot
    // be cut short.
    if (trouve || (a.DomaineAnnulation & semaines).EstVide() || !LireAbsence(base, AbsenceDeCause(a.CauseAnnulation), absence))
      return;
    trouve = (absence.GenreRessource == genre && absence.Ressource == ressource) ||
             (classe != 0 && absence.GenreRessource == GA_AbsClasse && absence.Ressource == classe);
  });
  return trouve;
}

// One shared week is enough for a cause to count. If the cause holds weeks 3 and 4 and the
// question is about 4 and 5, it counts although week 5 is not cancelled. Another cause on 4 or 5,
// or a substitution there, makes the answer false.
bool EstAnnuleSeulementPar(TNetBase* base, std::uint32_t cours, std::int32_t cause,
                           const TypeDomaineHebdomadaire& semaines) {
  bool propre = false, autre = false;
  acParcourirDuCours(acTable(base), cours, [&](const TAC& a, std::uint32_t) {
    if ((a.DomaineAnnulation & semaines).EstVide()) return;
    (a.CauseAnnulation == cause ? propre : autre) = true;
  });
  return propre && !autre && (DomaineSubstitueDuCours(base, cours) & semaines).EstVide();
}

// Cancellations made for an absence are moved under the cause that means none, so the courses stay
// cancelled when the absences go. The numbers are listed before the loop, because it deletes and
// creates records of the same table.
bool DetacherDesAbsences(TNetBase* base) {
  return EssayerDansTransaction(base, [base] {
    for (const std::uint32_t n : NumerosSelonIndex(acTable(base), 0)) {
      TAC a;
      if (!LireAnnulationCours(base, n, a) || AbsenceDeCause(a.CauseAnnulation) == 0) continue;
      // The record is emptied, and so deleted, before its weeks are written elsewhere; they
      // survive in the copy read just above.
      TResultat* r = ModifierDomainesAnnulationCours(base, {n}, TypeDomaineHebdomadaire::AnneeEntiere(), {});
      if (r == nullptr) {
        // A course may already have a cancellation without cause, and then the weeks join it. With
        // weeks 3 and 4 from the absence and week 8 already there, the record ends with 3, 4 and
        // 8. Otherwise one is created.
        const std::uint32_t sansCause = ChercherAnnulationCours(base, a.Cours, CauseAnnulationSansCause);
        r = sansCause != 0 ? ModifierDomainesAnnulationCours(base, {sansCause}, {}, a.DomaineAnnulation)
                           : CreerAnnulationCours(base, a.Cours, CauseAnnulationSansCause, a.DomaineAnnulation);
      }
      // The refusal is noted before the result is released, and returning false tells the
      // transaction that the work failed.
      const bool refuse = r != nullptr && r->EstErreur();
      Liberer(r);
      if (refuse) return false;
    }
    return true;
  });
}

TypeDomaineHebdomadaire DomaineValideAnnulation(TNetBase* base, std::uint32_t annulation) {
  TAC a;
  return LireAnnulationCours(base, annulation, a) ? acDomaineValide(base, a) : TypeDomaineHebdomadaire{};
}

// Returns the weeks this call really added, so a caller can undo its own share with
// RetablirSurDomaine without lifting older cancellations. If weeks 3 and 4 are already cancelled
// under the cause and 4 and 5 are asked for, the answer is 5. Nothing to add and a refusal both
// give an empty set.
TypeDomaineHebdomadaire AnnulerSurDomaine(TNetBase* base, std::uint32_t cours, std::int32_t cause,
                                          const TypeDomaineHebdomadaire& semaines) {
  if (const std::uint32_t existante = ChercherAnnulationCours(base, cours, cause); existante != 0) {
    TAC a;
    if (!LireAnnulationCours(base, existante, a)) return {};
    const TypeDomaineHebdomadaire ajout = semaines - a.DomaineAnnulation;
    if (ajout.EstVide()) return {};
    if (TResultat* r = ModifierDomainesAnnulationCours(base, {existante}, {}, ajout)) {
      Liberer(r);
      return {};
    }
    return ajout;
  }
  // No record exists for this course and cause, so the weeks are new to the cause and are returned
  // as given.
  if (TResultat* r = CreerAnnulationCours(base, cours, cause, semaines)) {
    Liberer(r);
    return {};
  }
  return semaines;
}

TypeDomaineHebdomadaire RetablirSurDomaine(TNetBase* base, std::uint32_t cours, std::int32_t cause,
                                           const TypeDomaineHebdomadaire& semaines) {
  const std::uint32_t existante = ChercherAnnulationCours(base, cours, cause);
  TAC a;
  if (!LireAnnulationCours(base, existante, a)) return {};
  // Only weeks the cancellation holds can be given back. With 3, 4, 5 held and 5, 6 asked for,
  // week 5 is restored and returned. Other causes may still cancel the course on that week.
  const TypeDomaineHebdomadaire retrait = semaines & a.DomaineAnnulation;
  if (retrait.EstVide()) return {};
  if (TResultat* r = ModifierDomainesAnnulationCours(base, {existante}, retrait, {})) {
    Liberer(r);
    return {};
  }
  return retrait;
}

TResultat* RetirerDomaineAnnulations(TNetBase* base, const std::vector<std::uint32_t>& annulations,
                                     const TypeDomaineHebdomadaire& semaines) {
  return ModifierDomainesAnnulationCours(base, annulations, semaines, {});
}

TResultat* RestreindreADomaineValide(TNetBase* base, std::uint32_t annulation) {
  TypeDomaineHebdomadaire tout;
  tout.fill(0xFF);
  // Withdrawing everything and adding the valid weeks in one order leaves exactly the valid weeks.
  // As the order compares the weeks before and after, those kept do not lose their labels, which
  // two separate orders would cause.
  return ModifierDomainesAnnulationCours(base, {annulation}, tout, DomaineValideAnnulation(base, annulation));
}

BV_DEFINIR_CLASSE(TOrdreCreerAnnulationCours, TOrdreEmploiDuTemps)
BV_DEFINIR_CLASSE(TOrdreModifierDomainesAnnulationCours, TOrdreEmploiDuTemps)

TResultat* TOrdreCreerAnnulationCours::Traiter() {
  // Cleared first, so an order that is refused or run again does not show the number of an earlier
  // creation.
  AnnulationCreee = 0;
  TNetBase* base = NetBase();
  TNetGenre* t = acTable(base);
  if (t == nullptr) return Creer<TErreurArgumentsInvalides>();
  if (!TCours::Existe(base, Cours)) return Creer<TErreurArticleInexistant>();
  // The course and the absence are checked before the table is touched. A cause of 0 or below has
  // no record to look for.
  if (CauseAnnulation > 0 && !acAbsenceExiste(base, CauseAnnulation)) return Creer<TErreurArticleInexistant>();
  // A cancellation without weeks is refused, in line with the change order, which deletes a record
  // once it has none.
  if (DomaineAnnulation.EstVide()) return Creer<TErreurArgumentsInvalides>();
  TPositionGardee position(t);
  TAC a;
  a.Cours = Cours;
  a.CauseAnnulation = CauseAnnulation;
  a.DomaineAnnulation = DomaineAnnulation;
  std::uint32_t numero = 0;
  if (TErreur* e = t->Creer(&a, numero))
    return Creer<TErreurCreation>(TableAccesAnnulationCours, static_cast<TResultat*>(e));
  AnnulationCreee = numero;
  return nullptr;
}

void TOrdreCreerAnnulationCours::SerialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeRequete(f);
  (void)f->EcrireCardinal(TCours::GetIdent(NetBase(), Cours));
  // The sign tells the two forms apart on the wire: a cause below 1 is written as it stands, and
  // one above 0 becomes the ident of its absence.
  if (CauseAnnulation < 1)
    (void)f->EcrireEntier(CauseAnnulation);
  else
    (void)f->EcrireCardinal(acIdentAbsence(NetBase(), static_cast<std::uint32_t>(CauseAnnulation)));
  fluxemploidutemps::EcrireDomaine(f, DomaineAnnulation);
}

void TOrdreCreerAnnulationCours::DeserialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeRequete(f);
  Cours = TCours::NumeroDIdent(NetBase(), fluxemploidutemps::LireCardinal(f));
  // Read as a signed number in both cases, then tested as the writer did. The fields must be read
  // in the order in which SerialiserModeRequete writes them.
  const std::int32_t cause = fluxemploidutemps::LireEntier(f);
  CauseAnnulation = cause < 1 ? cause : static_cast<std::int32_t>(acAbsenceDIdent(NetBase(), static_cast<std::uint32_t>(cause)));
  fluxemploidutemps::LireDomaine(f, DomaineAnnulation);
}

void TOrdreCreerAnnulationCours::SerialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeReponse(f);
  (void)f->EcrireCardinal(TNetQo::IdentDeNumeroDe(acTable(NetBase()), AnnulationCreee));
}

void TOrdreCreerAnnulationCours::DeserialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeReponse(f);
  // The answer carries the ident, turned here into this base's own number, so the record must
  // already be known to this base for the number to be found.
  AnnulationCreee = TNetQo::NumeroDIdentDe(acTable(NetBase()), fluxemploidutemps::LireCardinal(f));
}

// Handles the cancellations one after another and returns at the first failure. The method itself
// does not put back those already changed, so undoing them is left to whatever surrounds the
// order.
TResultat* TOrdreModifierDomainesAnnulationCours::Traiter() {
  TNetBase* base = NetBase();
  TNetGenre* t = acTable(base);
  if (t == nullptr) return Creer<TErreurArgumentsInvalides>();
  TPositionGardee position(t);
  for (std::uint32_t annulation : Annulations) {
    TAC a;
    if (!LireAnnulationCours(base, annulation, a)) return Creer<TErreurArticleInexistant>();
    const TypeDomaineHebdomadaire avant = a.DomaineAnnulation;
    // The withdrawal comes before the addition, so a week in both sets stays. With 3, 4, 5 before,
    // 3 and 4 withdrawn, 4 and 6 added, the result is 4, 5, 6.
    a.DomaineAnnulation = DomaineAjout | (avant - DomaineRetrait);
    // A record without weeks is deleted rather than stored empty. This path does not ask whether
    // the course or the absence still exists, so cancellations can be removed after either is
    // gone.
    if (a.DomaineAnnulation.EstVide()) {
      if (TErreur* e = t->Detruire(annulation))
        return Creer<TErreurSuppression>(TableAccesAnnulationCours, static_cast<TResultat*>(e));
    } else {
      // A record that stays must still point to an existing course and, for a cause above 0, to an
      // existing absence.
      if (!TCours::Existe(base, a.Cours) || (a.CauseAnnulation > 0 && !acAbsenceExiste(base, a.CauseAnnulation)))
        return Creer<TErreurModification>(TableAccesAnnulationCours, 106u);
      if (TErreur* e = t->Modifier(annulation, &a))
        return Creer<TErreurModification>(TableAccesAnnulationCours, static_cast<TResultat*>(e));
    }
    // Only the weeks the course really got back lose their labels: a week taken off and given
    // again, or one the cancellation never held, keeps them.
    const TypeDomaineHebdomadaire rendues = avant - a.DomaineAnnulation;
    TPossede<TArrayOfNumero> liens(Creer<TArrayOfNumero>());
    for (std::int32_t semaine = 1; semaine <= 55; ++semaine)
      if (rendues.Contient(semaine))
        if (const std::uint32_t lien = ChercherRelationCoursSemaine(base, a.Cours, static_cast<std::uint32_t>(semaine)))
          liens->Ajouter(lien);
    // No label to remove for this cancellation: go on with the next one and run no order.
    if (liens->NombreElements() == 0) continue;
    TOrdreDBReseauModal* ordre = CreerOrdreGenre(GenreRelationCoursEtiquette, "TOrdreSupprimerTableauDeRelationsCoursEtiquette",
                                                 TableRelationCoursEtiquette(base), 0, liens.get());
    TResultatParCode* resultat = nullptr;
    // A result handed back by the label order passes to the caller. When there is none, an error
    // is made here, so a failure is never returned as nil.
    if (ordre == nullptr || !ExecuterOrdreGenre(ordre, &resultat))
      return resultat != nullptr ? static_cast<TResultat*>(resultat)
                                 : Creer<TErreurSuppression>(TableAccesAnnulationCours, 108u);
    Liberer(resultat);
  }
  return nullptr;
}

void TOrdreModifierDomainesAnnulationCours::SerialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeRequete(f);
  // The addition is written before the withdrawal, the reverse of the argument order of
  // ModifierDomainesAnnulationCours. Both sets have the same form on the wire, so a reader that
  // swapped them would fail without notice.
  fluxemploidutemps::EcrireIdents(f, acTable(NetBase()), Annulations);
  fluxemploidutemps::EcrireDomaine(f, DomaineAjout);
  fluxemploidutemps::EcrireDomaine(f, DomaineRetrait);
}

void TOrdreModifierDomainesAnnulationCours::DeserialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeRequete(f);
  fluxemploidutemps::LireIdents(f, acTable(NetBase()), Annulations);
  fluxemploidutemps::LireDomaine(f, DomaineAjout);
  fluxemploidutemps::LireDomaine(f, DomaineRetrait);
}

TResultat* CreerAnnulationCours(TNetBase* base, std::uint32_t cours, std::int32_t cause,
                                const TypeDomaineHebdomadaire& semaines, std::uint32_t* annulation) {
  // Cleared before the first return, so the caller finds 0 after any refusal.
  if (annulation != nullptr) *annulation = 0;
  if (base == nullptr || base->Contexte() == nullptr) return Creer<TErreurArgumentsInvalides>();
  TPossede<TOrdreCreerAnnulationCours> ordre = CreerPossede<TOrdreCreerAnnulationCours>(
      base->Contexte(), static_cast<std::uint32_t>(base->GetNumero()), cours, cause, semaines);
  TResultat* r = acSansErreur(ordre->Executer());
  // The number is copied out while the order is still held, since the order is released when the
  // function returns.
  if (r == nullptr && annulation != nullptr) *annulation = ordre->AnnulationCreee;
  return r;
}

// The withdrawn weeks come before the added ones. Both have the same type, so swapped arguments
// would compile and cancel the weeks meant to be restored.
TResultat* ModifierDomainesAnnulationCours(TNetBase* base, const std::vector<std::uint32_t>& annulations,
                                           const TypeDomaineHebdomadaire& retrait,
                                           const TypeDomaineHebdomadaire& ajout) {
  if (base == nullptr || base->Contexte() == nullptr) return Creer<TErreurArgumentsInvalides>();
  TPossede<TOrdreModifierDomainesAnnulationCours> ordre = CreerPossede<TOrdreModifierDomainesAnnulationCours>(
      base->Contexte(), static_cast<std::uint32_t>(base->GetNumero()), annulations, retrait, ajout);
  // Nil means that the order ran without error; an error belongs to the caller, who must release
  // it.
  return acSansErreur(ordre->Executer());
}

void InitialiserAnnulationsCours() { (void)EnregistrerGenre(GenreAnnulationCours); }

void InitialiserOrdresAnnulationCours() { EnregistrerClasse(TOrdreModifierDomainesAnnulationCours::ClasseStatique()); }

}  // namespace brevanor
