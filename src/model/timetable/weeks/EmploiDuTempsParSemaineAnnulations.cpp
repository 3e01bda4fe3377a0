// Cancellations of normal courses and their giving back, absences cut into the courses they
// touch, and the questions of the daily windows and the engine.
#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <set>
#include <tuple>

#include "core/services/Qo.h"
#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/ServicesRelations.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "model/timetable/weeks/RelationCoursSubstitut.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

// The test is a range, so the statuses from SC_Remplacement to SC_Permanence must keep consecutive
// values; a status inserted between them counts as a substitution throughout these methods.
bool annulationsEstSubstitut(std::uint8_t statut) { return statut >= SC_Remplacement && statut <= SC_Permanence; }

// Writes the course record straight into its table; a refusal raises.
void annulationsEcrire(TNetBase* base, std::uint32_t cours, const TypeCours& c) {
  // Modifier hands back an error that must be released here, so its text is copied before Liberer
  // and the exception carries the copy.
  if (TErreur* e = TCours::Table(base)->Modifier(cours, &c)) {
    const std::string message = e->Message();
    Liberer(e);
    throw std::runtime_error(message);
  }
}

// The resources of a course on the weeks: (genre << 32 | number) by kind of resource.
struct TRessourcesComparees {
  // Ordered sets are required: annulationsInclus runs std::includes, which needs both ranges
  // sorted the same way.
  std::set<std::uint64_t> Eleves, Profs, Salles;
  bool operator==(const TRessourcesComparees&) const = default;
};
// Reads the resources a course has on the given weeks and sorts them into three sets. Classes and
// class parts share Eleves, and the kind in the high half of the key keeps class 5 and class part
// 5 apart. Other kinds are dropped, so they have no influence on a comparison.
TRessourcesComparees annulationsRessources(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
  TRessourcesComparees r;
  std::vector<TGenreRessourceEtNumero> liste;
  TRelationCoursRessource::ListerRessourcesDuCours(base, cours, liste, semaines, false, false);
  for (const auto& [genre, numero] : liste) {
    const std::uint64_t cle = (static_cast<std::uint64_t>(genre) << 32) | numero;
    if (genre == GenreClasse || genre == GenrePartieDeClasse) r.Eleves.insert(cle);
    else if (genre == GenreProfesseur) r.Profs.insert(cle);
    else if (genre == GenreSalle) r.Salles.insert(cle);
  }
  return r;
}
// True when a is a subset of b; an empty a is included in everything, even in an empty b.
bool annulationsInclus(const std::set<std::uint64_t>& a, const std::set<std::uint64_t>& b) {
  return std::includes(b.begin(), b.end(), a.begin(), a.end());
}
bool annulationsPartagent(const std::set<std::uint64_t>& a, const std::set<std::uint64_t>& b) {
  for (const std::uint64_t x : a)
    if (b.count(x) != 0) return true;
  return false;
}

// A span of an absence in one week: its first and last places (within the week).
struct TPlageAbsence {
  // Both ends are inclusive: Debut 12 and Fin 14 cover three places.
  std::int32_t Semaine = 0;
  std::uint32_t Debut = 0;
  std::uint32_t Fin = 0;
};

}  // namespace

// Unites the weeks where a substitution replaces the course with the weeks of its cancellations,
// whatever their cause. Without the absence service nothing counts as modified.
TypeDomaineHebdomadaire TEmploiDuTempsParSemaine::DomaineModifieCours(std::uint32_t cours) {
  IAbsencesParSemaine* absences = ServicesBase.Absences;
  if (absences == nullptr) return {};
  TypeDomaineHebdomadaire d = absences->DomaineSubstitutions(cours);
  for (const TAnnulationCours& a : absences->Annulations(cours)) d = d | a.Domaine;
  return d;
}

bool TEmploiDuTempsParSemaine::CoursModifieSurDomaine(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
  return !(DomaineModifieCours(cours) & semaines).EstVide();
}

bool TEmploiDuTempsParSemaine::EstCoursPere(std::uint32_t cours) {
  return TCours::GetParente(BaseObjet, cours) == PC_CoursPere;
}

// Takes a course off the weeks and reports in semainesAnnulees the weeks really affected. A normal
// course goes through the absence service, which may return fewer weeks than asked, while a
// substitution reports the weeks as given. With couperAbsences and an absence as cause, the parts
// the absence spares are then kept alive as substitutions.
void TEmploiDuTempsParSemaine::AnnulerCoursSurDomaine(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                                      TypeDomaineHebdomadaire& semainesAnnulees, bool couperAbsences,
                                                      std::int32_t cause) {
  // Cleared first, so that the early exits, such as a father course or no absence service, report
  // no week.
  semainesAnnulees = {};
  if (EstCoursPere(cours) || ServicesBase.Absences == nullptr) return;
  (void)ExecuterOperation([&] {
    TPositionGardee position(TCours::Table(BaseObjet));
    TypeDomaineHebdomadaire dejaTraitees;
    TypeCours c;
    if (!TCours::Lire(BaseObjet, cours, c)) return true;
    if (!annulationsEstSubstitut(c.StatutCours)) {
      if (semaines.EstVide()) return true;
      // Must be read before AnnulerCours: afterwards the new cancellation would be part of it and
      // nothing would be left to cut. If weeks 10 to 12 are cancelled and week 11 already had a
      // substitution, only 10 and 12 are cut below.
      dejaTraitees = DomaineModifieCours(cours);
      semainesAnnulees = ServicesBase.Absences->AnnulerCours(cours, cause, semaines);
      if (semainesAnnulees.EstVide()) return true;
      NotifierCoursNormalModifie(cours, semainesAnnulees);
    }
    // A substitution course is not cancelled: it is not placed while the absence is cut,
    // then placed again as it was and taken off the weeks.
    const bool substitut = annulationsEstSubstitut(c.StatutCours);
    // The state is kept aside because the next step overwrites it in the record, and the end of
    // the operation needs it to put the course back.
    const std::uint8_t etat = c.Etat;
    if (substitut) {
      semainesAnnulees = semaines;
      c.Etat = EC_NonPlace;
      annulationsEcrire(BaseObjet, cours, c);
    }
    if (EstAbsence(cause) && couperAbsences) {
      const TypeDomaineHebdomadaire aCouper = semainesAnnulees - dejaTraitees;
      if (!aCouper.EstVide()) {
        // Two complementary cuts. CouperAbsence keeps the parts of the course outside the absence,
        // with all its resources; CouperAbsenceSurDomaine keeps the part inside it without the
        // absent ones, and runs only if somebody is left to hold the course.
        CouperAbsence(cours, aCouper, cause, true);
        if (AbsenceGardeLeCours(cours, cause, aCouper)) CouperAbsenceSurDomaine(cours, aCouper, cause, true);
      }
    }
    if (substitut && etat != EC_EnEchec) {
      // The record is read again so that only the state goes back, on top of whatever the record
      // holds after the cuts.
      if (TCours::Lire(BaseObjet, cours, c)) {
        c.Etat = etat;
        annulationsEcrire(BaseObjet, cours, c);
      }
      if (ServicesBase.Substituts != nullptr) ServicesBase.Substituts->DeposerSubstitut(cours, semaines);
    }
    return true;
  });
}

// Reverse of AnnulerCoursSurDomaine for one cause: gives the weeks back, removes the substitutions
// the cuts made, then places the course again. The result is false only when that placement
// raises; having nothing to give back counts as success.
bool TEmploiDuTempsParSemaine::RetablirCoursSurDomaine(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                                       bool couperAbsences, std::int32_t cause) {
  IAbsencesParSemaine* absences = ServicesBase.Absences;
  if (EstCoursPere(cours) || absences == nullptr) return true;
  bool place = true;
  (void)ExecuterOperation([&] {
    TPositionGardee position(TCours::Table(BaseObjet));
    bool annule = false;
    for (const TAnnulationCours& a : absences->Annulations(cours))
      if (a.Cause == cause && !a.Domaine.EstVide()) annule = true;
    if (!annule) return true;
    const TypeDomaineHebdomadaire rendues = absences->RetablirCours(cours, cause, semaines);
    if (!rendues.EstVide()) NotifierCoursNormalModifie(cours, rendues);
    // Weeks given back here may still be cancelled for another cause, and the course must not
    // return there. With 10 to 12 given back and 11 held by another cause, it is placed again on
    // 10 and 12.
    TypeDomaineHebdomadaire aReplacer = rendues;
    for (const TAnnulationCours& a : absences->Annulations(cours)) aReplacer = aReplacer - a.Domaine;
    if (!EstAbsence(cause) || !couperAbsences || aReplacer.EstVide()) return true;
    // The same cuts are replayed with creer at false, which removes the matching substitutions.
    // This relies on the absence and the course's occupation being those of the cancellation,
    // since the parts are recomputed and not stored.
    CouperAbsence(cours, aReplacer, cause, false);
    if (EstCoEnseignementSubstitut(cours)) CouperAbsenceSurDomaine(cours, aReplacer, cause, false);
    // Other substitutions listed within the course's span would compete with it for the place, so
    // they go before the course is placed.
    if (ServicesBase.Substituts != nullptr)
      for (const std::uint32_t s : ServicesBase.Substituts->SubstitutsDansPlageCours(cours, aReplacer))
        ServicesBase.Substituts->DeposerSubstitut(s, aReplacer);
    try {
      // The course goes back to the place and duration its own record holds, since the
      // cancellation of a normal course left them there.
      const TypeOccupationCours o = TCours::GetOccupation(BaseObjet, cours);
      PlacerEnFaisantPlace(cours, aReplacer, o.Place, false, {}, 0, false, o.Duree);
    } catch (...) {
      // The exception stops here instead of leaving the operation, so the caller learns of the
      // failure from the result, and the revalidation below still runs.
      place = false;
    }
    RevaliderAnnulationsTemporaires(aReplacer);
    return true;
  });
  return place;
}

// Works on the parts of the course that lie outside the absence, before its start and after its
// end, and creates or removes a placed substitution for each. Weeks strictly between the first and
// the last are left out: the absence fills them, so nothing of the course stands outside.
void TEmploiDuTempsParSemaine::CouperAbsence(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                             std::int32_t absence, bool creer) {
  IAbsencesParSemaine* absences = ServicesBase.Absences;
  ISubstitutsParSemaine* substituts = ServicesBase.Substituts;
  TAbsenceParSemaine a;
  if (absences == nullptr || substituts == nullptr || ServicesBase.Grille == nullptr || !absences->LireAbsence(absence, a))
    return;
  // Places number the steps of a seven-day week from 0, so the last one is pasParSemaine - 1.
  const std::uint32_t pasParSemaine = ServicesBase.Grille->PasParJour() * 7;
  std::vector<TPlageAbsence> plages;
  // An absence within one week has both bounds in that week. A longer one runs from its start to
  // the end of the first week, and from place 0 to its end in the last.
  if (a.SemaineDebut == a.SemaineFin) {
    if (semaines.Contient(a.SemaineDebut)) plages.push_back({a.SemaineDebut, a.PlaceDebut, a.PlaceFin});
  } else {
    if (semaines.Contient(a.SemaineDebut)) plages.push_back({a.SemaineDebut, a.PlaceDebut, pasParSemaine - 1});
    if (semaines.Contient(a.SemaineFin)) plages.push_back({a.SemaineFin, 0, a.PlaceFin});
  }
  const TypeOccupationCours c = TCours::GetOccupation(BaseObjet, cours);
  // A zero duration must leave here, because the last place computed next would fall before the
  // first, or wrap around at place 0.
  if (c.Duree == 0) return;
  const std::uint32_t premier = c.Place, dernier = c.Place + c.Duree - 1;
  for (const TPlageAbsence& p : plages) {
    if (p.Fin < premier || p.Debut > dernier) continue;              // does not meet the course
    if (p.Debut <= premier && p.Fin >= dernier) continue;            // covers it whole
    std::vector<std::pair<std::uint32_t, std::uint32_t>> parties;    // (place, duration)
    // For a course on places 10 to 17 and an absence on 12 to 14, the parts are (10, 2) before it
    // and (15, 3) after it. An absence that reaches past one end of the course gives a single
    // part.
    if (p.Debut > premier) parties.emplace_back(premier, p.Debut - premier);
    if (p.Fin < dernier) parties.emplace_back(p.Fin + 1, dernier - p.Fin);
    TypeDomaineHebdomadaire semaine;
    semaine.Inclure(p.Semaine);
    for (const auto& partie : parties) {
      const auto place = partie.first;  // plain names: a lambda may not capture a binding in C++20
      const auto duree = partie.second;
      // A failure leaves nothing of that part and does not stop the others.
      try {
        (void)ExecuterOperation([&] {
          // On removal the substitutions are found by place and duration, so those moved or
          // resized since their creation may no longer match and are then left alone.
          if (creer) {
            (void)substituts->CreerSubstitutPlace(cours, semaine, place, duree);
          } else {
            for (const std::uint32_t s : substituts->SubstitutsIdentiques(cours, semaine, place, duree))
              substituts->DeposerSubstitut(s, semaine);
          }
          return true;
        });
      } catch (...) {
      }
    }
  }
}

// Copies the source's cancellations to the target, cause by cause, on the weeks they share with
// semaines. With retirer the same weeks are also taken from the source, which turns the copy into
// a transfer.
void TEmploiDuTempsParSemaine::ReporterAnnulations(std::uint32_t source, std::uint32_t cible, bool retirer,
                                                   const TypeDomaineHebdomadaire& semaines) {
  IAbsencesParSemaine* absences = ServicesBase.Absences;
  if (absences == nullptr) return;
  (void)ExecuterOperation([&] {
    std::vector<std::uint32_t> videes;
    for (const TAnnulationCours& a : absences->Annulations(source)) {
      const TypeDomaineHebdomadaire communes = a.Domaine & semaines;
      if (communes.EstVide()) continue;
      (void)absences->AnnulerCours(cible, a.Cause, communes);
      if (!retirer) continue;
      // A cancellation on weeks 10 to 14 transferred for 12 to 20 gives 12 to 14 to the target and
      // keeps 10 and 11. One left without weeks is noted and deleted after the loop, not stored
      // empty.
      const TypeDomaineHebdomadaire reste = a.Domaine - semaines;
      if (reste.EstVide())
        videes.push_back(a.Numero);
      else
        absences->ModifierDomaineAnnulation(a.Numero, reste);
    }
    if (!videes.empty()) absences->SupprimerAnnulations(videes);
    return true;
  });
}

// A substitution answers with the co-teaching flag of the normal course it replaces, because its
// own record need not tell how that course is taught. Without a normal course, its own flag
// decides.
bool TEmploiDuTempsParSemaine::EstCoEnseignementSubstitut(std::uint32_t cours) {
  TypeCours c;
  if (!TCours::Lire(BaseObjet, cours, c)) return false;
  if (annulationsEstSubstitut(c.StatutCours) && ServicesBase.Absences != nullptr) {
    const std::uint32_t normal = ServicesBase.Absences->CoursNormalDuSubstitut(cours);
    if (normal != 0 && TCours::Lire(BaseObjet, normal, c)) return c.CoEnseignement != 0;
  }
  return c.CoEnseignement != 0;
}

// Describes by a bit mask how a substitution differs from its normal course; NatureModification
// turns the mask into a code. The bits state likenesses, so a missing bit is a difference, except
// 128, returned alone when one of the two courses cannot be found or read.
std::uint16_t TEmploiDuTempsParSemaine::ComparerAuCoursNormal(std::uint32_t substitut,
                                                             const TypeDomaineHebdomadaire& semaines) {
  // The normal course and the link's weeks: from the week-by-week absences when installed,
  // else from the base's substitution link naming the course.
  std::uint32_t normal = 0;
  TypeDomaineHebdomadaire semainesLien;
  if (ServicesBase.Absences != nullptr) {
    normal = ServicesBase.Absences->CoursNormalDuSubstitut(substitut);
    semainesLien = ServicesBase.Absences->DomaineLienSubstitut(substitut);
  } else if (TypeRelationCoursSubstitut lien;
             LireRelationCoursSubstitut(BaseObjet, RelationDuSubstitut(BaseObjet, substitut), lien)) {
    normal = lien.CoursNormal;
    semainesLien = lien.Domaine;
  }
  TypeCours s, n;
  if (normal == 0 || !TCours::Lire(BaseObjet, substitut, s) || !TCours::Lire(BaseObjet, normal, n)) return 128;
  std::uint16_t d = 0;
  // Ends are exclusive here. With the normal course at place 20 for 4 and the substitution at 21
  // for 2, the ends are 24 and 23: the substitution lies inside and gets bit 2 without bit 1.
  const std::uint32_t finS = s.Place + s.Duree, finN = n.Place + n.Duree;
  if (s.Place == n.Place && finS == finN) d |= 1 | 2;
  else if (s.Place >= n.Place && finS <= finN) d |= 2;
  // Bit 1024 means the substitution covers the normal course's span; equal spans carry it together
  // with 1 and 2.
  if (s.Place <= n.Place && finS >= finN) d |= 1024;
  if (s.Duree == n.Duree) d |= 4;
  if (s.DomaineCours == n.DomaineCours) d |= 8;
  if (s.Matiere == n.Matiere) d |= 512;
  // The two sides are read on different weeks: the substitution on those asked for, the normal
  // course on those of the link between them.
  const TRessourcesComparees rs = annulationsRessources(BaseObjet, substitut, semaines);
  const TRessourcesComparees rn =
      annulationsRessources(BaseObjet, normal, semainesLien);
  // Bit 16 stands for identical resources of all three sorts and is set nowhere else. This exit
  // comes before the test of bit 64, so that bit is absent from such a mask.
  if (rs == rn) return static_cast<std::uint16_t>(d | 32 | 2048 | 32768 | 16 | 256 | 4096 | 8192 | 16384);
  // Pupils have three degrees: equal (32), included (2048) and sharing at least one (32768), and a
  // stronger one brings the weaker with it. An emptied set counts as included, so it also gets
  // 32768.
  if (rs.Eleves == rn.Eleves) d |= 32 | 2048 | 32768;
  else if (annulationsInclus(rs.Eleves, rn.Eleves)) d |= 2048 | 32768;
  else if (annulationsPartagent(rs.Eleves, rn.Eleves)) d |= 32768;
  if (rs.Profs == rn.Profs) d |= 256 | 4096;
  else if (annulationsInclus(rs.Profs, rn.Profs)) d |= 256;
  if (rs.Salles == rn.Salles) d |= 8192 | 16384;
  else if (annulationsInclus(rs.Salles, rn.Salles)) d |= 16384;
  // One teacher on both sides, whether or not it is the same person.
  if (rs.Profs.size() == 1 && rn.Profs.size() == 1) d |= 64;
  return d;
}

// Lists what an absence makes unavailable, as (kind, number) pairs. Without the relation service
// it is the absent resource alone; with it, the list holds exactly what the walk visits.
std::vector<std::pair<std::uint8_t, std::uint32_t>> TEmploiDuTempsParSemaine::RessourcesAbsentes(
    const TAbsenceParSemaine& absence) {
  std::vector<std::pair<std::uint8_t, std::uint32_t>> liste{{absence.Genre, absence.Ressource}};
  IRessourcesRelations* ressources = ServicesRelations(*ContexteObjet, NumeroBase).Ressources;
  if (ressources != nullptr) {
    liste.clear();
    (void)ressources->ParcourirRessourcesLiees(absence.Genre, absence.Ressource,
                                               TOptionsRessourcesLiees{.PartiesComposantesLiens = true},
                                               [&](std::uint8_t g, std::uint32_t n) {
                                                 liste.emplace_back(g, n);
                                                 // False asks for the next resource, so the walk goes
                                                 // to its end.
                                                 return false;
                                               });
  }
  return liste;
}

// Tells whether the course can still be held during the absence. A course with classes 3 and 4
// survives the absence of 3 thanks to 4; with class 3 alone it does not. An absent teacher ends
// the question at once unless the course is co-taught.
bool TEmploiDuTempsParSemaine::AbsenceGardeLeCours(std::uint32_t cours, std::int32_t absence,
                                                   const TypeDomaineHebdomadaire& semaines) {
  TAbsenceParSemaine a;
  TypeCours c;
  if (ServicesBase.Absences == nullptr || !ServicesBase.Absences->LireAbsence(absence, a) ||
      !TCours::Lire(BaseObjet, cours, c))
    return false;
  if (a.Genre == GenreProfesseur && c.CoEnseignement == 0) return false;
  // The course is emptied when it had resources of the absent kind and has none left
  // (classes and class parts count together).
  const auto memeSorte = [&](std::uint8_t g) {
    const auto eleves = [](std::uint8_t x) { return x == GenreClasse || x == GenrePartieDeClasse; };
    return g == a.Genre || (eleves(g) && eleves(a.Genre));
  };
  const auto absentes = RessourcesAbsentes(a);
  std::vector<TGenreRessourceEtNumero> liste;
  TRelationCoursRessource::ListerRessourcesDuCours(BaseObjet, cours, liste, semaines, false, false);
  bool avait = false, reste = false;
  for (const auto& [g, n] : liste) {
    if (!memeSorte(g)) continue;
    avait = true;
    if (std::find(absentes.begin(), absentes.end(), std::make_pair(g, n)) == absentes.end()) reste = true;
  }
  // A course that had nothing of the absent kind is not touched by the absence and is kept, which
  // is why avait is tracked apart from reste.
  return !(avait && !reste);
}

// Counterpart of CouperAbsence for the part of the course inside the absence: that part becomes a
// substitution stripped of the absent resources, or is removed when creer is false. The weeks
// between the first and the last matter here, since the course is wholly inside the absence there.
void TEmploiDuTempsParSemaine::CouperAbsenceSurDomaine(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                                       std::int32_t absence, bool creer) {
  IAbsencesParSemaine* absences = ServicesBase.Absences;
  ISubstitutsParSemaine* substituts = ServicesBase.Substituts;
  TAbsenceParSemaine a;
  if (absences == nullptr || substituts == nullptr || ServicesBase.Grille == nullptr || !absences->LireAbsence(absence, a))
    return;
  const std::uint32_t pasParSemaine = ServicesBase.Grille->PasParJour() * 7;
  struct TPlage {
    TypeDomaineHebdomadaire Semaines;
    std::uint32_t Debut, Fin;
  };
  const auto semaine = [](std::int32_t s) {
    TypeDomaineHebdomadaire d;
    d.Inclure(s);
    return d;
  };
  std::vector<TPlage> plages;
  if (a.SemaineDebut == a.SemaineFin) {
    if (semaines.Contient(a.SemaineDebut)) plages.push_back({semaine(a.SemaineDebut), a.PlaceDebut, a.PlaceFin});
  } else {
    if (semaines.Contient(a.SemaineDebut)) plages.push_back({semaine(a.SemaineDebut), a.PlaceDebut, pasParSemaine - 1});
    // Needs at least one week in between, or the interval would have its bounds reversed. An
    // absence from week 10 to 13 gives 11 to 12, handled as one span because the places are the
    // same in both weeks.
    if (a.SemaineFin > a.SemaineDebut + 1) {
      const TypeDomaineHebdomadaire entre =
          semaines & TypeDomaineHebdomadaire::Intervalle(a.SemaineDebut + 1, a.SemaineFin - 1);
      if (!entre.EstVide()) plages.push_back({entre, 0, pasParSemaine - 1});
    }
    if (semaines.Contient(a.SemaineFin)) plages.push_back({semaine(a.SemaineFin), 0, a.PlaceFin});
  }
  const TypeOccupationCours c = TCours::GetOccupation(BaseObjet, cours);
  if (c.Duree == 0) return;
  const auto absentes = RessourcesAbsentes(a);
  for (const TPlage& p : plages) {
    // Intersection with inclusive ends: a course on 10 to 17 and an absence on 12 to 14 give 12 to
    // 14, three places. The empty case must be dismissed before the unsigned subtraction, which
    // would wrap.
    const std::uint32_t debut = std::max(p.Debut, c.Place), fin = std::min(p.Fin, c.Place + c.Duree - 1);
    if (debut > fin) continue;
    const std::uint32_t duree = fin - debut + 1;
    // A failure leaves nothing of that part and does not stop the others.
    try {
      (void)ExecuterOperation([&] {
        if (!creer) {
          for (const std::uint32_t s : substituts->SubstitutsIdentiques(cours, p.Semaines, debut, duree))
            substituts->DeposerSubstitut(s, p.Semaines);
          return true;
        }
        // The resources are removed from a working copy, so the normal course keeps its own
        // relations. Zero means no copy could be made, and the part is then skipped.
        const std::uint32_t travail = CreerCoursTemporaire(cours, p.Semaines, duree, p.Semaines);
        if (travail == 0) return true;
        // Frees the working course on every way out of the block, including an exception from the
        // deletions or from CreerSubstitut.
        struct TLiberation {
          TEmploiDuTempsParSemaine* Objet;
          std::uint32_t Cours;
          ~TLiberation() { Objet->LibererCoursTemporaire(Cours); }
        } liberation{this, travail};
        TNetGenre* relations = TRelationCoursRessource::Table(BaseObjet);
        // The absent resources must be gone before CreerSubstitut is called, since the working
        // course is the model it receives.
        for (const std::uint32_t r : TRelationCoursRessource::RelationsDuCours(BaseObjet, travail)) {
          std::uint8_t g = 0;
          std::uint32_t n = 0;
          if (TRelationCoursRessource::GetRessource(BaseObjet, r, g, n) &&
              std::find(absentes.begin(), absentes.end(), std::make_pair(g, n)) != absentes.end())
            (void)TypeQo::Supprimer(relations->Curseur(), r);
        }
        (void)substituts->CreerSubstitut(travail, cours, debut, p.Semaines);
        return true;
      });
    } catch (...) {
    }
  }
}

// Reduces the mask of ComparerAuCoursNormal to one code from 0 to 8; the first matching test wins,
// so their order matters. Same subject, resources and span but other weeks lacks bit 8, misses the
// first group and gives 2. Code 7 must come before the 2048 test, which would otherwise answer 4
// for the same mask.
std::uint8_t TEmploiDuTempsParSemaine::NatureModification(std::uint16_t d) {
  const auto tous = [d](std::uint16_t bits) { return (d & bits) == bits; };
  if ((d & 128) != 0) return 6;
  if (tous(512 | 16 | 8 | 2)) return (d & 1) != 0 ? 0 : 1;
  if (tous(512 | 16)) return (d & 4) != 0 ? 2 : 3;
  if (tous(16384 | 2048 | 256 | 8 | 4 | 2 | 1)) return 7;
  if ((d & 2048) != 0) return (d & 1) != 0 ? 4 : 5;
  return 8;
}

// Counts, by service, week and day, the classes whose courses leave them exactly one lunch
// service. The first pass gathers the services blocked for each class, day and week; the second
// keeps those with a single one free. A class without a course touching the break has no entry and
// is not counted.
void TEmploiDuTempsParSemaine::CompterClassesParServiceDemiPension(const TypeDomaineHebdomadaire& semaines,
                                                                   TypeComptesDemiPension& comptes) {
  comptes.fill(0);
  if (ServicesBase.Grille == nullptr || BaseObjet == nullptr) return;
  const TParametresDemiPension dp = ServicesBase.Grille->DemiPension();
  const std::uint32_t pasParJour = ServicesBase.Grille->PasParJour();
  if (!dp.Utilises || pasParJour == 0) return;
  // One bit per service in use: services 0 and 2 give 5.
  std::uint8_t utilises = 0;
  for (std::uint32_t s = 0; s < 4; ++s)
    if (dp.Services[s].Utilise) utilises |= static_cast<std::uint8_t>(1u << s);
  IRessourcesRelations* ressources = ServicesRelations(*ContexteObjet, NumeroBase).Ressources;

  // (class, day, week) -> the services its courses block.
  std::map<std::tuple<std::uint32_t, std::uint32_t, std::int32_t>, std::uint8_t> bloques;
  for (const std::uint8_t genre : {GenreClasse, GenrePartieDeClasse}) {
    // What is computed for a course is reused while consecutive relations name it. Zero stands for
    // no course yet, and the values start afresh for each kind.
    std::uint32_t coursPrecedent = 0;
    bool compte = false;
    std::uint8_t bloquesCours = 0;
    std::uint32_t jour = 0;
    TypeDomaineHebdomadaire modifiees;
    for (const std::uint32_t relation : TRelationCoursRessource::RelationsDeGenre(BaseObjet, genre)) {
      TypeRelationCoursRessource r;
      if (!TRelationCoursRessource::Lire(BaseObjet, relation, r)) continue;
      const TypeDomaineHebdomadaire dansSemaines = r.DomaineRelation & semaines;
      if (dansSemaines.EstVide()) continue;
      if (r.Cours != coursPrecedent) {
        coursPrecedent = r.Cours;
        TypeCours c;
        compte = false;
        bloquesCours = 0;
        modifiees = {};
        if (TCours::Lire(BaseObjet, r.Cours, c) && c.StatutCours != SC_ConseilDeClasse && c.Parente != PC_CoursPere) {
          // With 20 steps a day, place 47 is day 2, step 7.
          const std::uint32_t t = c.Place % pasParJour;
          jour = c.Place / pasParJour;
          // A course off the grid has no day.
          compte = jour < 7 && t < dp.FinPause && t + c.Duree > dp.DebutPause;
          // Ends are exclusive: a course at step 7 for 2 steps stops at 9 and does not block a
          // service starting at 9.
          for (std::uint32_t s = 0; s < 4; ++s)
            if (dp.Services[s].Utilise && t < dp.Services[s].Fin && t + c.Duree > dp.Services[s].Debut)
              bloquesCours |= static_cast<std::uint8_t>(1u << s);
          // Only a normal course loses its cancelled or replaced weeks; a substitution is counted
          // through its own relations.
          if (c.StatutCours == SC_EnseignementNormal) modifiees = DomaineModifieCours(r.Cours);
        }
      }
      const TypeDomaineHebdomadaire restantes = dansSemaines - modifiees;
      if (!compte || restantes.EstVide()) continue;
      std::uint32_t classe = r.Ressource;
      if (genre == GenrePartieDeClasse) {
        // The load of a class part is charged to its class, so a service is blocked for the class
        // as soon as one part is busy. The walk stops at the first class found, and a part without
        // one is skipped.
        classe = 0;
        if (ressources != nullptr)
          (void)ressources->ParcourirRessourcesLiees(genre, r.Ressource, TOptionsRessourcesLiees{.ClasseDePartie = true},
                                                     [&](std::uint8_t g, std::uint32_t n) {
                                                       if (g != GenreClasse) return false;
                                                       classe = n;
                                                       return true;
                                                     });
        if (classe == 0) continue;
      }
      // The entry is created even when the course blocks no service, which records that the class
      // has a course during the break.
      for (const std::int32_t semaine : restantes.Membres(1, 52)) bloques[{classe, jour, semaine}] |= bloquesCours;
    }
  }
  for (const auto& [cle, b] : bloques) {
    // Clearing the lowest set bit leaves zero only for a single bit. With services 0 and 2 in use,
    // blocking 2 leaves 1 and counts service 0; blocking none leaves 5, and 5 & 4 is not zero, so
    // the entry is passed over.
    const std::uint8_t libres = static_cast<std::uint8_t>(utilises & ~b);
    if (libres == 0 || (libres & (libres - 1)) != 0) continue;  // none or several left
    std::uint32_t service = 0;
    while ((libres & (1u << service)) == 0) ++service;
    ++comptes[IndiceDemiPension(service, std::get<2>(cle), std::get<1>(cle))];
  }
}

}  // namespace brevanor
