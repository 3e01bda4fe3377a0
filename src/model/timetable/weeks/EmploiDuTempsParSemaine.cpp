/*
 * Gathers changes to a base's week-by-week timetable, then applies and announces them together.
 * Work passed to ExecuterOperation raises both the operation depth and the bracket level;
 * meanwhile the weeks to re-examine collect in DomaineModifie and the notifications in EnAttente.
 * When the bracket level falls back to zero, RevaliderMaintenant shrinks or deletes the temporary
 * cancellations that are no longer needed, still inside the transaction. After the commit, the
 * outermost operation hands the waiting notifications to Diffuser. The byte form of an occupation
 * and the refusal messages are also built here.
 */
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <utility>

#include "core/objects/Traduction.h"
#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/weeks/ServicesSubstituts.h"
#include "model/timetable/weeks/Substituts.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_CoursGenantsNonDepositionnables{
    "EmploiDuTempsParSemaine_RS_CoursGenants", "Certains cours gênants ne sont pas dépositionnables"};
constexpr TChaineDeRessource RS_ProfsAbsents{"EmploiDuTempsParSemaine_RS_ProfsAbsents", "Certains profs sont absents"};
constexpr TChaineDeRessource RS_JourFerie{"EmploiDuTempsParSemaine_RS_JourFerie", "Présence de jour férié"};

// The objects of the bases of a context, by base number.
using TExtensionParSemaine = TEtatsParBase<std::unique_ptr<TEmploiDuTempsParSemaine>>;
// The address of this constant is the key of the extension in the context; its value is not read.
const char cleExtensionParSemaine = 0;

// Shifting instead of copying memory makes the bytes independent of the host's order: 0x01020304
// is written 04 03 02 01.
void parSemaineEcrire32(std::uint8_t* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
std::uint32_t parSemaineLire32(const std::uint8_t* p) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(p[i]) << (8 * i);
  return v;
}

}  // namespace

TypeOccupation FaireOccupation(std::uint32_t place, std::uint32_t duree, std::uint8_t periode,
                               const TypeDomaineHebdomadaire& domaine) {
  TypeOccupation o;
  o.Place = place;
  o.Duree = duree;
  o.Periode = periode;
  o.Domaine = domaine;
  return o;
}

TypeOctetsOccupation OccupationEnOctets(const TypeOccupation& occupation) {
  TypeOctetsOccupation octets{};
  parSemaineEcrire32(octets.data(), occupation.Place);
  parSemaineEcrire32(octets.data() + 4, occupation.Duree);
  octets[8] = occupation.Periode;
  for (std::size_t i = 0; i < TypeDomaineHebdomadaire::size(); ++i) octets[9 + i] = occupation.Domaine[i];
  return octets;
}

TypeOccupation OccupationDepuisOctets(const TypeOctetsOccupation& octets) {
  TypeOccupation o;
  o.Place = parSemaineLire32(octets.data());
  o.Duree = parSemaineLire32(octets.data() + 4);
  o.Periode = octets[8];
  for (std::size_t i = 0; i < TypeDomaineHebdomadaire::size(); ++i) o.Domaine[i] = octets[9 + i];
  return o;
}

// ---- Errors

std::string EErreurPoseSubstitutFairePlace::Texte(TypeGenes genes) {
  std::string texte;
  // This is an equality test, not a bit test: absence combined with another kind still gets the
  // line about courses in the way.
  if (genes != GS_Absence) texte = TexteRessource(RS_CoursGenantsNonDepositionnables) + "\r\n";
  if ((genes & GS_Absence) != 0) texte += TexteRessource(RS_ProfsAbsents);
  if ((genes & GS_JourFerie) != 0) texte += TexteRessource(RS_JourFerie);
  return texte;
}

// Texte is static, so it can be called here before any member of the exception exists.
EErreurPoseSubstitutFairePlace::EErreurPoseSubstitutFairePlace(TypeGenes genes, const TypeOccupation& occupation,
                                                               std::vector<std::uint32_t> genants)
    : EErreurPoseSubstitut(Texte(genes)), Genes(genes), Occupation(occupation), CoursGenants(std::move(genants)) {}

// ---- The object of a base

struct TEmploiDuTempsParSemaine::TNotification {
  // Semaines is filled for Substitut and CoursNormal, Autre for Remplace alone, where Cours is the
  // course that disappears; Tout uses none of the three.
  enum class Genre : std::uint8_t { Substitut, CoursNormal, Remplace, Tout } Quoi = Genre::Tout;
  std::uint32_t Cours = 0;
  std::uint32_t Autre = 0;
  TypeDomaineHebdomadaire Semaines;
};

// The reference returned can dangle once the number passes to another base, since the next call
// then replaces the object; ask again rather than keep it.
TEmploiDuTempsParSemaine& TEmploiDuTempsParSemaine::Instance(TContexteApplication& contexte, std::int32_t numeroBase) {
  auto& objet = TExtensionParSemaine::Obtenir(contexte, &cleExtensionParSemaine, numeroBase);
  TNetBase* base = contexte.BaseExistante(numeroBase);
  // The base pointer is compared as well as the presence of an object, because a number can be
  // reused by another base.
  if (!objet || objet->Base() != base) {
    // The new object is complete before the assignment destroys the former one, whose destructor
    // may still have work to do for moved courses.
    objet = std::make_unique<TEmploiDuTempsParSemaine>(contexte, numeroBase, base);
    // What was installed on the former object of that number is installed on this one.
    if (ServicesSubstituts(contexte, numeroBase).SubstitutsParSemaine) InstallerSubstitutsParSemaine(*objet);
    if (IAbsencesParSemaine* absences = ServicesSubstituts(contexte, numeroBase).Absences)
      objet->Services().Absences = absences;
  }
  return *objet;
}

TEmploiDuTempsParSemaine::TEmploiDuTempsParSemaine(TContexteApplication& contexte, std::int32_t numeroBase,
                                                   TNetBase* base)
    : ContexteObjet(&contexte), NumeroBase(numeroBase), BaseObjet(base) {}

TEmploiDuTempsParSemaine::~TEmploiDuTempsParSemaine() {
  // Kept occupations mean that courses are still moved. The kept values disappear with this
  // object, so the arrangement that makes the files use them is ended first; the courses
  // themselves are not put back here.
  if (!OccupationsSauvees.empty()) EcrireCoursDeplacesAvantDeplacement(false);
}

bool TEmploiDuTempsParSemaine::AjouterAbonne(IAbonneEmploiDuTempsParSemaine* abonne) {
  if (abonne == nullptr) return false;
  for (const auto& a : Abonnes)
    if (a.Get() == abonne) return false;
  Abonnes.emplace_back(abonne);
  return true;
}

bool TEmploiDuTempsParSemaine::RetirerAbonne(IAbonneEmploiDuTempsParSemaine* abonne) {
  const auto it = std::find_if(Abonnes.begin(), Abonnes.end(), [&](const auto& a) { return a.Get() == abonne; });
  if (it == Abonnes.end()) return false;
  // Erasing the entry drops the reference held on the listener, which may be destroyed at this
  // point if nobody else holds one.
  Abonnes.erase(it);
  return true;
}

void TEmploiDuTempsParSemaine::NotifierSubstitutModifie(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
  Notifier({TNotification::Genre::Substitut, cours, 0, semaines});
}
void TEmploiDuTempsParSemaine::NotifierCoursNormalModifie(std::uint32_t cours,
                                                          const TypeDomaineHebdomadaire& semaines) {
  Notifier({TNotification::Genre::CoursNormal, cours, 0, semaines});
}
void TEmploiDuTempsParSemaine::NotifierCoursRemplace(std::uint32_t ancien, std::uint32_t nouveau) {
  Notifier({TNotification::Genre::Remplace, ancien, nouveau, {}});
}
void TEmploiDuTempsParSemaine::NotifierToutActualiser() { Notifier({TNotification::Genre::Tout, 0, 0, {}}); }

void TEmploiDuTempsParSemaine::Notifier(TNotification notification) {
  // On a local base the notification is dropped, not postponed: it will not be heard later.
  if (BaseObjet != nullptr && BaseObjet->EstLocale()) return;
  if (ProfondeurOperations > 0) {
    // The change may still be rolled back, so the notification waits; ExecuterOperation cuts it
    // from the queue on failure or sends it at the outermost end.
    EnAttente.push_back(notification);
    return;
  }
  Diffuser(notification);
}

void TEmploiDuTempsParSemaine::Diffuser(const TNotification& n) {
  // Tested again because a queued notification arrives here later than Notifier's own test.
  if (BaseObjet != nullptr && BaseObjet->EstLocale()) return;
  // The modified mark concerns base 0 alone, and only while it is also the context's current base.
  const bool principale = ContexteObjet->NumeroBaseCourante() == 0 && NumeroBase == 0;
  const auto marquer = [&] {
    if (principale && ServicesBase.MarquerEmploiDuTempsModifie) ServicesBase.MarquerEmploiDuTempsModifie();
  };
  // The order differs by kind: a substitution marks the timetable before the listeners hear it, a
  // normal course or a full refresh after them, and a replacement does not mark it.
  if (n.Quoi == TNotification::Genre::Substitut) marquer();
  // A snapshot: a listener may register or unregister another one while it hears.
  const std::vector<TRef<IAbonneEmploiDuTempsParSemaine>> abonnes = Abonnes;
  // The copied references keep a listener alive until the loop ends, so one unregistered by
  // another during the loop still hears this notification.
  for (const auto& a : abonnes) {
    try {
      switch (n.Quoi) {
        case TNotification::Genre::Substitut: a->SubstitutModifie(n.Cours, n.Semaines); break;
        case TNotification::Genre::CoursNormal: a->CoursNormalModifie(n.Cours, n.Semaines); break;
        case TNotification::Genre::Remplace: a->CoursRemplace(n.Cours, n.Autre); break;
        case TNotification::Genre::Tout: a->ToutActualiser(); break;
      }
    } catch (...) {
      // A listener never fails the change.
    }
  }
  if (n.Quoi == TNotification::Genre::CoursNormal || n.Quoi == TNotification::Genre::Tout) marquer();
}

// ---- Update bracket

void TEmploiDuTempsParSemaine::DebutModification() { ++NiveauModification; }

void TEmploiDuTempsParSemaine::FinModification() {
  // An unmatched call cannot push the level below zero.
  if (NiveauModification > 0) --NiveauModification;
  if (NiveauModification != 0) return;
  // The weeks are emptied before the revalidation. The operation opened below ends with its own
  // FinModification, which then finds nothing gathered and returns; otherwise the two would call
  // each other without end.
  const TypeDomaineHebdomadaire semaines = std::exchange(DomaineModifie, TypeDomaineHebdomadaire{});
  if (semaines.EstVide()) return;
  // Already inside an operation, the revalidation joins its transaction and is undone with it;
  // outside, it needs one of its own.
  if (ProfondeurOperations > 0) {
    RevaliderMaintenant(semaines);
    return;
  }
  (void)ExecuterOperation([&] {
    RevaliderMaintenant(semaines);
    return true;
  });
}

namespace {
// Whether a temporary cancellation lies on one of the weeks: the only ones a revalidation on
// them can change.
bool parSemaineTemporaireSur(IAbsencesParSemaine* absences, const TypeDomaineHebdomadaire& semaines) {
  if (absences == nullptr || semaines.EstVide()) return false;
  for (const TAnnulationCours& a : absences->Annulations(0))
    if (a.Cause == CauseAnnulationTemporaire && !(semaines & a.Domaine).EstVide()) return true;
  return false;
}
}  // namespace

void TEmploiDuTempsParSemaine::RevaliderAnnulationsTemporaires(const TypeDomaineHebdomadaire& semaines) {
  if (NiveauModification > 0) {
    // Brackets can touch the same weeks many times; the union lets the outermost end examine them
    // in one pass.
    DomaineModifie = DomaineModifie | semaines;
    return;
  }
  // Outside a bracket: one operation of its own (the bracket it opens gathers nothing). With no
  // temporary cancellation on the weeks and nothing gathered or waiting to be heard, that
  // operation would change no record and tell no listener: it is not opened.
  if (DomaineModifie.EstVide() && (ProfondeurOperations > 0 || EnAttente.empty()) &&
      !(BaseObjet != nullptr && parSemaineTemporaireSur(ServicesBase.Absences, semaines)))
    return;
  (void)ExecuterOperation([&] {
    RevaliderMaintenant(semaines);
    return true;
  });
}

// Gives back the weeks on which a temporary cancellation is no longer needed. Example: weeks {3,
// 4, 5} are examined, the course stands on all of them and is cancelled on {3, 4, 8}, and a
// colliding course occupies week 4. Then w is {3, 4}, libres {3, 5} and reste {4, 8}: the course
// regains week 3. Had it been cancelled on week 3 alone, reste would be empty and the cancellation
// deleted.
void TEmploiDuTempsParSemaine::RevaliderMaintenant(const TypeDomaineHebdomadaire& semaines) {
  IAbsencesParSemaine* absences = ServicesBase.Absences;
  if (absences == nullptr || BaseObjet == nullptr) return;
  TPositionGardee position(TCours::Table(BaseObjet));
  const std::unique_ptr<IAnalyseurSuperposition> analyseur = absences->CreerAnalyseur(28);
  std::vector<std::uint32_t> aSupprimer;
  for (const TAnnulationCours& a : absences->Annulations(0)) {
    if (a.Cause != CauseAnnulationTemporaire) continue;
    const TypeOccupationCours c = TCours::GetOccupation(BaseObjet, a.Cours);
    const TypeDomaineHebdomadaire w = semaines & c.Domaine & a.Domaine;
    if (w.EstVide()) continue;
    // Without an analyser no week can be shown to be free, so the cancellation stays as it is.
    if (analyseur == nullptr) continue;
    // The weeks of w are analysed together: one blocking kind keeps the whole cancellation.
    // Collisions of other kinds pass, and their courses' weeks are taken out below.
    if ((analyseur->Analyser(a.Cours, FaireOccupation(c.Place, c.Duree, c.Periode, w), GS_Bloquant) & GS_Bloquant) != 0)
      continue;
    TypeDomaineHebdomadaire genants;
    for (const std::uint32_t g : analyseur->CoursEnCollision()) genants = genants | TCours::GetDomaine(BaseObjet, g);
    const TypeDomaineHebdomadaire libres = semaines - genants;
    if (libres.EstVide()) continue;
    const TypeDomaineHebdomadaire reste = a.Domaine - libres;
    // The free weeks may all lie outside this cancellation; nothing is written then.
    if (reste == a.Domaine) continue;
    if (!reste.EstVide())
      absences->ModifierDomaineAnnulation(a.Numero, reste);
    else
      aSupprimer.push_back(a.Numero);
  }
  // Deletion waits for the end of the loop, so no cancellation is removed while they are being
  // walked.
  if (!aSupprimer.empty()) absences->SupprimerAnnulations(aSupprimer);
}

bool TEmploiDuTempsParSemaine::ExecuterOperation(const std::function<bool()>& travail) {
  auto* zok = dynamic_cast<TNetBaseZoK*>(BaseObjet);
  std::optional<TTransactionGardee> transaction;
  // Only a TNetBaseZoK gets a transaction. For another base, or none, a refusal restores this
  // object's own state and no records.
  if (zok != nullptr) transaction.emplace(zok->DebuterTransaction(false));
  // These three values are read before the depth and the bracket level rise, so that defaire
  // returns to the state at entry.
  const std::int32_t niveau = NiveauModification;
  const TypeDomaineHebdomadaire domaine = DomaineModifie;
  const std::size_t attente = EnAttente.size();
  const auto defaire = [&] {
    NiveauModification = niveau;
    DomaineModifie = domaine;
    // Cuts off what this operation queued and keeps what an enclosing one had: with 2 waiting at
    // entry and 3 added since, 2 remain.
    EnAttente.resize(attente);
    --ProfondeurOperations;
    if (transaction) transaction->Annuler();
  };
  ++ProfondeurOperations;
  bool garde = false;
  try {
    DebutModification();
    garde = travail();
    // Closing the bracket inside the try makes the revalidation part of the operation: if it
    // raises, the work is undone too. Within an outer bracket the level stays above zero and the
    // weeks remain gathered for that one.
    if (garde) FinModification();
  } catch (...) {
    defaire();
    throw;
  }
  if (!garde) {
    defaire();
    return false;
  }
  --ProfondeurOperations;
  if (transaction) {
    // A journal that could not be written leaves the changes in the tables (the next save
    // writes them); listeners hear them. Its error is freed.
    Liberer(transaction->Valider());
  }
  // A nested operation leaves its notifications in the queue, since the enclosing one may still be
  // refused.
  if (ProfondeurOperations == 0) {
    std::vector<TNotification> notifications;
    // The queue is emptied before anyone hears it: a listener may start an operation of its own,
    // which fills and delivers a fresh queue without disturbing this loop.
    notifications.swap(EnAttente);
    for (const auto& n : notifications) Diffuser(n);
  }
  return true;
}

}  // namespace brevanor
