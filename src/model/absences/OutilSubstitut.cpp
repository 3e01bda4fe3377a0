// The substitution courses a normal course has on some weeks, and the arrangements of a week set.
#include "model/absences/OutilSubstitut.h"

#include <algorithm>
#include <functional>
#include <set>

#include "core/services/Qo.h"
#include "core/services/Resultat.h"
#include "kernel/Traduire.h"
#include "model/absences/Absences.h"
#include "model/absences/AnnulationsCours.h"
#include "model/absences/ModificationsEntreDates.h"
#include "model/courses/Cours.h"
#include "model/orders/TableGenre.h"
#include "model/reference/LibellesRessources.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "model/timetable/weeks/RelationCoursSubstitut.h"
#include "model/timetable/weeks/Substituts.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

// Tells what stands in for a normal course on a set of weeks: its substitutes, the resources they
// bring, the cancellations behind them, and the texts shown for them. Most answers start from
// SubstitutsDuCours, which follows the links between a course and its substitutes, then weigh each
// substitute by its status or by the bits the week-by-week timetable gives when comparing it with
// its normal course. That timetable is nil without a base or context, so each user tests it first.
// Tests on a place share osSurCouvrants. SupprimerModificationsSurDomaine, at the end, removes
// changes inside one operation of that timetable.
TEmploiDuTempsParSemaine* osParSemaine(TNetBase* base) {
  return base != nullptr && base->Contexte() != nullptr
             ? &TEmploiDuTempsParSemaine::Instance(*base->Contexte(), base->GetNumero())
             : nullptr;
}

// The comparison of the substitution course with its normal course has the bits, and not those.
bool osComparaison(TNetBase* base, std::uint32_t substitut, const TypeDomaineHebdomadaire& semaines,
                   std::uint16_t avec, std::uint16_t sans) {
  TEmploiDuTempsParSemaine* edt = osParSemaine(base);
  if (edt == nullptr) return false;
  const std::uint16_t c = edt->ComparerAuCoursNormal(substitut, semaines);
  return (c & avec) == avec && (c & sans) == 0;
}

// Over the substitutes (cancelled replacements left out) covering the place (every one for -1).
bool osSurCouvrants(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines, std::int64_t place,
                    bool tous, const std::function<bool(std::uint32_t)>& test) {
  bool un = false;
  for (std::uint32_t s : SubstitutsDuCours(base, cours, semaines, SansSubstitutsAnnules)) {
    TypeCours c;
    if (!TCours::Lire(base, s, c)) continue;
    // The end is exclusive: a substitute at place 10 lasting 4 covers 10 to 13. The sum is widened
    // to 64 bits to be compared with the signed place, where a negative value turns the test off.
    if (place >= 0 && !(c.Place <= place && place < static_cast<std::int64_t>(c.Place) + c.Duree)) continue;
    if (test(s)) {
      un = true;
      if (!tous) return true;
    } else if (tous) {
      return false;
    }
  }
  return un;
}

}  // namespace

// Goes through the links rather than the courses, leaving out a link whose substitute no longer
// exists. The filter bits add up, each removing one sort of substitute.
std::vector<std::uint32_t> SubstitutsDuCours(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                             std::uint8_t filtre) {
  // A substitute reached by several links is kept once, and the result comes in ascending number
  // order. DureeSubstituts relies on this so as not to count a duration twice.
  std::set<std::uint32_t> substituts;
  for (std::uint32_t lien : RelationsDuCoursSurDomaine(base, cours, semaines)) {
    TypeRelationCoursSubstitut r;
    if (!LireRelationCoursSubstitut(base, lien, r) || !TCours::Existe(base, r.CoursSubstitut)) continue;
    // Judged on all the weeks asked for, not on those of the link alone;
    // RessourcesApporteesParSubstituts judges link by link instead.
    if ((filtre & SansSubstitutsAnnules) != 0 && EstSubstitutAnnule(base, r.CoursSubstitut, semaines)) continue;
    if ((filtre & SansPermanences) != 0 && TCours::GetStatut(base, r.CoursSubstitut) == SC_Permanence) continue;
    substituts.insert(r.CoursSubstitut);
  }
  return {substituts.begin(), substituts.end()};
}

bool CategorieSubstitutDans(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                            std::initializer_list<std::uint8_t> categories) {
  TEmploiDuTempsParSemaine* edt = osParSemaine(base);
  // Only a replacement has a category here. A course of another status, such as a permanence,
  // answers false whatever the list, so EstSubstitutAnnule never reports it as cancelled.
  if (edt == nullptr || TCours::GetStatut(base, cours) != SC_Remplacement) return false;
  const std::uint8_t categorie = TEmploiDuTempsParSemaine::NatureModification(edt->ComparerAuCoursNormal(cours, semaines));
  return std::find(categories.begin(), categories.end(), categorie) != categories.end();
}

// Category 1 is the one treated as a cancelled replacement throughout these functions.
bool EstSubstitutAnnule(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
  return CategorieSubstitutDans(base, cours, semaines, {1});
}

// Cancelled replacements are already gone when the status is tested, so with tous they don't
// prevent a true answer.
bool EstEnPermanence(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines, std::int64_t place,
                     bool tous) {
  return osSurCouvrants(base, cours, semaines, place, tous,
                        [&](std::uint32_t s) { return TCours::GetStatut(base, s) == SC_Permanence; });
}

bool EstMaintenu(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines, std::int64_t place,
                 bool tous) {
  // EstMaintenu and EstDeplace don't exclude each other: both want 0x100 without 0x10, and a
  // comparison of 0xB20 holds the bits of both. A caller needing a single answer must choose which
  // to ask first.
  return osSurCouvrants(base, cours, semaines, place, tous,
                        [&](std::uint32_t s) { return osComparaison(base, s, semaines, 0x20 | 0x100, 0x10); });
}

bool EstDeplace(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines, std::int64_t place,
                bool tous) {
  // All three bits are needed together: 0x300 is not enough, 0xB00 is.
  return osSurCouvrants(base, cours, semaines, place, tous,
                        [&](std::uint32_t s) { return osComparaison(base, s, semaines, 0x100 | 0x200 | 0x800, 0x10); });
}

// The filter decides what counts: a course whose only substitute is removed by filtre is reported
// as having none.
bool SansSubstitut(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines, std::uint8_t filtre) {
  return SubstitutsDuCours(base, cours, semaines, filtre).empty();
}

std::uint32_t DureeSubstituts(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                              std::uint8_t filtre) {
  std::uint32_t duree = 0;
  // Adds each substitute's duration once, however many of the weeks it runs on: one lasting 4 over
  // three weeks adds 4, not 12.
  for (std::uint32_t s : SubstitutsDuCours(base, cours, semaines, filtre)) duree += TCours::GetDuree(base, s);
  return duree;
}

// One substitute without a resource of any kind on the weeks is enough. The search through the
// kinds stops at the first resource found, so a substitute is reported only after every kind came
// back empty.
bool ASubstitutSansRessource(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
  for (std::uint32_t s : SubstitutsDuCours(base, cours, semaines)) {
    bool avecRessource = false;
    for (std::uint8_t g = 0; g < NombreGenresRessources && !avecRessource; ++g)
      avecRessource = TRelationCoursRessource::NombreRessourcesDuCoursDeGenreSurDomaine(base, s, g, semaines) != 0;
    if (!avecRessource) return true;
  }
  return false;
}

// What a substitute has that the course lacks, compared kind by kind on the weeks of each link. If
// the course has teacher 5 and the substitute 5 and 9, only 9 is brought. Results of several links
// are merged, without duplicates.
TRessourcesParGenre RessourcesApporteesParSubstituts(TNetBase* base, std::uint32_t cours, std::uint32_t substitut,
                                                     const TypeDomaineHebdomadaire& semaines) {
  TRessourcesParGenre apportees;
  for (std::uint32_t lien : RelationsDuCoursSurDomaine(base, cours, semaines)) {
    TypeRelationCoursSubstitut r;
    if (!LireRelationCoursSubstitut(base, lien, r) || !TCours::Existe(base, r.CoursSubstitut)) continue;
    // 0 stands for every substitute of the course.
    if (substitut != 0 && r.CoursSubstitut != substitut) continue;
    // Both courses are read on the same weeks, those of the link within the request; on wider
    // weeks, a resource the course has only at another time would hide one really brought here.
    const TypeDomaineHebdomadaire surLien = r.Domaine & semaines;
    if (EstSubstitutAnnule(base, r.CoursSubstitut, surLien)) continue;
    for (std::uint8_t g = 0; g < NombreGenresRessources; ++g) {
      const std::vector<std::uint32_t> siens =
          TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, cours, g, surLien);
      for (std::uint32_t x : TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, r.CoursSubstitut, g, surLien))
        if (std::find(siens.begin(), siens.end(), x) == siens.end()) apportees[g].insert(x);
    }
  }
  return apportees;
}

// Only teachers brought by replacements count, not those of a permanence. A teacher brought by two
// substitutes appears once, and the order is by number, which TexteRemplacement then shows.
std::vector<std::uint32_t> ProfesseursRemplacants(TNetBase* base, std::uint32_t cours,
                                                  const TypeDomaineHebdomadaire& semaines) {
  std::set<std::uint32_t> professeurs;
  for (std::uint32_t s : SubstitutsDuCours(base, cours, semaines, SansSubstitutsAnnules))
    if (TCours::GetStatut(base, s) == SC_Remplacement) {
      const TRessourcesParGenre apportees = RessourcesApporteesParSubstituts(base, cours, s, semaines);
      professeurs.insert(apportees[GenreProfesseur].begin(), apportees[GenreProfesseur].end());
    }
  return {professeurs.begin(), professeurs.end()};
}

// Keeps the order and any duplicates of the list given; an empty list gives an empty text.
std::string TexteListeProfesseurs(TNetBase* base, const std::vector<std::uint32_t>& professeurs) {
  TLibellesRessources libelles(base);
  std::string texte;
  for (std::uint32_t p : professeurs) {
    if (!texte.empty()) texte += ", ";
    texte += libelles.LibelleRessource(GenreProfesseur, p, 3, 0);
  }
  return texte;
}

std::string TexteRemplacement(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
  std::string texte = TexteListeProfesseurs(base, ProfesseursRemplacants(base, cours, semaines));
  // Puts the word in front of what texte already holds, with a comma only if there is something to
  // separate.
  const auto prefixer = [&](const char* cle) {
    texte = TraduireOuCle(cle) + (texte.empty() ? "" : ", ") + texte;
  };
  // Since each word goes in front, the last one added is read first: with both true, the text
  // gives permanence, then maintained, then the teachers. Swapping these two lines changes what is
  // displayed.
  if (EstMaintenu(base, cours, semaines, -1, false)) prefixer("WinOutilSubstitutMaintenu");
  if (EstEnPermanence(base, cours, semaines, -1, false)) prefixer("WinOutilSubstitutPermanence");
  return texte;
}

// The end place is exclusive, and the resource is looked up on that single week: one attached to
// the course on other weeks only answers false.
bool RessourceDansCoursALaPlace(TNetBase* base, std::uint32_t cours, std::uint8_t genre, std::int32_t semaine,
                                std::uint32_t place, std::uint32_t ressource) {
  TypeCours c;
  if (!TCours::Lire(base, cours, c) || !c.DomaineCours.Contient(semaine)) return false;
  if (place < c.Place || place >= c.Place + c.Duree) return false;
  TypeDomaineHebdomadaire w;
  w.Inclure(semaine);
  const std::vector<std::uint32_t> siens = TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, cours, genre, w);
  return std::find(siens.begin(), siens.end(), ressource) != siens.end();
}

bool EstAnnuleParAbsenceSurDomaine(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
  // The empty set is refused explicitly, since subtracting from it leaves nothing and would pass
  // for fully cancelled. For weeks 3 and 4 with only 3 cancelled by an absence, 4 remains and the
  // answer is false.
  return !semaines.EstVide() && (semaines - DomaineAnnuleParAbsence(base, cours)).EstVide();
}

// One child cancelled or substituted on one of the weeks is enough; a father without children
// answers false.
bool CoursFilsModifieSurDomaine(TNetBase* base, std::uint32_t pere, const TypeDomaineHebdomadaire& semaines) {
  for (std::uint32_t fils : TCours::GetCoursFils(base, pere))
    if (!(DomaineAnnuleDuCours(base, fils) & semaines).EstVide() ||
        !(DomaineSubstitueDuCours(base, fils) & semaines).EstVide())
      return true;
  return false;
}

// The dates are turned into weeks through the cancelled course itself, then crossed with the
// cancellation's weeks; an unreadable cancellation gives the empty set.
TypeDomaineHebdomadaire DomaineAnnulationEntreDates(TNetBase* base, std::uint32_t annulation, double debut, double fin) {
  TypeAnnulationCours a;
  if (!LireAnnulationCours(base, annulation, a)) return {};
  return a.DomaineAnnulation & DomaineCoursEntreDates(base, a.Cours, debut, fin);
}

TypeDomaineHebdomadaire DomaineSubstitueEntreDates(TNetBase* base, std::uint32_t cours, double debut, double fin) {
  return DomaineSubstitueDuCours(base, cours) & DomaineCoursEntreDates(base, cours, debut, fin);
}

// Depends on the cursor of the course table, so the caller must have made the wanted course
// current. tous comes before place here, the reverse of EstEnPermanence; as bool and integers
// convert silently, a swapped call still compiles.
bool CoursCourantEnPermanence(TNetBase* base, const TypeDomaineHebdomadaire& semaines, bool tous, std::int64_t place) {
  TNetGenre* table = base != nullptr ? TCours::Table(base) : nullptr;
  if (table == nullptr) return false;
  return EstEnPermanence(base, TypeQo::ArticleCourant(table->Curseur()), semaines, place, tous);
}

// Maps each substitute to the weeks it is kept on, with no entry when none is left. With
// parAbsence, only what answers a cancellation by absence is kept.
std::map<std::uint32_t, TypeDomaineHebdomadaire> SubstitutsEntreDates(TNetBase* base, std::uint32_t cours,
                                                                      std::uint8_t filtre, bool parAbsence,
                                                                      double debut, double fin) {
  std::map<std::uint32_t, TypeDomaineHebdomadaire> substituts;
  const TypeDomaineHebdomadaire duCours = DomaineCoursEntreDates(base, cours, debut, fin);
  if (duCours.EstVide()) return substituts;
  const TypeDomaineHebdomadaire parAbsences = DomaineAnnuleParAbsence(base, cours);
  for (std::uint32_t s : SubstitutsDuCours(base, cours, duCours, filtre)) {
    TypeDomaineHebdomadaire gardees = DomaineCoursEntreDates(base, s, debut, fin);
    if (parAbsence && !gardees.EstVide()) {
      TypeRelationCoursSubstitut lien;
      const TypeDomaineHebdomadaire semainesLien =
          LireRelationCoursSubstitut(base, ExisteRelationCoursSubstitut(base, cours, s), lien) ? lien.Domaine
                                                                                                : TypeDomaineHebdomadaire{};
      // When the link and the substitute share weeks, only the absence weeks stay: both on 5 and 6
      // with an absence on 5 gives 5. When they share none, the substitute's weeks can't be
      // matched to the absences, so the link decides: linked on 5 and held on 7, it keeps 7 if 5
      // is an absence week, else nothing. Without a readable link, semainesLien is empty and
      // nothing is kept.
      if (!(semainesLien & TCours::GetDomaine(base, s)).EstVide())
        gardees = gardees & parAbsences;
      else if ((semainesLien & parAbsences).EstVide())
        gardees = {};
    }
    // Applies to displaced substitutes too: week 7 stays only if the normal course also has that
    // week between the dates.
    gardees = gardees & duCours;
    if (!gardees.EstVide()) substituts[s] = gardees;
  }
  return substituts;
}

// Adds up flags, so several can be set at once; 0 means no live substitute and no cancellation on
// the weeks. The resource's own absence is sought first because the other cancellations are then
// judged by their link to it.
std::uint8_t EtatAnnulationPourRessource(TNetBase* base, std::uint32_t cours, std::uint8_t genre,
                                         const TypeDomaineHebdomadaire& semaines, std::uint32_t ressource) {
  std::uint8_t etat = 0;
  for (std::uint32_t lien : RelationsDuCoursSurDomaine(base, cours, semaines)) {
    TypeRelationCoursSubstitut r;
    if (LireRelationCoursSubstitut(base, lien, r) && !EstSubstitutAnnule(base, r.CoursSubstitut, semaines))
      etat |= ModificationSansAbsence;
  }
  std::vector<TypeAnnulationCours> annulations;
  for (std::uint32_t n : AnnulationsDuCours(base, cours)) {
    TypeAnnulationCours a;
    if (LireAnnulationCours(base, n, a) && !(a.DomaineAnnulation & semaines).EstVide()) annulations.push_back(a);
  }
  // The first cancellation by an absence of that very resource.
  const auto deRessource = [&](const TypeAnnulationCours& a, TypeAbsence& absence) {
    return EstAbsence(a.CauseAnnulation) && LireAbsence(base, AbsenceDeCause(a.CauseAnnulation), absence) &&
           absence.GenreRessource == genre && absence.Ressource == ressource;
  };
  // Points into annulations, which must not grow from here on: the second loop recognises this
  // entry by its address.
  const TypeAnnulationCours* trouvee = nullptr;
  TypeAbsence absenceTrouvee;
  for (const TypeAnnulationCours& a : annulations)
    if (deRessource(a, absenceTrouvee)) {
      trouvee = &a;
      etat |= AnnulationParRessource;
      // Stopping here also keeps absenceTrouvee right, since each further try would overwrite it.
      break;
    }
  for (const TypeAnnulationCours& a : annulations) {
    if (&a == trouvee) continue;
    TypeAbsence absence;
    // A cause that is no absence, or an absence that can't be read, counts as a change without
    // absence.
    if (!EstAbsence(a.CauseAnnulation) || !LireAbsence(base, AbsenceDeCause(a.CauseAnnulation), absence)) {
      etat |= ModificationSansAbsence;
    } else if (absence.GenreRessource == genre && absence.Ressource == ressource) {
      // Another absence of the same resource.
    } else if (trouvee != nullptr && (EstAccompagnementDe(base, absence, absenceTrouvee) ||
                                      EstAccompagnementDe(base, absenceTrouvee, absence))) {
      etat |= AnnulationParAbsenceLiee;
    } else {
      etat |= AnnulationParAutreAbsence;
    }
  }
  return etat;
}

// With tous, any substitute or cancellation on the weeks counts. Without it, replacements of
// category 1 or 7 and cancellations with a positive cause are passed over; substitutes of another
// status still count, having no category.
bool ExisteModificationsSurDomaine(TNetBase* base, const TypeDomaineHebdomadaire& semaines, bool tous) {
  TNetGenre* cours = base != nullptr ? TCours::Table(base) : nullptr;
  if (cours == nullptr) return false;
  for (std::uint32_t n : NumerosSelonIndex(cours, 0)) {
    TypeCours c;
    if (!TCours::Lire(base, n, c) || !TSubstituts::EstSubstitut(c.StatutCours) || (c.DomaineCours & semaines).EstVide())
      continue;
    if (tous || !CategorieSubstitutDans(base, n, semaines, {1, 7})) return true;
  }
  TNetGenre* annulations = TableAnnulationCours(base);
  if (annulations == nullptr) return false;
  for (std::uint32_t n : NumerosSelonIndex(annulations, 0)) {
    TypeAnnulationCours a;
    if (!LireAnnulationCours(base, n, a) || (a.DomaineAnnulation & semaines).EstVide()) continue;
    if (tous || a.CauseAnnulation <= 0) return true;
  }
  return false;
}

// Cancellations caused by an absence are left in place; the others are changed first, then the
// substitutes put down. False without a timetable or course table, or when the cancellations are
// refused.
bool SupprimerModificationsSurDomaine(TNetBase* base, const TypeDomaineHebdomadaire& semaines) {
  TEmploiDuTempsParSemaine* edt = osParSemaine(base);
  if (edt == nullptr || TCours::Table(base) == nullptr) return false;
  return edt->ExecuterOperation([&] {
    // Numbers are gathered first and handed over in one call, so the table isn't changed while it
    // is being walked.
    std::vector<std::uint32_t> annulees;
    if (TNetGenre* annulations = TableAnnulationCours(base))
      for (std::uint32_t n : NumerosSelonIndex(annulations, 0)) {
        TypeAnnulationCours a;
        if (LireAnnulationCours(base, n, a) && !EstAbsence(a.CauseAnnulation) &&
            !(a.DomaineAnnulation & semaines).EstVide())
          annulees.push_back(n);
      }
    if (!annulees.empty()) {
      TResultat* r = ModifierDomainesAnnulationCours(base, annulees, semaines, {});
      // Read before Liberer, after which r can no longer be used.
      const bool refuse = r != nullptr && r->EstErreur();
      Liberer(r);
      if (refuse) return false;
    }
    // Reached only once the cancellations are accepted. A substitute that can't be put down
    // doesn't turn the answer to false, so true doesn't prove that the weeks hold no substitute
    // any more.
    for (std::uint32_t n : NumerosSelonIndex(TCours::Table(base), 0)) {
      TypeCours c;
      if (!TCours::Lire(base, n, c) || !TSubstituts::EstSubstitut(c.StatutCours) ||
          (c.DomaineCours & semaines).EstVide())
        continue;
      TypeDomaineHebdomadaire restant;
      (void)TSubstituts::DeposerSubstitut(*edt, n, semaines, restant, 0);  // one left standing stays
    }
    return true;
  });
}

}  // namespace brevanor
