#include "engine/constraints/JeuDeContraintesCours.h"

#include <algorithm>
#include <bit>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/constraints/Diagnostics.h"
#include "engine/constraints/EtatEvaluation.h"
#include "engine/constraints/MasqueCours.h"
#include "engine/constraints/OccupationRessources.h"
#include "engine/constraints/ReglesCours.h"
#include "engine/constraints/SourceCoursBase.h"
#include "model/courses/Cours.h"
#include "model/people/RelationSalles.h"
#include "model/timetable/RelationCours.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {
constexpr TypeDiagnostics jeuCausesOccupation =
    TypeDiagnostics::De({DiagOccupe, DiagOccupeVerrouilleSouple, DiagOccupeVerrouilleDure});
constexpr TypeDiagnostics jeuCausesS =
    TypeDiagnostics::Intervalle(37, 41) | TypeDiagnostics::Intervalle(47, 49) | TypeDiagnostics::De({51});
constexpr TypeDiagnostics jeuCausesSites = TypeDiagnostics::Intervalle(37, 39);
constexpr TypeDiagnostics jeuCausesBloc = TypeDiagnostics::De({DiagAucun, DiagVoeuCours, DiagVoeuRessource});

bool jeuStatutHebdomadaire(std::uint8_t statut) {
  return statut == StatutEnseignement || statut == StatutRemplacement || statut == StatutAnnule ||
         statut == StatutPermanence;
}

void jeuAjouterTrie(std::vector<std::uint32_t>& v, std::uint32_t n) {
  const auto it = std::ranges::lower_bound(v, n);
  if (it == v.end() || *it != n) v.insert(it, n);
}
}  // namespace

std::uint8_t IndicateursDuMode(std::uint8_t mode) {
  switch (mode) {
    case 0: return EvaluerRessources;
    case 2: return EvaluerRessources | GarderDomainesGenants;
    case 3: return Remplacement;
    case 4: return ValeursSansFiltre;
    case 5: return PlaceUnique;
    default: return 0;
  }
}

// ---- Violations.

const TDimensionsGrille& TViolable::Grille() const {
  static const TDimensionsGrille aucune{};
  const TContexteContraintes* c = Contrainte != nullptr ? Contrainte->Contexte() : nullptr;
  return c != nullptr ? c->Grille : aucune;
}

namespace {
// The violation a rule's call starts from (TViolable::Initialiser): it depends on the violable's
// main cause, the values' context and grid and the weeks only.
[[gnu::always_inline]] inline TEnregistrementViolation violationInitiale(const TViolable& v, const TValeursPlaces& valeurs,
                                                                         TMotSemaines semaines) {
  TEnregistrementViolation r{};
  r.Diagnostic = v.DiagnosticPrincipal;
  r.PremierJour = 0;
  r.DernierJour = 6;
  if (const TContexteContraintes* c = valeurs.Contexte()) {
    r.GenreRessource = c->GenreRessource;
    r.NumeroRessource = c->NumeroRessource;
  }
  r.Semaines = semaines;
  r.PlaceSituee = 0;
  r.Excedent = valeurs.Grille().NombrePlaces;
  return r;
}

// The violable as a rule's call starts, from its starting violation.
[[gnu::always_inline]] inline void poserViolation(TViolable& v, const TEnregistrementViolation& initiale) {
  v.Poser(initiale);
}

// The same, handed to the values.
[[gnu::always_inline]] inline void poserViolable(TViolable& v, const TEnregistrementViolation& initiale,
                                                 TValeursPlaces& valeurs) {
  poserViolation(v, initiale);
  valeurs.DefinirViolableCourant(&v);
}

[[gnu::always_inline]] inline void initialiserViolable(TViolable& v, TValeursPlaces& valeurs, TMotSemaines semaines) {
  poserViolable(v, violationInitiale(v, valeurs, semaines), valeurs);
}
}  // namespace

void TViolable::Initialiser(TValeursPlaces& valeurs, TMotSemaines semaines) { initialiserViolable(*this, valeurs, semaines); }

void TViolable::DecrireViolation(std::uint32_t a, std::uint32_t c, std::int32_t valeur, std::int32_t seuil,
                                 std::uint8_t genre) {
  const TDimensionsGrille& g = Grille();
  const std::uint32_t pj = g.PlacesParJour == 0 ? 1 : g.PlacesParJour;
  Violation.PremierePlace = a;
  Violation.NombrePlaces = c - a + 1;
  Violation.PremierJour = static_cast<std::uint8_t>(a / pj);
  Violation.DernierJour = static_cast<std::uint8_t>(c / pj);
  Violation.GenreViolation = genre;
  Violation.Excedent = 0;
  if (seuil == -1 || valeur == seuil) {
    Violation.PlaceSituee = g.NombrePlaces;
  } else if (valeur < seuil) {
    const auto* cc = Contrainte != nullptr ? dynamic_cast<const TContexteContraintesCours*>(Contrainte->Contexte()) : nullptr;
    const bool demiPension = cc != nullptr && cc->Parametres().AvecDemiPension && Violation.PremierJour < 7 &&
                             cc->Parametres().JourDemiPension[Violation.PremierJour];
    Violation.PlaceSituee = demiPension ? cc->Parametres().DebutApresMidi : g.NombrePlaces;
  } else {
    Violation.PlaceSituee = pj * (a / pj) + static_cast<std::uint32_t>(seuil);
    Violation.Excedent = static_cast<std::uint32_t>(valeur - seuil);
  }
}

void TViolable::InitialiserSemaineEntiere() {
  const TDimensionsGrille& g = Grille();
  Violation.PremierePlace = 0;
  Violation.NombrePlaces = g.NombrePlaces;
  Violation.PremierJour = 0;
  Violation.DernierJour = static_cast<std::uint8_t>(g.DernierJour);
  Violation.GenreViolation = 5;
  Violation.PlaceSituee = g.NombrePlaces;
  Violation.Excedent = 0;
}

// ---- Constraint bases.

void TContrainteCours::Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) { Violable.Initialiser(valeurs, semaines); }

TContrainteIndirecteCours::TContrainteIndirecteCours(TypeDiagnostics diagnostics, std::uint8_t diagnosticPrincipal,
                                                     TContrainte* maitre, bool violableIntact)
    : TContrainteIndirecte(diagnostics, maitre), Violable(diagnosticPrincipal, this), ViolableIntact(violableIntact) {}

void TContrainteIndirecteCours::Preparer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  TContrainteIndirecte::Preparer(valeurs, semaines);
  ReinitialiserDomainesJours();
}

void TContrainteIndirecteCours::Terminer(TValeursPlaces& valeurs, TMotSemaines semaines) {
  LibererDomainesJours();
  valeurs.DefinirViolableCourant(nullptr);
  TContrainteIndirecte::Terminer(valeurs, semaines);
}

void TContrainteIndirecteCours::ReinitialiserDomainesJours() {
  const TContexteContraintes* c = Contexte();
  if (c == nullptr) return;
  // Only ChargerDomainesJourCourant writes the domains: with the grid's shape unchanged, the
  // days it did not write are still empty.
  if (DomainesJours.size() == c->Grille.NombreJours && PlacesParJourDomaines == c->Grille.PlacesParJour) {
    ViderJoursEcrits();
    return;
  }
  DomainesJours.resize(c->Grille.NombreJours);
  for (auto& jour : DomainesJours) jour.assign(c->Grille.PlacesParJour, TMotSemaines{0});
  PlacesParJourDomaines = c->Grille.PlacesParJour;
  JoursEcrits = 0;
  JoursHorsMasque = false;
}

void TContrainteIndirecteCours::ViderJoursEcrits() {
  if (JoursHorsMasque) {
    for (auto& jour : DomainesJours) std::ranges::fill(jour, TMotSemaines{0});
  } else {
    for (std::uint64_t m = JoursEcrits; m != 0; m &= m - 1)
      std::ranges::fill(DomainesJours[static_cast<std::size_t>(std::countr_zero(m))], TMotSemaines{0});
  }
  JoursEcrits = 0;
  JoursHorsMasque = false;
}

// The merge of a course in the way's domain into the day of its place, out of line: most calls
// find no domain and return before it.
void TContrainteIndirecteCours::ChargerDomaineDuJour(TContexteContraintesCours& c, std::span<const TMotSemaines> d) {
  const std::uint32_t jour = c.PlaceCours(c.CoursGenant()) / c.Grille.PlacesParJour;
  if (jour >= DomainesJours.size()) return;
  if (jour < 64)
    JoursEcrits |= std::uint64_t{1} << jour;
  else
    JoursHorsMasque = true;
  // The words both the domain and the day hold, merged in one loop with a single bound (which
  // the compiler can take several words at a time).
  std::vector<TMotSemaines>& cible = DomainesJours[jour];
  const std::size_t n = std::min(d.size(), cible.size());
  TMotSemaines* const vers = cible.data();
  const TMotSemaines* const de = d.data();
  for (std::size_t k = 0; k < n; ++k) vers[k] |= de[k];
}

void TContrainteIndirecteCours::ChargerDomainesJourCourant() {
  TContexteContraintesCours* c = ContexteCours();
  if (c == nullptr) return;
  ChargerDomainesJour(*c);
}

void TContrainteIndirecteCours::LibererDomainesJours() { ViderJoursEcrits(); }

void TContrainteIndirecteCours::AppliquerCoursGenants(std::span<const std::uint32_t> genants, TValeursPlaces& valeurs,
                                                      TMotSemaines semaines) {
  TContexteContraintesCours& ctx = *ContexteCours();
  const bool sansDomaines = ctx.Etat().OptionsDebug.SansDomainesGenants;
  // Values of the plain class do nothing with the violable they are handed (their
  // DefinirViolableCourant is empty): they are handed none. A derived class's, such as the
  // softened values', are handed it at each setting.
  const bool remettre = &typeid(valeurs) != &typeid(TValeursPlaces);
  // The violation the rule's start, each call of the list read for the resource and its end
  // start from, made once for the walk: the rule's main cause, the values' context and grid and
  // the weeks stay the same along it (only the evaluation's steps set them, between walks).
  const TEnregistrementViolation initiale = violationInitiale(Violable, valeurs, semaines);
  if (remettre)
    poserViolable(Violable, initiale, valeurs);
  else
    poserViolation(Violable, initiale);
  valeurs.DefinirSansFiltreDomaines(sansDomaines);
  Preparer(valeurs, semaines);
  struct TFin {
    TContrainteIndirecteCours& C;
    TValeursPlaces& V;
    TMotSemaines S;
    const TEnregistrementViolation& Initiale;
    bool SansDomaines;
    bool Remettre;
    ~TFin() {
      if (Remettre)
        poserViolable(C.Violable, Initiale, V);
      else
        poserViolation(C.Violable, Initiale);
      V.DefinirSansFiltreDomaines(SansDomaines);
      C.Terminer(V, S);
    }
  } fin{*this, valeurs, semaines, initiale, sansDomaines, remettre};
  const std::span<const TContexteContraintesCours::TGenantLu> lus = ctx.GenantsLusDe(genants);
  // Reads checked, or a list not read for the resource: the walk reading the source, out of line
  // (an empty list has nothing to walk).
  if (lus.empty() || ctx.Etat().OptionsDebug.VerifierGenantsLus) [[unlikely]] {
    if (!genants.empty()) AppliquerGenantsRelus(genants, lus, valeurs, semaines);
    return;
  }
  // A rule that writes nothing for any course in the way is not called for each: the course in
  // the way is read by Appliquer only, and each walk sets it again before each call.
  if (!AppliqueAuxGenants()) return;
  // The entries read for the list, in their own walk: the same steps in the same order as
  // AppliquerGenantsRelus, without asking at each entry whether reads are checked or where the
  // list comes from, the entry, the end and the weeks held across the rule's calls, the violable
  // set in line from the walk's starting violation.
  const TContexteContraintesCours::TGenantLu* const debut = lus.data();
  const TContexteContraintesCours::TGenantLu* const finLus = debut + lus.size();
  // The entry's number in the list kept along with it, for the domain's look (in place of the
  // entry's distance from the list's start, a division at each call).
  // The domain is looked up only for a rule that reads it: the look writes only the domain
  // found, which a rule reads in its own calls only, after its walk's look, and the entry's
  // kept answer, which a later look finds again or searches again. The walk is made for
  // each of the two cases.
  // Each call finds the violable as the walk's start set it; the values are handed it again
  // only where they are not of the plain class. On plain values, a rule whose calls leave the
  // violable intact finds it as the start set it without its being set again. Each walk is a
  // function of its own: the rules that make their own walk (below) do not bring them into the
  // path every rule takes.
  enum TPose { PoseAucune, PoseViolation, PoseViolable };
  const auto parcourir = [&]<bool Domaines, TPose Pose>() __attribute__((noinline)) {
    std::size_t numero = 0;
    for (const TContexteContraintesCours::TGenantLu* lu = debut; lu != finLus; ++lu, ++numero) {
      if (!lu->RelationLue) continue;
      ctx.DesignerGenant(lu->Cours, lu->Relation);
      if (!lu->CoursLu) continue;
      if constexpr (Domaines) ctx.ChercherDomaineGenantLu(numero);
      const TMotSemaines commun = ctx.RelationGenante().Domaine & semaines & ctx.SemainesCours(ctx.CoursGenant());
      if (commun == 0) continue;
      if constexpr (Pose == PoseViolable)
        poserViolable(Violable, initiale, valeurs);
      else if constexpr (Pose == PoseViolation)
        poserViolation(Violable, initiale);
      valeurs.DefinirSansFiltreDomaines(false);
      Appliquer(valeurs, commun);
    }
  };
  // The walk without the setting back is made for the rules that leave their violable intact,
  // whether they look the domain up (the daily maximum) or not (the non-simultaneity).
  if (LitDomaineGenant()) {
    if (remettre)
      parcourir.template operator()<true, PoseViolable>();
    else if (!ViolableIntact) {
      if (!AppliquerLusAvecViolation(lus, valeurs, semaines, initiale))
        parcourir.template operator()<true, PoseViolation>();
    }
    else
      parcourir.template operator()<true, PoseAucune>();
  } else {
    if (remettre)
      parcourir.template operator()<false, PoseViolable>();
    else if (!ViolableIntact)
      parcourir.template operator()<false, PoseViolation>();
    else
      AppliquerLusSansPose(lus, valeurs, semaines);
  }
}

void TContrainteIndirecteCours::AppliquerGenantsRelus(std::span<const std::uint32_t> genants,
                                                      std::span<const TContexteContraintesCours::TGenantLu> lus,
                                                      TValeursPlaces& valeurs, TMotSemaines semaines) {
  TContexteContraintesCours& ctx = *ContexteCours();
  ISourceCours& source = ctx.Source();
  const bool verifier = !lus.empty() && ctx.Etat().OptionsDebug.VerifierGenantsLus;
  if (!verifier && !AppliqueAuxGenants()) return;
  for (std::size_t i = 0; i < genants.size(); ++i) {
    if (verifier) {
      TContexteContraintesCours::TGenantLu relu;
      relu.RelationLue = source.LireRelation(genants[i], relu.Relation);
      relu.CoursLu = relu.RelationLue && source.LireCours(relu.Relation.Cours, relu.Cours);
      const TContexteContraintesCours::TGenantLu& lu = lus[i];
      const bool egal = relu.RelationLue == lu.RelationLue && relu.CoursLu == lu.CoursLu &&
                        (!lu.RelationLue || relu.Relation == lu.Relation) && (!lu.CoursLu || relu.Cours == lu.Cours);
      ++ctx.Etat().GenantsLusVerifies;
      if (!egal) ++ctx.Etat().GenantsLusDifferents;
    }
    if (!lus.empty()) {
      const TContexteContraintesCours::TGenantLu& lu = lus[i];
      if (!lu.RelationLue) continue;
      ctx.DesignerGenant(lu.Cours, lu.Relation);
      if (!lu.CoursLu) continue;
    } else {
      ctx.TenirGenant();
      if (!source.LireRelation(genants[i], ctx.RelationGenanteTenue())) continue;
      if (!source.LireCours(ctx.RelationGenanteTenue().Cours, ctx.CoursGenantTenu())) continue;
    }
    // A course read for the resource: its domain kept with it from its first ask, searched
    // again only when the table changed since in a way that can alter the answer.
    if (!lus.empty())
      ctx.ChercherDomaineGenantLu(i);
    else
      ctx.ChercherDomaineGenant(ctx.CoursGenant(), ctx.RelationGenante());
    const TMotSemaines commun = ctx.RelationGenante().Domaine & semaines & ctx.SemainesCours(ctx.CoursGenant());
    if (commun == 0) continue;
    Violable.Initialiser(valeurs, semaines);
    valeurs.DefinirSansFiltreDomaines(false);
    Appliquer(valeurs, commun);
  }
}

void TContrainteIndirecteCours::AppliquerLusSansPose(std::span<const TContexteContraintesCours::TGenantLu> lus,
                                                     TValeursPlaces& valeurs, TMotSemaines semaines) {
  AppliquerGenantsLus(*ContexteCours(), lus, valeurs, semaines,
                      [&](std::size_t, TMotSemaines commun) { Appliquer(valeurs, commun); });
}

// ---- The set.

struct TJeuDeContraintesCours::TDemande {
  std::uint32_t Cours = 0;
  TMotSemaines Semaines = 0;
  std::uint8_t Mode = 1;
  bool AvecDiagnostics = false;
  TypeDiagnostics Ignores;
  TValeursPlaces* Valeurs = nullptr;
  std::uint32_t CoursIgnore = 0;
  TMotSemaines SemainesIgnorees = 0;
  // The grid's variant: the duration given, the course as simple, the ignore list as given.
  bool Grille = false;
  std::uint32_t Duree = 0;
  std::shared_ptr<const std::vector<std::uint32_t>> ListeIgnoree;
  std::span<const std::pair<std::uint32_t, std::uint32_t>> Capacites;
  bool Restreindre = false;  // single place (the context's Place already set)
  // Replacement: only group 0, then the candidate.
  bool Candidat = false;
  std::uint8_t GenreCandidat = 0;
  std::uint32_t NumeroCandidat = 0;
  bool PereEnSimple = false;
  // Sites: no course groups; the site given to the context (0: the course's).
  bool SansGroupesCours = false;
  std::uint32_t Site = 0;
  // Refusals only: no resource evaluation.
  bool SansCouts = false;
  // The walk stops once none of these places is free (none given: it goes to its end).
  const TPlacesListees* Listees = nullptr;
  // The resources whose visits are not walked.
  std::span<const TGenreNumeroMoteur> Sautees;
};

namespace {
// Whether no place listed is free on the values, from the place and kind of the cursor on: the
// places before it were found refused already, and a refusal is never taken back while a
// course is evaluated, so the cursor stops at the first place still free, where the next look
// begins.
bool jeuAucunePlaceListeeLibre(const TJeuDeContraintesCours::TPlacesListees& l, const TValeursPlaces& valeurs,
                               std::uint8_t& periode, std::uint32_t& place) {
  if (valeurs.NombrePlaces() == 0) return true;
  const std::uint32_t derniere = std::min<std::uint32_t>(l.Derniere, valeurs.NombrePlaces() - 1);
  for (; periode < 3; ++periode, place = l.Premiere) {
    const TMotSemaines w = l.Semaines[periode];
    if (w == 0) continue;
    for (; place <= derniere; ++place) {
      if (place == l.PlaceExclue && periode == l.PeriodeExclue) continue;
      if (valeurs.EstSansRefusSurSemaines(w, place) || valeurs.EstLibreSurSemaines(w, place)) return false;
    }
  }
  return true;
}
}  // namespace

// What RessourceTenueParUnFils reads over a base's source is the father's children, their
// relations and the classes of the parts they hold: a father's answer stays while the relation
// and class-part tables keep their stamps and the father the same children. The children come
// from the course table (a child created or deleted) and the father-child relations: while
// those two tables keep their stamps too, the children compared last are the father's, and
// they are looked at again only once one of them changed. A father's children are the courses
// that exist among those its father-child relations name: the names are kept while those
// relations keep their stamp, and a change of the course table alone (a course placed, most
// of the time) asks only which of them exist. The fathers are held at their number (those
// beyond reach hashed), each with the generations of what it keeps.
struct TJeuDeContraintesCours::TTenuesParFils {
  void** Relations = nullptr;
  void** Parties = nullptr;
  TEstampillesTables Tables;
  void** Cours = nullptr;
  TEstampillesTables TablesCours, TablesLiens;
  // The tables that the links between resources are read from (see TSourceCoursBase).
  TEstampillesTables TablesRessourcesLiees;
  // Those the walk of the linked resources reads, and the relations (see GenerationParcours).
  TEstampillesTables TablesParcours;
  std::vector<void**> CellulesParcours;
  bool ParcoursPossible = false;  // every one of them there, at their stamps
  struct TPere {
    std::uint64_t Generation = 0;           // the answers' (none of an older one holds)
    std::uint64_t GenerationFils = 0;       // the children's, compared at
    std::uint64_t GenerationInscrits = 0;   // the names', read at
    std::vector<std::uint32_t> Fils;
    std::vector<std::uint32_t> Inscrits;    // the courses its father-child relations name
    std::vector<std::pair<std::uint64_t, bool>> Reponses;  // (kind << 32 | resource, held)
  };
  static constexpr std::uint32_t Portee = 1u << 22;
  std::vector<TPere> ParNumero;
  std::unordered_map<std::uint32_t, TPere> Autres;
  std::uint64_t Generation = 1, GenerationFils = 1, GenerationInscrits = 1;
  // Both tables there (without the part table, a part's class comes from the class services,
  // which have no stamp): the answers kept are those of the tables as they are.
  bool Gardees() {
    if (Relations == nullptr || Parties == nullptr || *Relations == nullptr || *Parties == nullptr) return false;
    if (!Tables.AJour()) {
      ++Generation;
      Autres.clear();
    }
    const bool liens = TablesLiens.AJour();
    if (!liens) ++GenerationInscrits;
    if (!TablesCours.AJour() || !liens) ++GenerationFils;
    return true;
  }
  TPere& Pere(std::uint32_t pere) {
    if (pere >= Portee) return Autres[pere];
    if (pere >= ParNumero.size()) ParNumero.resize(std::size_t{pere} + 1);
    return ParNumero[pere];
  }
};

TJeuDeContraintesCours::TJeuDeContraintesCours(const TParametresGrilleMoteur& parametres, ISourceCours& source,
                                               TEtatEvaluation& etat, bool parSemaine, TypeDiagnostics exclus,
                                               const TServicesContraintes* services)
    : TJeuDeContraintes(std::make_unique<TContexteContraintesCours>(parametres, source, etat, services), exclus),
      Source(source),
      SourceBase(dynamic_cast<TSourceCoursBase*>(&source)),
      Etat(etat),
      Parametres(parametres),
      Services(services),
      EstParSemaine(parSemaine),
      Masque(std::make_shared<TMasqueCours>()),
      IgnorePrive(std::make_shared<std::vector<std::uint32_t>>()) {
  Masque->Frequences = parametres.Frequences;
  IgnorePrive->reserve(16);
  LecturesGardees = SourceBase != nullptr && typeid(*SourceBase) == typeid(TSourceCoursBase);
  if (SourceBase != nullptr && SourceBase->Base() != nullptr) {
    TenuesParFils = std::make_unique<TTenuesParFils>();
    TenuesParFils->Relations = SourceBase->Base()->CelluleTable(GenreRelationCoursRessource.Nom);
    TenuesParFils->Parties = SourceBase->Base()->CelluleTable("PARTIEDECLASSE");
    TenuesParFils->Tables.Suivre({TenuesParFils->Relations, TenuesParFils->Parties});
    TenuesParFils->Cours = SourceBase->Base()->CelluleTable(GenreCours.Nom);
    TenuesParFils->TablesCours.Suivre({TenuesParFils->Cours});
    TenuesParFils->TablesLiens.Suivre(SourceBase->Base(), {GenreRelationCours.Nom});
    TenuesParFils->TablesRessourcesLiees.Suivre(
        SourceBase->Base(), {"PARTIEDECLASSE", "RELATIONPARTIESDECLASSE", "RELATIONGROUPECOMPOSANTE", GenreRelationSalles.Nom});
    CelluleCours = TenuesParFils->Cours;
    CelluleRelations = TenuesParFils->Relations;
    for (const char* nom : {GenreRelationCoursRessource.Nom, "PROFESSEUR", "CLASSE", "PARTIEDECLASSE", "SALLE",
                            "RELATIONPARTIESDECLASSE", GenreRelationSalles.Nom})
      TenuesParFils->CellulesParcours.push_back(SourceBase->Base()->CelluleTable(nom));
    TenuesParFils->TablesParcours.Suivre(TenuesParFils->CellulesParcours);
  }
}

std::uint64_t TJeuDeContraintesCours::GenerationParcours() {
  // Looked at once for an evaluation, as the occurrences are (the tables do not change while
  // a course is evaluated). Every stamp is a new one of all tables': a table made or replaced
  // since is seen too, and whether all are there is asked again then.
  if (ParcoursLu) return GenerationParcoursLue;
  ParcoursLu = true;
  GenerationParcoursLue = 0;
  if (!LecturesGardees || TenuesParFils == nullptr) return 0;
  TTenuesParFils& t = *TenuesParFils;
  if (!t.TablesParcours.AJour()) {
    ++GenerationParcoursTenue;
    t.ParcoursPossible = std::ranges::all_of(t.CellulesParcours, [](void** c) { return c != nullptr && *c != nullptr; });
  }
  if (t.ParcoursPossible) GenerationParcoursLue = GenerationParcoursTenue;
  return GenerationParcoursLue;
}

TJeuDeContraintesCours::~TJeuDeContraintesCours() = default;

bool TJeuDeContraintesCours::CompterGenantEvaluation(std::uint32_t cours) {
  if (Evaluation == nullptr) return false;
  const auto it = std::ranges::lower_bound(ListeEvaluation, cours);
  if (it != ListeEvaluation.end() && *it == cours) return false;
  ListeEvaluation.insert(it, cours);
  return true;
}

void TJeuDeContraintesCours::ActiverModeCalcul(bool actif) {
  Calcul = actif;
  if (!actif) Prepare = false;
}

bool TJeuDeContraintesCours::FilsIgnore(const TCoursMoteur& c) {
  if (c.Parente != ParenteFils || !(Prepare && Calcul)) return false;
  TCoursMoteur pere;
  Source.LireCours(c.CoursPere, pere);
  return (pere.Homogeneite & HomogeneTout) != 0;
}

TMotSemaines TJeuDeContraintesCours::RestreindreSemainesCours(std::uint32_t cours, TMotSemaines semaines) {
  TCoursMoteur c;
  Source.LireCours(cours, c);
  return Source.SemainesDansCalendrier(cours, c.DomainePotentiel & semaines) & Parametres.SemainesAppariees;
}

std::uint32_t TJeuDeContraintesCours::SiteDuCours(const TCoursMoteur& c, TMotSemaines semaines) {
  if (c.Site != 0) return c.Site;
  for (std::uint32_t numero : Source.RelationsDuCours(c.Numero)) {
    TRelationMoteur r;
    if (Source.LireRelation(numero, r) && r.Genre == GenreMoteurSalle && (r.Domaine & semaines) != 0)
      if (const std::uint32_t site = Source.SiteDeSalle(r.Ressource)) return site;
  }
  return 0;
}

void TJeuDeContraintesCours::RemplirValeursPlaces(std::uint32_t cours, TMotSemaines semaines, std::uint8_t mode,
                                                  bool avecDiagnostics, TypeDiagnostics ignores,
                                                  TValeursPlaces& valeurs, std::uint32_t coursIgnore,
                                                  TMotSemaines semainesIgnorees) {
  TDemande d;
  d.Cours = cours;
  d.Semaines = semaines;
  d.Mode = mode;
  d.AvecDiagnostics = avecDiagnostics;
  d.Ignores = ignores;
  d.Valeurs = &valeurs;
  d.CoursIgnore = coursIgnore;
  d.SemainesIgnorees = semainesIgnorees;
  Evaluer(d);
}

void TJeuDeContraintesCours::RemplirRefusPlaces(std::uint32_t cours, TMotSemaines semaines, std::uint8_t mode,
                                                TypeDiagnostics ignores, TValeursPlaces& valeurs,
                                                const TPlacesListees* listees) {
  TDemande d;
  d.Cours = cours;
  d.Semaines = semaines;
  d.Mode = mode;
  d.Ignores = ignores;
  d.Valeurs = &valeurs;
  d.SansCouts = true;
  d.Listees = listees;
  Evaluer(d);
}

// The grid's ignore list and room capacities, or the one course ignored, with their weeks.
void TJeuDeContraintesCours::PoserIgnores(const TDemande& d) {
  TContexteContraintesCours& ctx = ContexteCours();
  const TMotSemaines semainesIgnore = d.SemainesIgnorees != 0 ? d.SemainesIgnorees : d.Semaines;
  if (d.Grille) {
    ctx.CoursIgnores = d.ListeIgnoree;
    ctx.SemainesIgnorees = semainesIgnore;
    ctx.CapacitesSalles.assign(d.Capacites.begin(), d.Capacites.end());
    ctx.AvecCapacitesSalles = true;
  } else {
    IgnorePrive->clear();
    IgnorePrive->push_back(d.CoursIgnore);
    ctx.CoursIgnores = IgnorePrive;
    ctx.SemainesIgnorees = semainesIgnore;
  }
}

void TJeuDeContraintesCours::Evaluer(const TDemande& d) {
  TContexteContraintesCours& ctx = ContexteCours();
  TValeursPlaces& valeurs = *d.Valeurs;
  const std::uint32_t n = Parametres.Dimensions.NombrePlaces;
  // Step 4 on every path: the private ignore list, the temporary domains, the subjects, the
  // ignore list and the room capacities are cleared.
  struct TNettoyage {
    TJeuDeContraintesCours& Jeu;
    ~TNettoyage() {
      TContexteContraintesCours& c = Jeu.ContexteCours();
      Jeu.IgnorePrive->clear();
      c.CoursIgnores.reset();
      if (c.AvecDomainesGenants()) c.ReinitialiserDomainesGenants();
      c.Matieres().clear();
      c.CapacitesSalles.clear();
      c.AvecCapacitesSalles = false;
      c.Masque.reset();
      c.ListeGenantsLus = {};
      Jeu.RelationsEvalueesLues = false;
      Jeu.ParcoursLu = false;
      Jeu.ValeursEnCours = nullptr;
      Jeu.ListeesEnCours = nullptr;
      Jeu.ArretsEntreRegles = false;
      if (Jeu.Evaluation != nullptr) {
        Jeu.Evaluation->Terminer();
        Jeu.Evaluation = nullptr;
      }
    }
  } nettoyage{*this};

  // 1. The course.
  ++ctx.NumeroEvaluation;
  TCoursMoteur& c = ctx.CoursEvalue;
  Source.LireCours(d.Cours, c);
  RelationsEvalueesLues = false;
  ctx.Element = d.Cours;
  ctx.Duree = d.Grille ? d.Duree : c.Duree;
  ctx.CoursPere = c.CoursPere;
  ctx.Periode = c.Periode;
  ctx.GenreLien = d.Grille ? std::uint8_t{ParenteSimple} : c.Parente;
  ctx.Site = d.Site != 0 ? d.Site : SiteDuCours(c, d.Semaines);
  ctx.GenreRessource = GenreMoteurGroupe;
  ctx.NumeroRessource = 0;
  if (d.PereEnSimple) {
    ctx.GenreLien = ParenteSimple;
    ctx.Duree = 1;
  }
  if (d.Grille || d.CoursIgnore != 0)
    PoserIgnores(d);
  else
    ctx.CoursIgnores.reset();

  // 2. The mode.
  ctx.Indicateurs = IndicateursDuMode(d.Mode);
  if (d.AvecDiagnostics) ctx.Indicateurs |= AvecDiagnostics;
  if (d.Restreindre) ctx.Indicateurs |= PlaceUnique;
  if (!d.Candidat) {
    ctx.GenreRessourceRemplacee = 0;
    ctx.NumeroRessourceRemplacee = 0;
  }
  if ((ctx.Indicateurs & PlaceUnique) == 0) ctx.Place = n;
  ctx.ReinitialiserDomainesGenants();
  ctx.Matieres().clear();
  TypeDiagnostics ignores = d.Ignores;
  ctx.SemainesPotentielles = false;
  if (c.Parente == ParenteFils) {
    TCoursMoteur pere;
    Source.LireCours(c.CoursPere, pere);
    if (!pere.EstPlace()) {
      ctx.SemainesPotentielles = true;
      ignores = ignores | DiagnosticsReduits;
    }
  }
  ctx.DefinirDiagnosticsIgnores(ignores);
  TDiagnostics* courants = d.AvecDiagnostics ? Etat.DiagnosticsCourants : nullptr;
  if (courants != nullptr && Etat.DiagnosticsSecondaires != nullptr) Etat.DiagnosticsSecondaires->PreparerPourContexte(&ctx);

  // 3. Reset, the course's groups, then every resource.
  valeurs.Reinitialiser(&ctx, courants, courants != nullptr && (ctx.Indicateurs & ValeursSansFiltre) == 0, d.Semaines);
  if (!d.SansGroupesCours) {
    AppliquerGroupeDirect(0, valeurs, d.Semaines);
    if (!d.Candidat) AppliquerGroupeDirect(1, valeurs, d.Semaines);
  }
  ListeEvaluation.clear();
  if ((ctx.Indicateurs & EvaluerRessources) != 0 && !d.SansCouts && Services != nullptr &&
      Services->EvaluationRessource != nullptr) {
    Evaluation = Services->EvaluationRessource;
    Evaluation->Commencer(n, d.Semaines);
  }
  ValeursEnCours = &valeurs;
  // The places listed and their cursor (see jeuAucunePlaceListeeLibre); a walk that lists none
  // goes to its end. Costs are never evaluated on a walk that lists places.
  ListeesEnCours = Evaluation == nullptr ? d.Listees : nullptr;
  ArretsEntreRegles = ListeesEnCours != nullptr;
  PeriodeListee = 0;
  PlaceListee = d.Listees != nullptr ? d.Listees->Premiere : 0;
  if (d.Candidat) {
    EtapeRessource(d.GenreCandidat, d.NumeroCandidat, d.Semaines);
  } else {
    const std::span<const std::uint32_t> relations = Source.RelationsDuCours(d.Cours);
    for (std::size_t i = 0; i < relations.size();) {
      if (AucunePlaceListeeLibre()) break;
      TRelationMoteur r;
      if (!Source.LireRelation(relations[i], r)) {
        ++i;
        continue;
      }
      // The relations of one resource in the course are one visit, their weeks joined.
      TMotSemaines semainesRelation = r.Domaine;
      std::size_t j = i + 1;
      for (; j < relations.size(); ++j) {
        TRelationMoteur s;
        if (!Source.LireRelation(relations[j], s) || s.Genre != r.Genre || s.Ressource != r.Ressource) break;
        semainesRelation |= s.Domaine;
      }
      i = j;
      if ((semainesRelation & d.Semaines) == 0) continue;
      if (!d.Sautees.empty() &&
          std::find(d.Sautees.begin(), d.Sautees.end(), TGenreNumeroMoteur{r.Genre, r.Ressource}) != d.Sautees.end())
        continue;
      EtapeRessource(r.Genre, r.Ressource, d.Semaines & semainesRelation);
    }
  }
  if (Evaluation != nullptr) {
    Evaluation->Terminer();
    Evaluation = nullptr;
  }
  valeurs.TerminerCalcul();
}

void TJeuDeContraintesCours::EtapeRessource(std::uint8_t genre, std::uint32_t numero, TMotSemaines semainesRelation) {
  TContexteContraintesCours& ctx = ContexteCours();
  const bool remplacement = (ctx.Indicateurs & Remplacement) != 0;
  const TMotSemaines semaines = remplacement ? ValeursEnCours->SemainesCalculees() : semainesRelation;
  if (genre == GenreMoteurGroupe || semaines == 0) return;
  if (!remplacement && genre == GenreMoteurClasse && PereParParties(ctx.CoursEvalue)) {
    EvaluerPartiesDuPere(numero, semaines);
    return;
  }
  EvaluerRessource(genre, numero, semaines);
}

// A class of a father handled by its parts: the class's parts its children hold, each evaluated
// on its own (the class itself where they hold none).
void TJeuDeContraintesCours::EvaluerPartiesDuPere(std::uint32_t classe, TMotSemaines semaines) {
  TContexteContraintesCours& ctx = ContexteCours();
  ListeTravail.clear();
  SemainesTravail = semaines;
  ClasseSauvee = classe;
  for (std::uint32_t fils : Source.CoursFils(ctx.Element))
    for (std::uint32_t r : Source.RelationsDuCours(fils)) {
      TRelationMoteur rel;
      if (Source.LireRelation(r, rel) && rel.Genre == GenreMoteurPartie && Source.ClasseDePartie(rel.Ressource) == classe)
        jeuAjouterTrie(ListeTravail, rel.Ressource);
    }
  if (ListeTravail.empty()) {
    EvaluerRessource(GenreMoteurClasse, classe, semaines);
    return;
  }
  // The list is read by index: evaluating a part does not touch it.
  for (std::size_t i = 0; i < ListeTravail.size() && !AucunePlaceListeeLibre(); ++i)
    EvaluerRessource(GenreMoteurPartie, ListeTravail[i], SemainesTravail);
}

bool TJeuDeContraintesCours::AucuneDesPlacesListeesLibre() {
  return jeuAucunePlaceListeeLibre(*ListeesEnCours, *ValeursEnCours, PeriodeListee, PlaceListee);
}

namespace {
// The occurrences of a resource in a course on weeks (not empty): each relation that parcourir
// hands to the count (its kind, resource and weeks) counted on its weeks when it names the
// resource or, avecLiees, a resource linked to it; the answer is the most relations holding one
// week.
template <typename Parcourir>
std::uint32_t jeuOccurrences(ISourceCours& source, std::uint8_t genre, std::uint32_t numero, TMotSemaines semaines,
                             bool avecLiees, Parcourir&& parcourir) {
  TComptesSemaines comptes(semaines);
  std::uint32_t nombre = 0;
  parcourir([&](std::uint8_t g, std::uint32_t ressource, TMotSemaines domaine) {
    if ((domaine & semaines) == 0) return;
    // The kinds looked at first: a pair of kinds that never shares a timetable is not asked.
    if ((g == genre && ressource == numero) ||
        (avecLiees && GenresLiables(g, genre) && RessourcesLiees(source, g, ressource, genre, numero))) {
      comptes.Ajouter(domaine);
      ++nombre;
    }
  });
  return nombre <= 1 ? nombre : comptes.Maximum();
}
}  // namespace

std::uint32_t TJeuDeContraintesCours::OccurrencesDansCours(const TCoursMoteur& c, std::uint8_t genre,
                                                           std::uint32_t numero, TMotSemaines semaines,
                                                           bool avecLiees) {
  semaines &= MotAnnee;
  if (semaines == 0) return 0;
  // The relations that count, read once.
  return jeuOccurrences(Source, genre, numero, semaines, avecLiees, [&](auto&& compter) {
    for (std::uint32_t r : Source.RelationsDuCours(c.Numero)) {
      TRelationMoteur rel;
      if (Source.LireRelation(r, rel)) compter(rel.Genre, rel.Ressource, rel.Domaine);
    }
  });
}

std::uint32_t TJeuDeContraintesCours::OccurrencesDansCoursEvalue(std::uint8_t genre, std::uint32_t numero,
                                                                 TMotSemaines semaines, bool avecLiees) {
  if (!RelationsEvalueesLues) {
    // Once an evaluation: the readings kept hold while the relation stamp is the one they were
    // read at (a source without one keeps nothing from one evaluation to the next).
    Evaluees.Suivre(Source);
    RelationsEvalue = Evaluees.DuCours(Source, ContexteCours().CoursEvalue.Numero, [](const TRelationMoteur& rel) {
      return TRelationEvaluee{rel.Genre, rel.Ressource, rel.Domaine};
    });
    RelationsEvalueesLues = true;
    CoursOccurrences = ContexteCours().CoursEvalue.Numero;
    SuivreOccurrences();
  }
  semaines &= MotAnnee;
  if (semaines == 0) return 0;
  const auto compterIci = [&] {
    return jeuOccurrences(Source, genre, numero, semaines, avecLiees, [&](auto&& compter) {
      for (const TRelationEvaluee& rel : Evaluees.Liste(RelationsEvalue))
        compter(rel.Genre, rel.Ressource, rel.Domaine);
    });
  };
  // Without the linked resources a count reads the course's relations only.
  if (!avecLiees || GenerationOccurrences == 0) return compterIci();
  if (CoursOccurrences >= OccurrencesParCours.size()) OccurrencesParCours.resize(std::size_t{CoursOccurrences} + 1);
  TOccurrencesCours& o = OccurrencesParCours[CoursOccurrences];
  // A course holds a count for each of its resources and linked resources asked, on the weeks
  // asked: its relations bound them (a course of many parts asks many, and counts kept for
  // fewer were forgotten before they were asked again); the bound only stops a growth
  // without end.
  if (o.Generation != GenerationOccurrences || o.Gardees.size() >= 1024) {
    o.Generation = GenerationOccurrences;
    o.Gardees.clear();
  }
  const std::uint64_t cle = std::uint64_t{genre} << 32 | numero;
  for (const TOccurrencesGardee& g : o.Gardees)
    if (g.Cle == cle && g.Semaines == semaines) return g.Nombre;
  const std::uint32_t nombre = compterIci();
  o.Gardees.push_back({cle, semaines, nombre});
  return nombre;
}

void TJeuDeContraintesCours::SuivreOccurrences() {
  // Kept over a base's own source only (another kind may answer the links otherwise), whose
  // relations have a stamp and whose part table is there (without it, a part's class comes
  // from the class services, which have none). The tables' stamps are taken again at each
  // evaluation, so that a change between two is seen at the next.
  GenerationOccurrences = 0;
  if (!LecturesGardees || TenuesParFils == nullptr || !Evaluees.Suivie() ||
      CoursOccurrences >= TRelationsLuesParCours<TRelationEvaluee>::Portee)
    return;
  const bool liens = TenuesParFils->TablesRessourcesLiees.AJour();
  if (TenuesParFils->Parties == nullptr || *TenuesParFils->Parties == nullptr) return;
  if (!liens || Evaluees.GenerationLue() != GenerationEvalueesVue) {
    ++GenerationOccurrencesTenue;
    GenerationEvalueesVue = Evaluees.GenerationLue();
  }
  GenerationOccurrences = GenerationOccurrencesTenue;
}

void TJeuDeContraintesCours::AjusterRemplacement(std::uint8_t genre, std::uint32_t numero) {
  TContexteContraintesCours& ctx = ContexteCours();
  if ((ctx.Indicateurs & Remplacement) == 0) return;
  const std::uint8_t gr = ctx.GenreRessourceRemplacee;
  const std::uint32_t nr = ctx.NumeroRessourceRemplacee;
  bool remplacee = genre == gr && numero == nr;
  if (!remplacee && genre == GenreMoteurSalle && gr == GenreMoteurSalle && nr != 0) {
    for (std::uint32_t g = Source.GroupeDeSalle(nr), k = 0; g != 0 && k < 64; g = Source.GroupeDeSalle(g), ++k)
      if (g == numero) remplacee = true;
  }
  if (remplacee) {
    Etat.RemplacementCompte = 0;
  } else {
    ++ctx.NombreOccurrences;
    Etat.RemplacementCompte = 1;
  }
}

TMotSemaines TJeuDeContraintesCours::SemainesMasquees(TMotSemaines semaines) const {
  const TContexteContraintesCours& ctx = ContexteCours();
  TMotSemaines u = 0;
  for (std::uint32_t k = 0; k < std::max<std::uint32_t>(ctx.Duree, 1); ++k) u |= semaines & Masque->SemainesDuDecalage(k);
  return u;
}

void TJeuDeContraintesCours::EvaluerRessource(std::uint8_t genre, std::uint32_t numero, TMotSemaines semaines) {
  TContexteContraintesCours& ctx = ContexteCours();
  TValeursPlaces& valeurs = *ValeursEnCours;
  const bool remplacement = (ctx.Indicateurs & Remplacement) != 0;
  const TCoursMoteur& c = ctx.CoursEvalue;
  // 1. The resource and its occurrences.
  ctx.GenreRessource = genre;
  ctx.NumeroRessource = numero;
  if (genre == GenreMoteurSalle && ctx.AvecCapacitesSalles) {
    std::uint32_t capacite = 0;
    for (const auto& [salle, cap] : ctx.CapacitesSalles)
      if (salle == numero) capacite = cap;
    ctx.NombreOccurrences = capacite == 0 ? 1 : capacite;
  } else {
    ctx.NombreOccurrences = OccurrencesDansCoursEvalue(genre, numero, valeurs.SemainesCalculees(), true);
  }
  if (remplacement) AjusterRemplacement(genre, numero);
  // 2. The mask.
  ctx.Matieres().clear();
  const std::uint8_t genreMasque = remplacement && ctx.NumeroRessourceRemplacee != 0 ? ctx.GenreRessourceRemplacee : genre;
  const std::uint32_t numeroMasque = remplacement && ctx.NumeroRessourceRemplacee != 0 ? ctx.NumeroRessourceRemplacee : numero;
  Masque->Construire(Source, ctx.Element, genreMasque, numeroMasque, 0, 0, ctx.Duree <= 1, valeurs.SemainesCalculees());
  if (Masque->EstVide()) return;
  ctx.Masque = Masque;
  // 3. The weeks the mask allows.
  const TMotSemaines w = SemainesMasquees(semaines);
  // 4. Occurrences and subjects over the children.
  const std::uint8_t gr = remplacement && ctx.NumeroRessourceRemplacee != 0 ? ctx.GenreRessourceRemplacee : genre;
  const std::uint32_t nr = remplacement && ctx.NumeroRessourceRemplacee != 0 ? ctx.NumeroRessourceRemplacee : numero;
  const bool plusieurs = (gr == GenreMoteurProfesseur || gr == GenreMoteurSalle) && Source.NombreSimultane(gr, nr) >= 2;
  // Only a replacement (the subjects) or a resource of several courses at once (the count) reads
  // the course or its children here: the visit of each reads and writes nothing else.
  if (remplacement || plusieurs) VisiterCoursEvalue(gr, nr, semaines, plusieurs);
  // The course's subjects for the resource are read by the subject rules over the courses in
  // the way alone, which are asked for a class or a class part only: for another kind they are
  // not looked for.
  if (!remplacement && gr < 8 && (GenresClasses >> gr & 1) != 0 && Services != nullptr &&
      Services->PoidsMatieres != nullptr)
    Services->PoidsMatieres->MatieresDuCours(c.Numero, gr, nr, ctx.Matieres());
  // 5. to 7. The resource's rules with its hindering courses.
  const bool evaluer = Evaluation != nullptr && genre != GenreMoteurGroupe && genre != GenreMoteurSalle;
  if (evaluer) Evaluation->GenreEvalue(genre, numero);
  RassemblerGenants(genre, numero, w, false);
  FiltrerGenants(w);
  // The resource's direct rules, then its rules over the courses in the way. On a walk that
  // lists places, once the rules applied leave none of them free, the resource's later rules
  // (between two rules of an indirect group too) and its room groups are not applied: they
  // only add refusals (see RemplirRefusPlaces), what each of them prepares it ends within its
  // own call, and nothing after the walk reads the resource's state (no costs are evaluated on
  // such a walk).
  AppliquerGroupeDirect(2, valeurs, w);
  if (AucunePlaceListeeLibre()) {
    ctx.Masque.reset();
    return;
  }
  AppliquerGroupeIndirect(3, valeurs, w, Genants);
  // 8. The enclosing room groups of a room.
  if (genre == GenreMoteurSalle) EvaluerGroupesDeSalles(numero, semaines);
  // 9. The course's own occupation for the resource evaluation.
  if (evaluer) {
    Evaluation->OccupationCours(c.Parente == ParenteFils ? c.CoursPere : c.Numero, ctx.Duree, w);
    Evaluation->EvaluerPlaces(valeurs, w);
  }
  // 10.
  ctx.Masque.reset();
}

// The course evaluated (a father: each of its children holding the resource, or every child in a
// replacement of no resource) visited for the resource: its subject noted in a replacement, and
// the resource's occurrences in it counted where the resource holds several courses at once. The
// course evaluated itself is counted over its relations read for the evaluation.
void TJeuDeContraintesCours::VisiterCoursEvalue(std::uint8_t gr, std::uint32_t nr, TMotSemaines semaines,
                                                bool plusieurs) {
  TContexteContraintesCours& ctx = ContexteCours();
  const bool remplacement = (ctx.Indicateurs & Remplacement) != 0;
  const TCoursMoteur& c = ctx.CoursEvalue;
  auto visiter = [&](const TCoursMoteur& v, bool evalue) {
    if (remplacement) jeuAjouterTrie(ctx.Matieres(), v.Matiere);
    if (plusieurs)
      ctx.NombreOccurrences =
          std::max(ctx.NombreOccurrences,
                   (evalue ? OccurrencesDansCoursEvalue(gr, nr, semaines, false)
                           : OccurrencesDansCours(v, gr, nr, semaines, false)) +
                       (remplacement && ctx.NumeroRessourceRemplacee == 0 ? 1 : 0));
  };
  if (c.Parente == ParentePere) {
    for (std::uint32_t fils : Source.CoursFils(c.Numero)) {
      TCoursMoteur f;
      if (!Source.LireCours(fils, f)) continue;
      if (!(remplacement && ctx.NumeroRessourceRemplacee == 0) && OccurrencesDansCours(f, gr, nr, MotAnnee, false) == 0)
        continue;
      visiter(f, false);
    }
  } else {
    visiter(c, true);
  }
}

// Group 4 only for each room group enclosing the room, the room staying the resource.
void TJeuDeContraintesCours::EvaluerGroupesDeSalles(std::uint32_t salle, TMotSemaines semaines) {
  TContexteContraintesCours& ctx = ContexteCours();
  TValeursPlaces& valeurs = *ValeursEnCours;
  const bool remplacement = (ctx.Indicateurs & Remplacement) != 0;
  for (std::uint32_t g = Source.GroupeDeSalle(salle), k = 0; g != 0 && k < 64 && !AucunePlaceListeeLibre();
       g = Source.GroupeDeSalle(g), ++k) {
    ctx.NombreOccurrences = OccurrencesDansCoursEvalue(GenreMoteurSalle, g, valeurs.SemainesCalculees(), false);
    if (remplacement) {
      bool contient = false;
      for (std::uint32_t x = Source.GroupeDeSalle(ctx.NumeroRessourceRemplacee), j = 0; x != 0 && j < 64;
           x = Source.GroupeDeSalle(x), ++j)
        contient = contient || x == g;
      if (!(ctx.GenreRessourceRemplacee == GenreMoteurSalle && contient)) ++ctx.NombreOccurrences;
    }
    Masque->Construire(Source, ctx.Element, GenreMoteurSalle, g, 0, 0, ctx.Duree <= 1, valeurs.SemainesCalculees());
    const TMotSemaines wg = SemainesMasquees(semaines);
    RassemblerGenants(GenreMoteurSalle, g, wg, true);
    FiltrerGenants(wg);
    ctx.GroupeDeSallesCourant = g;
    AppliquerGroupeIndirect(4, valeurs, wg, Genants);
    ctx.GroupeDeSallesCourant = 0;
  }
  ctx.GenreRessource = GenreMoteurSalle;
  ctx.NumeroRessource = salle;
}

bool TJeuDeContraintesCours::TenueParUnFils(std::uint32_t pere, std::uint8_t genre, std::uint32_t ressource,
                                            std::int8_t& gardees) {
  if (TenuesParFils == nullptr) return RessourceTenueParUnFils(Source, pere, genre, ressource);
  // The tables do not change while one list is gathered: they are looked at by its first ask.
  if (gardees < 0) gardees = TenuesParFils->Gardees() ? 1 : 0;
  if (gardees == 0) return RessourceTenueParUnFils(Source, pere, genre, ressource);
  TTenuesParFils& t = *TenuesParFils;
  TTenuesParFils::TPere& p = t.Pere(pere);
  if (p.Generation != t.Generation) {
    p.Generation = t.Generation;
    p.Reponses.clear();
  }
  if (p.GenerationFils != t.GenerationFils) {
    p.GenerationFils = t.GenerationFils;
    if (p.GenerationInscrits != t.GenerationInscrits) {
      p.GenerationInscrits = t.GenerationInscrits;
      p.Inscrits = pere != 0 ? CoursFilsDesRelations(SourceBase->Base(), pere) : std::vector<std::uint32_t>{};
    }
    // The children as the source gives them (those named that exist, in the names' order),
    // compared with those kept as they are found.
    const void* table = t.Cours != nullptr ? *t.Cours : nullptr;
    std::size_t k = 0;
    bool memes = true;
    if (table != nullptr)
      for (const std::uint32_t c : p.Inscrits)
        if (TypeQo::Existe(table, c)) {
          if (k == p.Fils.size() || p.Fils[k] != c) {
            memes = false;
            break;
          }
          ++k;
        }
    if (!memes || k != p.Fils.size()) {
      p.Fils.clear();
      if (table != nullptr)
        for (const std::uint32_t c : p.Inscrits)
          if (TypeQo::Existe(table, c)) p.Fils.push_back(c);
      p.Reponses.clear();
    }
  }
  const std::uint64_t cle = std::uint64_t{genre} << 32 | ressource;
  for (const auto& [c, tenue] : p.Reponses)
    if (c == cle) return tenue;
  const bool tenue = RessourceTenueParUnFils(Source, pere, genre, ressource);
  p.Reponses.emplace_back(cle, tenue);
  return tenue;
}

bool TJeuDeContraintesCours::GenantExclu(const TCoursMoteur& h, TMotSemaines semaines) {
  const TContexteContraintesCours& ctx = ContexteCours();
  if (h.Numero == ctx.Element || (h.Parente == ParenteFils && h.CoursPere == ctx.Element)) return true;
  if (ctx.CoursIgnores != nullptr && (semaines & ~ctx.SemainesIgnorees) == 0 &&
      (std::ranges::binary_search(*ctx.CoursIgnores, h.Numero) ||
       (h.CoursPere != 0 && std::ranges::binary_search(*ctx.CoursIgnores, h.CoursPere))))
    return true;
  if (ctx.SemainesPotentielles) return h.CoursPere != ctx.CoursPere;
  if (h.Etat == EtatEnEchec || h.Etat == EtatNonPlace) return true;
  return h.EstPlace() && (ctx.SemainesCours(h) & semaines) == 0;
}

inline TJeuDeContraintesCours::TRelationPassee TJeuDeContraintesCours::EntreePassee(
    const void* table, std::span<const ISourceCours::TRelationLue> relations, std::size_t i) {
  const ISourceCours::TRelationLue& lue = relations[i];
  TSourceCoursBase::TEtatCours e;
  if (!lue.Lue || !TSourceCoursBase::LireEtatCoursDe(table, lue.Relation.Cours, e) || e.Etat == EtatEnEchec ||
      e.Etat == EtatNonPlace)
    return {};
  return {static_cast<std::uint32_t>(i), lue.Relation.Cours, e.CoursPere, e.Parente == ParenteFils, true};
}

void TJeuDeContraintesCours::RassemblerGenants(std::uint8_t genre, std::uint32_t numero, TMotSemaines semaines,
                                               bool avecGroupeDeSalles) {
  TContexteContraintesCours& ctx = ContexteCours();
  Genants.clear();
  ctx.ListeGenantsLus = {};
  // Each hindering course kept goes straight into the context's reads, in the order of the walk.
  std::vector<TContexteContraintesCours::TGenantLu>& lus = ctx.GenantsLus;
  bool enOrdre = true;
  // GenantExclu's answer for a course that the look before the read kept on the relations kept
  // for the list (outside the potential weeks): neither the course evaluated nor one of its
  // children, neither failed nor unplaced, as the record read whole holds at the same stamp.
  // What is left is the ignore list (its weeks compared once) and a placed course's weeks.
  const bool ignoresDemandes = ctx.CoursIgnores != nullptr && (semaines & ~ctx.SemainesIgnorees) == 0;
  // What the walk of a resource's kept relations compares for each of them, copied into the
  // walk once for the resource (values that do not change while the list is gathered, held
  // there in place of read again through the gathering's references at each course).
  struct TRegardees : std::true_type {
    TMotSemaines Semaines;
    std::uint32_t Element;
    bool IgnoresDemandes;
    bool ParSemaine;
  };
  const auto excluRegarde = [&](const TCoursMoteur& h, const TRegardees& v) __attribute__((always_inline)) {
    if (v.IgnoresDemandes && (std::ranges::binary_search(*ctx.CoursIgnores, h.Numero) ||
                              (h.CoursPere != 0 && std::ranges::binary_search(*ctx.CoursIgnores, h.CoursPere))))
      return true;
    return h.EstPlace() && (h.DomaineCours & v.Semaines) == 0;
  };
  // Whether the fathers' answers are kept for the tables as they are (-1: not asked yet).
  std::int8_t tenuesGardees = -1;
  // regarde: the course comes from the relations kept for the list (a TRegardees, see
  // excluRegarde), or std::false_type.
  const auto retenu = [&](const TCoursMoteur& h, const TRelationMoteur& rel, auto regarde) __attribute__((always_inline)) {
    bool parSemaine;
    if constexpr (decltype(regarde)::value)
      parSemaine = regarde.ParSemaine;
    else
      parSemaine = EstParSemaine;
    if (parSemaine) {
      if (!jeuStatutHebdomadaire(h.StatutCours)) return false;
      if (h.StatutCours == StatutEnseignement && Source.CoursModifieSurDomaine(h.Numero, semaines)) return false;
    } else if (h.StatutCours != StatutEnseignement) {
      return false;
    }
    if (h.Parente == ParenteFils && Prepare && Calcul && FilsIgnore(h)) return false;
    if constexpr (decltype(regarde)::value) {
      if (excluRegarde(h, regarde)) return false;
    } else {
      if (GenantExclu(h, semaines)) return false;
    }
    // A father handled by its parts hinders through its children, but for a resource none of
    // them holds: that one it holds itself over its whole length.
    return !(PereParParties(h) && TenueParUnFils(h.Numero, rel.Genre, rel.Ressource, tenuesGardees));
  };
  // Before a course is read whole, what drops it whatever the rest of its record holds: a
  // missing course, the course evaluated or one of its children, and outside the potential
  // weeks a course not placed (GenantExclu's answers on them).
  const std::uint32_t element = ctx.Element;
  const bool nonPlacesEcartes = !ctx.SemainesPotentielles;
  const auto ecarte = [&](std::uint32_t cours) {
    TSourceCoursBase::TEtatCours e;
    if (!SourceBase->LireEtatCours(cours, e)) return true;
    if (cours == element || (e.Parente == ParenteFils && e.CoursPere == element)) return true;
    return nonPlacesEcartes && (e.Etat == EtatEnEchec || e.Etat == EtatNonPlace);
  };
  std::uint8_t liens = LiensMembres | LiensSansNombreSimultane;
  if (!avecGroupeDeSalles && genre != GenreMoteurSalle) liens |= LiensClasse;
  // The reading of a course in the way, made once for the gathering: every source's LireCours
  // writes it whole (the course, or all zero), so no read sees what the one before left.
  TCoursMoteur lecture;
  // Whether the source's readings kept follow the course table (the table does not change
  // while the list is gathered: once they follow it, they do to the end).
  bool suivies = LecturesGardees && SourceBase->LecturesSuivies();
  // A course read whole and kept by the rules of the courses in the way. Its entry is built
  // from the source's reading kept where there is one (LireCours would copy it out as it is),
  // from LireCours' reading otherwise, and the rules look at the entry's course, not at the
  // reading kept, which a read they make (of a father) may move. The rules are held by copy
  // (their references), so that a copy of the reading holds them itself.
  const auto lire = [&, retenu](const ISourceCours::TRelationLue& lue, auto regarde) __attribute__((always_inline)) {
    const std::uint32_t r = lue.Numero;
    const TRelationMoteur& rel = lue.Relation;
    const TCoursMoteur* h = suivies ? SourceBase->LectureGardee(rel.Cours) : nullptr;
    if (h == nullptr) {
      const bool lu = Source.LireCours(rel.Cours, lecture);
      suivies = LecturesGardees && SourceBase->LecturesSuivies();
      if (!lu) return;
      h = &lecture;
    } else if (h->Numero == 0) {
      return;  // a missing course, as LireCours answers
    }
    // The context's entry built from its fields, the rest as a new entry has it (in place of
    // an entry zeroed whole for each read, then written over); taken back when not kept.
    if (!retenu(lus.emplace_back(TContexteContraintesCours::TGenantLu{rel, *h, true, true}).Cours, rel, regarde)) {
      lus.pop_back();
      return;
    }
    if (!Genants.empty() && r <= Genants.back()) enOrdre = false;
    // Built in place: written inline here, where push_back stays a call for each course kept.
    Genants.emplace_back(r);
  };
  // Outside the potential weeks, over a base whose tables are there, the relations that pass
  // the look before the read are taken from those kept for the list (the tables do not change
  // while the courses in the way are gathered: their stamps are read once).
  const bool passees = SourceBase != nullptr && nonPlacesEcartes && CelluleCours != nullptr &&
                       CelluleRelations != nullptr && *CelluleCours != nullptr && *CelluleRelations != nullptr;
  const std::uint64_t estampilleCours = passees ? TypeQo::EstampilleDe(*CelluleCours) : 0;
  const std::uint64_t estampilleRelations = passees ? TypeQo::EstampilleDe(*CelluleRelations) : 0;
  // The courses written since the lists were kept, known by resource before the walk.
  if (passees) SourceBase->SuivreEcritsRessources();
  // A linked resource's list of relations that pass the look before the read, derived again
  // where it no longer holds.
  const auto passeesDe = [&](const TRessourceLiee& lie,
                             std::span<const ISourceCours::TRelationLue> relations) -> TPasseesRessource& {
    std::vector<TPasseesRessource>& parNumero = PasseesParGenre[lie.Genre];
    if (lie.Numero >= parNumero.size()) parNumero.resize(std::size_t{lie.Numero} + 1);
    TPasseesRessource& p = parNumero[lie.Numero];
    // The list kept holds while the source gives the same list, the relations are the same and
    // none of the courses they name was written since it was kept: it then stands for the
    // course table as it is.
    const bool memeListe =
        p.EstampilleRelations == estampilleRelations && p.Debut == relations.data() && p.Taille == relations.size();
    if (memeListe && p.EstampilleCours != estampilleCours &&
        (SourceBase->CoursDeRessourceNonEcrits(lie.Genre, lie.Numero, p.EstampilleCours) ||
         RafraichirPassees(p, relations, lie.Genre, lie.Numero)))
      p.EstampilleCours = estampilleCours;
    if (!memeListe || p.EstampilleCours != estampilleCours) {
      if (!memeListe) {
        p.Generation = ++GenerationPassees;
        p.ParCours.clear();
        p.ParCoursFait = false;
      }
      p.EstampilleCours = estampilleCours;
      p.EstampilleRelations = estampilleRelations;
      p.Debut = relations.data();
      p.Taille = relations.size();
      p.Entrees.resize(relations.size());
      // The course table read once for the list (it does not change while the list is gathered).
      const void* table = SourceBase->TableCours();
      for (std::size_t i = 0; i < relations.size(); ++i) p.Entrees[i] = EntreePassee(table, relations, i);
    }
    return p;
  };
  // The values compared for each relation kept, and a copy of the reading (its references and
  // the rules' own), held by the walk: kept at hand in place of read again through the
  // gathering's references at each course. Both stand for the gathering's own.
  const TRegardees regardees{{}, semaines, element, ignoresDemandes, EstParSemaine};
  const auto lireIci = lire;
  // Written in line in both walks (a call for each relation kept saved and restored registers
  // for the few compares that drop most of them).
  const auto lirePassee = [&](const ISourceCours::TRelationLue& lue,
                              const TRelationPassee& q) __attribute__((always_inline)) {
    if ((lue.Relation.Domaine & regardees.Semaines) == 0 || q.Cours == regardees.Element ||
        (q.Fils && q.Pere == regardees.Element))
      return;
    lireIci(lue, regardees);
  };
  // Where every linked resource takes its relations from a list kept (from the source's own
  // storage) and the resource is within reach, the lists are walked merged in relation order,
  // each relation once: the courses in the way come as the sort below would leave them, the
  // same relations kept and read alike (a relation met twice is read twice alike, the first
  // kept).
  bool fusionnee = false;
  if (passees && genre < NombreGenresMoteur && numero < PorteePassees) {
    LieesRassemblees.clear();
    ListesRassemblees.clear();
    std::vector<TFusionRessource>& parNumero = FusionsParGenre[genre];
    if (numero >= parNumero.size()) parNumero.resize(std::size_t{numero} + 1);
    TFusionRessource& f = parNumero[numero];
    // A group's walk (its members) is not kept: the tables followed are those of the other
    // kinds' walks with these links.
    const std::uint64_t parcours = genre != GenreMoteurGroupe ? GenerationParcours() : 0;
    bool toutes = true;
    if (parcours != 0 && f.Parcours == parcours && f.LiensParcours == liens) {
      // The walk kept: the same resources in the same order, each list where the source holds it.
      for (std::size_t k = 0; k < f.LieesParcourues.size(); ++k) {
        const TRessourceLiee lie{f.LieesParcourues[k].Genre, f.LieesParcourues[k].Numero, 0, MotAnnee};
        const TPasseesRessource& p = passeesDe(lie, f.ListesParcourues[k]);
        LieesRassemblees.push_back({lie.Genre, lie.Numero, p.Generation});
        ListesRassemblees.push_back(f.ListesParcourues[k]);
      }
    } else {
      toutes = !ParcourirRessourcesLiees(Source, genre, numero, liens, [&](const TRessourceLiee& lie) {
        if (lie.Genre == GenreMoteurGroupe) return false;
        const std::span<const ISourceCours::TRelationLue> relations =
            Source.RelationsLuesDeRessource(lie.Genre, lie.Numero, RelationsLues);
        if (lie.Genre >= NombreGenresMoteur || lie.Numero >= PorteePassees ||
            (!RelationsLues.empty() && relations.data() >= RelationsLues.data() &&
             relations.data() < RelationsLues.data() + RelationsLues.size()))
          return true;
        const TPasseesRessource& p = passeesDe(lie, relations);
        LieesRassemblees.push_back({lie.Genre, lie.Numero, p.Generation});
        ListesRassemblees.push_back(relations);
        return false;
      });
      f.Parcours = toutes ? parcours : 0;
      if (f.Parcours != 0) {
        f.LiensParcours = liens;
        f.LieesParcourues.clear();
        for (const TLieePassee& l : LieesRassemblees) f.LieesParcourues.push_back({l.Genre, l.Numero});
        f.ListesParcourues.assign(ListesRassemblees.begin(), ListesRassemblees.end());
      }
    }
    if (toutes) {
      // The lists found once every linked resource was walked (no list is added after).
      PasseesRassemblees.clear();
      for (const TLieePassee& l : LieesRassemblees) PasseesRassemblees.push_back(&PasseesParGenre[l.Genre][l.Numero]);
      if (!f.Faite || f.Liens != liens || f.Liees != LieesRassemblees) {
        f.Faite = true;
        f.Liens = liens;
        f.Liees = LieesRassemblees;
        f.Relations.clear();
        for (std::size_t k = 0; k < ListesRassemblees.size(); ++k)
          for (std::size_t i = 0; i < ListesRassemblees[k].size(); ++i)
            f.Relations.push_back({static_cast<std::uint32_t>(k), static_cast<std::uint32_t>(i)});
        // Stable: of a relation met twice, the first met comes first and alone is kept.
        const auto numeroDe = [&](const TRelationFusionnee& x) { return ListesRassemblees[x.Liee][x.Indice].Numero; };
        std::stable_sort(f.Relations.begin(), f.Relations.end(),
                         [&](const TRelationFusionnee& a, const TRelationFusionnee& b) { return numeroDe(a) < numeroDe(b); });
        f.Relations.erase(std::unique(f.Relations.begin(), f.Relations.end(),
                                      [&](const TRelationFusionnee& a, const TRelationFusionnee& b) {
                                        return numeroDe(a) == numeroDe(b);
                                      }),
                          f.Relations.end());
        f.Gardees = false;
        f.ParCours.clear();
        f.Numeros.clear();
        for (std::size_t k = 0; k < f.Relations.size(); ++k) {
          const ISourceCours::TRelationLue& lue = ListesRassemblees[f.Relations[k].Liee][f.Relations[k].Indice];
          f.Numeros.push_back(lue.Numero);
          if (lue.Lue) f.ParCours.emplace_back(lue.Relation.Cours, static_cast<std::uint32_t>(k));
        }
        std::ranges::sort(f.ParCours);
      }
      // Each relation of the merged list gives one course in the way at most. The entries are
      // written in place, those kept packed at the front, into the context's slots kept from
      // one list to the next (grown to that bound, never cut: the list's entries are the first
      // ones), each written whole: in place of an entry built aside, copied in and taken back
      // for each course. The relations come strictly ascending: the list stays in order.
      const TPasseesRessource* const* listes = PasseesRassemblees.data();
      if (lus.size() < f.Relations.size()) lus.resize(f.Relations.size());
      TContexteContraintesCours::TGenantLu* entrees = lus.data();
      std::uint32_t* numeros = nullptr;
      std::size_t gardes = 0;
      // The relation numbers are written in place but for answers kept copied whole.
      const auto numeroter = [&] {
        Genants.resize(f.Relations.size());
        numeros = Genants.data();
      };
      // The course a relation names, read into `cours` from the source's reading kept where
      // there is one: false for a missing course.
      const auto lireCours = [&](const TRelationMoteur& rel, TCoursMoteur& cours) __attribute__((always_inline)) {
        const TCoursMoteur* h = suivies ? SourceBase->LectureGardee(rel.Cours) : nullptr;
        if (h == nullptr) {
          const bool lu = Source.LireCours(rel.Cours, cours);
          suivies = LecturesGardees && SourceBase->LecturesSuivies();
          return lu;
        }
        if (h->Numero == 0) return false;  // a missing course, as LireCours answers
        cours = *h;
        return true;
      };
      // Relation x of the merged list read into the next entry, kept there when the rules of
      // the courses in the way keep its course.
      const auto lireFusionnee = [&](const TRelationFusionnee& x) __attribute__((always_inline)) {
        const TRelationPassee& q = listes[x.Liee]->Entrees[x.Indice];
        if (!q.Passe) return;
        const ISourceCours::TRelationLue& lue = ListesRassemblees[x.Liee][x.Indice];
        const TRelationMoteur& rel = lue.Relation;
        if ((rel.Domaine & regardees.Semaines) == 0 || q.Cours == regardees.Element ||
            (q.Fils && q.Pere == regardees.Element))
          return;
        TContexteContraintesCours::TGenantLu& e = entrees[gardes];
        if (!lireCours(rel, e.Cours) || !retenu(e.Cours, rel, regardees)) return;
        e.Relation = rel;
        e.RelationLue = true;
        e.CoursLu = true;
        e.Domaine = {};
        e.PereDomaine = 0;
        numeros[gardes++] = lue.Numero;
      };
      // (on a short list, keeping its answers costs more than the walk it saves)
      if (!EstParSemaine && !ignoresDemandes &&
          (f.Relations.size() >= RelationsGardees || Etat.OptionsDebug.GenantsToujoursGardes)) {
        const bool calculPrepare = Prepare && Calcul;
        const std::size_t n = f.Relations.size();
        // The answer for relation k, the course evaluated left aside, its entry written in place.
        const auto garder = [&](std::size_t k) -> std::uint8_t {
          const TRelationFusionnee& x = f.Relations[k];
          const TRelationPassee& q = listes[x.Liee]->Entrees[x.Indice];
          const TRelationMoteur& rel = ListesRassemblees[x.Liee][x.Indice].Relation;
          TFusionRessource::TLuGarde& e = f.LusGardes[k];
          if (!q.Passe || (rel.Domaine & regardees.Semaines) == 0 || !lireCours(rel, e.Cours))
            return TFusionRessource::GardeEcartee;
          // A child's answer reads its father, a father's handled by its parts its children.
          if ((calculPrepare && e.Cours.Parente == ParenteFils) || PereParParties(e.Cours))
            return TFusionRessource::GardeRedemandee;
          if (!retenu(e.Cours, rel, regardees)) return TFusionRessource::GardeEcartee;
          e.Relation = rel;
          return e.Cours.Parente == ParenteFils ? TFusionRessource::GardeRetenueFils : TFusionRessource::GardeRetenue;
        };
        // The context's entry of a kept one, written whole.
        const auto servir = [](TContexteContraintesCours::TGenantLu& e,
                               const TFusionRessource::TLuGarde& g) __attribute__((always_inline)) {
          e.Relation = g.Relation;
          e.Cours = g.Cours;
          e.RelationLue = true;
          e.CoursLu = true;
          e.Domaine = {};
          e.PereDomaine = 0;
        };
        const auto particuliere = [](std::uint8_t r) -> std::uint32_t {
          return r == TFusionRessource::GardeRedemandee || r == TFusionRessource::GardeRetenueFils ? 1 : 0;
        };
        bool tenues = f.Gardees && f.SemainesGardees == semaines && f.CalculGardees == calculPrepare;
        if (tenues && f.EstampilleGardees != estampilleCours) {
          // The courses written since, each once, their relations' answers asked again.
          std::vector<std::uint32_t>& ecrits = CoursEcritsGardes;
          std::size_t nombreEcrits = 0;
          const auto noter = [&](std::uint32_t c) {
            if (nombreEcrits == ecrits.size()) ecrits.resize(2 * nombreEcrits + 32);
            ecrits[nombreEcrits++] = c;
          };
          for (const TLieePassee& l : LieesRassemblees)
            if (!SourceBase->CoursDeRessourceNonEcrits(l.Genre, l.Numero, f.EstampilleGardees) &&
                !SourceBase->PourCoursEcritsDeRessource(l.Genre, l.Numero, f.EstampilleGardees, noter)) {
              tenues = false;
              break;
            }
          if (tenues && nombreEcrits != 0) {
            const std::span<std::uint32_t> notes(ecrits.data(), nombreEcrits);
            std::ranges::sort(notes);
            for (std::size_t i = 0; i < notes.size(); ++i) {
              const std::uint32_t c = notes[i];
              if (i != 0 && notes[i - 1] == c) continue;
              PourPlacesDuCours(f.ParCours, c, [&](const std::uint32_t k) {
                const std::uint8_t avant = f.Reponses[k], apres = garder(k);
                f.Reponses[k] = apres;
                f.Particulieres += particuliere(apres) - particuliere(avant);
                if ((avant == TFusionRessource::GardeEcartee) == (apres == TFusionRessource::GardeEcartee)) return;
                const auto at = std::ranges::lower_bound(f.Retenues, k);
                const auto numeroAt = f.NumerosRetenus.begin() + (at - f.Retenues.begin());
                if (apres == TFusionRessource::GardeEcartee) {
                  f.Retenues.erase(at);
                  f.NumerosRetenus.erase(numeroAt);
                } else {
                  f.Retenues.insert(at, k);
                  f.NumerosRetenus.insert(numeroAt, f.Numeros[k]);
                }
              });
            }
          }
        }
        if (!tenues) {
          f.Reponses.resize(n);
          f.LusGardes.resize(n);
          f.Retenues.clear();
          f.NumerosRetenus.clear();
          f.Particulieres = 0;
          for (std::size_t k = 0; k < n; ++k)
            if ((f.Reponses[k] = garder(k)) != TFusionRessource::GardeEcartee) {
              f.Retenues.push_back(static_cast<std::uint32_t>(k));
              f.NumerosRetenus.push_back(f.Numeros[k]);
              f.Particulieres += particuliere(f.Reponses[k]);
            }
          f.Gardees = true;
          f.SemainesGardees = semaines;
          f.CalculGardees = calculPrepare;
        }
        f.EstampilleGardees = estampilleCours;
        // The answers kept, the course evaluated and its children left out. Where every answer
        // kept is a course that is not a child (none asked again), the course evaluated is
        // looked for by its relations alone, and the entries of the others copied as they are.
        const std::uint8_t* reponses = f.Reponses.data();
        const TFusionRessource::TLuGarde* gardesLus = f.LusGardes.data();
        const std::uint32_t* numerosGardes = f.Numeros.data();
        bool simples = f.Particulieres == 0;
        if (simples)
          PourPlacesDuCours(f.ParCours, element, [&](const std::uint32_t k) {
            simples = simples && reponses[k] == TFusionRessource::GardeEcartee;
          });
        if (simples) {
          Genants.assign(f.NumerosRetenus.begin(), f.NumerosRetenus.end());
          for (const std::uint32_t k : f.Retenues) servir(entrees[gardes++], gardesLus[k]);
        } else {
          numeroter();
          for (const std::uint32_t k : f.Retenues) {
            if (reponses[k] == TFusionRessource::GardeRedemandee) {
              lireFusionnee(f.Relations[k]);
              continue;
            }
            const TFusionRessource::TLuGarde& e = gardesLus[k];
            if (e.Cours.Numero == element || (e.Cours.Parente == ParenteFils && e.Cours.CoursPere == element))
              continue;
            servir(entrees[gardes], e);
            numeros[gardes++] = numerosGardes[k];
          }
          Genants.resize(gardes);
        }
        if (Etat.OptionsDebug.VerifierGenantsLus) {
          // The list served from the answers kept against the whole walk of the merged list,
          // whose list is kept (a difference counted).
          const std::vector<std::uint32_t> servis = Genants;
          const std::vector<TContexteContraintesCours::TGenantLu> lusServis(lus.begin(), lus.begin() + gardes);
          gardes = 0;
          numeroter();
          for (const TRelationFusionnee& x : f.Relations) lireFusionnee(x);
          Genants.resize(gardes);
          ++Etat.GenantsGardesVerifies;
          bool memes = servis == Genants;
          for (std::size_t i = 0; memes && i < gardes; ++i)
            memes = lusServis[i].Relation == lus[i].Relation && lusServis[i].Cours == lus[i].Cours &&
                    lusServis[i].RelationLue == lus[i].RelationLue && lusServis[i].CoursLu == lus[i].CoursLu &&
                    lusServis[i].Domaine.Etat == lus[i].Domaine.Etat &&
                    lusServis[i].Domaine.Indice == lus[i].Domaine.Indice &&
                    lusServis[i].PereDomaine == lus[i].PereDomaine;
          if (!memes) ++Etat.GenantsLusDifferents;
        }
        numeros = nullptr;
      } else {
        numeroter();
        for (const TRelationFusionnee& x : f.Relations) lireFusionnee(x);
      }
      if (numeros != nullptr) Genants.resize(gardes);
      fusionnee = true;
    }
  }
  if (!fusionnee) {
    lus.clear();
    ParcourirRessourcesLiees(Source, genre, numero, liens, [&](const TRessourceLiee& lie) {
      if (lie.Genre == GenreMoteurGroupe) return false;
      const std::span<const ISourceCours::TRelationLue> relations =
          Source.RelationsLuesDeRessource(lie.Genre, lie.Numero, RelationsLues);
      if (!passees || lie.Genre >= NombreGenresMoteur || lie.Numero >= PorteePassees) {
        for (const ISourceCours::TRelationLue& lue : relations) {
          if (!lue.Lue || (lue.Relation.Domaine & semaines) == 0) continue;
          if (SourceBase != nullptr && ecarte(lue.Relation.Cours)) continue;
          lire(lue, std::false_type{});
        }
        return false;
      }
      const TPasseesRessource& p = passeesDe(lie, relations);
      for (const TRelationPassee& q : p.Entrees)
        if (q.Passe) lirePassee(relations[q.Indice], q);
      return false;
    });
  }
  // In relation order, each relation once, with what was read (a relation met twice was read
  // twice alike, the first kept). Met ascending, the list is already so. Otherwise its
  // (relation, position) keys, all different, are sorted: the walk met them as a few ascending
  // runs (a resource's relations, then those of the next one), merged two by two.
  if (!enOrdre) {
    const std::size_t n = Genants.size();
    OrdreGenants.resize(n);
    FusionGenants.resize(n);
    std::vector<std::uint32_t>& reprises = ReprisesGenants;  // where each run starts, then n
    reprises.clear();
    reprises.push_back(0);
    // Out of order, the list holds two relations at least. Each relation is compared with the
    // one before it held at hand, and the keys written through the storage's start, read once
    // (the runs' starts are written elsewhere).
    {
      const std::uint32_t* genants = Genants.data();
      std::uint64_t* cles = OrdreGenants.data();
      std::uint32_t precedent = genants[0];
      cles[0] = std::uint64_t{precedent} << 32;
      for (std::size_t i = 1; i < n; ++i) {
        const std::uint32_t r = genants[i];
        if (r <= precedent) reprises.push_back(static_cast<std::uint32_t>(i));
        cles[i] = std::uint64_t{r} << 32 | static_cast<std::uint32_t>(i);
        precedent = r;
      }
    }
    reprises.push_back(static_cast<std::uint32_t>(n));
    std::uint64_t* de = OrdreGenants.data();
    std::uint64_t* vers = FusionGenants.data();
    while (reprises.size() > 2) {
      const std::size_t suites = reprises.size() - 1;
      std::size_t gardees = 0;
      for (std::size_t j = 0; j < suites; j += 2) {
        const std::uint32_t a = reprises[j], b = reprises[j + 1];
        if (j + 1 < suites)
          std::merge(de + a, de + b, de + b, de + reprises[j + 2], vers + a);
        else
          std::copy(de + a, de + b, vers + a);
        reprises[gardees++] = a;  // read before: j + 2 > gardees
      }
      reprises[gardees++] = static_cast<std::uint32_t>(n);
      reprises.resize(gardees);
      std::swap(de, vers);
    }
    // The list written again over its own storage (it holds n relations, at most as many are
    // kept; their keys hold what it held) and cut at its end, the last relation kept held at
    // hand (none at first: no relation number reaches 2^32), the entries read through their
    // storage's start (the copies go into the other list, which does not move them).
    GenantsTries.clear();
    const TContexteContraintesCours::TGenantLu* entrees = lus.data();
    std::uint32_t* tries = Genants.data();
    std::size_t gardes = 0;
    std::uint64_t dernier = ~std::uint64_t{0};
    for (std::size_t m = 0; m < n; ++m) {
      const std::uint64_t k = de[m];
      const std::uint64_t r = k >> 32;
      if (r == dernier) continue;
      dernier = r;
      tries[gardes++] = static_cast<std::uint32_t>(r);
      GenantsTries.push_back(entrees[static_cast<std::uint32_t>(k)]);
    }
    Genants.erase(Genants.begin() + static_cast<std::ptrdiff_t>(gardes), Genants.end());
    lus.swap(GenantsTries);
  }
  ctx.ListeGenantsLus = Genants;
}

bool TJeuDeContraintesCours::RafraichirPassees(TPasseesRessource& p,
                                               std::span<const ISourceCours::TRelationLue> relations,
                                               std::uint8_t genre, std::uint32_t numero) {
  const void* table = SourceBase->TableCours();
  if (table == nullptr) return false;
  if (!p.ParCoursFait) {
    p.ParCours.clear();
    for (std::size_t i = 0; i < relations.size(); ++i)
      if (relations[i].Lue) p.ParCours.emplace_back(relations[i].Relation.Cours, static_cast<std::uint32_t>(i));
    std::ranges::sort(p.ParCours);
    p.ParCoursFait = true;
  }
  // Each relation of a course written given its entry again (a course written twice, twice alike).
  // A course outside the range of the list's courses has none of its relations; the others are
  // found by their course alone.
  const auto rafraichir = [&](std::uint32_t cours) {
    PourPlacesDuCours(p.ParCours, cours, [&](const std::uint32_t i) { p.Entrees[i] = EntreePassee(table, relations, i); });
  };
  // The courses written that name the resource, where the source still holds them all: those
  // are the courses of the list written (the relations are the same); otherwise every course
  // written since, as the course table recorded them.
  if (SourceBase->PourCoursEcritsDeRessource(genre, numero, p.EstampilleCours, rafraichir)) return true;
  std::span<const TEcritQo> ecrits;
  if (!TypeQo::EcritsDepuis(table, p.EstampilleCours, ecrits) || ecrits.size() > relations.size()) return false;
  for (const TEcritQo& x : ecrits) rafraichir(x.Numero);
  return true;
}

namespace {
// The registration of entry `i`'s domain, out of the filter's walk (most entries find theirs
// or record none): the evaluated course's children read at the filter's first registration.
__attribute__((noinline)) void enregistrerGenantLu(TContexteContraintesCours& ctx, std::size_t i, bool calculPrepare,
                                                   bool& prepares) {
  const TContexteContraintesCours::TGenantLu& lu = ctx.GenantsLus[i];
  const TCoursMoteur& h = lu.Cours;
  if (!prepares) ctx.PreparerEnregistrements();
  prepares = true;
  // A course recorded under its own number is the one the entry read.
  if (h.Parente == ParenteFils && h.CoursPere != ctx.CoursPere && h.CoursPere != 0)
    ctx.EnregistrerDomaineGenantPrepare(h.CoursPere, lu.Relation, calculPrepare, nullptr);
  else
    ctx.EnregistrerDomaineGenantPrepare(h.Numero, lu.Relation, false, &h);
  // The key recorded is the entry's (the father's when CleDomaineGenant gives it): the rules
  // read the entry's answer without searching.
  ctx.GarderDomaineEnregistre(i);
}
}  // namespace

void TJeuDeContraintesCours::FiltrerGenants(TMotSemaines semaines) {
  TContexteContraintesCours& ctx = ContexteCours();
  const bool remplacement = (ctx.Indicateurs & Remplacement) != 0;
  const bool garder = (ctx.Indicateurs & (AvecDiagnostics | GarderDomainesGenants)) != 0 ||
                      ctx.CoursEvalue.Parente == ParentePere;
  const std::uint32_t n = Parametres.Dimensions.NombrePlaces;
  // Neither changes along the list: the resource's evaluation notes each occupation in its own
  // tables, and a registration adds to the domain table that is there.
  const bool evaluer =
      Evaluation != nullptr && ctx.GenreRessource != GenreMoteurGroupe && ctx.GenreRessource != GenreMoteurSalle;
  const bool enregistrer = garder && !remplacement && ctx.AvecDomainesGenants();
  // The hindering courses as the gathering read them, kept for the resource's rules: new
  // entries, their domains not searched yet (the filter runs right after the gathering). Read
  // here when the list comes from elsewhere, every domain to search again then.
  if (!Genants.empty() && ctx.GenantsLusDe(Genants).empty()) {
    ctx.GenantsLus.resize(Genants.size());
    for (std::size_t i = 0; i < Genants.size(); ++i) {
      TContexteContraintesCours::TGenantLu& lu = ctx.GenantsLus[i];
      lu.RelationLue = Source.LireRelation(Genants[i], lu.Relation);
      lu.CoursLu = lu.RelationLue && Source.LireCours(lu.Relation.Cours, lu.Cours);
      lu.Domaine = {};
    }
    ctx.ListeGenantsLus = Genants;
  }
  if (!evaluer && !enregistrer) return;
  bool prepares = false;
  for (std::size_t i = 0; i < Genants.size(); ++i) {
    const TContexteContraintesCours::TGenantLu& lu = ctx.GenantsLus[i];
    if (!lu.CoursLu) continue;
    if (evaluer) {
      const TCoursMoteur& h = lu.Cours;
      const std::uint32_t place = ctx.PlaceCours(h);
      if (place < n) Evaluation->OccupationGenante(h.Numero, place, h.Duree, semaines & ctx.SemainesCours(h));
    }
    if (!enregistrer || ctx.ChercherDomaineGenantLu(i)) continue;
    enregistrerGenantLu(ctx, i, Prepare, prepares);
  }
}

void TJeuDeContraintesCours::RemplirValeursPlacesALaPlace(std::uint32_t cours, TMotSemaines semaines,
                                                          std::uint32_t place, TValeursPlaces& valeurs,
                                                          TypeDiagnostics ignores, bool avecDiagnostics,
                                                          std::span<const TGenreNumeroMoteur> sautees) {
  TContexteContraintesCours& ctx = ContexteCours();
  ctx.Place = place;
  ctx.JourPlace = place / Parametres.Dimensions.PlacesParJour;
  ctx.SemainesPlace = semaines;
  TDemande d;
  d.Cours = cours;
  d.Semaines = RestreindreSemainesCours(cours, semaines);
  d.Mode = 5;
  d.AvecDiagnostics = avecDiagnostics;
  d.Ignores = ignores;
  d.Valeurs = &valeurs;
  d.Sautees = sautees;
  Evaluer(d);
}

void TJeuDeContraintesCours::RemplirValeursPlacesCoursPlace(std::uint32_t cours, TMotSemaines semaines,
                                                            TValeursPlaces& valeurs, TypeDiagnostics ignores) {
  TCoursMoteur c;
  Source.LireCours(cours, c);
  RemplirValeursPlacesALaPlace(cours, semaines & c.DomaineCours, c.Place, valeurs, ignores, false);
}

void TJeuDeContraintesCours::RemplirValeursPlacesGrille(
    std::uint32_t cours, TMotSemaines semaines, TValeursPlaces& valeurs, std::uint32_t duree,
    std::shared_ptr<const std::vector<std::uint32_t>> coursIgnores, TMotSemaines semainesIgnorees, std::uint32_t place,
    TypeDiagnostics ignores, std::span<const std::pair<std::uint32_t, std::uint32_t>> capacitesSalles) {
  TCoursMoteur c;
  Source.LireCours(cours, c);
  TContexteContraintesCours& ctx = ContexteCours();
  TDemande d;
  d.Cours = cours;
  d.Semaines = semaines & c.DomainePotentiel;
  d.Mode = 1;
  d.AvecDiagnostics = true;
  d.Ignores = ignores;
  d.Valeurs = &valeurs;
  d.Grille = true;
  d.Duree = duree;
  d.ListeIgnoree = std::move(coursIgnores);
  d.SemainesIgnorees = semainesIgnorees;
  d.Capacites = capacitesSalles;
  if (place < Parametres.Dimensions.NombrePlaces && duree != 0 && c.Duree / duree < 2) {
    d.Restreindre = true;
    ctx.Place = place;
    ctx.JourPlace = place / Parametres.Dimensions.PlacesParJour;
    ctx.SemainesPlace = d.Semaines;
  }
  Evaluer(d);
}

bool TJeuDeContraintesCours::TesterCreationBloc(std::uint8_t genre, std::uint32_t ressource, std::uint32_t matiere,
                                                std::uint32_t place, std::uint32_t duree, std::uint8_t periode,
                                                TMotSemaines semaines, TypeDiagnostics ignores,
                                                TypeDiagnostics& causes) {
  causes = {};
  ICoursTemporaire* temporaire = Services != nullptr ? Services->CoursTemporaire : nullptr;
  if (temporaire == nullptr) return false;
  const std::uint32_t cours = temporaire->CreerCoursTemporaire(EstParSemaine ? StatutRemplacement : StatutEnseignement,
                                                               matiere, place, duree, semaines, periode);
  if (cours == 0) return false;
  struct TSuppression {
    ICoursTemporaire* T;
    std::uint32_t C;
    ~TSuppression() { T->SupprimerCoursTemporaire(C); }
  } suppression{temporaire, cours};
  ParcourirRessourcesLiees(Source, genre, ressource,
                           genre == GenreMoteurGroupe ? std::uint8_t{LiensClasse | LiensMembres} : std::uint8_t{LiensClasse},
                           [&](const TRessourceLiee& r) {
                             temporaire->AjouterRessourceCoursTemporaire(cours, r.Genre, r.Numero, semaines);
                             return false;
                           });
  TMotSemaines w = semaines;
  if (periode == 0) w &= Parametres.Frequences[1];
  if (periode == 1) w &= Parametres.Frequences[2];
  TValeursPlaces valeurs(Etat, Parametres.Dimensions);
  TDiagnostics diagnostics(Parametres.Dimensions.NombrePlaces, w, &Source);
  TRestauration<TDiagnostics*> courants(Etat.DiagnosticsCourants, &diagnostics);
  RemplirValeursPlacesGrille(cours, w, valeurs, duree, nullptr, 0, place, {}, {});
  causes = diagnostics.CausesDeLaPlace(w, place, TableCours) - ignores;
  return causes.DansEnsemble(jeuCausesBloc);
}

void TJeuDeContraintesCours::RemplirValeursPlacesRemplacement(std::uint32_t cours, std::uint8_t genre,
                                                              std::uint32_t numero, TValeursPlaces& valeurs,
                                                              TMotSemaines semaines, std::uint8_t genreRemplace,
                                                              std::uint32_t numeroRemplace, bool avecDiagnostics) {
  TCoursMoteur c;
  Source.LireCours(cours, c);
  TContexteContraintesCours& ctx = ContexteCours();
  TDemande d;
  d.Cours = cours;
  d.Semaines = semaines & RestreindreSemainesCours(cours, MotAnnee);
  d.Mode = 3;
  d.AvecDiagnostics = avecDiagnostics;
  d.Valeurs = &valeurs;
  d.Candidat = true;
  d.GenreCandidat = genre;
  d.NumeroCandidat = numero;
  d.PereEnSimple = c.Parente == ParentePere && numeroRemplace == 0;
  ctx.GenreRessourceRemplacee = genreRemplace;
  ctx.NumeroRessourceRemplacee = numeroRemplace;
  Evaluer(d);
  ctx.GenreRessourceRemplacee = 0;
  ctx.NumeroRessourceRemplacee = 0;
}

bool TJeuDeContraintesCours::RemplacantRefuse(std::uint32_t cours, std::uint8_t genre, std::uint32_t numero,
                                              std::uint8_t genreRemplace, std::uint32_t numeroRemplace,
                                              TMotSemaines semaines, TypeDiagnostics& causes) {
  causes = {};
  const TMotSemaines w = semaines & RestreindreSemainesCours(cours, MotAnnee);
  if (w == 0) return true;
  TCoursMoteur c;
  Source.LireCours(cours, c);
  const std::uint32_t n = Parametres.Dimensions.NombrePlaces;
  TDiagnostics courants(n, w, &Source), secondaires(n, w, &Source);
  TRestauration<TDiagnostics*> gardeCourants(Etat.DiagnosticsCourants, &courants);
  TRestauration<TDiagnostics*> gardeSecondaires(Etat.DiagnosticsSecondaires, &secondaires);
  TValeursPlaces valeurs(Etat, Parametres.Dimensions);
  std::uint32_t remplace = numeroRemplace;
  if (c.Parente == ParentePere && remplace != 0) {
    bool tenu = false;
    for (std::uint32_t fils : Source.CoursFils(cours)) {
      TCoursMoteur f;
      if (Source.LireCours(fils, f) && OccurrencesDansCours(f, genreRemplace, remplace, MotAnnee, false) != 0) tenu = true;
    }
    if (!tenu) remplace = 0;
  }
  if (c.Parente != ParentePere || remplace != 0) {
    RemplirValeursPlacesRemplacement(cours, genre, numero, valeurs, w, genreRemplace, remplace, true);
    TCoursMoteur absolu = c;
    const std::uint32_t place = ContexteCours().PlaceCours(absolu);
    causes = courants.CausesDeLaPlace(w, place, TableCours);
    return causes.Rencontre(jeuCausesOccupation);
  }
  if (genreRemplace == 0) {
    RemplirValeursPlacesRemplacement(cours, genre, numero, valeurs, w, genreRemplace, 0, true);
    bool refuse = true;
    for (std::uint32_t k = 0; k < c.Duree; ++k) {
      const TypeDiagnostics ici = courants.CausesDeLaPlace(w, c.Place + k, TableCours);
      if (!ici.Rencontre(jeuCausesS)) {
        causes = causes | ici;
        refuse = false;
      }
    }
    return refuse;
  }
  bool refuse = true;
  for (std::uint32_t fils : Source.CoursFils(cours)) {
    TCoursMoteur f;
    if (!Source.LireCours(fils, f)) continue;
    TMotSemaines wf = w & f.DomainePotentiel;
    if (f.Periode == PeriodeSemaineA) wf &= Parametres.Frequences[1];
    if (f.Periode == PeriodeSemaineB) wf &= Parametres.Frequences[2];
    RemplirValeursPlacesRemplacement(fils, genre, numero, valeurs, wf, genreRemplace, 0, true);
    causes = courants.CausesDeLaPlace(wf, ContexteCours().PlaceCours(f), TableCours);
    refuse = refuse && causes.Rencontre(jeuCausesS);
    if (!refuse && causes.EstVide()) break;
  }
  return refuse;
}

void TJeuDeContraintesCours::SitesIncompatibles(std::uint32_t cours, std::span<const std::uint32_t> candidats,
                                                bool parSalles, bool sansEvaluation, TMotSemaines semaines,
                                                std::vector<std::uint32_t>& retenus) {
  retenus.clear();
  TCoursMoteur c;
  Source.LireCours(cours, c);
  const TMotSemaines w = semaines & c.DomainePotentiel;
  auto retenu = [&](std::uint32_t s) { return std::ranges::find(retenus, s) != retenus.end(); };
  if (parSalles) {
    std::vector<std::uint32_t> sites;
    for (std::uint32_t r : Source.RelationsDuCours(cours)) {
      TRelationMoteur rel;
      if (Source.LireRelation(r, rel) && rel.Genre == GenreMoteurSalle && (rel.Domaine & w) != 0)
        if (const std::uint32_t s = Source.SiteDeSalle(rel.Ressource)) sites.push_back(s);
    }
    if (sansEvaluation)
      if (const std::uint32_t s = SiteDuCours(c, w)) sites.push_back(s);
    if (!sites.empty())
      for (std::uint32_t s : candidats)
        if (std::ranges::find(sites, s) == sites.end() && !retenu(s)) retenus.push_back(s);
  }
  if (sansEvaluation || !c.EstPlace()) return;
  TContexteContraintesCours& ctx = ContexteCours();
  TMotSemaines wc = w & c.DomaineCours;
  if (c.Periode == PeriodeSemaineA) wc &= Parametres.Frequences[1];
  if (c.Periode == PeriodeSemaineB) wc &= Parametres.Frequences[2];
  wc = RestreindreSemainesCours(cours, wc);
  TValeursPlaces valeurs(Etat, Parametres.Dimensions);
  const std::uint32_t place = ctx.PlaceCours(c);
  for (std::uint32_t candidat : candidats) {
    if (retenu(candidat)) continue;
    TDiagnostics diagnostics(Parametres.Dimensions.NombrePlaces, wc, &Source);
    TRestauration<TDiagnostics*> courants(Etat.DiagnosticsCourants, &diagnostics);
    ctx.Place = place;
    ctx.JourPlace = place / Parametres.Dimensions.PlacesParJour;
    ctx.SemainesPlace = wc;
    TDemande d;
    d.Cours = cours;
    d.Semaines = wc;
    d.Mode = 5;
    d.AvecDiagnostics = true;
    d.Ignores = DiagnosticsReduits;
    d.Valeurs = &valeurs;
    d.SansGroupesCours = true;
    d.Site = candidat;
    Evaluer(d);
    if (diagnostics.CausesDeLaPlace(wc, place, TableCours).Rencontre(jeuCausesSites)) retenus.push_back(candidat);
  }
  ctx.Site = 0;
}

void TJeuDeContraintesCours::PreparerCalcul(TMotSemaines semaines) {
  IAnalyseCoursComplexe* analyse = Services != nullptr ? Services->AnalyseComplexe : nullptr;
  for (std::uint32_t cours : Source.TousLesCours()) {
    TCoursMoteur c;
    if (!Source.LireCours(cours, c) || c.StatutCours != StatutEnseignement || c.Parente != ParentePere) continue;
    if (!c.DansDomaine || !c.EstExtrait || (c.DomainePotentiel & semaines) == 0) continue;
    std::uint8_t h = analyse != nullptr ? static_cast<std::uint8_t>(analyse->AnalyserCoursComplexe(cours) & 7) : 0;
    if (h == 7) h |= HomogeneTout;
    Source.EcrireHomogeneite(cours, h);
  }
  Prepare = true;
  // The verdict of every class part.
  for (std::uint32_t classe : Source.RessourcesDuGenre(GenreMoteurClasse))
    for (std::uint32_t partie : Source.PartiesDeClasse(classe)) {
      if (Source.EstClasseParDefaut(partie)) continue;
      std::uint8_t verdict = 2;
      for (std::uint32_t r : Source.RelationsDeRessource(GenreMoteurPartie, partie)) {
        TRelationMoteur rel;
        TCoursMoteur c;
        if (!Source.LireRelation(r, rel) || (rel.Domaine & semaines) == 0 || !Source.LireCours(rel.Cours, c)) continue;
        if (c.Parente == ParentePere && !PereParParties(c)) {
          verdict = 0;
          break;
        }
        if (c.Parente == ParentePere && OccurrencesDansCours(c, GenreMoteurClasse, classe, semaines, false) != 0) {
          verdict = 1;
          break;
        }
        bool toutes = true;
        for (std::uint32_t autre : Source.PartiesDeClasse(classe)) {
          bool tient = OccurrencesDansCours(c, GenreMoteurPartie, autre, semaines, false) != 0;
          for (std::uint32_t liee : Source.PartiesLiees(autre))
            tient = tient || OccurrencesDansCours(c, GenreMoteurPartie, liee, semaines, false) != 0;
          if (!tient) {
            toutes = false;
            break;
          }
        }
        if (!toutes) {
          verdict = 0;
          break;
        }
      }
      Source.EcrireMarqueCalcul(partie, verdict);
    }
}

}  // namespace brevanor
