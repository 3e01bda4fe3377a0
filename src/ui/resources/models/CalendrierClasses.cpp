/*
 * Works out which other classes must take a new calendar along with a given class, words the
 * matching question or refusal, and sends the change to the base. The analysis reads classes,
 * groups, links and alignments through a source interface and fills one record: carried, blocking,
 * detached and aligned classes, plus the loss of availabilities. The question functions only turn
 * that record into text, and the commands at the end run analysis, question and orders in that
 * order. Alignment removals go before the calendar order, inside the same transaction. Sets are
 * plain arrays without duplicates whose order decides how names are listed.
 */
#include "ui/resources/models/CalendrierClasses.h"

#include <algorithm>

#include "containers/ArraysValeurs.h"
#include "core/objects/DomaineHebdomadaire.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Classes.h"
#include "model/courses/ProceduresClasse.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/Disponibilite.h"
#include "model/timetable/EditionDisponibilites.h"
#include "model/timetable/relations/ServicesRelations.h"
#include "netbase/Transactions.h"
#include "ui/resources/models/ColonnesClasses.h"
#include "ui/resources/models/ModificationsListes.h"
#include "ui/resources/models/ReglagesListes.h"

namespace brevanor {
namespace {

using Numeros = TNumerosCalendrier;

bool calContient(const Numeros& n, std::uint32_t x) { return std::find(n.begin(), n.end(), x) != n.end(); }
// Adds only what is absent, so the array behaves as a set that keeps the order of first insertion.
// The search is linear.
void calAjouter(Numeros& n, std::uint32_t x) {
  if (!calContient(n, x)) n.push_back(x);
}
void calAjouterTous(Numeros& n, const Numeros& autres) {
  for (const std::uint32_t x : autres) calAjouter(n, x);
}
// The set less every class of the arrays given.
void calRetirer(Numeros& n, std::initializer_list<const Numeros*> connus) {
  // None of the arrays given may be n itself: erase_if moves elements of n while the predicate is
  // still reading them.
  std::erase_if(n, [&](std::uint32_t x) {
    return std::any_of(connus.begin(), connus.end(), [&](const Numeros* c) { return calContient(*c, x); });
  });
}

// The classes of the groups of every class of the set.
Numeros calClassesDesGroupes(ISourceCalendrierClasses& s, const Numeros& classes) {
  // A class that has groups normally comes back in its own result, since it is among the classes
  // of its groups; callers strip the known classes afterwards.
  Numeros r;
  for (const std::uint32_t c : classes)
    for (const std::uint32_t g : s.GroupesDeClasse(c)) calAjouterTous(r, s.ClassesDeGroupe(g));
  return r;
}
Numeros calLiees(ISourceCalendrierClasses& s, const Numeros& classes) {
  Numeros r;
  for (const std::uint32_t c : classes) calAjouterTous(r, s.ClassesLiees(c));
  return r;
}
Numeros calAlignees(ISourceCalendrierClasses& s, const Numeros& classes) {
  Numeros r;
  for (const std::uint32_t c : classes) calAjouterTous(r, s.ClassesAlignees(c));
  return r;
}
bool calUneIncompatible(ISourceCalendrierClasses& s, const Numeros& classes, std::uint32_t calendrier) {
  return std::any_of(classes.begin(), classes.end(), [&](std::uint32_t c) { return s.Incompatible(c, calendrier); });
}
bool calUnePerd(ISourceCalendrierClasses& s, const Numeros& classes, std::uint32_t calendrier) {
  return std::any_of(classes.begin(), classes.end(),
                     [&](std::uint32_t c) { return s.PerteDisponibilites(c, calendrier); });
}

// Examines one class aligned with the changing one. If its courses forbid the calendar it is only
// to be detached; otherwise it follows, with everything reached from it by alignments, groups and
// links, provided none of those is incompatible. Example: 5 is aligned with 1, shares a group with
// 6, and 6 is aligned with 7. Passes find {6}, then {7}, then nothing, so 5, 6 and 7 are aligned.
// Were 7 incompatible, 5 would be marked detached and neither 6 nor 7 added.
void calEtendreAlignement(ISourceCalendrierClasses& s, std::uint32_t calendrier, std::uint32_t classe,
                          std::uint32_t autre, TypeAnalyseCalendrier& a) {
  if (s.Incompatible(autre, calendrier)) {
    calAjouter(a.Detachees, autre);
    return;
  }
  calAjouter(a.Alignees, autre);
  // The starting pair is excluded from every pass; without this an alignment, which leads back to
  // the changing class, would bring it in as a new one.
  const Numeros eux{autre, classe};
  Numeros frontiere{autre}, fermeture;
  for (;;) {
    Numeros nouvelles = calAlignees(s, frontiere);
    calRetirer(nouvelles, {&eux, &a.Entrainees, &a.Alignees, &fermeture});
    // The frontier was just stripped as already known, yet its own groups must be followed too,
    // not only those of the classes found by alignment. It is put back before the groups step and
    // again before the links step, then stripped each time so that only new classes remain.
    calAjouterTous(nouvelles, frontiere);
    calAjouterTous(nouvelles, calClassesDesGroupes(s, nouvelles));
    calRetirer(nouvelles, {&eux, &a.Entrainees, &a.Alignees, &fermeture});
    calAjouterTous(nouvelles, frontiere);
    calAjouterTous(nouvelles, calLiees(s, nouvelles));
    calRetirer(nouvelles, {&eux, &a.Entrainees, &a.Alignees, &fermeture});
    // Tested before the pass is merged, so one incompatible class anywhere in the chain discards
    // the whole closure, including the compatible classes of earlier passes.
    if (calUneIncompatible(s, nouvelles, calendrier)) {
      calAjouter(a.Detachees, autre);  // it stays among the aligned classes
      fermeture.clear();
      break;
    }
    if (nouvelles.empty()) break;
    // Each pass starts from the last finds alone. Since known classes are removed every time, the
    // closure can only grow by new ones and the loop ends once a pass finds none.
    frontiere = nouvelles;
    calAjouterTous(fermeture, nouvelles);
  }
  // Merged only here, so that a closure given up halfway leaves nothing in the analysis.
  calAjouterTous(a.Alignees, fermeture);
}

std::string calNoms(const Numeros& classes, const TNomClasseCalendrier& nom) {
  std::string r;
  for (const std::uint32_t c : classes) r += (r.empty() ? "" : ", ") + nom(c);
  return r;
}

// A notice rather than a question: RepondreQuestionCalendrier shows it and answers false, so the
// command stops there.
TQuestionAction calRefus(std::string texte, const TTraductionAction& tr) {
  TQuestionAction q;
  q.Titre = tr("WinRessoModificationCalendrierImpossible");
  q.Texte = std::move(texte);
  q.Avis = q.Toujours = true;
  q.Genre = 3;
  return q;
}
TQuestionAction calQuestion(std::string texte) {
  TQuestionAction q;
  q.Texte = std::move(texte);
  q.Demander = true;
  q.Genre = 1;
  return q;
}

// One key or the other by the count (one, several).
const char* calSelon(std::size_t n, const char* un, const char* plusieurs) { return n == 1 ? un : plusieurs; }

// The line carries its own line break, so the callers can insert it between two sentences and get
// nothing extra when no availability is lost.
std::string calLignePerte(bool perte, const TTraductionAction& tr) {
  return perte ? tr("WinRessoModificationCalendrierSuppressionDisponibilite") + "\r\n" : std::string();
}

// One calendar order for the classes; false when refused.
bool calOrdreCalendrier(TNetBase* base, const Numeros& classes, std::uint32_t calendrier) {
  // No class means no order sent, and counts as success so that a surrounding transaction goes on.
  if (classes.empty()) return true;
  auto tableau = CreerPossede<TArrayOfNumero>();
  for (const std::uint32_t c : classes) (void)tableau->Ajouter(c);
  TResultatParCode* r = nullptr;
  const bool ok = ModifierCalendrierTableauClasses(TAccesClasses::Table(base), *tableau, calendrier, &r, 0);
  // The result object is released here whether the order was accepted or not; only the boolean
  // leaves the function.
  Liberer(r);
  return ok;
}

// The alignment removals of the analysis: the services of the class and of its carried classes
// aligned with each detached class.
bool calRetirerAlignements(TContexteCalendrierClasses& k, std::uint32_t classe, const TypeAnalyseCalendrier& a) {
  // Alignments are optional in the context: without them there is nothing to remove and the change
  // continues.
  if (k.Alignements == nullptr) return true;
  Numeros classes{classe};
  calAjouterTous(classes, a.Entrainees);
  // Every detached class is paired with the class and each carried one; pairs sharing no aligned
  // service are skipped. The first refused removal stops the loop with earlier ones already sent,
  // which is why callers run this inside a transaction.
  for (const std::uint32_t d : a.Detachees)
    for (const std::uint32_t c : classes)
      if (const Numeros services = k.Alignements->ServicesAlignesAvec(c, d);
          !services.empty() && !k.Alignements->SupprimerAlignements(services))
        return false;
  return true;
}

TNetBase* calBase(TContexteCalendrierClasses& k) { return k.Listes != nullptr ? k.Listes->Base : nullptr; }
std::string calTraduire(TContexteCalendrierClasses& k, std::string_view cle) { return k.Listes->Traduire(cle); }
// The function returned holds a reference to the context and must not outlive it; it also reads
// Listes unchecked, so calPret has to pass first.
TTraductionAction calTraduction(TContexteCalendrierClasses& k) {
  return [&k](std::string_view cle) { return calTraduire(k, cle); };
}
TNomClasseCalendrier calNom(TContexteCalendrierClasses& k) {
  return [&k](std::uint32_t c) { return k.Source->NomClasse(c); };
}
// Guards the commands that open dialogs. Alignements is left out because its absence is a
// supported case.
bool calPret(TContexteCalendrierClasses& k) {
  return k.Listes != nullptr && k.Source != nullptr && k.Services != nullptr && k.Listes->Base != nullptr;
}

}  // namespace

// ---- The source over a base
std::uint32_t TSourceCalendrierClassesBase::CalendrierDeClasse(std::uint32_t classe) {
  // An unreadable class record gives 0 as its calendar.
  TypeClasse article;
  return TAccesClasses::LireArticle(Base, classe, article) ? article.Calendrier : 0;
}
std::string TSourceCalendrierClassesBase::NomClasse(std::uint32_t classe) { return TAccesClasses::GetNom(Base, classe); }
bool TSourceCalendrierClassesBase::Incompatible(std::uint32_t classe, std::uint32_t calendrier) {
  return TAccesClasses::CoursLiesAvecCalendrier(Base, classe, calendrier);
}
bool TSourceCalendrierClassesBase::PerteDisponibilites(std::uint32_t classe, std::uint32_t calendrier) {
  return !DisponibilitesHorsPeriodesDeCalendrier(Base, GA_Classe, classe, TypeDomaineHebdomadaire{}, true, calendrier)
              .empty();
}
TNumerosCalendrier TSourceCalendrierClassesBase::GroupesDeClasse(std::uint32_t classe) {
  return TAccesClasses::GetGroupes(Base, classe, true, false);
}
TNumerosCalendrier TSourceCalendrierClassesBase::ClassesDeGroupe(std::uint32_t groupe) {
  // Classes are collected as the walk gives them, without removing duplicates; calAjouterTous does
  // that when the analysis merges them.
  Numeros r;
  (void)TRelationGroupeComposante::ParcourirClassesDuGroupe(Base, groupe, [&](std::uint32_t c) {
    r.push_back(c);
    return 0u;
  });
  return r;
}
TNumerosCalendrier TSourceCalendrierClassesBase::ClassesLiees(std::uint32_t classe) {
  Numeros r;
  // Without the relations the analysis still works, but spreads through groups alone.
  if (Relations == nullptr) return r;
  TOptionsRessourcesLiees options;
  options.ClasseDePartie = true;
  options.PartiesComposantesLiens = true;
  (void)Relations->ParcourirRessourcesLiees(2, classe, options, [&](std::uint8_t genre, std::uint32_t numero) {
    // A linked class counts as itself and a linked class part as the class it belongs to; any
    // other kind becomes 0 and is dropped, as is the starting class. Several parts of one class
    // thus give it once.
    const std::uint32_t c = genre == 2 ? numero : genre == 3 ? TAccesPartiesDeClasse::GetClasse(Base, numero) : 0;
    if (c != 0 && c != classe) calAjouter(r, c);
    return false;
  });
  return r;
}
TNumerosCalendrier TSourceCalendrierClassesBase::ClassesAlignees(std::uint32_t classe) {
  return Alignements != nullptr ? Alignements->ClassesAlignees(classe) : Numeros{};
}

// ---- The analysis
void AnalyserChangementCalendrier(ISourceCalendrierClasses& s, std::uint32_t calendrier, std::uint32_t classe,
                                  TypeAnalyseCalendrier& a) {
  // The arrays start empty; the availability loss may come set from an earlier analysis.
  a.Possible = true;
  a.Entrainees.clear();
  a.Bloquantes.clear();
  a.Detachees.clear();
  a.Alignees.clear();
  // The class already has this calendar: possible, with nothing carried or detached, and the loss
  // flag left as the caller passed it.
  if (s.CalendrierDeClasse(classe) == calendrier) return;
  if (!a.PerteDisponibilites && s.PerteDisponibilites(classe, calendrier)) a.PerteDisponibilites = true;
  // When the class's own courses forbid the calendar, Possible is false while Bloquantes stays
  // empty. The question functions rely on this to tell it from a refusal caused by a carried
  // class.
  if (s.Incompatible(classe, calendrier)) {
    a.Possible = false;
  } else {
    const Numeros elle{classe};
    Numeros frontiere{classe};
    // Spreads from the class through groups and links until nothing new appears. Example: 1 shares
    // a group with 2, which is linked to 3. The first pass gathers 1 and 2 by the group, then 3 by
    // the links of those found, and keeps {2, 3}; the next finds only known classes and ends the
    // loop.
    while (!frontiere.empty()) {
      Numeros restantes = calClassesDesGroupes(s, frontiere);
      calAjouterTous(restantes, calLiees(s, frontiere));
      calAjouterTous(restantes, calLiees(s, restantes));
      calRetirer(restantes, {&elle, &frontiere, &a.Entrainees});
      // A blocking class does not stop the search, so the refusal can name all of them. It is also
      // kept among the carried classes.
      for (const std::uint32_t c : restantes)
        if (s.Incompatible(c, calendrier)) {
          calAjouter(a.Bloquantes, c);
          a.Possible = false;
        }
      calAjouterTous(a.Entrainees, restantes);
      frontiere = std::move(restantes);
    }
  }
  if (!a.Possible) {
    // A refused change loses nothing, so even a loss brought in from an earlier analysis is
    // cleared. Alignments are not examined in this case, leaving Detachees and Alignees empty.
    a.PerteDisponibilites = false;
    return;
  }
  if (calUnePerd(s, a.Entrainees, calendrier)) a.PerteDisponibilites = true;
  Numeros eux{classe};
  calAjouterTous(eux, a.Entrainees);
  // Alignments are sought from the carried classes as well as the class itself, because all of
  // them change calendar together.
  Numeros alignees = calAlignees(s, eux);
  calRetirer(alignees, {&eux});
  // Extending one class may already have absorbed a later one of this list; with 5 and 6 both
  // aligned and 6 in the closure of 5, 6 is skipped.
  for (const std::uint32_t autre : alignees)
    if (!calContient(a.Alignees, autre) && !calContient(a.Detachees, autre))  // each examined once
      calEtendreAlignement(s, calendrier, classe, autre, a);
  if (calUnePerd(s, a.Alignees, calendrier)) a.PerteDisponibilites = true;
}

// ---- The questions
TQuestionAction QuestionChangementCalendrierClasse(const TypeAnalyseCalendrier& a, const TNomClasseCalendrier& nom,
                                                   const TTraductionAction& tr) {
  // A refusal comes first; then a question naming the classes that follow, with the loss line if
  // needed; then a question on the loss alone. With none of these the returned question is left at
  // its defaults.
  if (!a.Possible) {
    const std::size_t n = a.Bloquantes.size();
    if (n == 0) return calRefus(tr("WinRessoModificationCalendrierCoursClasseIncompatibles"), tr);
    if (n == 1)
      return calRefus(tr("WinRessoModificationCalendrierEntraineModifClasse") + " " + nom(a.Bloquantes[0]) + "\r\n" +
                          tr("WinRessoModificationCalendrierMaisCoursClasseIncompatibles"),
                      tr);
    return calRefus(tr("WinRessoModificationCalendrierEntraineModifClasses") + " " + calNoms(a.Bloquantes, nom) + "." +
                        "\r\n" + tr("WinRessoModificationCalendrierMaisCoursClassesIncompatibles"),
                    tr);
  }
  Numeros suivies = a.Entrainees;  // carried first
  calAjouterTous(suivies, a.Alignees);
  if (!suivies.empty()) {
    std::string texte = suivies.size() == 1
                            ? tr("WinRessoModificationCalendriernécessiteModifClasse") + " " + nom(suivies[0])
                            : tr("WinRessoModificationCalendriernécessiteModifClasses") + " " + calNoms(suivies, nom);
    texte += ".\r\n" + calLignePerte(a.PerteDisponibilites, tr) + tr("WinRessoModificationCalendrierConfirmezVous");
    return calQuestion(std::move(texte));
  }
  if (a.PerteDisponibilites)
    return calQuestion(tr("WinRessoModificationCalendrierSuppressionDisponibiliteClasse") + "\r\n" +
                       tr("WinRessoModificationCalendrierConfirmationModification"));
  return {};
}

TQuestionAction QuestionChangementCalendrierClasses(const TChangementCalendrierSelection& s,
                                                    const TNomClasseCalendrier& nom, const TTraductionAction& tr) {
  // What remains are the classes the user did not select and would not expect to see touched; only
  // these are named.
  Numeros l = s.Concernees;
  calRetirer(l, {&s.Selectionnees, &s.ImpossiblesCours, &s.ImpossiblesEntrainees});
  const std::string noms = calNoms(l, nom);
  const std::size_t n = s.ImpossiblesEntrainees.size(), i0 = s.ImpossiblesCours.size(), total = s.Selectionnees.size();
  const std::string perte = calLignePerte(s.PerteDisponibilites, tr);
  const std::size_t impossibles = n + i0;
  // The key naming the concerned classes when the selection is possible: by the counts of
  // selected and concerned classes.
  const auto cles = [&](const char* unUn, const char* plusieurs, const char* plusieursUn) {
    // Several concerned classes take the second key whatever the selection; with at most one, the
    // size of the selection decides between the other two.
    return l.size() > 1 ? plusieurs : total == 1 ? unUn : plusieursUn;
  };
  const auto autres = [&] {
    return "\r\n" +
           tr(calSelon(l.size(), "WinRessoModificationAutresClassesNecessiteModifClasse",
                       "WinRessoModificationAutresClassesNecessiteModifClasses")) +
           " " + noms + ".\r\n";
  };
  // Refused outright only when no selected class can change. With 3 selected, 1 blocked by its own
  // courses and 1 by a carried class, 2 is below 3, so a question is put with "(2/3)" and the
  // third class can still go ahead.
  if (total > 0 && impossibles >= total) {
    // Three refusals: every class blocked by its own courses, every class blocked through carried
    // ones, or a mixture of both.
    if (n == 0)
      return calRefus(tr(calSelon(total, "WinRessoModificationCoursClasseIncompatible",
                                  "WinRessoModificationCoursClassesIncompatibles")),
                      tr);
    if (i0 == 0) {
      const char* cle1 = cles("WinRessoModificationClasseNecessiteModifClasse",
                              "WinRessoModificationClassesNecessiteModifClasses",
                              "WinRessoModificationClassesNecessiteModifClasse");
      const char* cle2 = l.size() > 1 ? "WinRessoModificationMaisCoursClassesIncompatibles"
                                      : "WinRessoModificationMaisCoursClasseIncompatible";
      return calRefus(tr(cle1) + " " + noms + ".\r\n" + tr(cle2), tr);
    }
    std::string texte = tr("WinRessoModificationCalendrierCoursCertainesClassesIncompatibles");
    if (!l.empty())
      texte += autres() + tr(calSelon(l.size(), "WinRessoModificationMaisCoursClasseIncompatible",
                                      "WinRessoModificationMaisCoursClassesIncompatibles"));
    else
      texte += " : " + calNoms(s.ImpossiblesCours, nom);
    return calRefus(std::move(texte), tr);
  }
  if (impossibles > 0) {
    std::string texte = tr("WinRessoModificationDesClassesNePeuventPasEtreModifiees") + "(" +
                        std::to_string(impossibles) + "/" + std::to_string(total) + ").";
    if (!l.empty())
      texte += autres() + perte + tr("WinRessoModificationCalendrierConfirmationModifications");
    else
      texte += "\r\n" + perte + tr("WinRessoModificationCalendrierConfirmationAutresClasses");
    return calQuestion(std::move(texte));
  }
  if (l.empty()) {
    if (!s.PerteDisponibilites) return {};
    return calQuestion(tr("WinRessoModificationCalendrierSuppressionDisponibiliteSelection") + "\r\n" +
                       tr("WinRessoModificationCalendrierConfirmationModifications"));
  }
  const char* cle = cles("WinRessoModificationClasseNecessiteModifClasse", "WinRessoModificationClasseNecessiteModifClasses",
                         "WinRessoModificationClassesNecessiteModifClasse");
  return calQuestion("\r\n" + tr(cle) + " " + noms + ".\r\n" + perte +
                     tr("WinRessoModificationCalendrierConfirmationModifications"));
}

TQuestionAction RefusCalendrierSemainesSelectionnees(const std::string& nomCalendrier, const std::string& nomClasse,
                                                     const TTraductionAction& tr) {
  TQuestionAction q = calRefus(tr("WinAffClassePourChangerLesClassesDeCalendrier"), tr);
  // Replaces the general title set by calRefus with one naming the calendar and the class.
  q.Titre = tr("WinAffClasseAffectationDuCalendrier") + " " + nomCalendrier + " " +
            tr("WinAffClasseImpossiblePourLaClasse") + " " + nomClasse + " !";
  return q;
}

// ---- The commands
bool RepondreQuestionCalendrier(TContexteCalendrierClasses& k, const TQuestionAction& q) {
  // A notice answers false even when it is not shown. A question that does not need putting counts
  // as accepted, which is how a change without consequences goes through silently.
  const bool posee = QuestionActionPosee(q, k.Listes->AfficherConfirmations);
  if (q.Avis) {
    if (posee) (void)k.Services->Poser(q);
    return false;
  }
  return !posee || k.Services->Poser(q);
}

// Opens no transaction itself: the caller provides one, and must call this while the class still
// has its old calendar, since the analysis finds nothing to detach once the calendars match.
bool DetacherAlignementsBloquants(TContexteCalendrierClasses& k, std::uint32_t classe, std::uint32_t calendrier) {
  if (k.Source == nullptr) return false;
  TypeAnalyseCalendrier a;
  AnalyserChangementCalendrier(*k.Source, calendrier, classe, a);
  return calRetirerAlignements(k, classe, a);
}

// Possible is not tested here; the caller must have refused an impossible change beforehand.
bool AppliquerChangementCalendrier(TContexteCalendrierClasses& k, std::uint32_t calendrier, std::uint32_t classe,
                                   const TypeAnalyseCalendrier& a) {
  TNetBase* base = calBase(k);
  if (base == nullptr) return false;
  Numeros classes{classe};
  calAjouterTous(classes, a.Entrainees);
  calAjouterTous(classes, a.Alignees);
  return EssayerDansTransaction(base, [&] {
    // A failed removal keeps the calendar order from being sent.
    return calRetirerAlignements(k, classe, a) && calOrdreCalendrier(base, classes, calendrier);
  });
}

void ClassesLieesParCalendrier(TContexteCalendrierClasses& k, std::uint32_t classe, TNumerosCalendrier& liees) {
  liees.clear();
  TNetBase* base = calBase(k);
  if (base == nullptr || k.Source == nullptr) return;
  TypeAnalyseCalendrier a;
  // The analysis serves here only to gather the carried classes against the calendar of rank 1; no
  // order is sent and the result is taken even if the change would be refused.
  AnalyserChangementCalendrier(*k.Source, TCalendrier::NumeroDeRang(base, 1), classe, a);
  liees = std::move(a.Entrainees);
}

// Applies the change without any question, so an impossible one simply answers false.
bool AppliquerCalendrierAvecLiees(TContexteCalendrierClasses& k, std::uint32_t classe, std::uint32_t calendrier) {
  if (k.Source == nullptr) return false;
  TypeAnalyseCalendrier a;
  AnalyserChangementCalendrier(*k.Source, calendrier, classe, a);
  return a.Possible && AppliquerChangementCalendrier(k, calendrier, classe, a);
}

bool ModifierCalendrierClassesSelectionnees(TContexteCalendrierClasses& k) {
  if (!calPret(k) || ConsultationSeuleListes(*k.Listes)) return false;  // before any dialog
  TContexteModificationsListes& l = *k.Listes;
  TNetBase* base = l.Base;
  const std::uint32_t nombre = TCalendrier::Nombre(base);
  TChoixListe choix;
  choix.Legende = l.Traduire("WinAffClasseCalendrier");
  choix.Annuler = l.Traduire("WinAffClasseAnnuler");
  choix.AvecModification = false;
  choix.NombreLignes = static_cast<std::int32_t>(nombre);
  TColonneChoixListe colonne;
  colonne.Largeur = 150;
  colonne.Texte = [base](std::int32_t rang) {
    // List rows count from 0 and calendar ranks from 1, hence the added one; the row chosen comes
    // back counted from 1, so it is used directly as a rank below.
    return TCalendrier::GetNom(base, TCalendrier::NumeroDeRang(base, static_cast<std::uint32_t>(rang + 1)));
  };
  choix.Colonnes.push_back(std::move(colonne));
  const std::int32_t ligne = l.Servir().ChoisirDansListe(choix);
  if (ligne <= 0) return false;
  const std::uint32_t calendrier = TCalendrier::NumeroDeRang(base, static_cast<std::uint32_t>(ligne));
  if (!TCalendrier::Existe(base, calendrier)) return false;

  TChangementCalendrierSelection s;
  Numeros aChanger, aDetacher;
  for (const std::uint32_t element : l.Servir().ElementsSelectionnes(genreaffichage::Classes)) {
    TRessourceElement r;
    // Elements that are not classes are ignored, and two elements leading to the same class are
    // analysed once.
    if (!RessourceElementAffichage(l, genreaffichage::Classes, element, r) || r.GenrePropre != 2) continue;
    const std::uint32_t classe = r.NumeroPropre;
    if (calContient(s.Selectionnees, classe)) continue;
    s.Selectionnees.push_back(classe);
    TypeAnalyseCalendrier a;
    AnalyserChangementCalendrier(*k.Source, calendrier, classe, a);
    // The carried classes of an impossible change must stay as they are, yet they still go into
    // Concernees for the wording of the question.
    if (a.Possible) calAjouterTous(aChanger, a.Entrainees);
    calAjouterTous(aChanger, a.Alignees);
    calAjouterTous(s.Concernees, a.Entrainees);
    calAjouterTous(s.Concernees, a.Alignees);
    calAjouterTous(s.Concernees, a.Bloquantes);
    if (!a.Detachees.empty()) aDetacher.push_back(classe);
    // An empty Bloquantes means the class's own courses are the obstacle; otherwise a carried
    // class is.
    if (!a.Possible) (a.Bloquantes.empty() ? s.ImpossiblesCours : s.ImpossiblesEntrainees).push_back(classe);
    s.PerteDisponibilites = s.PerteDisponibilites || a.PerteDisponibilites;
  }
  Numeros classes = s.Selectionnees;
  // The selection loses its impossible classes, then gains those that follow. A class both
  // selected and carried appears once in the order.
  calRetirer(classes, {&s.ImpossiblesCours, &s.ImpossiblesEntrainees});
  calAjouterTous(classes, aChanger);

  bool fait = false;
  if (RepondreQuestionCalendrier(k, QuestionChangementCalendrierClasses(s, calNom(k), calTraduction(k)))) {
    fait = EssayerDansTransaction(base, [&] {
      // Detaching must precede the calendar order: each call repeats the analysis, which returns
      // at once for a class already on the new calendar and would then list no alignment to
      // remove.
      for (const std::uint32_t classe : aDetacher)
        if (!DetacherAlignementsBloquants(k, classe, calendrier)) return false;
      return calOrdreCalendrier(base, classes, calendrier);
    });
    // A new calendar can only upset the order of the list when that column is the sort criterion,
    // so the re-sort is requested in that case alone.
    if (fait && l.Reglages != nullptr && l.Reglages->CritereTriClasses == ColClasseCalendrier)
      l.Reglages->ReTriClassesAFaire = 1;
  }
  // Reached after a refusal or a declined question too, so the list is refreshed whatever the
  // answer.
  l.Servir().ActualiserListe(1);
  return fait;
}

bool BasculerCalendrierClasse(TContexteCalendrierClasses& k, std::uint32_t classe) {
  if (!calPret(k) || ConsultationSeuleListes(*k.Listes)) return false;
  TNetBase* base = k.Listes->Base;
  const std::uint32_t rang = TCalendrier::GetRang(base, k.Source->CalendrierDeClasse(classe));
  // An odd rank goes to calendar 2 and an even one to calendar 1: 1 gives 2, 2 gives 1, 3 gives 2.
  // If no calendar exists at the target rank, the command ends before any dialog.
  const std::uint32_t calendrier = TCalendrier::NumeroDeRang(base, rang % 2 == 1 ? 2 : 1);
  if (!TCalendrier::Existe(base, calendrier)) return false;
  // An active week selection rules out the change whatever the analysis would say, so the refusal
  // comes before it.
  if (k.Services->SelectionSemainesActive()) {
    (void)RepondreQuestionCalendrier(k, RefusCalendrierSemainesSelectionnees(TCalendrier::GetNom(base, calendrier),
                                                                             k.Source->NomClasse(classe),
                                                                             calTraduction(k)));
    return false;
  }
  TypeAnalyseCalendrier a;
  AnalyserChangementCalendrier(*k.Source, calendrier, classe, a);
  bool fait = false;
  if (RepondreQuestionCalendrier(k, QuestionChangementCalendrierClasse(a, calNom(k), calTraduction(k))))
    fait = AppliquerChangementCalendrier(k, calendrier, classe, a);
  k.Listes->Servir().ActualiserListe(1);
  return fait;
}

}  // namespace brevanor
