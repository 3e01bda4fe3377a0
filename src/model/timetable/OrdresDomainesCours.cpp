/*
 * Changes the weeks in which existing courses may take place. One order adds and withdraws weeks
 * on a list of courses, each inside its own transaction, so a refused course is rolled back and
 * noted while the others go on. The other order redistributes weeks between two sets, A and B, for
 * the normal teaching courses of a calendar, and stops at the first write error. In both, the
 * weeks of a course and those of its resource relations must change together, and a placed course
 * may have to be lifted first. The unit also tests whether a course fits a calendar.
 */
#include "model/timetable/OrdresDomainesCours.h"

#include <cstring>
#include <memory>
#include <string>

#include "core/objects/Serialisation.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/reference/AccesEmploiDuTemps.h"
#include "model/reference/year/DomainesAnnee.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/FrequenceCours.h"
#include "model/timetable/OrdresCoursSurModele.h"
#include "model/timetable/ServicesMoteur.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/RessourcesARafraichir.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"
#include "platform/Flux.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TOrdreModifierDomaineCours, TOrdreEmploiDuTemps)
BV_DEFINIR_CLASSE(TOrdreMajDomainesCours, TOrdreEmploiDuTemps)

namespace {

using TDH = TypeDomaineHebdomadaire;

// The write error of a course that is not a child: the course is rolled back, then the order
// ends with the error.
struct EDomainesErreurEcriture {
  // Travels with the exception and is returned to the caller of Traiter, so the handler must not
  // free it.
  TResultat* Erreur;
};
// A refusal of the course's change: its reasons (none: rolled back without a code).
struct EDomainesRefus {
  // A set with one bit per reason; an empty set is allowed and still rolls the course back.
  TypeEnsembleRaisonsRefus Raisons;
};
// Turns a reason number into its bit in the set: reason 3 gives 8.
constexpr TypeEnsembleRaisonsRefus domainesBit(std::uint8_t raison) { return TypeEnsembleRaisonsRefus{1} << raison; }

void domainesEcrireCalendrier(IFormatter* f, TNetBase* base, std::uint32_t calendrier, const char* ordre) {
  // A calendar that is set but has no ident throws before its cardinal is written; sent as 0 it
  // would be read as no calendar at all.
  const std::uint32_t ident = calendrier != 0 ? TCalendrier::GetIdent(base, calendrier) : 0;
  if (calendrier != 0 && ident == 0)
    throw ESerialisationReferenceInvalide(std::string(ordre) + " : calendrier " + std::to_string(calendrier));
  (void)f->EcrireCardinal(ident);
}

std::uint32_t domainesLireCalendrier(IFormatter* f, TNetBase* base, bool& inconnu) {
  std::uint32_t ident = 0;
  // A short read throws. The flag is assigned here in both directions, so the caller has no need
  // to clear it first.
  if (f->LireCardinal(ident) != 4) throw platform::EErreurFlux(MsgErreurLectureFlux);
  const std::uint32_t calendrier = ident != 0 ? TCalendrier::NumeroDIdent(base, ident) : 0;
  inconnu = ident != 0 && calendrier == 0;
  return calendrier;
}

// The three states in which a course counts as placed; the caller uses this to decide whether
// there is a place to restore.
bool domainesPlace(std::uint8_t etat) { return etat == EC_Impose || etat == EC_ToujoursPose || etat == EC_Pose; }

// The grid's weeks of the course's fortnight.
TDH domainesSemainesQuinzaine(TNetBase* base, std::uint8_t periode) {
  return DomaineFrequence(GrilleDeBase(base), FrequenceDeQuinzaine(periode));
}

// The order's children-first walk of a father, the course itself for another.
std::vector<std::uint32_t> domainesFamille(TNetBase* base, std::uint32_t cours, const TypeCours& article) {
  // The course itself is at index 0, so a loop starting at 1 visits just the children. A course
  // that is not a father gives a family of one.
  std::vector<std::uint32_t> famille{cours};
  if (article.Parente == PC_CoursPere)
    for (std::uint32_t fils : TCours::GetCoursFils(base, cours)) famille.push_back(fils);
  return famille;
}

// Writes the course through the timetable access after the change; the answer of the write.
template <class F>
TResultat* domainesEcrire(TNetBase* base, TAccesEmploiDuTemps* acces, std::uint32_t cours, F&& changer) {
  // Makes the course current, lets the caller edit the record in the table's buffer, then saves
  // it. The function passed in must not move the course table, or the save would go to another
  // record.
  TNetGenre* table = TCours::Table(base);
  if (table == nullptr || !table->AllerA(cours)) return Creer<TErreurArticleInexistant>();
  changer(*reinterpret_cast<TypeCours*>(table->Article()));
  return acces->EnregistrerCoursCourant();
}

}  // namespace

// ---------------------------------------------------------------------------
// TOrdreModifierDomaineCours

void TOrdreModifierDomaineCours::SerialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeRequete(f);
  EcrireCours(f, Cours);
  fluxemploidutemps::EcrireDomaine(f, Ajouter);
  fluxemploidutemps::EcrireDomaine(f, Retirer);
  domainesEcrireCalendrier(f, NetBase(), Calendrier, "TOrdreModifierDomaineCours");
}

void TOrdreModifierDomaineCours::DeserialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeRequete(f);
  LireCours(f, Cours);
  fluxemploidutemps::LireDomaine(f, Ajouter);
  fluxemploidutemps::LireDomaine(f, Retirer);
  Calendrier = domainesLireCalendrier(f, NetBase(), CalendrierInconnu);
  // Souple is not part of the request, so a decoded order runs with the options chosen for false.
  Souple = false;
}

void TOrdreModifierDomaineCours::SerialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeReponse(f);
  // The refusals are the order's real answer for single courses, since Traiter returns null even
  // when some of them were refused.
  EcrireRefusMultiple(f, Refus);
}

void TOrdreModifierDomaineCours::DeserialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeReponse(f);
  LireRefusMultiple(f, Refus);
}

TResultat* TOrdreModifierDomaineCours::Traiter() {
  // Cleared on each run, so the list holds the refusals of this run alone. A null result therefore
  // means that the order ran to its end, and the caller must look at Refus to know which reasons
  // were met.
  Refus.clear();
  if (Cours.empty() || (Ajouter.EstVide() && Retirer.EstVide())) return nullptr;
  // A week both added and withdrawn is refused as contradictory; without the test the withdrawal
  // would win, being applied last.
  if (!(Ajouter & Retirer).EstVide()) return Creer<TErreurArgumentsInvalides>();
  TNetBaseZoK* base = NetBase();
  TAccesEmploiDuTemps* acces = AccesEmploiDuTemps();
  TNetGenre* table = TCours::Table(base);
  if (base == nullptr || acces == nullptr || table == nullptr || ContexteOrdre == nullptr)
    return Creer<TErreurArgumentsInvalides>();
  // Calendar 0 means that the courses keep theirs; any other must exist.
  if (CalendrierInconnu || (Calendrier != 0 && !TCalendrier::Existe(base, Calendrier)))
    return Creer<TErreurArticleInexistant>();
  TEmploiDuTemps* facade = TEmploiDuTemps::Instance(*ContexteOrdre, static_cast<std::int32_t>(NumeroBase));
  if (facade == nullptr) return Creer<TErreurArgumentsInvalides>();

  TPositionGardee position(table);
  IAbsencesParSemaine* absences =
      TEmploiDuTempsParSemaine::Instance(*ContexteOrdre, static_cast<std::int32_t>(NumeroBase)).Services().Absences;
  // Without an absence service there is no analyser, and the collision test further down is
  // skipped.
  const std::unique_ptr<IAnalyseurSuperposition> analyseur =
      absences != nullptr ? absences->CreerAnalyseur(29) : nullptr;
  // Released over the courses in every case (compacted when the lock comes back to 0).
  TCompactageBloque verrou(*facade, Cours);

  const std::uint8_t optionsDepose = Souple ? 5 : 1;
  const std::uint8_t optionsPose = Souple ? 24 : 16;
  // The loop runs over a copy, so that no call made inside it can disturb the iteration through
  // the member.
  const std::vector<std::uint32_t> liste = Cours;
  for (std::uint32_t c : liste) {
    TypeCours article;
    if (c == 0 || !TCours::Lire(base, c, article)) {
      TEmploiDuTemps::AjouterRefus(Refus, RDom_CoursInexistant);
      continue;
    }
    if (article.Parente == PC_CoursFils) {
      TEmploiDuTemps::AjouterRefus(Refus, RDom_CoursFils);
      continue;
    }
    // With possible weeks 1, 2, 3, week 4 added and week 1 withdrawn, the result is 2, 3, 4, then
    // cut to the periods of the calendar the course has now.
    const TDH nouveaux = DomaineDansPeriodes((article.DomainePotentiel | Ajouter) - Retirer, article.Calendrier);
    // A course left without a possible week is deleted instead of being kept empty; reasons
    // against the deletion go to the same list of refusals.
    if (nouveaux.EstVide()) {
      TEmploiDuTemps::AjouterRaisons(Refus, SupprimerUnCours(*facade, c, 1));
      continue;
    }
    if (Calendrier != 0 && !CoursCompatibleCalendrier(base, c, Calendrier)) {
      TEmploiDuTemps::AjouterRefus(Refus, RDom_Calendrier);
      continue;
    }
    const std::vector<std::uint32_t> famille = domainesFamille(base, c, article);
    // The weeks in which the course is to be placed again afterwards. With new weeks 2, 3, 4 and a
    // fortnight made of 2 and 4 it is 2 and 4; for a course that is not placed it stays empty, and
    // the replacement steps below are skipped.
    const TDH garder = domainesPlace(article.Etat)
                           ? nouveaux & domainesSemainesQuinzaine(base, article.Periode)
                           : TDH{};
    // Read before the course is lifted, because its place is needed to put it back and would be
    // lost afterwards.
    TypeOccupationCours occupation = TCours::GetOccupation(base, c);
    occupation.Domaine = garder;
    if (!garder.EstVide()) {
      bool filsNonPlace = false;
      for (std::size_t i = 1; i < famille.size(); ++i) {
        TypeCours fils;
        if (TCours::Lire(base, famille[i], fils) &&
            (fils.DomaineCours & domainesSemainesQuinzaine(base, fils.Periode)).EstVide())
          filsNonPlace = true;
      }
      // A father is put back as a whole, so one child without a placed week in its fortnight is
      // enough to refuse the change.
      if (filsNonPlace) {
        TEmploiDuTemps::AjouterRefus(Refus, RDom_Replacement);
        continue;
      }
      // The mask is applied again to the answer, so findings outside it do not count as a
      // collision. These tests come before the transaction, which leaves nothing to roll back on a
      // refusal.
      if (analyseur != nullptr &&
          (analyseur->Analyser(c, FaireOccupation(occupation.Place, occupation.Duree, occupation.Periode, garder),
                               MasqueCollisionsDomaine) &
           MasqueCollisionsDomaine) != 0) {
        TEmploiDuTemps::AjouterRefus(Refus, RDom_Collision);
        continue;
      }
    }

    // The course's change, whole or not at all.
    TTransactionGardee transaction(base->DebuterTransaction(false));
    try {
      // The course is lifted over the whole year before its weeks change; the records are not
      // rewritten under a course still in place.
      if (DeposerUnCours(*facade, c, TDH::AnneeEntiere(), optionsDepose) != 0) throw EDomainesRefus{domainesBit(RDom_Replacement)};
      for (std::uint32_t k : famille) {
        TResultat* erreur = domainesEcrire(base, acces, k, [&](TypeCours& m) {
          // Father and children receive the same possible weeks, those computed from the record of
          // the course in the list.
          m.DomainePotentiel = nouveaux;
          if (Calendrier != 0) m.Calendrier = Calendrier;
        });
        if (erreur != nullptr) {
          // A failed write on the listed course ends the whole order with its error. On a child
          // the error is freed here and becomes a refusal, so the next course is still handled.
          if (k == c) throw EDomainesErreurEcriture{erreur};
          Liberer(erreur);
          throw EDomainesRefus{0};  // a child: rolled back, no code
        }
      }
      const std::uint32_t alternancePere = TCours::GetAlternance(base, c);
      for (std::uint32_t k : famille) {
        for (std::uint32_t relation : TRelationCoursRessource::RelationsDuCours(base, k)) {
          // Relations have their own weeks and get the same addition and withdrawal, starting from
          // what each one held; one refusal undoes the whole course.
          const TDH semaines = (TRelationCoursRessource::GetDomaine(base, relation) | Ajouter) - Retirer;
          // The weeks come from the course: a child's own checks are not asked again (1).
          if (SetDomaineRelationCoursRessource(*facade, relation, semaines, {}, 137) != 0)
            throw EDomainesRefus{domainesBit(RDom_Replacement)};
        }
        TypeCours lu;
        if (!TCours::Lire(base, k, lu)) throw EDomainesRefus{0};
        const std::uint32_t alternance = k != c && lu.Periode == article.Periode
                                             ? alternancePere
                                             : TCours::CalculerAlternance(base, lu, TDH{});
        if (TResultat* erreur = domainesEcrire(base, acces, k, [&](TypeCours& m) { m.Alternance = alternance; })) {
          Liberer(erreur);
          throw EDomainesRefus{0};
        }
      }
      if (!garder.EstVide()) {
        if (TEmploiDuTemps::EstRefuse(PlacerCoursOccupation(*facade, c, occupation, optionsPose)))
          throw EDomainesRefus{domainesBit(RDom_Replacement)};
        // The course was lifted and placed anew, so its lock has to be set again to match the
        // state read at the start: 1 for EC_Impose, 2 for EC_ToujoursPose.
        if (article.Etat == EC_Impose || article.Etat == EC_ToujoursPose) {
          const TypeEnsembleRaisonsRefus raisons =
              VerrouillerUnCours(*facade, c, article.Etat == EC_Impose ? 1 : 2);
          if (raisons != 0) throw EDomainesRefus{raisons};
        }
      }
    } catch (const EDomainesRefus& e) {
      transaction.Annuler();
      TEmploiDuTemps::AjouterRaisons(Refus, e.Raisons);
      continue;
    } catch (const EDomainesErreurEcriture& e) {
      transaction.Annuler();  // the course keeps its weeks and its place
      return e.Erreur;
    }
    // A failed commit ends the order; the remaining courses are not tried.
    if (TErreur* erreur = transaction.Valider()) return erreur;
  }
  return nullptr;
}

// ---------------------------------------------------------------------------
// TOrdreMajDomainesCours

void TOrdreMajDomainesCours::SerialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeRequete(f);
  domainesEcrireCalendrier(f, NetBase(), Calendrier, "TOrdreMajDomainesCours");
  // The four sets follow the calendar in this order, and DeserialiserModeRequete walks the same
  // list.
  for (const TDH* d : {&A, &ANouveau, &B, &BNouveau}) fluxemploidutemps::EcrireDomaine(f, *d);
}

void TOrdreMajDomainesCours::DeserialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeRequete(f);
  Calendrier = domainesLireCalendrier(f, NetBase(), CalendrierInconnu);
  for (TDH* d : {&A, &ANouveau, &B, &BNouveau}) fluxemploidutemps::LireDomaine(f, *d);
}

TDH TOrdreMajDomainesCours::Transformer(const TDH& s) const {
  // All weeks of A and B are taken out first, then each new set is added if the domain touched the
  // matching old one. With A = 2, B = 3, ANouveau = 3 and BNouveau = 2, the weeks 1, 2 become 1,
  // 3: only A was touched.
  TDH r = s - (A | B);
  if (!(s & A).EstVide()) r = r | ANouveau;
  if (!(s & B).EstVide()) r = r | BNouveau;
  const TParametresEvaluation* evaluation = ParametresEvaluation(NetBase());
  // A result equal to the evaluation's weeks of the year is replaced by the full-year domain, so
  // that a whole year has one form.
  if (evaluation != nullptr && r == evaluation->SemainesAnnee) r = TDH::AnneeEntiere();
  return r;
}

TResultat* TOrdreMajDomainesCours::Traiter() {
  // Weeks may move between the two sets but not appear or vanish: A = 1, 2 with B = 3 may become 1
  // with 2, 3, but not 1 with 3.
  if ((A | B) != (ANouveau | BNouveau)) return Creer<TErreurArgumentsInvalides>();
  TNetBaseZoK* base = NetBase();
  TAccesEmploiDuTemps* acces = AccesEmploiDuTemps();
  TNetGenre* table = TCours::Table(base);
  TNetGenre* relations = TRelationCoursRessource::Table(base);
  // Unlike in the other order, 0 has no special meaning here: the calendar is looked up whatever
  // its value.
  if (CalendrierInconnu || base == nullptr || !TCalendrier::Existe(base, Calendrier))
    return Creer<TErreurArticleInexistant>();
  if (A == ANouveau) return nullptr;
  TServicesEmploiDuTemps* services = Services();
  // Closed weeks may not be redistributed; the test applies when a calendar service is present.
  if (services != nullptr && services->Calendriers != nullptr &&
      !((A | B) & services->Calendriers->SemainesCloturees(services->Calendriers->GetRang(Calendrier))).EstVide())
    return Creer<TErreurOperationRefusee>();
  TEmploiDuTemps* facade =
      ContexteOrdre != nullptr ? TEmploiDuTemps::Instance(*ContexteOrdre, static_cast<std::int32_t>(NumeroBase)) : nullptr;
  // The facade is null whenever ContexteOrdre is, so this test also covers the places below where
  // the context is dereferenced.
  if (acces == nullptr || table == nullptr || relations == nullptr || facade == nullptr)
    return Creer<TErreurArgumentsInvalides>();

  // The walk just collects numbers; deletions and writes wait until it has ended, so the table
  // does not change under it.
  std::vector<std::uint32_t> aSupprimer, aModifier;
  (void)TCours::PourChaqueSelon(
      base, [&](const TypeCours& c) { return c.StatutCours == SC_EnseignementNormal && c.Calendrier == Calendrier; },
      [&](std::uint32_t n) {
        TypeCours c;
        if (!TCours::Lire(base, n, c)) return false;
        // With A = 5 and an empty ANouveau, a course possible in week 5 alone goes to the
        // deletions, and one possible in 5 and 6 is modified. Children with exactly those weeks
        // are put in neither list.
        if (ANouveau.EstVide() && c.DomainePotentiel == A) {
          // A course is modified when it holds the whole of A or the whole of B; one holding just
          // a part of each is passed over.
          if (c.Parente != PC_CoursFils) aSupprimer.push_back(n);
        } else if ((A - c.DomainePotentiel).EstVide() || (B - c.DomainePotentiel).EstVide()) {
          aModifier.push_back(n);
        }
        return false;
      });
  if (!aSupprimer.empty()) (void)SupprimerCours(*facade, aSupprimer, 3);  // refusals not reported

  TPositionGardee positionCours(table);
  TPositionGardee positionRelations(relations);
  const std::vector<std::uint32_t> aucun;
  TCompactageBloque verrou(*facade, aucun);  // released over no course

  IServicesMoteur* moteur = ServicesMoteur(*ContexteOrdre, static_cast<std::int32_t>(NumeroBase));
  // First pass, before any weeks are rewritten: it lifts the courses whose new weeks leave nothing
  // in their fortnight, since these could not stay where they are.
  for (std::uint32_t n : aModifier) {
    TypeCours c;
    if (!TCours::Lire(base, n, c)) continue;
    if (!(Transformer(c.DomainePotentiel) & domainesSemainesQuinzaine(base, c.Periode)).EstVide()) continue;
    // A child is lifted through its father, and it is the father's placed weeks that decide
    // whether there is anything to lift.
    const std::uint32_t cible = c.Parente == PC_CoursFils ? c.CoursPere : n;
    if (TCours::GetDomaine(base, cible).EstVide()) continue;  // nothing placed
    // The engine is required only once a course really has to be lifted; without such a course the
    // order runs without it.
    if (moteur == nullptr) return Creer<TErreurNonImplemente>();
    moteur->DeposerCoursSurDomaine(cible, TDH::AnneeEntiere(), false);
  }
  for (std::uint32_t n : aModifier) {
    // Tested again because the deletions above may have taken away a course collected by the walk.
    if (!TCours::Existe(base, n)) continue;
    TResultat* erreur = domainesEcrire(base, acces, n, [&](TypeCours& m) {
      m.DomainePotentiel = Transformer(m.DomainePotentiel);
      // Relies on the possible weeks written just before, so the two assignments cannot be
      // swapped. A course without placed weeks stays without.
      if (!m.DomaineCours.EstVide())
        m.DomaineCours = m.DomainePotentiel & domainesSemainesQuinzaine(base, m.Periode);
    });
    if (erreur != nullptr) return erreur;  // the order path rolls every change back
    for (std::uint32_t r : TRelationCoursRessource::RelationsDuCours(base, n)) {
      const TDH semaines = TRelationCoursRessource::GetDomaine(base, r);
      // Relations that touch neither set are left alone, and the table is moved only for one that
      // will be rewritten or deleted.
      if ((semaines & (A | B)).EstVide() || !relations->AllerA(r)) continue;
      const TDH nouvelles = Transformer(semaines);
      // A relation left without weeks is deleted instead of being saved empty.
      if (nouvelles.EstVide()) {
        erreur = acces->SupprimerRelationCourante();
      } else {
        reinterpret_cast<TypeRelationCoursRessource*>(relations->Article())->DomaineRelation = nouvelles;
        erreur = acces->EnregistrerRelationCourante();
      }
      if (erreur != nullptr) return erreur;
    }
  }
  // Reached only when each write has succeeded: resources are marked and the yearly occupation
  // recalculated after the last change, so that they see the final weeks.
  AjouterToutesRessourcesAMettreAJour(*ContexteOrdre, static_cast<std::int32_t>(NumeroBase));
  if (moteur != nullptr) moteur->RecalculerOccupationAnnuelle(false);
  return nullptr;
}

// ---------------------------------------------------------------------------

bool CoursCompatibleCalendrier(TNetBase* base, std::uint32_t cours, std::uint32_t calendrier) {
  TypeCours article;
  if (!TCours::Lire(base, cours, article)) return false;
  // Courses that are not normal teaching are accepted for any calendar, but without a calendar
  // service the answer for a normal one is no.
  if (article.StatutCours != SC_EnseignementNormal) return true;
  TContexteApplication* contexte = base->Contexte();
  ICalendriersEmploiDuTemps* calendriers =
      contexte != nullptr ? ServicesEmploiDuTemps(*contexte, base->GetNumero()).Calendriers : nullptr;
  if (calendriers == nullptr) return false;
  // A domain fits when cutting it to the calendar's periods changes nothing: if weeks 1, 2, 3 come
  // back as 1, 2, it does not fit. An empty domain fits.
  const auto dans = [&](const TDH& d) { return d.EstVide() || calendriers->DomaineDansPeriodes(calendrier, d) == d; };
  const auto convient = [&](std::uint32_t k) {
    TypeCours c;
    if (!TCours::Lire(base, k, c) || !dans(c.DomainePotentiel)) return false;
    // The relations must fit as well, since their weeks may differ from the course's; they are
    // first limited to the weeks of the year.
    for (std::uint32_t r : TRelationCoursRessource::RelationsDuCours(base, k))
      if (!dans(TRelationCoursRessource::GetDomaine(base, r) & TDH::AnneeEntiere())) return false;
    return true;
  };
  // A father fits only if each child does, so one unsuitable child is enough to answer no before
  // the father itself is tested.
  if (article.Parente == PC_CoursPere)
    for (std::uint32_t fils : TCours::GetCoursFils(base, cours))
      if (!convient(fils)) return false;
  return convient(cours);
}

void InitialiserOrdresDomainesCours() {
  EnregistrerClasse(TOrdreModifierDomaineCours::ClasseStatique());
  EnregistrerClasse(TOrdreMajDomainesCours::ClasseStatique());
}

}  // namespace brevanor
