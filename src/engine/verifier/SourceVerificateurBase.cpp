/*
 * Feeds the verifier with what it checks in one open base: grid settings, resources, their
 * courses, constraints and unavailabilities. Courses and relations come from the engine's source,
 * while records and availabilities come from the base's tables; Base() refuses to go on unless
 * both concern the same base. The check of single courses keeps a state: PositionnerCours chooses
 * the course that CoursCourant, RessourcesDuCours and the overload of IndisponibilitesCours
 * without a course number then work on. The frequency words, refreshed by LireReglages, decide
 * which weeks feed which of the two place grids. The functions at the end own the source and
 * register it for a base number.
 */
#include "engine/verifier/SourceVerificateurBase.h"

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>

#include "core/services/Qo.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/OccupationRessources.h"
#include "engine/constraints/SourceContraintesBase.h"
#include "engine/constraints/SourceCoursBase.h"
#include "engine/constraints/subjects/MatieresMoteurBase.h"
#include "engine/constraints/subjects/SourceMatieresClasses.h"
#include "engine/verifier/PausesGrille.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/Professeurs.h"
#include "model/people/Salles.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/Disponibilite.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

// The availability owner of a verifier genre (teacher, class, room).
std::uint8_t sourceVerifProprietaire(std::uint8_t genre) {
  // Other genres give 0xFF, which Enregistrements turns into an empty result, so a group, for
  // example, brings no unavailability.
  switch (genre) {
    case 0: return GA_Professeur;
    case 2: return GA_Classe;
    case 4: return GA_Salle;
    default: return 0xFF;
  }
}

// Place words of the grids: a resource's own occupation marks its unavailable steps with
// bits 29 (soft) and 30 (hard); the course check reads a course's unavailabilities in bits 25
// (soft) and 30 (hard) and its resources' in bits 27 (soft) and 28 (hard).
constexpr std::uint32_t sourceVerifRessourceDure = CaseDispoGenre2, sourceVerifRessourceSouple = CaseDispoGenre1;
// The hard flag is the same constant as for a resource's own occupation but the soft one differs,
// so the two pairs cannot be swapped.
constexpr std::uint32_t sourceVerifCoursDure = CaseDispoGenre2, sourceVerifCoursSouple = CaseDispoGenre4;
// Kept apart from the course's bits so that one place word can hold both origins: a place hard for
// the course and soft for one of its resources ends with bits 30 and 27 set.
constexpr std::uint32_t sourceVerifLieeDure = CaseDispoGenre0, sourceVerifLieeSouple = CaseUniforme;

std::uint32_t sourceVerifMax(std::uint32_t a, std::uint32_t b) { return a > b ? a : b; }

}  // namespace

// The frequency words start from the evaluation's parameters, so the grids can be marked before
// LireReglages has run.
TSourceVerificateurBase::TSourceVerificateurBase(TContexteApplication& contexte, std::int32_t numeroBase,
                                                 TContexteEvaluation& evaluation, TSourceCoursBase& source)
    : Contexte(contexte),
      NumeroBase(numeroBase),
      Evaluation(evaluation),
      SourceBase(source),
      Frequences(evaluation.Parametres().Frequences) {}

TNetBase* TSourceVerificateurBase::Base() const {
  TNetBase* base = Contexte.BaseExistante(NumeroBase);
  void** cours = base != nullptr ? base->CelluleTable(GenreCours.Nom) : nullptr;
  // The base found under the number must also be the one the engine's source reads. If another
  // base object now answers to that number, this raises instead of mixing the records of one with
  // the relations of the other. CoursCourant relies on the two null tests here when it
  // dereferences the cell.
  if (cours == nullptr || *cours == nullptr || base != SourceBase.Base())
    throw std::runtime_error("Vérificateur : la base n° " + std::to_string(NumeroBase) +
                             " n'est plus ouverte, ses cours ne peuvent pas être lus");
  // Checked once here so that the resource reads can count on these three tables being present.
  if (TAccesProfesseurs::Table(base) == nullptr || TAccesClasses::Table(base) == nullptr ||
      TAccesSalles::Table(base) == nullptr)
    throw std::runtime_error("Vérificateur : les tables des ressources de la base n° " + std::to_string(NumeroBase) +
                             " ne peuvent pas être lues");
  return base;
}

// ---- Settings.

bool TSourceVerificateurBase::LireReglages(TReglagesBaseVerificateur& r) {
  (void)Base();
  std::string erreur;
  TParametresGrilleMoteur p;
  if (!LireParametresMoteur(Contexte, NumeroBase, p, &erreur))
    throw std::runtime_error("Vérificateur : les paramètres de la grille ne peuvent pas être lus (" + erreur + ")");
  // The inter-class breaks are the base's settings (read with the grid's); the days the mid-day
  // window ignores come from the same reader.
  const TPausesGrille pauses = PausesGrille(Contexte, NumeroBase);
  // Replaces the words held since construction: Marquer and DomaineFrequence follow the settings
  // just read.
  Frequences = p.Frequences;
  const TDimensionsGrille& d = p.Dimensions;

  TReglagesGrilleVerificateur& g = r.Grille;
  g = TReglagesGrilleVerificateur{};
  g.PasParJour = static_cast<std::int32_t>(d.PlacesParJour);
  g.DernierJour = static_cast<std::int32_t>(d.DernierJour);
  g.DernierePlace = static_cast<std::int32_t>(d.DernierePlace);
  for (std::size_t h = 0; h < 2; ++h) {
    const std::uint32_t place = p.Regles.PlaceInterClasse[h];
    // A break is kept when it is enabled and falls inside the day, otherwise 0 is stored. With 10
    // places per day, an enabled place 4 gives 4, while place 10 gives 0.
    g.PlaceInterClasse[h] = p.Regles.AvecInterClasse[h] && place < d.PlacesParJour ? place : 0;
  }
  // At least 1, so that the figure can serve as a divisor even when the factor is 0.
  g.PlacesParHeure = std::max<std::uint32_t>(d.FacteursPas[1], 1);
  // Negative limits become 0 before the unsigned conversion, which would turn -1 into 4294967295.
  const auto poids = [](std::int32_t v) { return v > 0 ? static_cast<std::uint32_t>(v) : 0u; };
  g.PoidsMatin = poids(p.Regles.LimiteMatin);
  g.PoidsApresMidi = poids(p.Regles.LimiteApMidi);
  g.PoidsJournee = poids(p.Regles.LimiteJournee);
  // The arrays are bounded at 7 days. Days past NombreJours keep the value given by the reset
  // above.
  for (std::size_t j = 0; j < 7 && j < d.NombreJours; ++j) {
    g.MatinTravaille[j] = !p.DemiJourneeLibre[j][0];
    g.ApresMidiTravaille[j] = !p.DemiJourneeLibre[j][1];
  }
  g.DemiPensionActive = p.AvecDemiPension;
  for (std::size_t s = 0; s < g.Services.size(); ++s)
    g.Services[s] = {p.ServicesDemiPension[s].Utilise, p.ServicesDemiPension[s].Debut, p.ServicesDemiPension[s].Fin};
  // Without a service in use, the half-board window is the mid-day break of the grid.
  g.FinGenerale = p.DebutApresMidi;
  g.DebutGeneral = p.FinMatin;

  // The same settings again for the zones, this time with days as bit masks where bit j stands for
  // day j.
  TGrilleZones& z = r.Zones;
  z = TGrilleZones{};
  z.PasParJour = d.PlacesParJour;
  z.DebutPause = p.FinMatin;
  z.FinPause = p.DebutApresMidi;
  z.NombreJours = d.NombreJours;
  z.DemiPension = p.AvecDemiPension;
  for (std::size_t s = 0; s < z.Services.size(); ++s)
    z.Services[s] = {p.ServicesDemiPension[s].Utilise, p.ServicesDemiPension[s].Debut, p.ServicesDemiPension[s].Fin};
  for (std::uint32_t j = 0; j < 7 && j < d.NombreJours; ++j) {
    if (p.JourDemiPension[j]) z.JoursDemiPension |= 1u << j;
    // These masks hold the free half-days, the reverse of MatinTravaille and ApresMidiTravaille
    // above. Mornings free on days 2 and 5 give 4 | 32 = 36.
    if (p.DemiJourneeLibre[j][0]) z.MatinsLibres |= 1u << j;
    if (p.DemiJourneeLibre[j][1]) z.ApresMidisLibres |= 1u << j;
  }
  z.JoursIgnores = pauses.JoursIgnores;
  r.Moteur = p;
  return true;
}

// ---- Resources.

std::vector<std::uint32_t> TSourceVerificateurBase::Ressources(std::uint8_t genre) {
  std::vector<std::uint32_t> liste;
  // A genre that is not checked gets an empty list before the base is even looked up.
  if (genre != 0 && genre != 2 && genre != 4) return liste;
  // Called for its checks: a closed base raises here even when the genre has no resource to go
  // through.
  TNetBase* base = Base();
  for (std::uint32_t n : SourceBase.RessourcesDuGenre(genre))
    if (Existe(genre, n)) liste.push_back(n);
  (void)base;
  return liste;
}

bool TSourceVerificateurBase::Existe(std::uint8_t genre, std::uint32_t numero) {
  TNetBase* base = Base();
  // Number 0 and numbers unknown to the engine's source are refused first, so the switch has only
  // to rule out the special articles.
  if (numero == 0 || !SourceBase.ExisteRessource(genre, numero)) return false;
  // The empty articles (and the not-designated teacher) are never checked.
  switch (genre) {
    case 0: return numero != TAccesProfesseurs::NumeroVide(base) && numero != TAccesProfesseurs::NumeroNonDesigne(base);
    case 2: return numero != TAccesClasses::NumeroVide(base);
    case 4: return numero != TAccesSalles::NumeroVide(base);
    default: return false;
  }
}

// The result has at least one entry. A calendar number of 0, or a calendar whose periods are all
// empty, gives the whole year, so a caller looping over the periods runs at least once.
std::vector<TypeDomaineHebdomadaire> TSourceVerificateurBase::PeriodesCalendrier(TNetBase* base,
                                                                                 std::uint32_t calendrier) const {
  std::vector<TypeDomaineHebdomadaire> periodes;
  if (calendrier != 0)
    for (std::uint32_t p : TCalendrier::GetPeriodes(base, calendrier, false)) {
      const TypeDomaineHebdomadaire w = TPeriode::GetDomaine(base, p);
      if (!w.EstVide()) periodes.push_back(w);
    }
  if (periodes.empty()) periodes.push_back(TypeDomaineHebdomadaire::AnneeEntiere());
  return periodes;
}

std::vector<TypeDomaineHebdomadaire> TSourceVerificateurBase::Periodes(std::uint8_t genre, std::uint32_t numero,
                                                                       bool calendrierPropre) {
  TNetBase* base = Base();
  // On this path the genre argument plays no part: the calendar is looked up with the fixed genre
  // 2, and the courses are not read.
  if (calendrierPropre) return PeriodesCalendrier(base, TCalendrier::DeRessource(base, 2, numero));
  std::set<std::uint32_t> calendriers;
  PourChaqueCours(genre, numero, [&](const TRelationMoteur&, const TCoursMoteur& c, std::uint8_t, std::uint32_t) {
    // The set holds calendars, so two courses sharing one add its periods once. Child courses are
    // left out. A course with calendar 0 brings the whole year through PeriodesCalendrier, whereas
    // a resource without any retained course ends with an empty list.
    if (c.Parente != ParenteFils) calendriers.insert(c.Calendrier);
  });
  std::vector<TypeDomaineHebdomadaire> periodes;
  for (std::uint32_t calendrier : calendriers)
    for (const TypeDomaineHebdomadaire& w : PeriodesCalendrier(base, calendrier)) periodes.push_back(w);
  return periodes;
}

TypeDomaineHebdomadaire TSourceVerificateurBase::SemainesActives() { return DomaineAffiche(Contexte, NumeroBase).Domaine; }

void TSourceVerificateurBase::PourChaqueCours(
    std::uint8_t genre, std::uint32_t numero,
    const std::function<void(const TRelationMoteur&, const TCoursMoteur&, std::uint8_t, std::uint32_t)>& visite) {
  (void)Base();
  // The resource comes first, then, for a class, its parts. That order decides which relation the
  // visitor receives when a course is tied to both.
  std::vector<std::pair<std::uint8_t, std::uint32_t>> visitees{{genre, numero}};
  if (genre == GenreMoteurClasse)
    for (std::uint32_t partie : SourceBase.PartiesDeClasse(numero)) visitees.emplace_back(GenreMoteurPartie, partie);
  // Shared by the class and its parts so that a course is visited once. A course tied to class 5
  // and to its part 8 is handed over with class 5, and the relation to part 8 is passed over.
  std::set<std::uint32_t> vus;
  for (const auto& [g, r] : visitees) {
    const auto relations = SourceBase.RelationsDeRessource(g, r);
    // Copied because the visitor may query the same source during the walk, as Cours does when it
    // reads the relations of each course.
    const std::vector<std::uint32_t> copie(relations.begin(), relations.end());
    for (std::uint32_t n : copie) {
      TRelationMoteur relation;
      TCoursMoteur cours;
      if (!SourceBase.LireRelation(n, relation) || !SourceBase.LireCours(relation.Cours, cours)) continue;
      if (cours.StatutCours != StatutEnseignement || !vus.insert(cours.Numero).second) continue;
      visite(relation, cours, g, r);
    }
  }
}

void TSourceVerificateurBase::Cours(std::uint8_t genre, std::uint32_t numero, const TypeDomaineHebdomadaire& semaines,
                                    std::vector<TCoursRessourceLu>& liste) {
  // This service may be absent. Weights are then 1 and subjects come from the course alone.
  IPoidsMatieres* poids = Evaluation.Services().PoidsMatieres;
  PourChaqueCours(genre, numero, [&](const TRelationMoteur& relation, const TCoursMoteur& c, std::uint8_t g,
                                     std::uint32_t r) {
    const TypeDomaineHebdomadaire semainesRelation = DomaineDe(relation.Domaine);
    // The weeks tested are those of the relation and not of the course. Semaines then receives the
    // relation's full weeks, not their common part with the weeks asked for.
    if ((semainesRelation & semaines).EstVide()) return;
    TCoursRessourceLu lu;
    lu.Numero = c.Numero;
    lu.Duree = c.Duree;
    lu.Periode = c.Periode;
    lu.ChoixSemaine = c.ChoixSemaine;
    lu.Semaines = semainesRelation;
    // 0 tells that the course was reached through the class itself, or through a teacher or room.
    lu.PartieClasse = g == GenreMoteurPartie ? r : 0;
    lu.EstPere = c.Parente == ParentePere;
    lu.Pere = c.CoursPere;
    TCoursMoteur pere;
    // Without a father, or with one that cannot be read, DureePere keeps its default.
    if (lu.Pere != 0 && SourceBase.LireCours(lu.Pere, pere)) lu.DureePere = static_cast<std::int32_t>(pere.Duree);
    const bool classe = g == GenreMoteurClasse || g == GenreMoteurPartie;
    // A class or part gets the weight from the service, raised to 1 when that is 0, so a course is
    // never weightless. Teachers and rooms get 1.
    lu.Poids = classe && poids != nullptr ? sourceVerifMax(poids->PoidsDuCours(g, r, c.Numero, false), 1) : 1;
    if (classe) {
      if (poids != nullptr) poids->MatieresDuCours(c.Numero, g, r, lu.Matieres);
      // When the service gives no subject, the course's own subject is used if it has one.
      if (lu.Matieres.empty() && c.Matiere != 0) lu.Matieres.push_back(c.Matiere);
    }
    std::set<std::uint32_t> professeurs, classes;
    const auto relations = SourceBase.RelationsDuCours(c.Numero);
    const std::vector<std::uint32_t> copie(relations.begin(), relations.end());
    // The readable relations are taken here whatever their weeks: the teacher and class lists
    // describe the whole course, unlike the filter at the top of this visitor.
    for (std::uint32_t n : copie) {
      TRelationMoteur autre;
      if (!SourceBase.LireRelation(n, autre)) continue;
      // A teacher whose simultaneous count is not 1 enters neither Professeurs nor
      // MatieresDesProfesseurs.
      if (autre.Genre == GenreMoteurProfesseur && SourceBase.NombreSimultane(autre.Genre, autre.Ressource) == 1) {
        // The first relation of a teacher settles the subject: the relation's own when set, else
        // the course's. Later relations of the same teacher are ignored.
        if (professeurs.insert(autre.Ressource).second)
          lu.MatieresDesProfesseurs.emplace_back(autre.Ressource, autre.Matiere != 0 ? autre.Matiere : c.Matiere);
      } else if (autre.Genre == GenreMoteurClasse) {
        classes.insert(autre.Ressource);
      } else if (autre.Genre == GenreMoteurPartie) {
        // A part counts as its class, and the set merges them: class 5 with two of its parts gives
        // the single entry 5. A part for which no class is found is dropped.
        if (const std::uint32_t k = SourceBase.ClasseDePartie(autre.Ressource)) classes.insert(k);
      }
    }
    lu.Professeurs.assign(professeurs.begin(), professeurs.end());
    lu.Classes.assign(classes.begin(), classes.end());
    liste.push_back(std::move(lu));
  });
}

void TSourceVerificateurBase::Contraintes(std::uint8_t genre, std::uint32_t numero, TContraintesRessourceLues& c) {
  TNetBase* base = Base();
  // Reset before any test, so a genre that is not handled returns default constraints and not the
  // values of an earlier call.
  c = TContraintesRessourceLues{};
  // A resource being checked whose record cannot be read would be checked without its rules.
  const auto illisible = [numero] {
    throw std::runtime_error("Vérificateur : la fiche de la ressource n° " + std::to_string(numero) +
                             " ne peut pas être lue");
  };
  if (genre != 0 && genre != 2 && genre != 4) return;
  TypeParametresContraintesRessource p;
  std::uint32_t classe = 0;
  if (!LireContraintesRessourceBase(base, genre, numero, p, classe)) illisible();
  // A count of 0 or 1 gives capacity 1, and 3 gives 3. A class keeps the default capacity.
  if (genre != 2) c.Capacite = p.NombreDOccurences > 1 ? static_cast<std::uint32_t>(p.NombreDOccurences) : 1u;
  // For a room the capacity is the one constraint read.
  if (genre == 4) return;
  c.TravailEnDemiJournee = p.TravailEnDemiJournee;
  c.MaxHeuresParJour = static_cast<std::uint32_t>(p.MaxHeuresParJour);
  c.MaxHeuresMatin = static_cast<std::uint32_t>(p.MaxHeuresMatin);
  c.MaxHeuresApresMidi = static_cast<std::uint32_t>(p.MaxHeuresApresMidi);
  c.MaxMatinsTravailles = static_cast<std::uint32_t>(p.MaxMatinsTravailles);
  c.MaxApresMidisTravailles = static_cast<std::uint32_t>(p.MaxApresMidisTravailles);
  c.JoursLibresGarantis = static_cast<std::uint32_t>(p.JoursLibresGarantis);
  c.DemiJoursLibresGarantis = static_cast<std::uint32_t>(p.DemiJoursLibresGarantis);
  // These two record fields are pairs: index 0 holds the number of days, index 1 the hours.
  c.JoursEcourtesMatin = static_cast<std::uint32_t>(p.JoursEcourtesMatin[0]);
  c.HeuresEcourteesMatin = static_cast<std::uint32_t>(p.JoursEcourtesMatin[1]);
  c.JoursEcourtesApresMidi = static_cast<std::uint32_t>(p.JoursEcourtesApresMidi[0]);
  c.HeuresEcourteesApresMidi = static_cast<std::uint32_t>(p.JoursEcourtesApresMidi[1]);
}

// ---- Availability records.

void TSourceVerificateurBase::Enregistrements(std::uint8_t genreArticle, std::uint32_t numero,
                                              const TypeDomaineHebdomadaire& semaines, std::uint32_t dure,
                                              std::uint32_t souple,
                                              std::vector<TIndisponibiliteVerifiee>& liste) const {
  // Covers the genres without an availability owner as well as number 0, such as a part whose
  // class was not found.
  if (genreArticle == 0xFF || numero == 0) return;
  TNetBase* base = Base();
  void** cellule = base->CelluleTable(GenreDisponibilite.Nom);
  void* table = cellule != nullptr ? *cellule : nullptr;
  // Without an availability table the resource simply has no unavailability. This is not treated
  // as an error.
  if (table == nullptr) return;
  for (std::uint32_t n : DisponibilitesDeArticle(base, genreArticle, numero, semaines)) {
    TypeDisponibilite d;
    if (!TypeQo::LireArticle(table, n, &d)) continue;
    // The caller chooses the bits, so the same records can serve a resource's own grid or the
    // check of a course. A kind that is neither hard nor soft leaves 0 and is skipped below, as is
    // a range whose end comes before its start.
    std::uint32_t drapeaux = 0;
    if (d.GenreDisponibilite == GD_IndisponibiliteDure) drapeaux = dure;
    else if (d.GenreDisponibilite == GD_IndisponibiliteSouple) drapeaux = souple;
    if (drapeaux == 0 || d.PlaceFin < d.PlaceDebut) continue;
    liste.push_back({d.PlaceDebut, d.PlaceFin, d.DomaineDisponibilite, drapeaux});
  }
}

void TSourceVerificateurBase::Marquer(const std::vector<TIndisponibiliteVerifiee>& liste,
                                      const TypeDomaineHebdomadaire& semaines, bool toutes,
                                      std::vector<std::uint32_t>& grilleA, std::vector<std::uint32_t>& grilleB) const {
  // Words 1 and 2 give the weeks of the first and second grid, each cut down to the weeks asked
  // for.
  const TypeDomaineHebdomadaire parGrille[2] = {semaines & DomaineDe(Frequences[1]), semaines & DomaineDe(Frequences[2])};
  std::vector<std::uint32_t>* grilles[2] = {&grilleA, &grilleB};
  for (const TIndisponibiliteVerifiee& e : liste) {
    const bool dansSemaines = !(e.Semaines & semaines).EstVide();
    for (std::size_t g = 0; g < 2; ++g) {
      // With toutes, one common week is enough to mark both grids; without it, a grid is marked
      // when the record meets that grid's own weeks. Say weeks 1 to 4 are asked for, word 1 holds
      // the odd ones and word 2 the even ones: a record on week 3 marks the first grid alone, or
      // both when toutes is true.
      if (!(toutes ? dansSemaines : !(e.Semaines & parGrille[g]).EstVide())) continue;
      std::vector<std::uint32_t>& grille = *grilles[g];
      // Both ends of the range are included, and the grid's size cuts it short: places 8 to 12 in
      // a grid of 10 mark 8 and 9. The OR keeps the flags already there.
      for (std::uint32_t p = e.PremierePlace; p <= e.DernierePlace && p < grille.size(); ++p) grille[p] |= e.Drapeaux;
    }
  }
}

void TSourceVerificateurBase::Occupation(std::uint8_t genre, std::uint32_t numero,
                                         const TypeDomaineHebdomadaire& semaines, TypeZOKRessource& semaine) {
  std::vector<TIndisponibiliteVerifiee> liste;
  Enregistrements(sourceVerifProprietaire(genre), numero, semaines, sourceVerifRessourceDure,
                  sourceVerifRessourceSouple, liste);
  // Flags are added to the grids received. Clearing them between two resources is left to the
  // caller.
  Marquer(liste, semaines, false, semaine[0], semaine[1]);
}

// This overload takes the course as an argument and ignores the positioned one. It also marks by
// grid whatever the course's frequency.
void TSourceVerificateurBase::IndisponibilitesCours(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                                    TypeZOKRessource& semaine) {
  std::vector<TIndisponibiliteVerifiee> liste;
  Enregistrements(GA_Cours, cours, semaines, sourceVerifCoursDure, sourceVerifCoursSouple, liste);
  Marquer(liste, semaines, false, semaine[0], semaine[1]);
}

std::uint32_t TSourceVerificateurBase::TauxOccupation(std::uint8_t genre, std::uint32_t numero) {
  (void)Base();
  // The namespace is needed because the method of the same name hides the free function. The rate
  // covers the whole year.
  const std::int32_t taux =
      brevanor::TauxOccupation(Evaluation.Source(), &SourceBase, Evaluation.Parametres(), genre, numero, 0, MotAnnee);
  // A negative rate is returned as 0 rather than wrapping to a huge unsigned value.
  return taux > 0 ? static_cast<std::uint32_t>(taux) : 0u;
}

bool TSourceVerificateurBase::SontPartiesLiees(std::uint32_t partie1, std::uint32_t partie2) {
  (void)Base();
  return SourceBase.PartiesLieesEntre(partie1, partie2);
}

bool TSourceVerificateurBase::PourChaqueContrainteMatiere(
    std::uint32_t classe, const std::function<bool(const TContrainteMatiereLue&)>& visite) {
  (void)Base();
  ISourceMatieresClasses* matieres = SourceMatieresClasses(Contexte, NumeroBase);
  // Raises instead of visiting nothing, which would look like a class without subject constraints.
  if (matieres == nullptr)
    throw std::runtime_error("Vérificateur : les contraintes des matières des classes ne peuvent pas être lues");
  return matieres->PourChaqueContrainteDeClasse(classe, visite);
}

// ---- Courses.

std::vector<std::uint32_t> TSourceVerificateurBase::CoursAVerifier(std::uint32_t numero) {
  (void)Base();
  std::vector<std::uint32_t> liste;
  const auto retenir = [&](std::uint32_t n) {
    TCoursMoteur c;
    // Father courses are left out while their children are kept, as are courses that are not
    // teaching or have no duration. The filter also holds for a single number: asking for a father
    // gives an empty list.
    if (SourceBase.LireCours(n, c) && c.StatutCours == StatutEnseignement && c.Parente != ParentePere && c.Duree != 0)
      liste.push_back(n);
  };
  if (numero != 0) {
    retenir(numero);
  } else {
    const auto tous = SourceBase.TousLesCours();
    // Copied, since retenir reads from the same source at each turn.
    const std::vector<std::uint32_t> copie(tous.begin(), tous.end());
    for (std::uint32_t n : copie) retenir(n);
  }
  return liste;
}

bool TSourceVerificateurBase::PositionnerCours(std::uint32_t numero) {
  (void)Base();
  // On failure the previously positioned course stays in place, so the result must be tested
  // before the reads that depend on the position.
  if (!SourceBase.ExisteCours(numero)) return false;
  CoursPositionne = numero;
  return true;
}

bool TSourceVerificateurBase::CoursCourant(TCoursSessionVerifie& c) {
  TNetBase* base = Base();
  TypeCours lu;
  // Dereferenced without a test because Base() has just proved that the cell and its content
  // exist.
  void* table = *base->CelluleTable(GenreCours.Nom);
  // False with c untouched when nothing is positioned or the record cannot be read.
  if (CoursPositionne == 0 || !TypeQo::LireArticle(table, CoursPositionne, &lu)) return false;
  c = TCoursSessionVerifie{};
  c.Periode = lu.Periode;
  c.ChoixSemaine = lu.ChoixSemaine;
  c.Duree = lu.Duree;
  c.Numero = CoursPositionne;
  c.AvecInterClasse = lu.AvecInterClasse != 0;
  c.Fractionnable = lu.Fractionnable != 0;
  // Without a calendar the list stays empty. Calling the helper with 0 would give the whole year
  // instead.
  if (lu.Calendrier != 0) c.PeriodesCalendrier = PeriodesCalendrier(base, lu.Calendrier);
  c.AnneeComplete = TypeDomaineHebdomadaire::AnneeEntiere();
  c.SemainesActives = SemainesActives();
  // A course whose possible weeks were never computed may go on any of its weeks.
  c.DomainePotentiel = lu.DomainePotentiel;
  // The fallbacks go in this order: the possible weeks, then the course's own weeks, then the
  // whole year.
  if (c.DomainePotentiel.EstVide()) c.DomainePotentiel = lu.DomaineCours;
  if (c.DomainePotentiel.EstVide()) c.DomainePotentiel = TypeDomaineHebdomadaire::AnneeEntiere();
  return true;
}

void TSourceVerificateurBase::IndisponibilitesCours(const TypeDomaineHebdomadaire& semaines,
                                                    std::vector<std::uint32_t> grilles[2]) {
  TCoursMoteur c;
  // With no positioned course, or one that cannot be read, the grids stay as received.
  if (CoursPositionne == 0 || !SourceBase.LireCours(CoursPositionne, c)) return;
  std::vector<TIndisponibiliteVerifiee> liste;
  Enregistrements(GA_Cours, CoursPositionne, semaines, sourceVerifCoursDure, sourceVerifCoursSouple, liste);
  // An every-week course needs its place on each of its weeks.
  Marquer(liste, semaines, c.Periode == PeriodeSemaineAB, grilles[0], grilles[1]);
}

void TSourceVerificateurBase::RessourcesDuCours(const TypeDomaineHebdomadaire& semaines,
                                                std::vector<TRessourceCoursVerifie>& liste) {
  (void)Base();
  if (CoursPositionne == 0) return;
  const auto relations = SourceBase.RelationsDuCours(CoursPositionne);
  const std::vector<std::uint32_t> copie(relations.begin(), relations.end());
  for (std::uint32_t n : copie) {
    TRelationMoteur r;
    // Relations that share no week with those asked for are left out.
    if (!SourceBase.LireRelation(n, r) || (DomaineDe(r.Domaine) & semaines).EstVide()) continue;
    TRessourceCoursVerifie v;
    v.Genre = r.Genre;
    v.Numero = r.Ressource;
    switch (r.Genre) {
      case GenreMoteurGroupe: v.Groupe = true; break;
      case GenreMoteurSalle: v.Salle = true; break;
      case GenreMoteurClasse: v.Classe = true; break;
      case GenreMoteurPartie:
        // A class part stands for its class.
        v.Genre = GenreMoteurClasse;
        // The result is not merged: a class and one of its parts give two entries for the same
        // class. A class number of 0 stays in the list, and the availability reads then find
        // nothing for it.
        v.Numero = SourceBase.ClasseDePartie(r.Ressource);
        v.Classe = true;
        break;
      default: break;
    }
    liste.push_back(v);
  }
}

void TSourceVerificateurBase::DisponibilitesRessource(const TRessourceCoursVerifie& r,
                                                      std::vector<TIndisponibiliteVerifiee>& liste) {
  // Records of the whole year are given, each with its own weeks, so the caller can match them
  // against any week set without reading them again.
  Enregistrements(sourceVerifProprietaire(r.Genre), r.Numero, TypeDomaineHebdomadaire::AnneeEntiere(),
                  sourceVerifLieeDure, sourceVerifLieeSouple, liste);
}

void TSourceVerificateurBase::IndisponibilitesRessource(const TRessourceCoursVerifie& r,
                                                        const TypeDomaineHebdomadaire& semaines,
                                                        std::vector<std::uint32_t> grilles[2]) {
  std::vector<TIndisponibiliteVerifiee> liste;
  Enregistrements(sourceVerifProprietaire(r.Genre), r.Numero, semaines, sourceVerifLieeDure, sourceVerifLieeSouple,
                  liste);
  // Marks both grids as soon as the record shares one week with those asked for, unlike the
  // occupation of a resource checked on its own.
  Marquer(liste, semaines, true, grilles[0], grilles[1]);
}

TypeDomaineHebdomadaire TSourceVerificateurBase::DomaineFrequence(std::int32_t frequence) {
  // Tested before the conversion to an index, so a negative or larger frequency gives the whole
  // year and does not read outside the words.
  if (frequence == 1 || frequence == 2) return DomaineDe(Frequences[static_cast<std::size_t>(frequence)]);
  return TypeDomaineHebdomadaire::AnneeEntiere();
}

// ---- Installation.

namespace {
using TSourceVerificateurBaseEtat = TEtatsParBase<std::unique_ptr<TSourceVerificateurBase>>;
// Its address is the key of the state and its value is not used, so it must remain a single object
// with static storage.
const char sourceVerificateurBaseCle = 0;
}  // namespace

void InstallerSourceVerificateurBase(TContexteApplication& contexte, std::int32_t numeroBase,
                                     TContexteEvaluation& evaluation, TSourceCoursBase& source) {
  // Our own earlier source is removed first, so that whatever remains registered belongs to
  // someone else and is left alone. Without this step a second installation would find the earlier
  // source, return, and keep the old evaluation.
  RetirerSourceVerificateurBase(contexte, numeroBase);
  if (SourceVerificateur(contexte, numeroBase) != nullptr) return;  // another owner's
  auto& propre = TSourceVerificateurBaseEtat::Obtenir(contexte, &sourceVerificateurBaseCle, numeroBase);
  propre = std::make_unique<TSourceVerificateurBase>(contexte, numeroBase, evaluation, source);
  // The state owns the object and the registration receives a bare pointer, so the pointer must be
  // withdrawn before the state is.
  InstallerSourceVerificateur(contexte, numeroBase, propre.get());
}

void RetirerSourceVerificateurBase(TContexteApplication& contexte, std::int32_t numeroBase) {
  auto* propre = TSourceVerificateurBaseEtat::Trouver(contexte, &sourceVerificateurBaseCle, numeroBase);
  if (propre == nullptr) return;
  // Unregistered only when the registered source is ours, and before the state is removed: the
  // other order would leave the registration pointing at a destroyed object.
  if (*propre && SourceVerificateur(contexte, numeroBase) == propre->get())
    InstallerSourceVerificateur(contexte, numeroBase, nullptr);
  TSourceVerificateurBaseEtat::Retirer(contexte, &sourceVerificateurBaseCle, numeroBase);
}

}  // namespace brevanor
