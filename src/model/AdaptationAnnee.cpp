/*
 * Moves the week sets of a base to a new school year: courses with their resource relations,
 * substitutions and cancellations, and periods with their alternations; it also clears the
 * week-by-week changes and offers to compute the public holidays. The adaptations share
 * DecalerSemainesAnnee for the shift and adaptationEnTransaction for running all their writes as
 * one transaction. Courses and substitutions go through TAdaptationCours, which edits a record in
 * its table's buffer, writes it back through the access, and notes in Change whether anything was
 * altered. A course or link an order refuses keeps its state and the run goes on, whereas a
 * refused period or alternation undoes the whole period run.
 */
#include "model/AdaptationAnnee.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "core/services/Qo.h"
#include "model/AccesEmploiDuTemps.h"
#include "model/Cours.h"
#include "model/DureeCours.h"
#include "model/EmploiDuTemps.h"
#include "model/EmploiDuTempsParSemaine.h"
#include "model/FrequenceCours.h"
#include "model/JoursFeriesAnnee.h"
#include "kernel/Traduire.h"
#include "model/Periodes.h"
#include "model/ProceduresAlternances.h"
#include "model/ProceduresGenres.h"
#include "model/RelationCoursRessource.h"
#include "model/RepartitionCours.h"
#include "model/ServicesParSemaine.h"
#include "model/ServicesRemplacement.h"
#include "model/ServicesSubstituts.h"
#include "model/Substituts.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/SessionTravail.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

using TDHAdaptation = TypeDomaineHebdomadaire;

// Un-placing and deleting during an adaptation: locked courses and closed weeks do not stop a
// change of the school year.
constexpr std::uint8_t adaptationOptionsDepose = 1 | 8;
constexpr std::uint8_t adaptationOptionsSuppression = 1 | 2;

constexpr std::uint8_t adaptationGenreQuestion = 1;
// Buttons are bits to be combined, answers are plain numbers to be compared: 1 | 2 | 4 = 7 offers
// all three buttons, while 7 as an answer means No.
constexpr std::uint8_t adaptationOui = 1, adaptationNon = 2, adaptationAnnuler = 4;
constexpr std::int32_t adaptationReponseOui = 6, adaptationReponseNon = 7;

// When the translation leaves the text empty the key itself is shown, so a message is never blank
// for a key that is not.
std::string adaptationTexte(std::string_view cle) {
  std::string texte;
  TraduireCle(cle, texte);
  return texte.empty() ? std::string(cle) : texte;
}

// A step an order refused: the transaction is rolled back and the adaptation answers Refusee.
struct EAdaptationRefusee {};

// A range test over the state's values, both ends included: it holds only while the placed states
// stay contiguous between EC_Impose and EC_Pose.
bool adaptationPlace(std::uint8_t etat) { return etat >= EC_Impose && etat <= EC_Pose; }

// The weeks a course may occupy by its frequency: Q1 for 1, Q2 for 2, and Semaines for any other
// value.
TDHAdaptation adaptationFrequence(const TQuinzaines& q, std::uint8_t periode) {
  switch (FrequenceDeQuinzaine(periode)) {
    case 1:
      return q.Q1;
    case 2:
      return q.Q2;
    default:
      return q.Semaines;
  }
}

// One adaptation run over a base: its facade, access and the shift.
struct TAdaptationCours {
  TNetBase* Base;
  TEmploiDuTemps& Facade;
  TAccesEmploiDuTemps& Acces;
  TDecalageAnnee Decalage;
  // Held by reference: the caller's object has to live as long as the run.
  const TQuinzaines& Quinzaines;
  bool Prolonger = true;  // the extension at the year's ends (not for the week-by-week records)
  // Set as soon as one write or order succeeds. It becomes the work's answer to
  // adaptationEnTransaction and decides whether the course durations are marked for recalculation.
  bool Change = false;

  // The possible weeks of the course once shifted (empty when none are left).
  TDHAdaptation PotentielDecale(const TypeCours& c) const {
    TDHAdaptation d = c.DomainePotentiel;
    if (!DecalerSemainesAnnee(d, Decalage, Prolonger)) return {};
    return d;
  }

  // The course's weeks and its relations written back; false when its possible weeks vanish.
  bool Adapter(std::uint32_t cours) {
    // False has one meaning, no possible week left, and the callers answer it by deleting the
    // course. An unreadable course or a refused step therefore answers true, so that it is not
    // deleted.
    TypeCours c;
    if (!TCours::Lire(Base, cours, c)) return true;
    const TDHAdaptation potentiel = PotentielDecale(c);
    if (potentiel.EstVide()) return false;
    // A placed course takes every possible week its frequency allows, whatever weeks it held
    // before: with shifted possible weeks 1 to 4 and a Q1 of weeks 1 and 3, a course of frequency
    // 1 gets weeks 1 and 3. A course that is not placed gets none.
    TDHAdaptation places =
        adaptationPlace(c.Etat) ? potentiel & adaptationFrequence(Quinzaines, c.Periode) : TDHAdaptation{};
    // Only a simple course is un-placed here, and only if it held weeks that are now all gone. A
    // father and its children are un-placed together by AdapterPere before they come through this
    // method.
    if (c.Parente == PC_CoursSimple && places.EstVide() && !c.DomaineCours.EstVide()) {
      if (DeposerUnCours(Facade, cours, TDHAdaptation::AnneeEntiere(), adaptationOptionsDepose) != 0)
        return true;  // refused: the course stays as it was
      Change = true;
      places = {};
    }
    TNetGenre* t = TCours::Table(Base);
    // The cursor is set after the un-placing, and the article is taken from the buffer at that
    // point, so the edit starts from the record as the facade left it.
    if (t->AllerA(cours)) {
      auto* article = reinterpret_cast<TypeCours*>(t->Article());
      // An equal record is not written: EnregistrerCoursCourant would give it a new date of change
      // although nothing moved.
      if (article->DomainePotentiel != potentiel || article->DomaineCours != places) {
        article->DomainePotentiel = potentiel;
        article->DomaineCours = places;
        if (TResultat* r = Acces.EnregistrerCoursCourant()) {
          Liberer(r);  // the access refused: the record stays as it was
          return true;
        }
        Change = true;
      }
    }
    // Reached also when the course's own weeks did not change, because its relations hold week
    // sets of their own.
    AdapterRelations(cours);
    return true;
  }

  // Each relation of the course shifted and written back; set to no week when none is left.
  void AdapterRelations(std::uint32_t cours) {
    TNetGenre* relations = TRelationCoursRessource::Table(Base);
    // Prolonger is passed twice to the shift: as the extension at the year's ends, and as the
    // permission to turn a relation that covers the new year into the whole-year set. A relation
    // left without weeks goes through the facade, where 0 means done; the others are edited in the
    // buffer and written by the access.
    for (std::uint32_t relation : TRelationCoursRessource::RelationsDuCours(Base, cours)) {
      TDHAdaptation semaines = TRelationCoursRessource::GetDomaine(Base, relation);
      const TDHAdaptation avant = semaines;
      if (!DecalerSemainesAnnee(semaines, Decalage, Prolonger, Prolonger) || semaines.EstVide()) {
        if (SetDomaineRelationCoursRessource(Facade, relation, {}, {}) == 0) Change = true;
        continue;
      }
      // The unchanged case is tested first, so the cursor moves only for a relation that will be
      // written.
      if (semaines == avant || !relations->AllerA(relation)) continue;
      reinterpret_cast<TypeRelationCoursRessource*>(relations->Article())->DomaineRelation = semaines;
      if (TResultat* r = Acces.EnregistrerRelationCourante())
        Liberer(r);
      else
        Change = true;
    }
  }

  // A substitution course: its placed weeks shifted become its placed and possible weeks, its
  // relations follow; one left without weeks is taken off them by the week-by-week layer.
  void AdapterSubstitut(TEmploiDuTempsParSemaine& edt, std::uint32_t cours) {
    TypeCours c;
    if (!TCours::Lire(Base, cours, c)) return;
    TDHAdaptation semaines = c.DomaineCours;
    // Both flags are false: a substitution stands for given weeks and must not grow at the year's
    // ends. When nothing remains, the old weeks are the ones handed to DeposerSubstitut, since the
    // record still carries them.
    if (!DecalerSemainesAnnee(semaines, Decalage, false, false)) {
      TDHAdaptation restant;
      if (TSubstituts::DeposerSubstitut(edt, cours, c.DomaineCours, restant, 0)) Change = true;
      return;
    }
    TNetGenre* t = TCours::Table(Base);
    // Both sets are compared because they must end equal: a course whose placed weeks do not move
    // is still written if its possible weeks differ from them.
    if (semaines != c.DomaineCours || semaines != c.DomainePotentiel) {
      if (!t->AllerA(cours)) return;
      auto* article = reinterpret_cast<TypeCours*>(t->Article());
      article->DomaineCours = semaines;
      article->DomainePotentiel = semaines;
      // After a refusal the relations are left alone too, so they do not move away from a course
      // that kept its weeks.
      if (TResultat* r = Acces.EnregistrerCoursCourant()) {
        Liberer(r);
        return;
      }
      Change = true;
    }
    AdapterRelations(cours);
  }

  // The order answers 0 when done; after a refusal the course stays and Change is not touched.
  void Supprimer(std::uint32_t cours) {
    if (SupprimerUnCours(Facade, cours, adaptationOptionsSuppression) == 0) Change = true;
  }

  // Treats a father and its children as one: a first pass only reads, to learn whether a placed
  // child would lose all its weeks, then the un-placing is asked once, on the father. The second
  // pass writes. If the un-placing is refused, the method returns before any week of the family
  // has been shifted.
  void AdapterPere(std::uint32_t pere) {
    const std::vector<std::uint32_t> fils = TCours::GetCoursFils(Base, pere);
    bool deposer = false;
    for (std::uint32_t f : fils) {
      TypeCours c;
      // One such child is enough. For example, shifted possible weeks 1 to 4 and a frequency whose
      // weeks are 6 and 8 have nothing in common, so the family is un-placed.
      if (TCours::Lire(Base, f, c) && adaptationPlace(c.Etat) &&
          (PotentielDecale(c) & adaptationFrequence(Quinzaines, c.Periode)).EstVide())
        deposer = true;
    }
    if (deposer) {
      if (DeposerUnCours(Facade, pere, TDHAdaptation::AnneeEntiere(), adaptationOptionsDepose) != 0) return;
      Change = true;
    }
    // Adapter reads each child afresh, so it sees the state after the un-placing. The first child
    // without possible weeks leads to the father's deletion, and the remaining ones are not
    // adapted.
    for (std::uint32_t f : fils)
      if (!Adapter(f)) {
        Supprimer(pere);
        return;
      }
    // The father comes last, once every child has kept at least one possible week; its own
    // possible weeks may still vanish.
    if (!Adapter(pere)) Supprimer(pere);
  }
};

// Runs the work in one base transaction: kept when it answers, rolled back whole (the base's
// modified mark as it was) when an exception passes.
ResultatAdaptation adaptationEnTransaction(TNetBase* base, const std::function<bool()>& travail) {
  // The cast of a null base gives null, and the test stops there before the context is asked for.
  // The read-only check comes before the transaction begins.
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  if (zok == nullptr || base->Contexte() == nullptr) return ResultatAdaptation::SansBase;
  if (zok->EstEnLectureSeule()) return ResultatAdaptation::LectureSeule;
  const bool modifieeAvant = zok->GetModifiee();
  bool change = false;
  {
    TTransactionGardee transaction(zok->DebuterTransaction(false));
    // The exception is passed on after the rollback, so the caller can turn it into its own
    // answer, as AdapterPeriodesALaNouvelleAnnee does.
    try {
      change = travail();
    } catch (...) {
      transaction.Annuler();
      // The session is closed only if the base was unmodified before and still bears the mark
      // after the rollback; changes pending from before the run keep their session.
      if (!modifieeAvant && zok->GetModifiee()) zok->Session()->Fermer();
      throw;
    }
    // A journal that could not be written leaves the change in memory and the base modified:
    // its next save writes everything.
    if (TErreur* e = transaction.Valider()) Liberer(e);
  }
  // Stands outside the inner block, so the transaction object is gone by then. Faite is answered
  // whether or not something changed.
  if (change) zok->OuvrirSession();
  return ResultatAdaptation::Faite;
}

}  // namespace

// Shifts the set in place. When no week remains the set is emptied and the answer is false, so a
// caller may test either one.
bool DecalerSemainesAnnee(TypeDomaineHebdomadaire& semaines, const TDecalageAnnee& decalage, bool prolonger,
                          bool anneeEntiere) {
  if (!DecalerDomaine(semaines, decalage.S, decalage.E, prolonger, decalage.W) || semaines.EstVide()) {
    semaines = {};
    return false;
  }
  // The new year's last week, counted from 1. With S = 3 and E = 40 it is 37: a shifted set
  // holding all of weeks 1 to 37 becomes the whole-year set, while one lacking week 20 stays as it
  // is. The count is capped at 52, and below 1 there is no range to compare.
  const std::int32_t derniere = decalage.E - decalage.S;
  if (anneeEntiere && derniere >= 1 && (TDHAdaptation::Intervalle(1, std::min(derniere, 52)) - semaines).EstVide())
    semaines = TDHAdaptation::AnneeEntiere();
  return true;
}

ResultatAdaptation AdapterCoursALaNouvelleAnnee(TNetBase* base, std::int32_t sPlus1, std::int32_t e, std::int32_t w,
                                                const TQuinzaines& quinzaines) {
  // Each pointer depends on the one before it, so a null base or a missing context runs through to
  // the single SansBase test, before any transaction is opened.
  TContexteApplication* contexte = base != nullptr ? base->Contexte() : nullptr;
  TEmploiDuTemps* facade = contexte != nullptr ? TEmploiDuTemps::Instance(*contexte, base->GetNumero()) : nullptr;
  TAccesEmploiDuTemps* acces = contexte != nullptr ? TAccesEmploiDuTemps::Instance(*contexte, base->GetNumero()) : nullptr;
  if (facade == nullptr || acces == nullptr || TCours::Table(base) == nullptr) return ResultatAdaptation::SansBase;
  TAdaptationCours adaptation{base, *facade, *acces, TDecalageAnnee::DepuisPremiereSemaine(sPlus1, e, w), quinzaines};
  const ResultatAdaptation resultat = adaptationEnTransaction(base, [&] {
    // The numbers are gathered before any course is treated, because the treatment writes and
    // deletes in the table being walked. Children are left out: AdapterPere handles them with
    // their father.
    std::vector<std::uint32_t> cours;
    (void)TCours::PourChaqueSelon(
        base, [](const TypeCours& c) { return c.StatutCours == SC_EnseignementNormal && c.Parente != PC_CoursFils; },
        [&](std::uint32_t n) {
          cours.push_back(n);
          return false;
        });
    for (std::uint32_t n : cours) {
      TraiterMessagesEnAttenteDonnees(contexte);
      TypeCours c;
      if (!TCours::Lire(base, n, c)) continue;  // gone with an earlier one
      if (c.Parente == PC_CoursPere) {
        adaptation.AdapterPere(n);
      } else if (!adaptation.Adapter(n)) {
        // No possible week is left in the new year, so the course is deleted instead of being kept
        // empty.
        adaptation.Supprimer(n);
      }
    }
    if (adaptation.Change) MarquerDureesCoursARecalculer(base);
    return adaptation.Change;
  });
  // The recalculation waits until the transaction is over and works on the final weeks. It runs
  // whenever the answer is Faite, even without a change, and is left out if the base has no
  // repartition service.
  if (resultat == ResultatAdaptation::Faite) {
    if (IServicesRepartition* s = ServicesRepartition(*contexte, base->GetNumero())) {
      s->RecalculerValeursPlaces();
      s->ActualiserToutesRessources();
    }
  }
  return resultat;
}

// Works in three steps inside one transaction: the substitution links, the substitution courses,
// then the cancellations. None of them extends weeks at the year's ends.
ResultatAdaptation AdapterSubstitutsALaNouvelleAnnee(TNetBase* base, std::int32_t sPlus1, std::int32_t e,
                                                    std::int32_t w) {
  TContexteApplication* contexte = base != nullptr ? base->Contexte() : nullptr;
  TEmploiDuTemps* facade = contexte != nullptr ? TEmploiDuTemps::Instance(*contexte, base->GetNumero()) : nullptr;
  TAccesEmploiDuTemps* acces = contexte != nullptr ? TAccesEmploiDuTemps::Instance(*contexte, base->GetNumero()) : nullptr;
  if (facade == nullptr || acces == nullptr || TCours::Table(base) == nullptr) return ResultatAdaptation::SansBase;
  // Only fills the reference TAdaptationCours asks for; AdapterSubstitut does not read it. It must
  // be declared before the run and outlive it.
  const TQuinzaines sansQuinzaines;
  TAdaptationCours adaptation{base, *facade, *acces, TDecalageAnnee::DepuisPremiereSemaine(sPlus1, e, w),
                              sansQuinzaines};
  // AdapterRelations takes its two flags from this field, so the relations of a substitution are
  // shifted as strictly as the course itself.
  adaptation.Prolonger = false;
  TEmploiDuTempsParSemaine& edt = TEmploiDuTempsParSemaine::Instance(*contexte, base->GetNumero());
  return adaptationEnTransaction(base, [&] {
    // The substitution links.
    if (ILiensSubstitut* liens = ServicesSubstituts(*contexte, base->GetNumero()).Liens) {
      for (std::uint32_t s : liens->TousLesSubstituts()) {
        // Taking one substitution off may remove courses named later in the list, so each is
        // checked before use.
        if (!TCours::Existe(base, s)) continue;
        // The weeks before the shift are kept for two uses: to skip a link that does not move, and
        // to name the weeks to take off when none remain.
        const TDHAdaptation avant = liens->DomaineDuLien(s);
        TDHAdaptation semaines = avant;
        if (DecalerSemainesAnnee(semaines, adaptation.Decalage, false, false)) {
          if (semaines == avant) continue;
          if (TResultat* r = liens->ModifierDomaineLien(s, semaines))
            Liberer(r);  // a refused link keeps its weeks
          else
            adaptation.Change = true;
        } else {
          TDHAdaptation restant;
          if (TSubstituts::DeposerSubstitut(edt, s, avant, restant, 0)) adaptation.Change = true;
        }
      }
    }
    // The substitution courses.
    std::vector<std::uint32_t> substituts;
    (void)TCours::PourChaqueSelon(
        base, [](const TypeCours& c) { return TSubstituts::EstSubstitut(c.StatutCours); },
        [&](std::uint32_t n) {
          // This list is built after the links were treated, so it reflects what that first step
          // left in the table.
          substituts.push_back(n);
          return false;
        });
    for (std::uint32_t n : substituts) {
      TraiterMessagesEnAttenteDonnees(contexte);
      adaptation.AdapterSubstitut(edt, n);
    }
    // The cancellations.
    if (IAbsencesParSemaine* absences = edt.Services().Absences) {
      // Cancellations without weeks are only noted during the walk and deleted together after it,
      // so that the deletion does not disturb the list being read.
      std::vector<std::uint32_t> vides;
      for (const TAnnulationCours& a : absences->Annulations(0)) {
        TDHAdaptation semaines = a.Domaine;
        if (!DecalerSemainesAnnee(semaines, adaptation.Decalage, false, false)) {
          vides.push_back(a.Numero);
        } else if (semaines != a.Domaine) {
          absences->ModifierDomaineAnnulation(a.Numero, semaines);
          adaptation.Change = true;
        }
      }
      if (!vides.empty()) {
        absences->SupprimerAnnulations(vides);
        adaptation.Change = true;
      }
    }
    if (adaptation.Change) MarquerDureesCoursARecalculer(base);
    return adaptation.Change;
  });
}

ResultatAdaptation AdapterPeriodesALaNouvelleAnnee(TNetBase* base, std::int32_t sPlus1, std::int32_t e,
                                                   std::int32_t w) {
  // With no more than one period there is nothing to move, and the answer is Faite without a
  // transaction; the alternations are not shifted either in that case. A null base gets the same
  // answer.
  if (base == nullptr || TPeriode::Nombre(base) <= 1) return ResultatAdaptation::Faite;
  const TDecalageAnnee d = TDecalageAnnee::DepuisPremiereSemaine(sPlus1, e, w);
  try {
    return adaptationEnTransaction(base, [&] {
    const std::uint32_t annee = TPeriode::NumeroAnneeComplete(base);
    bool change = false;
    for (const auto& [periode, article] : TPeriode::Periodes(base)) {
      // The whole-year period is left as it is; only the others are shifted, or deleted when they
      // have no week left.
      if (periode == annee) continue;
      TDHAdaptation semaines = article.DomainePeriode;
      const bool reste = DecalerSemainesAnnee(semaines, d, true);
      if (reste && semaines == article.DomainePeriode) continue;
      const bool fait =
          reste ? ExecuterSurArticleGenre(GenrePeriode, base, "TOrdreModifierDomainePeriode", periode, nullptr, 0,
                                          [&semaines](TOrdreDBReseauModal* o) {
                                            // The order receives the new weeks as a 64-bit value
                                            // in its first parameter.
                                            o->SetInt64(0, TMethodesDomaine::VersInt64(semaines));
                                          })
                : ExecuterSurArticleGenre(GenrePeriode, base, "TOrdreSupprimerPeriode", periode, nullptr, 0);
      // Leaves the lambda by an exception because a false answer would only mean "nothing changed"
      // and would keep the periods already treated; the exception makes adaptationEnTransaction
      // roll them back.
      if (!fait) throw EAdaptationRefusee{};
      change = true;
    }
    // The alternations follow in the same transaction, with the values of the computed shift and
    // not the raw arguments; if they fail, the changes to the periods are undone too.
    if (!DecalerDomainesAlternances(base, d.S, d.E, d.W)) throw EAdaptationRefusee{};
    return change;
    });
  } catch (const EAdaptationRefusee&) {
    // Only this refusal becomes an answer; any other exception goes on to the caller, after the
    // rollback.
    return ResultatAdaptation::Refusee;
  }
}

ResultatAdaptation SupprimerModificationsHebdomadaires(TNetBase* base) {
  TContexteApplication* contexte = base != nullptr ? base->Contexte() : nullptr;
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  if (contexte == nullptr || zok == nullptr || TCours::Table(base) == nullptr) return ResultatAdaptation::SansBase;
  if (zok->EstEnLectureSeule()) return ResultatAdaptation::LectureSeule;
  // The work runs as one operation of the week-by-week layer, whose answer is not used: past the
  // checks above, Faite is returned whatever the operation answers.
  TEmploiDuTempsParSemaine& edt = TEmploiDuTempsParSemaine::Instance(*contexte, base->GetNumero());
  (void)edt.ExecuterOperation([&] {
    // Each status is listed anew, so a course removed while an earlier status was treated is not
    // met again. The numbers are gathered before the un-placing, which changes the table being
    // walked.
    for (std::uint8_t statut : {SC_Remplacement, SC_Annule, SC_Permanence}) {
      std::vector<std::uint32_t> cours;
      (void)TCours::PourChaqueSelon(
          base, [statut](const TypeCours& c) { return c.StatutCours == statut; },
          [&](std::uint32_t n) {
            cours.push_back(n);
            return false;
          });
      for (std::uint32_t n : cours) {
        // The whole year is handed over, so every week of the course is taken off, wherever it was
        // placed.
        TDHAdaptation restant;
        (void)TSubstituts::DeposerSubstitut(edt, n, TDHAdaptation::AnneeEntiere(), restant, 0);  // a refusal keeps it
      }
    }
    if (IAbsencesParSemaine* absences = edt.Services().Absences)
      for (const TAnnulationCours& a : absences->Annulations(0))
        absences->ModifierDomaineAnnulation(a.Numero, TDHAdaptation{});
    return true;
  });
  return ResultatAdaptation::Faite;
}

// Without a question, remplacer is used as the caller gave it. True comes only from the generation
// itself; a question refused or cancelled gives false and nothing is computed.
bool ProposerCalculJoursFeries(TNetBase* base, bool demander, bool remplacer) {
  if (base == nullptr) return false;
  if (demander) {
    std::string texte = adaptationTexte("WinAffJourFerie/VacancesNonDisponibles") + "\r\n";
    // Existing holidays make it a three-way question: Yes (6) computes and replaces, No (7)
    // computes with remplacer false, and any other answer gives up.
    if (NombreJoursFeries(base) > 0) {
      texte += adaptationTexte("WinAffJourFerie/ZoKRecalculeLesJoursFeries");
      const std::int32_t r = AfficherMessageDonnees(base->Contexte(), texte, adaptationGenreQuestion,
                                                    adaptationOui | adaptationNon | adaptationAnnuler);
      if (r != adaptationReponseOui && r != adaptationReponseNon) return false;
      remplacer = r == adaptationReponseOui;
    } else {
      // With no holiday recorded, the question is only whether to compute them, and remplacer
      // keeps the caller's value.
      texte += adaptationTexte("WinAffJourFerie/VoulezVousCalculerJoursFeries");
      if (AfficherMessageDonnees(base->Contexte(), texte, adaptationGenreQuestion, adaptationOui | adaptationNon) !=
          adaptationReponseOui)
        return false;
    }
  }
  return GenererJoursFeriesDeLAnneeScolaire(base, remplacer);
}

}  // namespace brevanor
