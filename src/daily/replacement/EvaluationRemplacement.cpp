// The replacement evaluation over temporary copies of a course and the week-by-week
// constraint set of the base.
#include "daily/replacement/EvaluationRemplacement.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/Diagnostics.h"
#include "engine/constraints/SemainesMoteur.h"
#include "engine/constraints/ValeursPlaces.h"
#include "model/absences/Absences.h"
#include "model/absences/PlacesAnnuelles.h"
#include "model/courses/Cours.h"
#include "model/courses/Ressources.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/people/RelationSalles.h"
#include "model/reference/Sites.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/RelationCoursSubstitut.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

// Runs one guarded evaluation in up to two passes, each over its own temporary copy of the course.
// The first pass collects the causes that hold whoever takes the course; the second attaches the
// candidates and sorts the causes per candidate. Both public evaluations go through Evaluer, which
// clears the old results, takes the guard, then drives AttacherCandidats, PasseContraintes and,
// from there, AjouterAbsences. The tables are indexed from PremierePlace, and the query methods
// subtract the same offset, so they answer for the last evaluation run on the object.
const char cleSuspensionTaches = 0;
using TSuspensionsTaches = TEtatsParBase<std::function<void(bool)>>;

void erSuspendre(TContexteApplication* contexte, bool suspendre) {
  if (contexte == nullptr) return;
  // The address of the key identifies the entry, not its value, and the -1 must match the one used
  // at installation. With no entry, or an empty function installed, the call does nothing.
  if (std::function<void(bool)>* f = TSuspensionsTaches::Trouver(*contexte, &cleSuspensionTaches, -1); f && *f)
    (*f)(suspendre);
}

}  // namespace

void InstallerSuspensionTachesEvaluation(TContexteApplication& contexte, std::function<void(bool)> suspendre) {
  TSuspensionsTaches::Obtenir(contexte, &cleSuspensionTaches, -1) = std::move(suspendre);
}

// The resource gets its row first, so it is listed even when the index is out of range and the
// causes are dropped. Causes accumulate: a second call on the same place adds to the first.
void TAssociationRemplacantDiagnostic::AjouterDiagnostics(std::uint32_t ressource, std::uint32_t indice,
                                                          TypeDiagnostics causes) {
  AssurerRessource(ressource);
  TypeDiagnosticsParPlace& d = ParRessource[ressource];
  if (indice < d.size()) d[indice] = d[indice] | causes;
}

void TAssociationRemplacantDiagnostic::AssurerRessource(std::uint32_t ressource) {
  // The test keeps an existing row: without it, a candidate that already has causes would be reset
  // when PasseContraintes lists the attached resources at its end.
  if (ParRessource.count(ressource) == 0) ParRessource[ressource] = TypeDiagnosticsParPlace(NombrePlaces);
}

TypeDiagnostics TAssociationRemplacantDiagnostic::DiagnosticsALaPlace(std::uint32_t ressource,
                                                                      std::uint32_t indice) const {
  const auto it = ParRessource.find(ressource);
  // An unknown resource and an index out of range both read as no cause. To tell a candidate
  // without causes from a resource never listed, look in Entrees.
  if (it == ParRessource.end() || indice >= it->second.size()) return {};
  return it->second[indice];
}

// Everything an evaluation changes in the base comes back when it ends, however it ends.
struct TEvaluationRemplacement::TGarde {
  // Members are initialised in declaration order, so the lock level, the moved courses and the
  // table positions are saved before the body changes the base.
  TGarde(TEmploiDuTempsParSemaine& edt, TNetBase* base)
      : Edt(edt), Niveau(edt.GetNiveauVerrouCompactage()), DeplacesAvant(edt.CoursDeplaces()),
        PositionCours(TCours::Table(base)),
        PositionRelations(TRelationCoursRessource::Table(base)), Contexte(base->Contexte()) {
    Edt.DefinirEvaluationEnCours(true);
    erSuspendre(Contexte, true);
    Edt.SetNiveauVerrouCompactage(Niveau + 1);
  }
  // The body runs before the members are destroyed, so the temporary courses are gone and the
  // moved ones are back when the two kept table positions are released.
  ~TGarde() {
    for (const std::uint32_t t : Temporaires) Edt.LibererCoursTemporaire(t);
    // The courses moved while it ran; those a caller moved before stay as the caller left them.
    for (const std::uint32_t c : Edt.CoursDeplaces())
      if (!std::binary_search(DeplacesAvant.begin(), DeplacesAvant.end(), c)) Edt.RestaurerCoursDeplace(c);
    Edt.SetNiveauVerrouCompactage(Niveau);
    Edt.DefinirEvaluationEnCours(false);
    erSuspendre(Contexte, false);
  }
  TGarde(const TGarde&) = delete;
  TGarde& operator=(const TGarde&) = delete;
  // Takes a new copy in charge and returns its number unchanged, so the creation call can be
  // wrapped. A failed creation (0) is not recorded.
  std::uint32_t Garder(std::uint32_t cours) {
    if (cours != 0) Temporaires.push_back(cours);
    return cours;
  }
  // Ends a copy before the evaluation does. Its number also leaves the list, otherwise the
  // destructor would free the same record a second time.
  void Liberer(std::uint32_t cours) {
    Edt.LibererCoursTemporaire(cours);
    Temporaires.erase(std::remove(Temporaires.begin(), Temporaires.end(), cours), Temporaires.end());
  }

  TEmploiDuTempsParSemaine& Edt;
  std::int32_t Niveau;
  std::vector<std::uint32_t> DeplacesAvant;
  TPositionGardee PositionCours, PositionRelations;
  TContexteApplication* Contexte;
  std::vector<std::uint32_t> Temporaires;
};

// Empties the results but leaves Occupation, Genre, RessourceRemplacee and the filter alone;
// Evaluer sets those again once its checks have passed.
void TEvaluationRemplacement::Vider() {
  Cours = 0;
  DureeCours = 0;
  Diagnostics = TAssociationRemplacantDiagnostic();
  DiagnosticsSalles = TAssociationRemplacantDiagnostic();
  AvecSalles = false;
  SurCopieSubstitution = false;
  DiagnosticsCommuns.clear();
  CoursIgnores.clear();
  PasseSurSemaine = false;
  Attaches.clear();
}

std::uint32_t TEvaluationRemplacement::PasParJour() const { return GrilleDeBase(Base).PasParJour; }

std::uint32_t TEvaluationRemplacement::PremierePlace() const {
  // 0xFFFFFFFF marks an evaluation of the whole week, whose index 0 is place 0. For a single zone
  // starting at place 12, index 3 is place 15.
  return Occupation.Place == 0xFFFFFFFFu ? 0 : Occupation.Place;
}

bool TEvaluationRemplacement::EvaluerSurOccupation(std::uint32_t cours, std::uint8_t genre, bool placeParPlace,
                                                   bool ignorerSubstitues, bool copieSubstitution,
                                                   TypeDiagnostics ignores, TFiltreRemplacant filtre,
                                                   const TypePlaceEtDuree& occupation,
                                                   const TypeDomaineHebdomadaire& semainesSubstituees,
                                                   std::uint32_t remplace) {
  return Evaluer(false, cours, genre, placeParPlace, ignorerSubstitues, copieSubstitution, false, ignores,
                 std::move(filtre), occupation, semainesSubstituees, 0, remplace);
}

bool TEvaluationRemplacement::EvaluerSurSemaine(std::uint32_t cours, std::uint8_t genre, bool dureeUnitaire,
                                                bool avecSalles, TypeDiagnostics ignores, TFiltreRemplacant filtre,
                                                const TypePlaceEtDuree& occupation,
                                                const TypeDomaineHebdomadaire& semainesSubstituees,
                                                std::uint32_t choisie, std::uint32_t remplace) {
  return Evaluer(true, cours, genre, dureeUnitaire, false, true, avecSalles, ignores, std::move(filtre), occupation,
                 semainesSubstituees, choisie, remplace);
}

// The common body of the two public evaluations. A refusal in the first checks happens before the
// guard exists; a copy that cannot be created returns false later, and the guard then undoes what
// was done.
bool TEvaluationRemplacement::Evaluer(bool surSemaine, std::uint32_t cours, std::uint8_t genre, bool placeParPlace,
                                      bool ignorerSubstitues, bool copieSubstitution, bool avecSalles,
                                      TypeDiagnostics ignores, TFiltreRemplacant filtre,
                                      const TypePlaceEtDuree& occupation,
                                      const TypeDomaineHebdomadaire& semainesSubstituees, std::uint32_t choisie,
                                      std::uint32_t remplace) {
  Vider();
  TypeCours c;
  if (Base == nullptr || Base->Contexte() == nullptr || !TCours::Lire(Base, cours, c)) return false;
  TContexteApplication& contexte = *Base->Contexte();
  if (ContexteEvaluation(contexte, Base->GetNumero()) == nullptr) return false;
  TEmploiDuTempsParSemaine& edt = TEmploiDuTempsParSemaine::Instance(contexte, Base->GetNumero());
  // Must come before the guard is built: the guard's destructor clears this flag, which would end
  // the evaluation already running.
  if (edt.EvaluationEnCours()) return false;
  const TGrilleSemaine grille = GrilleDeBase(Base);
  const std::uint32_t placesSemaine = grille.PasParJour * grille.NombreJours;
  Cours = cours;
  Occupation = occupation;
  Genre = genre;
  RessourceRemplacee = remplace;
  Filtre = std::move(filtre);
  DureeCours = static_cast<std::uint32_t>(std::max(occupation.Duree, 0));
  std::uint32_t nombre = 0;
  if (surSemaine) {
    Occupation.Place = 0xFFFFFFFFu;
    if (placeParPlace) Occupation.Duree = 1;
    const std::uint32_t d = static_cast<std::uint32_t>(std::max(Occupation.Duree, 1));
    // Counts the start places from which the duration still fits in the week: 50 places and a
    // duration of 2 give 49. Starts that would run past the end of a day keep their index and are
    // turned away by the query methods.
    nombre = placesSemaine >= d ? placesSemaine - d + 1 : 0;
  } else if (placeParPlace) {
    Occupation.Duree = 1;
    // Place by place, the count is the duration of the course record, not that of the zone: a
    // course of 4 places gives 4 indices, each evaluated for one place.
    nombre = c.Duree;
  } else {
    nombre = DureeCours;
  }
  Diagnostics = TAssociationRemplacantDiagnostic(nombre);
  AvecSalles = surSemaine && avecSalles;
  SurCopieSubstitution = !surSemaine && copieSubstitution;
  if (AvecSalles) DiagnosticsSalles = TAssociationRemplacantDiagnostic(nombre);
  DiagnosticsCommuns.assign(nombre, TypeDiagnostics{});

  TGarde garde(edt, Base);
  // The course itself is ignored by the constraints, since its copy takes the same weeks and would
  // otherwise clash with it.
  CoursIgnores.push_back(cours);
  if (ignorerSubstitues)
    for (const std::uint32_t lien : RelationsDuCoursSurDomaine(Base, cours, semainesSubstituees)) {
      TypeRelationCoursSubstitut r;
      TypeCours s;
      // Only substitutes lying wholly inside the course are ignored. For a course on places 10 to
      // 13, one at 11 lasting 2 ends in time (13 <= 14), while one at 12 lasting 3 does not (15 >
      // 14) and still counts.
      if (LireRelationCoursSubstitut(Base, lien, r) && TCours::Lire(Base, r.CoursSubstitut, s) &&
          s.Place >= c.Place && s.Place + s.Duree <= c.Place + c.Duree)
        CoursIgnores.push_back(r.CoursSubstitut);
    }
  const TypeDomaineHebdomadaire& semaines = Occupation.Domaine;
  const auto retirerRemplace = [&](std::uint32_t copie) {
    if (remplace == 0) return;
    for (const std::uint32_t relation : TRelationCoursRessource::RelationsDuCoursPourRessource(Base, copie, genre, remplace))
      edt.SupprimerRelationEtDerivees(relation);
  };
  // The common pass: the course as it stands on the substituted weeks, less the replaced one.
  {
    const std::uint32_t copie = garde.Garder(edt.CreerCoursTemporaire(cours, semainesSubstituees | semaines, c.Duree, semaines));
    if (copie == 0) return false;
    // When rooms are candidates too, the course's own rooms leave the copy, so their causes are
    // not counted as common ones.
    if (AvecSalles)
      for (const std::uint32_t relation :
           TRelationCoursRessource::RelationsDuCoursDeGenre(Base, copie, GenreSalle))
        edt.SupprimerRelationEtDerivees(relation);
    retirerRemplace(copie);
    // The chosen resource joins the copy before the constraints run, so its causes come out among
    // the common ones. A group brings its components along.
    if (choisie != 0) {
      const std::uint32_t r = edt.AjouterRelationTemporaire(copie, genre, choisie, semaines);
      if (r != 0) (void)edt.AjouterComposantesDuGroupe(r);
    }
    PasseContraintes(copie, false, ignores, semainesSubstituees);
    // The first copy goes before the second is made: it is not among the ignored courses, and
    // would stand beside the candidates' copy on the same weeks.
    garde.Liberer(copie);
  }
  // With a chosen resource the answer is in DiagnosticsCommuns alone; the candidate tables stay
  // without entries.
  if (choisie != 0) return true;
  // The candidate pass: a copy without the course's resources, every candidate attached.
  const std::uint32_t copie = garde.Garder(edt.CreerCoursTemporaire(cours, {}, c.Duree, semaines));
  if (copie == 0) return false;
  // A copy of the course record keeps its status; a candidate teacher or class takes the
  // course where it stands: its site, or that of its rooms on the zone's weeks.
  if (TypeCours t; TCours::Lire(Base, copie, t)) {
    if (!copieSubstitution && !surSemaine) t.StatutCours = c.StatutCours;
    if (genre == GenreProfesseur || genre == GenreClasse || genre == GenrePartieDeClasse)
      t.Site = TSite::SiteDuCours(Base, cours, semaines);
    (void)TypeQo::Modifier(TCours::Table(Base)->Curseur(), copie, &t);
  }
  // Set before the candidates are attached, because AttacherCandidats reads it to decide whether
  // the replaced teacher stays in the list.
  PasseSurSemaine = surSemaine;
  AttacherCandidats(edt, copie, semaines);
  PasseContraintes(copie, true, ignores, semainesSubstituees);
  return true;
}

void TEvaluationRemplacement::AttacherCandidats(TEmploiDuTempsParSemaine& edt, std::uint32_t copie,
                                                const TypeDomaineHebdomadaire& semaines) {
  // Tests containment both ways against the resources of the course on these weeks, so a candidate
  // is ruled out whether it contains one of them or is contained in one.
  const auto dansLeCours = [&](std::uint8_t g, std::uint32_t n) {
    std::vector<TGenreRessourceEtNumero> ressources;
    TRelationCoursRessource::ListerRessourcesDuCours(Base, Cours, ressources, semaines, false, false);
    return std::any_of(ressources.begin(), ressources.end(), [&](const TGenreRessourceEtNumero& r) {
      return RessourceContient(Base, r.Genre, r.Numero, g, n) || RessourceContient(Base, g, n, r.Genre, r.Numero);
    });
  };
  // The subject handed to the filter for teachers: the one carried by the replaced teacher's own
  // relation to the course, or 0 when that relation has none of its own or nobody is replaced.
  std::uint32_t matiere = 0;
  if (Genre == GenreProfesseur && RessourceRemplacee != 0)
    for (const std::uint32_t relation :
         TRelationCoursRessource::RelationsDuCoursPourRessource(Base, Cours, Genre, RessourceRemplacee, &semaines))
      if (TRelationCoursRessource::AMatierePropre(Base, relation)) matiere = TRelationCoursRessource::MatiereDeRelation(Base, relation);
  const auto attacher = [&](std::uint8_t genre, bool filtrer) {
    TNetGenre* table = TableRessources(Base, genre);
    if (table == nullptr) return;
    const std::uint32_t n = table->NombreArticles();
    std::vector<std::uint32_t> ressources;
    for (std::uint32_t rang = 1; rang <= n; ++rang) ressources.push_back(RessourceAuRang(Base, genre, rang));
    // Ranks follow the table's order, so the numbers are gathered and sorted before attaching;
    // candidates are then attached by ascending number.
    std::sort(ressources.begin(), ressources.end());
    for (const std::uint32_t r : ressources) {
      if (r == 0 || ClasseDeGenreRessource(genre).EstVide(Base, r)) continue;
      // Over the week, the replaced teacher skips the filters. He is already in the course, so the
      // next test would drop him and no row would be made for him.
      const bool remplaceSurSemaine = PasseSurSemaine && genre == GenreProfesseur && r == RessourceRemplacee;
      if (filtrer && !remplaceSurSemaine) {
        if (genre == GenreProfesseur &&
            !TRelationCoursRessource::RelationsDuCoursPourRessource(Base, Cours, genre, r, &semaines).empty())
          continue;
        if ((genre == GenreGroupe || genre == GenreClasse || genre == GenrePartieDeClasse) && dansLeCours(genre, r))
          continue;
        // A room that can take several courses at once remains a candidate although the course
        // already uses it. Unlike the test on teachers, this one is not limited to the weeks of
        // the zone.
        if (genre == GenreSalle && NombreSimultaneRessource(Base, genre, r) <= 1 &&
            !TRelationCoursRessource::RelationsDuCoursPourRessource(Base, Cours, genre, r).empty())
          continue;
        // The filter's arguments do not include the candidate, so the number must be stored here
        // before the call for the filter to read it.
        CandidatFiltre = r;
        if (Filtre && !Filtre(genre, Cours, genre == GenreProfesseur ? matiere : 0)) continue;
      }
      const std::uint32_t relation = edt.AjouterRelationTemporaire(copie, genre, r, semaines);
      if (relation == 0) continue;
      if (genre == GenreGroupe) (void)edt.AjouterComposantesDuGroupe(relation);
      // Only relations really created are recorded. PasseContraintes uses this list to credit
      // groups and list candidates without causes, and AjouterAbsences to know whom to check.
      Attaches.emplace_back(genre, r);
    }
  };
  attacher(Genre, true);
  if (AvecSalles && Genre != GenreSalle) attacher(GenreSalle, false);
}

// Runs the constraint set once on the copy, then sorts what it wrote: into DiagnosticsCommuns for
// the common pass, into the tables per resource for the candidate pass.
void TEvaluationRemplacement::PasseContraintes(std::uint32_t copie, bool candidats, TypeDiagnostics ignores,
                                               const TypeDomaineHebdomadaire& semainesSubstituees) {
  TContexteEvaluation* moteur = ContexteEvaluation(*Base->Contexte(), Base->GetNumero());
  if (moteur == nullptr) return;
  const TDimensionsGrille& dimensions = moteur->Parametres().Dimensions;
  const TMotSemaines w = MotDe(Occupation.Domaine);
  TValeursPlaces valeurs(moteur->Etat(), dimensions);
  TDiagnostics diagnostics(dimensions.NombrePlaces, w, &moteur->Source());
  // The engine writes into this local object during the run. Being declared after it, the
  // restoration is destroyed first, so the engine's pointer is put back while the object still
  // exists.
  TRestauration<TDiagnostics*> courants(moteur->Etat().DiagnosticsCourants, &diagnostics);
  auto ignoresCours = std::make_shared<const std::vector<std::uint32_t>>(CoursIgnores);
  // The counts the rules of rooms and of classes read for a course that is no substitution
  // copy: each room (and the room groups above it) the course takes on the weeks, less the
  // replaced room's in the candidate pass; under -1 the course's classes, a part counting for
  // its class, one more when classes are the candidates with none replaced.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> comptes;
  if (!SurCopieSubstitution && !AvecSalles) {
    // Counts are signed because the replaced room is subtracted even if it was not counted on
    // these weeks. With rooms A and B under one group, the counts are A 1, B 1, group 2; replacing
    // A leaves B 1 and group 1, and A is dropped at zero.
    std::map<std::uint32_t, std::int64_t> parSalle;
    for (const std::uint32_t salle :
         TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(Base, Cours, GenreSalle, Occupation.Domaine))
      for (const std::uint32_t s : TRelationSalles::GroupesAscendants(Base, salle, true)) ++parSalle[s];
    if (candidats && Genre == GenreSalle && RessourceRemplacee != 0)
      for (const std::uint32_t s : TRelationSalles::GroupesAscendants(Base, RessourceRemplacee, true)) --parSalle[s];
    for (const auto& [salle, n] : parSalle)
      if (n > 0) comptes.emplace_back(salle, static_cast<std::uint32_t>(n));
    std::vector<std::uint32_t> classes;
    std::vector<TGenreRessourceEtNumero> ressources;
    TRelationCoursRessource::ListerRessourcesDuCours(Base, Cours, ressources, Occupation.Domaine, false, false);
    for (const TGenreRessourceEtNumero& r : ressources) {
      const std::uint32_t classe = r.Genre == GenreClasse           ? r.Numero
                                   : r.Genre == GenrePartieDeClasse ? TAccesPartiesDeClasse::GetClasse(Base, r.Numero)
                                                                    : 0;
      // Each class counts once: two parts of class 4 together with class 7 give 2, or 3 in the
      // candidate pass when classes are sought and none is replaced.
      if (classe != 0 && std::find(classes.begin(), classes.end(), classe) == classes.end()) classes.push_back(classe);
    }
    std::uint32_t nombreClasses = static_cast<std::uint32_t>(classes.size());
    if (candidats && Genre == GenreClasse && RessourceRemplacee == 0) ++nombreClasses;
    comptes.emplace_back(0xFFFFFFFFu, nombreClasses);
  }
  // For the whole week the place passed is the number of places, one past the last valid place, so
  // it cannot be taken for a real one.
  const std::uint32_t place = Occupation.Place == 0xFFFFFFFFu ? dimensions.NombrePlaces : Occupation.Place;
  moteur->JeuParSemaine().RemplirValeursPlacesGrille(copie, w, valeurs,
                                                     static_cast<std::uint32_t>(std::max(Occupation.Duree, 1)),
                                                     ignoresCours, MotDe(semainesSubstituees), place, ignores, comptes);
  const std::uint32_t premiere = PremierePlace();
  const auto nombre = static_cast<std::uint32_t>(DiagnosticsCommuns.size());
  for (std::uint32_t i = 0; i < nombre; ++i) {
    const std::uint32_t p = premiere + i;
    // A zone near the end of the grid can have more indices than places left; the loop stops there
    // and the remaining entries get nothing from this run.
    if (p >= dimensions.NombrePlaces) break;
    if (!candidats) {
      DiagnosticsCommuns[i] = DiagnosticsCommuns[i] | diagnostics.CausesDeLaPlace(w, p, TableCours) |
                              diagnostics.CausesDesRessources(w, p);
      continue;
    }
    for (std::size_t e = 3; e < diagnostics.Longueur(); ++e) {
      const TDiagnostics::TypeTableDiagno& t = diagnostics.Entree(e);
      if (t.Numero == 0) continue;
      const TypeDiagnostics causes = diagnostics.CausesDeLaPlacePourRessource(t.Genre, t.Numero, w, p);
      if (causes.EstVide()) continue;
      if (t.Genre == Genre) {
        // The constraints may report a cause on a class or class part of a group rather than on
        // the group. It is credited to every attached group holding that component; groups that
        // were not attached are passed over.
        Diagnostics.AjouterDiagnostics(t.Numero, i, causes);
      } else if (Genre == GenreGroupe && (t.Genre == GenreClasse || t.Genre == GenrePartieDeClasse)) {
        for (const std::uint32_t g : TAccesGroupes::GroupesDeComposante(Base, t.Genre, t.Numero))
          if (std::find(Attaches.begin(), Attaches.end(), std::pair<std::uint8_t, std::uint32_t>{GenreGroupe, g}) != Attaches.end()) Diagnostics.AjouterDiagnostics(g, i, causes);
      }
      if (AvecSalles && t.Genre == GenreSalle) DiagnosticsSalles.AjouterDiagnostics(t.Numero, i, causes);
    }
  }
  // Candidates without causes wrote nothing above. They are given an empty row here, otherwise the
  // query methods, which walk the rows, would leave out the very candidates that fit best.
  if (candidats)
    for (const auto& [genre, r] : Attaches) {
      if (genre == Genre) Diagnostics.AssurerRessource(r);
      else if (AvecSalles && genre == GenreSalle) DiagnosticsSalles.AssurerRessource(r);
    }
  AjouterAbsences(copie, candidats);
}

// A resource away at a place on one of the weeks evaluated has the absence cause there, read
// from the base's absences (a class part's class counting): the constraint set's source of
// absences gives none yet.
void TEvaluationRemplacement::AjouterAbsences(std::uint32_t copie, bool candidats) {
  const TPlacesAnnuelles places(Base);
  const auto duree = static_cast<std::uint32_t>(std::max(Occupation.Duree, 1));
  const std::vector<std::int32_t> semaines = Occupation.Domaine.Membres(1, 52);
  const std::uint32_t premiere = PremierePlace();
  // True as soon as one evaluated week has an absence between the first and last place of the
  // duration. A week where either end has no yearly place is skipped, so it adds no absence.
  const auto absent = [&](std::uint8_t genre, std::uint32_t ressource, std::uint32_t place) {
    for (const std::int32_t w : semaines) {
      const std::uint32_t debut = places.PlaceAnnuelle(place, w), fin = places.PlaceAnnuelle(place + duree - 1, w);
      if (debut != PlaceAnnuelleAucune && fin != PlaceAnnuelleAucune &&
          AAbsenceSurPlaces(Base, genre, ressource, debut, fin, true))
        return true;
    }
    return false;
  };
  const auto nombre = static_cast<std::uint32_t>(DiagnosticsCommuns.size());
  const TypeDiagnostics absence = TypeDiagnostics::De({DiagAbsenceRessource});
  if (!candidats) {
    std::vector<TGenreRessourceEtNumero> ressources;
    // Reads the copy rather than the course, so the replaced resource and any rooms taken off it
    // no longer count, while a chosen resource does.
    TRelationCoursRessource::ListerRessourcesDuCours(Base, copie, ressources, Occupation.Domaine, false, false);
    for (std::uint32_t i = 0; i < nombre; ++i)
      for (const TGenreRessourceEtNumero& r : ressources)
        if (absent(r.Genre, r.Numero, premiere + i)) DiagnosticsCommuns[i] = DiagnosticsCommuns[i] | absence;
    return;
  }
  for (const auto& [genre, r] : Attaches) {
    // Each attached resource writes to the table of its genre: the sought genre first, then rooms
    // when they were asked for as well.
    TAssociationRemplacantDiagnostic* cible =
        genre == Genre ? &Diagnostics : (AvecSalles && genre == GenreSalle ? &DiagnosticsSalles : nullptr);
    if (cible == nullptr) continue;
    for (std::uint32_t i = 0; i < nombre; ++i)
      if (absent(genre, r, premiere + i)) cible->AjouterDiagnostics(r, i, absence);
  }
}

std::vector<std::uint32_t> TEvaluationRemplacement::CandidatsALaPlace(std::uint32_t place, TypeDiagnostics tolerance,
                                                                      bool controlerCommuns) const {
  std::vector<std::uint32_t> candidats;
  const std::uint32_t j = PasParJour();
  const auto d = static_cast<std::uint32_t>(std::max(Occupation.Duree, 1));
  // Refuses a start from which the course would run past the end of the day: with 10 places a day
  // and a duration of 2, place 9 gives 9 + 2 = 11 > 10. It also keeps the subtraction below from
  // wrapping under zero.
  if (j == 0 || place % j + d > j || place < PremierePlace()) return candidats;
  const std::uint32_t indice = place - PremierePlace();
  if (indice >= DiagnosticsCommuns.size()) return candidats;
  tolerance = tolerance | DiagnosticsToujoursToleres;
  // Causes common to every candidate refuse the whole place at once, but only on request;
  // otherwise they go unreported here.
  if (controlerCommuns && !DiagnosticsCommuns[indice].DansEnsemble(tolerance)) return candidats;
  for (const auto& [ressource, causes] : Diagnostics.Entrees())
    if (indice < causes.size() && causes[indice].DansEnsemble(tolerance)) candidats.push_back(ressource);
  return candidats;
}

// Gives the rooms kept by an evaluation with rooms, and an empty list otherwise. The tolerance is
// fixed to the causes tolerated everywhere, and the common causes are not looked at.
std::vector<std::uint32_t> TEvaluationRemplacement::SallesALaPlace(std::uint32_t place) const {
  std::vector<std::uint32_t> salles;
  const std::uint32_t j = PasParJour();
  const auto d = static_cast<std::uint32_t>(std::max(Occupation.Duree, 1));
  if (!AvecSalles || j == 0 || place % j + d > j || place < PremierePlace()) return salles;
  const std::uint32_t indice = place - PremierePlace();
  for (const auto& [ressource, causes] : DiagnosticsSalles.Entrees())
    if (indice < causes.size() && causes[indice].DansEnsemble(DiagnosticsToujoursToleres)) salles.push_back(ressource);
  return salles;
}

}  // namespace brevanor
