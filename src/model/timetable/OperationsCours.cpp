/*
 * Works on courses of the timetable: it bounds how far a course can be stretched or shrunk, puts
 * courses back at their own place, splits them where their teachers or rooms change, refreshes
 * their working flags, answers tests on one course and fills the course sheet. Shared state is the
 * course table's current record: some functions take that record as their input, while those that
 * move it or write by number hold a position guard. Writes take two paths: working fields go
 * straight into the table through one helper, whereas placing, locking and splitting go through
 * the facade or the engine service. The mask service is looked up by context and base number, and
 * its absence is tolerated.
 */
#include "model/timetable/OperationsCours.h"

#include <algorithm>
#include <limits>
#include <map>
#include <memory>

#include "core/services/Qo.h"
#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/DomainesAnnee.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/Disponibilite.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/FrequenceCours.h"
#include "model/timetable/ServicesFicheCours.h"
#include "model/timetable/ServicesListes.h"
#include "model/timetable/ServicesMoteur.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/ServicesRelations.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "model/timetable/weeks/ServicesParSemaine.h"
#include "netbase/ContexteApplication.h"

namespace brevanor {

namespace {

using TDH = TypeDomaineHebdomadaire;

using TExtensionMasquesCours = TEtatsParBase<IMasquesCours*>;  // not owned
// The address of this byte, not its value, is the key under which the mask service is stored and
// found again, so both functions below must use this same object.
const char cleMasquesCours = 0;

// The three states that count as being on the grid. The duration bounds and the putting back of
// courses both rely on this test before they trust a course's place.
bool operationsPlace(std::uint8_t etat) { return etat == EC_Impose || etat == EC_ToujoursPose || etat == EC_Pose; }

// Reads course N, lets the routine change the copy and writes it straight into the table
// (working fields), the table's position kept.
template <class F>
void operationsEcrireDirect(TNetBase* base, std::uint32_t cours, F&& changer) {
  TNetGenre* t = TCours::Table(base);
  TypeCours c;
  // Without a table, a cursor or a readable course the call does nothing and tells the caller
  // nothing.
  if (t == nullptr || t->Curseur() == nullptr || !TCours::Lire(base, cours, c)) return;
  const TypeCours avant = c;
  changer(c);
  // An unchanged copy is not written. The three working fields are compared here one by one in
  // addition to ChampsModifies; a routine that changes another field which ChampsModifies does not
  // report would see its change dropped, so such a field must be added to this test.
  if (TCours::ChampsModifies(avant, c) == 0 && avant.IndicateursContraintes == c.IndicateursContraintes &&
      avant.EstExtrait == c.EstExtrait && avant.AlternanceAutomatique == c.AlternanceAutomatique)
    return;
  TPositionGardee garde(t);
  (void)TypeQo::Modifier(t->Curseur(), cours, &c);
}

// The weeks the base shows for the course's calendar rank.
TDH operationsDomaineDuRang(TContexteApplication& contexte, std::int32_t numeroBase, TNetBase* base,
                            std::uint32_t cours) {
  // The rank is used directly as an index into ParCalendrier, so it must lie within that table.
  const std::int32_t rang = TCours::RangCalendrier(base, cours);
  return DomaineAffiche(contexte, numeroBase).ParCalendrier[static_cast<std::size_t>(rang)];
}

// Steps from the first one on, while the mask of the course over the weeks is empty there.
std::uint32_t operationsPasLibres(IMasquesCours* masques, std::uint32_t cours, const TDH& semaines,
                                  const std::vector<std::uint32_t>& pas) {
  // The order of the steps matters, as the count stops at the first occupied one. With steps 5, 4,
  // 3 and only 4 occupied the answer is 1, although 3 is free too. Without a mask service no step
  // is found occupied and the whole list counts.
  std::uint32_t libres = 0;
  for (const std::uint32_t p : pas) {
    if (masques != nullptr && !(masques->SemainesDuPas(cours, semaines, p) & semaines).EstVide()) break;
    ++libres;
  }
  return libres;
}

// Both ends are included: 2 to 4 descending gives 4, 3, 2. Callers compute bounds such as place -
// 1 on unsigned numbers, so they must rule out a zero place before calling.
std::vector<std::uint32_t> operationsPlage(std::uint32_t premier, std::uint32_t dernier, bool descendant) {
  std::vector<std::uint32_t> plage;
  if (premier > dernier) return plage;
  for (std::uint32_t p = premier; p <= dernier; ++p) plage.push_back(p);
  if (descendant) std::reverse(plage.begin(), plage.end());
  return plage;
}

// Minimum mode of DureeExtensible.
std::uint32_t operationsDureeMinimale(TContexteApplication& contexte, std::int32_t numeroBase, TNetBase* base,
                                      std::uint32_t cours, const TypeCours& c, const TOptionsDureeExtensible& o) {
  // Only a father course is held back, by what lies inside it; any other course may shrink to one
  // step. The zero duration leaves here too, since the range below ends at the duration minus 1.
  if (c.Parente != PC_CoursPere || o.SansReduction || c.Duree == 0) return 1;
  const TDH semaines = DomaineFrequence(GrilleDeBase(base), FrequenceDeQuinzaine(c.Periode)) &
                       operationsDomaineDuRang(contexte, numeroBase, base, cours);
  // The steps are relative to the father's start. A negative direction counts the free ones from
  // its last step backwards, otherwise from its first step onwards.
  const std::uint32_t libres = operationsPasLibres(MasquesCours(contexte, numeroBase), cours, semaines,
                                                   operationsPlage(0, c.Duree - 1, o.Direction < 0));
  // The free steps at that edge can be given up. A father of 4 steps with 1 free there can go down
  // to 3; when all 4 are free the result would be 0 and is raised to 1.
  return std::max<std::uint32_t>(1, c.Duree - std::min(libres, c.Duree));
}

}  // namespace

// The result may be null, and the callers here pass it on unchecked to operationsPasLibres, which
// makes the test.
IMasquesCours* MasquesCours(TContexteApplication& contexte, std::int32_t numeroBase) {
  return TExtensionMasquesCours::Installe(contexte, &cleMasquesCours, numeroBase);
}

// Ownership stays with the caller: the object must outlive its registration for this base number.
void InstallerMasquesCours(TContexteApplication& contexte, std::int32_t numeroBase, IMasquesCours* masques) {
  TExtensionMasquesCours::Installer(contexte, &cleMasquesCours, numeroBase, masques);
}

// ---------------------------------------------------------------------------
// Duration bounds

std::uint32_t DureeExtensible(TContexteApplication& contexte, std::int32_t numeroBase,
                              const TOptionsDureeExtensible& o) {
  // Works on the current course and answers a total duration, not a number of steps to add. Zero
  // means there is no base, no current course or no readable record.
  TNetBase* base = contexte.BaseExistante(numeroBase);
  if (base == nullptr) return 0;
  const std::uint32_t cours = TCours::Courant(base);
  TypeCours c;
  if (cours == 0 || !TCours::Lire(base, cours, c)) return 0;
  if (!o.Max) return operationsDureeMinimale(contexte, numeroBase, base, cours, c, o);

  const TGrilleSemaine grille = GrilleDeBase(base);
  // Kept at 1 or more because it divides the course's start further down.
  const std::uint32_t pasParJour = std::max<std::uint32_t>(1, grille.PasParJour);
  const bool fils = c.Parente == PC_CoursFils;
  TypeCours pere;
  // The father is read only for a child course, and its state is looked at only if that read
  // succeeds.
  const bool perePlace = fils && TCours::Lire(base, c.CoursPere, pere) && operationsPlace(pere.Etat);
  // A course that is neither a child nor placed has no neighbours to meet, so a full day is its
  // limit.
  if (!fils && !operationsPlace(c.Etat)) return pasParJour;
  if (o.Direction == 0) return c.Duree;
  const bool versDebut = o.Direction < 0;

  if (fils && !perePlace) {
    // The father's mask over the child's weeks, beside the child, up to the father's bounds.
    if (TRelationCoursRessource::NombreRessourcesDuCoursDeGenre(base, cours, GenreProfesseur, TDH::AnneeEntiere()) == 0)
      return c.Duree;
    const TDH semaines = DomaineFrequence(grille, FrequenceDeQuinzaine(c.Periode));
    std::vector<std::uint32_t> plage;
    if (versDebut) {
      // At place 0 there is nothing before the child, and the test also keeps place - 1 from
      // wrapping round. The range is descending so that the count starts beside the child.
      if (c.Place > 0) plage = operationsPlage(0, c.Place - 1, true);
    } else if (c.Place + c.Duree < pere.Duree) {
      // A child's place is counted from its father's start here: with place 2, duration 1 and a
      // father of 6 steps, the steps explored are 3, 4 and 5.
      plage = operationsPlage(c.Place + c.Duree, pere.Duree - 1, false);
    }
    // The mask asked for is the father's, not the child's.
    return c.Duree + operationsPasLibres(MasquesCours(contexte, numeroBase), c.CoursPere, semaines, plage);
  }

  // The range explored, in absolute steps from the course's edge outwards.
  const std::uint32_t debut = TCours::GetPlaceDe(base, c);
  const std::uint32_t fin = debut + c.Duree - 1;
  // The day that holds the course limits the search. With 10 steps per day, a start of 23 and a
  // duration of 2, the day runs from 20 to 29: steps 22 to 20 are explored towards the start, 25
  // to 29 towards the end.
  std::uint32_t borneDebut = (debut / pasParJour) * pasParJour;
  std::uint32_t borneFin = borneDebut + pasParJour - 1;
  // A child of a placed father is bounded by the father's span instead of the day.
  if (fils) {
    borneDebut = TCours::GetPlaceDe(base, pere);
    borneFin = borneDebut + pere.Duree - 1;
  }
  // A course already at its bound cannot grow. Leaving here also guarantees that debut - 1 below
  // does not wrap under zero.
  if ((versDebut && debut <= borneDebut) || (!versDebut && fin >= borneFin)) return c.Duree;
  const std::vector<std::uint32_t> plage =
      versDebut ? operationsPlage(borneDebut, debut - 1, true) : operationsPlage(fin + 1, borneFin, false);

  const TDH semaines = c.DomaineCours & operationsDomaineDuRang(contexte, numeroBase, base, cours);
  // This range test depends on the order of the status values: a status inserted between these two
  // would be taken as a substitute.
  const bool substitut = c.StatutCours >= SC_Remplacement && c.StatutCours <= SC_Permanence;
  const bool autresStatuts = substitut || o.TousStatuts;
  const std::uint8_t statuts = autresStatuts ? 0x1D : 0x01;  // normal, plus substitution, cancelled, duty
  TServicesRelations& relations = ServicesRelations(contexte, numeroBase);
  IAbsencesParSemaine* absences = TEmploiDuTempsParSemaine::Instance(contexte, numeroBase).Services().Absences;
  const std::int32_t premiereSemaine = TMethodesDomaine::PremiereSemaine(c.DomaineCours);
  TDH semainePremiere;
  semainePremiere.Inclure(premiereSemaine);

  // Starts at the whole range and is lowered by each resource examined, so the most constrained
  // resource decides the result.
  std::uint32_t minimum = static_cast<std::uint32_t>(plage.size());
  // Counts the consecutive steps, outwards from the course, at which one resource can still take
  // it. The first step that fails ends the count, even if later ones are free.
  auto examiner = [&](std::uint8_t genre, std::uint32_t ressource, std::uint32_t simultane) {
    // The places the course itself takes up in the resource, at least one, are added to the
    // courses found at each step.
    const std::uint32_t dansCours = std::max<std::uint32_t>(
        1, TRelationCoursRessource::CompterRessourceDansCours(base, cours, genre, ressource, true, semaines));
    std::uint32_t libres = 0;
    for (const std::uint32_t p : plage) {
      // Once this resource reaches the current minimum it can no longer lower it, so the remaining
      // steps are not looked up.
      if (libres >= minimum) break;
      if (o.Disponibilites &&
          (DisponibilitesAPlaceSurDomaine(base, genre, ressource, p, semaines) & ((1u << 29) | (1u << 30))) != 0)
        break;
      bool plein = false;
      for (const std::uint8_t quinzaine : {PS_SemaineA, PS_SemaineB}) {
        // A course of one fortnight is not compared with the other one; a course of any other
        // period is tested in both, and being full in either is enough to stop.
        if ((quinzaine == PS_SemaineA && c.Periode == PS_SemaineB) ||
            (quinzaine == PS_SemaineB && c.Periode == PS_SemaineA))
          continue;
        const auto presents =
            TCours::CoursDeRessourceALaPlace(base, genre, ressource, p, statuts, semaines, quinzaine, false, false, false);
        // With a capacity of 3 and one place needed, 2 courses present still leave room (3 is not
        // above 3), while 3 courses present make the step full.
        if (presents.size() + dansCours > simultane) plein = true;
      }
      if (plein) break;
      // Teacher absences matter only when courses of other statuses are counted, and they are
      // looked up in the first week of the course, not over all its weeks.
      if (autresStatuts && genre == GenreProfesseur && absences != nullptr && premiereSemaine > 0) {
        TypeOccupation occupation;
        occupation.Place = p;
        occupation.Duree = 1;
        occupation.Periode = c.Periode;
        occupation.Domaine = semainePremiere;
        if (absences->RessourceAbsenteSur(genre, ressource, occupation)) break;
      }
      ++libres;
    }
    minimum = std::min(minimum, libres);
  };
  (void)TRelationCoursRessource::PourChaqueRessourceDuCours(
      base, cours, semaines, OptionsVisiteAucune, [&](const TVisiteRessource& v) {
        // Apart from rooms, a resource that accepts two or more courses at once sets no limit, and
        // its linked resources are not visited through it either.
        if (v.Genre != GenreSalle && v.NombreSimultane >= 2) return false;
        examiner(v.Genre, v.Ressource, std::max<std::uint32_t>(1, v.NombreSimultane));
        if (relations.Ressources != nullptr) {
          TOptionsRessourcesLiees liees;
          // The three link options are switched on for teachers, classes and the like; a room
          // keeps the default options.
          if (v.Genre != GenreSalle) liees = {true, true, true};
          (void)relations.Ressources->ParcourirRessourcesLiees(
              v.Genre, v.Ressource, liees, [&](std::uint8_t genre, std::uint32_t ressource) {
                // The resource itself may come back among its linked ones and has already been
                // examined.
                if (genre == v.Genre && ressource == v.Ressource) return false;
                // The visit record carries the capacity of the visited resource only, so that of a
                // linked one is asked of the service.
                const std::uint32_t simultane = relations.Ressources->NombreSimultane(genre, ressource);
                if (genre != GenreSalle && simultane >= 2) return false;
                examiner(genre, ressource, std::max<std::uint32_t>(1, simultane));
                return false;
              });
        }
        return false;
      });
  return c.Duree + minimum;
}

// ---------------------------------------------------------------------------
// Courses put back at their own place

std::vector<std::uint32_t> CoursNonReplacables(TEmploiDuTemps& facade, const std::vector<std::uint32_t>& cours) {
  // Each course is taken off and placed again at once, so it is tested with the earlier ones
  // already handled and the later ones not yet touched. The answer lists the courses that came off
  // and did not go back.
  std::vector<std::uint32_t> signales;
  TNetBase* base = facade.NetBase();
  if (base == nullptr || facade.Contexte() == nullptr) return signales;
  IServicesListes* listes = ServicesListes(*facade.Contexte(), static_cast<std::int32_t>(facade.NumeroDeBase()));
  // The loop makes courses current for the lists' analyser; the guard gives the caller its
  // position back.
  const TPositionGardee garde(TCours::Table(base));
  for (const std::uint32_t k : cours) {
    TypeCours c;
    if (!TCours::Lire(base, k, c) || c.StatutCours != SC_EnseignementNormal || c.Parente == PC_CoursFils ||
        !operationsPlace(c.Etat))
      continue;
    // Taken from the copy read before the course comes off. Place, period, weeks and duration for
    // putting it back come from that same copy.
    const std::uint8_t verrou = TCours::NatureVerrou(c);
    // Option 1: a locked course is taken off too; its lock is given back below.
    if (DeposerUnCours(facade, k, c.DomaineCours, 1) != 0) continue;
    // The lists' analyser reads the course current.
    if (listes != nullptr && TCours::Table(base)->AllerA(k) &&
        !listes->AucuneSuperposition(c.Place, c.Duree, c.DomaineCours, c.Periode)) {
      // A listed course stays off the grid: neither the placing nor the lock is attempted.
      signales.push_back(k);
      continue;
    }
    const TypeRefusPlacement refus = PlacerCours(facade, k, c.Place, c.Periode, c.DomaineCours, c.Duree, 0);
    // A reason with courses in the way is a refusal here too: the course is not back.
    if (refus.Refuse != 0 || refus.Raison != 0) {
      signales.push_back(k);
      continue;
    }
    // The lock given back: 1 imposed, 2 always placed, 0 placed.
    (void)VerrouillerUnCours(facade, k, verrou);
  }
  return signales;
}

// ---------------------------------------------------------------------------
// Split along resource changes

std::vector<std::int32_t> SemainesDeCoupe(TNetBase* base, std::uint32_t cours, const TOptionsFractionnement& options) {
  // Gives, in ascending order, the weeks at which a resource begins or ceases to take part. For a
  // course of weeks 1 to 20 with a teacher on weeks 5 to 10, the cuts are 5 and 11.
  std::vector<std::int32_t> coupes;
  TypeCours c;
  if (!TCours::Lire(base, cours, c)) return coupes;
  TDH domaine = c.DomainePotentiel;
  // When evaluation parameters exist, weeks outside their year are left out; without them the
  // course's own weeks are used as they are.
  if (TParametresEvaluation* p = ParametresEvaluation(base)) domaine = domaine & p->SemainesAnnee;
  if (domaine.EstVide()) return coupes;
  const std::int32_t premiere = TMethodesDomaine::PremiereSemaine(domaine);
  // A set of weeks, so two resources that change in the same week give one cut.
  TDH ensemble;
  for (const std::uint32_t relation : TRelationCoursRessource::RelationsDuCours(base, cours)) {
    TypeRelationCoursRessource r;
    if (!TRelationCoursRessource::Lire(base, relation, r)) continue;
    // The options can leave out teachers and rooms only; relations of the other kinds always
    // produce cuts.
    if ((r.GenreRessource == GenreProfesseur && !options.AvecProfesseurs) ||
        (r.GenreRessource == GenreSalle && !options.AvecSalles))
      continue;
    const TDH semaines = r.DomaineRelation;
    for (std::int32_t s = PremiereSemaineAnnee; s <= DerniereSemaineAnnee; ++s) {
      if (!semaines.Contient(s)) continue;
      // The start of a run after the course's first week, and the week after its end.
      if (!semaines.Contient(s - 1) && s > premiere) ensemble.Inclure(s);
      // A run that lasts to the final week of the year has no week after it, hence no cut.
      if (!semaines.Contient(s + 1) && s + 1 <= DerniereSemaineAnnee) ensemble.Inclure(s + 1);
    }
  }
  // Drops the cuts that fall in weeks the course does not have.
  ensemble = ensemble & domaine;
  for (std::int32_t s = PremiereSemaineAnnee; s <= DerniereSemaineAnnee; ++s)
    if (ensemble.Contient(s)) coupes.push_back(s);
  return coupes;
}

// Splits each course at its cut weeks and answers the courses for which a split failed. A missing
// course is passed over without being listed.
std::vector<std::uint32_t> FractionnerSelonRessources(TEmploiDuTemps& facade, const std::vector<std::uint32_t>& cours,
                                                      const TOptionsFractionnement& options) {
  std::vector<std::uint32_t> echecs;
  TNetBase* base = facade.NetBase();
  if (base == nullptr || facade.Contexte() == nullptr) return echecs;
  IServicesMoteur* moteur = ServicesMoteur(*facade.Contexte(), static_cast<std::int32_t>(facade.NumeroDeBase()));
  TNetGenre* table = TCours::Table(base);
  TPositionGardee garde(table);
  // Must stay declared before the compaction lock: locals are destroyed in reverse order, and the
  // lock still needs this list when it is released.
  std::vector<std::uint32_t> touches;
  TCompactageBloque verrou(facade, touches);  // released over the courses touched, in every case
  for (const std::uint32_t k : cours) {
    if (!TCours::Existe(base, k)) continue;
    touches.push_back(k);
    const std::vector<std::int32_t> coupes = SemainesDeCoupe(base, k, options);
    // A course without a calendar has the whole year.
    const std::uint32_t calendrier = TCours::GetCalendrier(base, k);
    const TDH periodes =
        calendrier == 0 ? TDH::AnneeEntiere() : DomaineDansPeriodes(base, TDH::AnneeEntiere(), calendrier);
    // Cuts are made from the last to the first, each separating the weeks from the cut onwards.
    // With cuts 5 and 11, the split at 11 is done first, then the one at 5 on whichever course
    // holds week 5.
    for (auto it = coupes.rbegin(); it != coupes.rend(); ++it) {
      const std::int32_t n = *it;
      const TDH semaines = TDH::Intervalle(n, DerniereSemaineAnnee) & periodes;
      // The course of the family that holds week n becomes current.
      std::uint32_t porteur = 0;
      // The original course is tried first; after an earlier split, week n may belong to another
      // course with the same identifier.
      if (TCours::GetDomainePotentiel(base, k).Contient(n)) {
        if (table->AllerA(k)) porteur = k;
      } else {
        (void)TCours::PourChaqueCoursDeMemeIdentifiant(
            base, k,
            [&](std::uint32_t autre) {
              if (!TCours::GetDomainePotentiel(base, autre).Contient(n)) return false;
              porteur = autre;
              return true;
            },
            true);
      }
      // No course of the family has this week, which is not a failure: the next cut is tried.
      if (porteur == 0) continue;
      // Nothing to split when the course lies wholly on one side of the cut.
      const TDH potentiel = TCours::GetDomainePotentiel(base, porteur);
      // Both parts must be non-empty. A course of weeks 11 to 20 is not split at 11, since nothing
      // would remain before the cut.
      if ((potentiel & semaines).EstVide() || (potentiel - semaines).EstVide()) continue;
      // The engine splits the current record, so the holder is made current just before the call.
      // Without an engine, a course that really needs a cut is reported.
      if (moteur == nullptr || !table->AllerA(porteur) || !moteur->FractionnerCoursCourant(semaines)) {
        // The course of the caller's list is reported, not the family member that held the week.
        // Its remaining, earlier cuts are given up, while splits already made stay.
        echecs.push_back(k);
        break;
      }
    }
  }
  return echecs;
}

// ---------------------------------------------------------------------------
// Working fields

void FixerIndicateursContraintes(TNetBase* base, std::uint8_t valeur) {
  // Acts on the current course and does nothing when there is none.
  const std::uint32_t cours = TCours::Courant(base);
  if (cours == 0) return;
  // When the three low bits are all set, the next bit is set as well: 7 becomes 15, while 5 stays
  // 5.
  if ((valeur & 7) == 7) valeur = static_cast<std::uint8_t>(valeur | 8);
  operationsEcrireDirect(base, cours, [valeur](TypeCours& c) { c.IndicateursContraintes = valeur; });
}

// Brings the marks of child courses in line with their father's, for normal teaching courses; the
// fathers themselves are not written.
void PropagerExtraction(TNetBase* base, std::uint8_t valeur) {
  (void)TCours::PourChaqueSelon(
      base, [](const TypeCours& c) { return c.StatutCours == SC_EnseignementNormal && c.Parente == PC_CoursPere; },
      [&](std::uint32_t pere) {
        // Children of a marked father receive the given value, those of an unmarked father 0, so
        // old marks on them are cleared.
        const std::uint8_t extrait = TCours::GetEstExtrait(base, pere) != 0 ? valeur : 0;
        for (const std::uint32_t fils : TCours::GetCoursFils(base, pere))
          operationsEcrireDirect(base, fils, [extrait](TypeCours& c) { c.EstExtrait = extrait; });
        return false;
      });
}

// The alternation counts as automatic when the stored one equals the one computed afresh. An
// unreadable course or one that is not normal teaching answers false.
bool AlternanceEstAutomatique(TNetBase* base, std::uint32_t cours) {
  TypeCours c;
  if (!TCours::Lire(base, cours, c) || c.StatutCours != SC_EnseignementNormal) return false;
  return c.Alternance == TCours::CalculerAlternance(base, c, {});
}

// Answers true even when the base does not exist.
bool RecalculerAlternancesAutomatiques(TContexteApplication& contexte, std::int32_t numeroBase) {
  TNetBase* base = contexte.BaseExistante(numeroBase);
  if (base == nullptr) return true;
  (void)TCours::PourChaque(base, 0, [&](std::uint32_t cours) {
    // The flag is rewritten for every course visited, so one that is not normal teaching gets 0.
    const std::uint8_t automatique = AlternanceEstAutomatique(base, cours) ? 1 : 0;
    operationsEcrireDirect(base, cours, [automatique](TypeCours& c) { c.AlternanceAutomatique = automatique; });
    return false;
  });
  // Run once, after all the flags have been refreshed.
  RecalculerDansDomaineDesCours(contexte, numeroBase);
  return true;
}

// ---------------------------------------------------------------------------
// Tests over one course

bool ProfesseursSeChevauchent(TNetBase* base, std::uint32_t cours) {
  return TCours::Existe(base, cours) && !TRelationCoursRessource::ProfesseursDisjoints(base, cours, TDH::AnneeEntiere());
}

// Tells whether some potential week of the course has neither a class nor a class part. With weeks
// 1 to 30, a class on 1 to 20 and a part on 15 to 25, weeks 26 to 30 are bare and the answer is
// true. Groups are not looked at.
bool SemainesSansClasse(TNetBase* base, std::uint32_t cours) {
  TypeCours c;
  if (!TCours::Lire(base, cours, c)) return false;
  TDH couvertes;
  for (const std::uint8_t genre : {GenreClasse, GenrePartieDeClasse})
    for (const std::uint32_t r : TRelationCoursRessource::RelationsDuCoursDeGenre(base, cours, genre))
      couvertes = couvertes | TRelationCoursRessource::GetDomaine(base, r);
  return !(c.DomainePotentiel - couvertes).EstVide();
}

bool PlusieursRessourcesDeMemeGenre(TNetBase* base, const TypeDomaineHebdomadaire& semaines) {
  const std::uint32_t cours = TCours::Courant(base);
  // Co-teaching is ruled out first, since several teachers are normal there.
  if (cours == 0 || TCours::EstCoEnseignement(base, cours)) return false;
  // Each kind is counted on its own: one class together with one class part does not make two.
  for (const std::uint8_t genre : {GenreProfesseur, GenreClasse, GenrePartieDeClasse})
    if (TRelationCoursRessource::NombreMaximalParSemaine(base, cours, genre, semaines) > 1) return true;
  return false;
}

// Compares, teacher by teacher, the time given in the children with the duration of the current
// father course. A total that is too long answers true just like one that is too short.
bool ServicesFilsIncomplets(TNetBase* base) {
  const std::uint32_t pere = TCours::Courant(base);
  TypeCours p;
  if (pere == 0 || !TCours::Lire(base, pere, p) || p.Parente != PC_CoursPere) return false;
  std::vector<std::uint32_t> professeurs = TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(
      base, pere, GenreProfesseur, p.DomainePotentiel);
  std::sort(professeurs.begin(), professeurs.end());
  // The sort before it brings equal numbers together, which unique needs to remove repeats.
  professeurs.erase(std::unique(professeurs.begin(), professeurs.end()), professeurs.end());
  const std::vector<std::uint32_t> fils = TCours::GetCoursFils(base, pere);
  const bool quinzaines = p.Periode == PS_SemaineAB;
  for (const std::uint32_t professeur : professeurs) {
    std::uint32_t semaineA = 0, semaineB = 0;
    for (const std::uint32_t f : fils) {
      TypeCours c;
      if (!TCours::Lire(base, f, c) ||
          TRelationCoursRessource::RelationsDuCoursPourRessource(base, f, GenreProfesseur, professeur).empty())
        continue;
      // When the father is not on both fortnights a single total is enough, and the child's own
      // period is ignored.
      if (!quinzaines) {
        semaineA += c.Duree;
        continue;
      }
      // A child of either fortnight (Q) not yet placed counts in neither.
      const std::uint8_t periode = TCours::PeriodeEffective(base, c);
      if (periode == PS_SemaineA || periode == PS_SemaineAB) semaineA += c.Duree;
      if (periode == PS_SemaineB || periode == PS_SemaineAB) semaineB += c.Duree;
    }
    // For a father of 4 steps on both fortnights, a child of 2 on both and one of 2 on A give 4
    // and 2: B falls short, so the answer is true. A teacher found in no child totals 0 and is
    // caught here too.
    if (semaineA != p.Duree || (quinzaines && semaineB != p.Duree)) return true;
  }
  return false;
}

// Takes the resources of the first course one at a time and looks for one related to the second
// over the whole year, stopping at the first match. Groups are not used as a starting point.
bool PartageRessourceAvec(TNetBase* base, std::uint32_t cours, std::uint32_t autre) {
  if (!TCours::Existe(base, cours) || !TCours::Existe(base, autre)) return false;
  const TDH annee = TDH::AnneeEntiere();
  std::vector<TGenreRessourceEtNumero> ressources;
  TRelationCoursRessource::ListerRessourcesDuCours(base, cours, ressources, annee, false, false);
  for (const TGenreRessourceEtNumero& r : ressources) {
    if (r.Genre == GenreGroupe) continue;
    if (TRelationCoursRessource::ParcourirRessourcesApparentees(base, r.Genre, r.Numero, autre, {}, true, false, true,
                                                                false, annee))
      return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
// The course sheet

namespace {

// The sheet's summary and its resource lines, once its courses are in.
void terminerFicheCours(IServicesFicheCours& fiche) {
  // Comes after all the courses have been added, because the summary and the merging of lines work
  // on the sheet as a whole.
  fiche.ActualiserSyntheseFicheCours();
  fiche.SupprimerLignesEnDouble();
  for (const std::uint8_t genre : {GenreGroupe, GenreClasse, GenrePartieDeClasse}) fiche.RegrouperLignesRessources(genre);
}

}  // namespace

// Adds the selection as given to the sheet, without resetting it or filtering out children whose
// father is also selected.
void ConstruireFicheCours(IServicesFicheCours& fiche, const std::vector<std::uint32_t>& selection) {
  for (const std::uint32_t cours : selection) fiche.AjouterCoursFicheCours(cours);
  terminerFicheCours(fiche);
}

// Starts from a reset sheet, restricts each course to the given weeks and answers the courses
// really added, which may be fewer than the selection.
std::vector<std::uint32_t> ConstruireFicheCours(TNetBase* base, IServicesFicheCours& fiche,
                                               const std::vector<std::uint32_t>& selection,
                                               const TypeDomaineHebdomadaire& semaines) {
  fiche.InitialiserFicheCours();
  const std::vector<std::uint32_t> ajoutes = CoursPourFicheCours(base, selection);
  for (const std::uint32_t cours : ajoutes) fiche.AjouterCoursFicheCoursSurSemaines(cours, semaines);
  terminerFicheCours(fiche);
  return ajoutes;
}

// Keeps the selection's order and leaves out unreadable courses and children whose father is
// selected too. With 12, 7 and 9, where 9 is a child of 12, the answer is 12 and 7; without 12 in
// the selection, 9 would stay.
std::vector<std::uint32_t> CoursPourFicheCours(TNetBase* base, const std::vector<std::uint32_t>& selection) {
  std::vector<std::uint32_t> pris;
  for (const std::uint32_t cours : selection) {
    TypeCours c;
    if (!TCours::Lire(base, cours, c)) continue;
    if (c.Parente == PC_CoursFils &&
        std::find(selection.begin(), selection.end(), c.CoursPere) != selection.end())
      continue;
    pris.push_back(cours);
  }
  return pris;
}

}  // namespace brevanor
