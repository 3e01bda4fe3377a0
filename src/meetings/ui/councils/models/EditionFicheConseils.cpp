/*
 * Applies a change to each selected council and reports the outcome. ModifierRubriqueConseils
 * turns a section and its chosen elements into one operation per council, which
 * AppliquerAuxConseils runs after a Yes, each in its own transaction. The operations answer
 * Change, Ignore or Refuse, and that answer decides whether the council is dated, left alone or
 * undone. The busy tests share one search over the placed councils of the session. The mandatory
 * mark of a teacher follows its own path in BasculerProfesseurObligatoire, where setting the mark
 * is one order over the councils and clearing it goes council by council.
 */
#include "meetings/ui/councils/models/EditionFicheConseils.h"

#include "kernel/Traduire.h"
#include "meetings/councils/OccupationConseils.h"
#include "meetings/ui/councils/models/FicheConseils.h"
#include "meetings/councils/OrdresConseilsDeClasse.h"
#include "model/courses/Classes.h"
#include "model/courses/Professeurs.h"
#include "model/timetable/relations/OrdresRelationCoursRessource.h"
#include "model/councils/ConseilsDeClasse.h"
#include "model/councils/ConvocationsConseil.h"
#include "model/councils/CoursConseil.h"
#include "model/councils/ParticipantsConseil.h"
#include "model/courses/Cours.h"
#include "model/orders/ResultatParCode.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

// Only these three states give a course a place to compare; in any other state Place is not used
// by the overlap search.
bool efcPlace(std::uint8_t etat) { return etat == EC_Impose || etat == EC_ToujoursPose || etat == EC_Pose; }

// The placed councils of the council's session overlapping it (itself included), each with
// its course; none when the council is not placed.
template <typename F>
bool efcAucunChevauchant(TNetBase* base, std::uint32_t conseil, F&& occupe) {
  // Answers true when occupe accepts no overlapping council, so the callers negate it to get
  // "busy". The search stops at the first council accepted.
  TypeConseilDeClasse c;
  TypeCours cours;
  // Without a readable, placed course there is no time to collide with, so nobody counts as busy
  // for this council.
  if (!TConseilDeClasse::Lire(base, conseil, c) || !TCours::Lire(base, c.Cours, cours) || !efcPlace(cours.Etat))
    return true;
  for (const std::uint32_t autre : TConseilDeClasse::DeSession(base, c.Session)) {
    TypeConseilDeClasse a;
    TypeCours ca;
    if (!TConseilDeClasse::Lire(base, autre, a) || !TCours::Lire(base, a.Cours, ca) || !efcPlace(ca.Etat)) continue;
    // The ends are exclusive: a council at place 10 lasting 4 does not overlap one at place 14,
    // since 14 < 14 fails, but overlaps one at place 13. The council itself passes this test too,
    // so someone already in it counts as busy.
    if (PlagesSeChevauchent(cours.Place, cours.Duree, ca.Place, ca.Duree) && occupe(autre, a, ca)) return false;
  }
  return true;
}

double efcMaintenant(TNetBase* base) { return base->Contexte() != nullptr ? base->Contexte()->Maintenant() : 0; }

}  // namespace

TBilanEditionConseils AppliquerAuxConseils(TNetBase* base, const std::vector<std::uint32_t>& conseils,
                                           const std::string& question, const TOperationConseil& operation,
                                           IServicesEditionFicheConseils& services) {
  TBilanEditionConseils bilan;
  if (base == nullptr || conseils.empty() || !services.Confirmer(question)) return bilan;
  bilan.Confirme = true;
  services.AvantChangement();
  // The loop and ApresChangement use this copy, so a change to the caller's list during the
  // operations cannot disturb the iteration.
  const std::vector<std::uint32_t> copie = conseils;
  for (const std::uint32_t conseil : copie) {
    TIssueConseil issue = TIssueConseil::Ignore;
    bool fait = false;
    try {
      fait = EssayerDansTransaction(base, [&] {
        TResultatParCode* refus = nullptr;
        issue = operation(conseil, &refus);
        delete refus;
        // An ignored council ends its transaction as a success without touching the modification
        // date; a refused one returns false, which undoes what its operation had already done.
        if (issue != TIssueConseil::Change) return issue == TIssueConseil::Ignore;
        TResultatParCode* r = nullptr;
        // The date belongs to the same transaction as the change: if it is refused, the change
        // goes too and the council counts as refused.
        const bool date =
            ModifierDerniereModifCoursConseil(base, TConseilDeClasse::CoursDe(base, conseil), efcMaintenant(base), &r);
        delete r;
        if (!date) issue = TIssueConseil::Refuse;
        return date;
      });
    } catch (const TExceptionInfosResultatParCode&) {
      issue = TIssueConseil::Refuse;
    }
    // A transaction that fails after the operation answered Change must not be counted as a
    // change, so it becomes a refusal here.
    if (!fait) issue = issue == TIssueConseil::Ignore ? TIssueConseil::Ignore : TIssueConseil::Refuse;
    if (issue == TIssueConseil::Change) ++bilan.Changes;
    else if (issue == TIssueConseil::Ignore) ++bilan.Ignores;
    else ++bilan.Refuses;
  }
  services.ApresChangement(copie);
  if (bilan.Refuses > 0)
    services.Message(TraduireOuCle("WinEdCnsConseilsRefuses") + " (" + std::to_string(bilan.Refuses) + ")");
  return bilan;
}

bool PresidentOccupeAuConseil(TNetBase* base, std::uint32_t conseil, std::uint32_t president) {
  if (president == 0) return false;
  // The president is a field of the course, so the callback needs neither the council's number nor
  // its record.
  return !efcAucunChevauchant(base, conseil, [&](std::uint32_t, const TypeConseilDeClasse&, const TypeCours& c) {
    return c.PresidentConseil == president;
  });
}

bool ParticipantOccupeAuConseil(TNetBase* base, std::uint32_t conseil, std::uint8_t genre, std::uint32_t participant) {
  if (participant == 0) return false;
  return !efcAucunChevauchant(base, conseil, [&](std::uint32_t autre, const TypeConseilDeClasse&, const TypeCours&) {
    return TConvocationConseil::ChercherParticipant(base, genre, participant, autre) != 0;
  });
}

bool RessourceOccupeeAuConseil(TNetBase* base, std::uint32_t conseil, std::uint8_t genre, std::uint32_t ressource) {
  if (ressource == 0) return false;
  return !efcAucunChevauchant(base, conseil, [&](std::uint32_t, const TypeConseilDeClasse& a, const TypeCours&) {
    return TRelationCoursRessource::ChercherParRessourceEtCours(base, genre, ressource, a.Cours);
  });
}

TIssueConseil ModifierPresidentConseil(TNetBase* base, std::uint32_t conseil, std::uint32_t remplace,
                                       std::uint32_t nouveau, TResultatParCode** refus) {
  TypeCours cours;
  const std::uint32_t numeroCours = TConseilDeClasse::CoursDe(base, conseil);
  if (!TCours::Lire(base, numeroCours, cours)) return TIssueConseil::Ignore;
  // The council itself is part of this test, so a president already presiding it while it is
  // placed is ignored here; the equality test below covers councils that are not placed.
  if (nouveau != 0 && PresidentOccupeAuConseil(base, conseil, nouveau)) return TIssueConseil::Ignore;
  // Adding where a president sits replaces him there.
  if (remplace == 0) remplace = cours.PresidentConseil;
  // With president 7 in place, remplace 0 has become 7 and passes, while remplace 5 is ignored. In
  // a mixed selection only the councils presided by the one replaced change.
  if (cours.PresidentConseil != remplace) return TIssueConseil::Ignore;
  if (cours.PresidentConseil == nouveau) return TIssueConseil::Ignore;
  return ModifierPresidentConseilCoursConseil(base, numeroCours, nouveau, refus) ? TIssueConseil::Change
                                                                               : TIssueConseil::Refuse;
}

TIssueConseil ModifierConvocationConseil(TNetBase* base, std::uint32_t conseil, std::uint8_t genre,
                                         std::uint32_t remplace, std::uint32_t nouveau, TResultatParCode** refus) {
  if (!TConseilDeClasse::Existe(base, conseil)) return TIssueConseil::Ignore;
  // Other participants are not tested for their time and may be convoked to overlapping councils.
  if (nouveau != 0 && (genre == GPC_Eleve || genre == GPC_ParentDEleve) &&
      ParticipantOccupeAuConseil(base, conseil, genre, nouveau))
    return TIssueConseil::Ignore;
  bool fait = false;
  if (remplace != 0) {
    const std::uint32_t convocation = TConvocationConseil::ChercherParticipant(base, genre, remplace, conseil);
    if (convocation == 0) return TIssueConseil::Ignore;
    // A replacement rewrites the person on the existing convocation instead of deleting it and
    // creating another.
    fait = nouveau != 0 ? ModifierRessourceConvoqueeConvocationConseil(base, convocation, genre, nouveau, refus)
                        : SupprimerConvocationConseil(base, convocation, refus);
  } else {
    if (nouveau == 0) return TIssueConseil::Ignore;
    // The busy test above does not catch a person already convoked when the council is not placed
    // or the genre is another participant, so this check keeps an addition from convoking twice.
    if (TConvocationConseil::ChercherParticipant(base, genre, nouveau, conseil) != 0) return TIssueConseil::Ignore;
    fait = CreerConvocationConseil(base, conseil, genre, nouveau, refus);
  }
  return fait ? TIssueConseil::Change : TIssueConseil::Refuse;
}

TIssueConseil ModifierRessourceConseil(TNetBase* base, std::uint32_t conseil, std::uint8_t genre,
                                       std::uint32_t remplace, std::uint32_t nouveau, bool plusieurs,
                                       TResultatParCode** refus) {
  const std::uint32_t cours = TConseilDeClasse::CoursDe(base, conseil);
  if (cours == 0) return TIssueConseil::Ignore;
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  // Only the first room found is replaced. When a single council is changed, remplace stays 0 and
  // the room is added beside those it has.
  if (remplace == 0 && genre == GenreSalle && plusieurs) {
    const std::vector<std::uint32_t> salles =
        TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, cours, GenreSalle, annee);
    if (!salles.empty()) remplace = salles.front();
  }
  // The second test is needed because an unplaced council never reports a busy resource, and the
  // resource may already belong to its course.
  if (nouveau != 0 && (RessourceOccupeeAuConseil(base, conseil, genre, nouveau) ||
                       TRelationCoursRessource::ChercherParRessourceEtCours(base, genre, nouveau, cours)))
    return TIssueConseil::Ignore;
  // The relation calls made through this object return no result here, so the function answers
  // Change after them; refus is filled only by the removal path.
  TTransactionCoursEtRelationPourConseil relations(base);
  if (remplace == 0) {
    if (nouveau == 0) return TIssueConseil::Ignore;
    relations.CreerRelation(cours, genre, nouveau, false);
    return TIssueConseil::Change;
  }
  // The replaced resource must be linked to this course over the whole year; otherwise the council
  // is skipped and nothing is deleted.
  std::uint32_t relation = 0;
  if (!TRelationCoursRessource::ChercherRelation(base, genre, remplace, cours, annee, false, {}, relation))
    return TIssueConseil::Ignore;
  if (nouveau == 0)
    return EnleverRessourceDuConseil(base, conseil, genre, remplace, refus) ? TIssueConseil::Change
                                                                           : TIssueConseil::Refuse;
  // The mark is read before the deletion, since the new relation must carry it over: a mandatory
  // teacher's replacement is mandatory too.
  TypeRelationCoursRessource avant;
  const bool obligatoire = TRelationCoursRessource::Lire(base, relation, avant) && avant.RessourceObligatoire != 0;
  relations.SupprimerRelation(relation);
  relations.CreerRelation(cours, genre, nouveau, obligatoire);
  return TIssueConseil::Change;
}

namespace {

// The count shown in the question and the order itself use this same mask, so both judge a
// council's place by the same conflicts.
constexpr std::uint8_t efcContraintesObligatoire = OccCoursGenant | OccIndisponible;

// A course may hold several classes, and each class has two main teacher fields; a match in one of
// them is enough.
bool efcProfesseurPrincipal(TNetBase* base, std::uint32_t cours, std::uint32_t professeur) {
  for (const std::uint32_t classe : TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(
           base, cours, GenreClasse, TypeDomaineHebdomadaire::AnneeEntiere())) {
    TypeClasse c;
    if (TAccesClasses::LireArticle(base, classe, c) && (c.ProfPrincipal == professeur || c.ProfPrincipal2 == professeur)) return true;
  }
  return false;
}

}  // namespace

TBilanObligatoire BasculerProfesseurObligatoire(TNetBase* base, const std::vector<std::uint32_t>& conseils,
                                                std::uint32_t professeur, bool obligatoire,
                                                IServicesEditionFicheConseils& services) {
  TBilanObligatoire bilan;
  bilan.Restants = conseils;
  if (base == nullptr || conseils.empty() || professeur == 0) return bilan;
  // obligatoire describes the present state, not the one wanted: true clears the mark, false sets
  // it.
  if (obligatoire) {
    services.AvantChangement();
    for (const std::uint32_t conseil : conseils) {
      const std::uint32_t cours = TConseilDeClasse::CoursDe(base, conseil);
      if (efcProfesseurPrincipal(base, cours, professeur)) continue;
      (void)EssayerDansTransaction(base, [&] {
        // The teacher may have several relations with the course, and each marked one is cleared.
        // Returning false at the first refusal undoes those already cleared in this council.
        for (const std::uint32_t relation :
             TRelationCoursRessource::RelationsDuCoursPourRessource(base, cours, GenreProfesseur, professeur)) {
          TypeRelationCoursRessource r;
          if (!TRelationCoursRessource::Lire(base, relation, r) || r.RessourceObligatoire == 0) continue;
          r.RessourceObligatoire = 0;
          if (!ModifierRelationCoursRessource(base->Contexte(), base->GetNumero(), relation, r)) return false;
        }
        TResultatParCode* d = nullptr;
        const bool fait = ModifierDerniereModifCoursConseil(base, cours, efcMaintenant(base), &d);
        delete d;
        return fait;
      });
    }
    bilan.Fait = true;
    services.ApresChangement(bilan.Restants);
    return bilan;
  }
  std::vector<std::uint32_t> aDeplacer, sans;
  // Sorts the councils by whether their present place would be refused once the teacher is
  // mandatory. With 5 councils and 2 refused, the question receives 5 and 2, and answer 2 leaves 3
  // in Restants.
  for (const std::uint32_t conseil : conseils)
    (PlaceRefuseeSiObligatoire(base, conseil, professeur, efcContraintesObligatoire, true) ? aDeplacer : sans)
        .push_back(conseil);
  int choix = 1;
  if (!aDeplacer.empty()) {
    choix = services.DemanderRendreObligatoire(TAccesProfesseurs::GetNomFormate(base, professeur, 0), conseils.size(),
                                               aDeplacer.size());
    // Stopping here comes before AvantChangement, so the display is untouched, Fait stays false
    // and Restants still holds the whole selection.
    if (choix == 0) return bilan;
  }
  services.AvantChangement();
  if (choix == 2) bilan.Restants = sans;
  TResultatParCode* r = nullptr;
  bilan.Fait = RendreObligatoireProfesseurDansConseils(base, bilan.Restants, professeur, true,
                                                       efcContraintesObligatoire, &r, 0, &bilan.Depositionnes);
  // The text is copied out because r is deleted before the message is shown, after the display has
  // been refreshed.
  const std::string refus = r != nullptr ? r->Message() : std::string();
  delete r;
  services.ApresChangement(bilan.Restants);
  // The order is one transaction over the councils: a refusal leaves them all as they were.
  if (!bilan.Fait) services.Message(refus);
  else if (bilan.Depositionnes > 0)
    services.Message("Des conseils ont été dépositionnées. (" + std::to_string(bilan.Depositionnes) + ")");
  return bilan;
}

std::string QuestionRubrique(std::uint8_t rubrique, bool ajout, std::size_t n) {
  const bool un = n <= 1;
  const auto t = [](const char* cle) { return TraduireOuCle(cle); };
  std::string q;
  // The president's wording ignores both ajout and n. Teachers and rooms fall to the default case,
  // where the number chosen matters only for an addition: section 2 with 3 chosen asks about
  // adding several resources.
  switch (rubrique) {
    case RFC_President: return t("WinEdCnsChaineAffecte") + t("WinEdCnsLePresident");
    case RFC_Delegues: q = t(un ? "WinEdCnsLEleve" : "WinEdCnsLesEleves"); break;
    case RFC_Parents: q = t(un ? "WinEdCnsLeParentDEleve" : "WinEdCnsLesParentsDEleve"); break;
    case RFC_Autres: q = t(un ? "WinEdCnsLeParticipant" : "WinEdCnsLesParticipants"); break;
    default:
      return t("WinEdCnsVoulezVous") +
             t(!ajout ? "WinEdCnsRemplLaResDeLaSel" : un ? "WinEdCnsAjoutLaRessALaSel" : "WinEdCnsAjoutLesRessSel");
  }
  return t(ajout ? "WinEdCnsChaineAjout" : "WinEdCnsChaineRemplace") + q +
         t(ajout ? "WinEdCnsALaSelection" : "WinEdCnsDeLaSelection");
}

std::string QuestionRetrait(std::uint8_t rubrique) {
  static constexpr const char* mots[] = {"WinEdCnsPresident", "",  "WinEdCnsProfesseur",  "",
                                         "WinEdCnsEleve",     "WinEdCnsParentEleve", "WinEdCnsparticipant",
                                         "WinEdCnsSalle"};
  // The table is indexed by section number, 7 being its last entry; the modulo keeps any byte
  // value inside it.
  return TraduireOuCle("WinEdCnsSupprimer") + TraduireOuCle(mots[rubrique % 8]) + TraduireOuCle("WinEdCnsSelection");
}

TBilanEditionConseils ModifierRubriqueConseils(TNetBase* base, const std::vector<std::uint32_t>& conseils,
                                               std::uint8_t rubrique, std::uint32_t remplace,
                                               const std::vector<std::uint32_t>& choisis,
                                               IServicesEditionFicheConseils& services) {
  // An empty choice becomes the single element 0, which the operations read as a removal, so the
  // loop below serves both cases.
  std::vector<std::uint32_t> elements = choisis.empty() ? std::vector<std::uint32_t>{0} : choisis;
  if (rubrique == RFC_President && elements.size() > 1) elements.resize(1);
  const std::string question =
      choisis.empty() ? QuestionRetrait(rubrique) : QuestionRubrique(rubrique, remplace == 0, choisis.size());
  const bool plusieurs = conseils.size() > 1;
  // A genre of 0xFF sends the section to the convocations; any other value makes it a resource of
  // the course.
  const std::uint8_t genre = GenreDeRubrique(rubrique), gp = GenreParticipantDeRubrique(rubrique);
  return AppliquerAuxConseils(base, conseils, question, [&](std::uint32_t conseil, TResultatParCode** refus) {
    bool change = false;
    for (const std::uint32_t e : elements) {
      TIssueConseil issue = TIssueConseil::Ignore;
      if (rubrique == RFC_President) issue = ModifierPresidentConseil(base, conseil, remplace, e, refus);
      else if (genre != 0xFF) issue = ModifierRessourceConseil(base, conseil, genre, remplace, e, plusieurs, refus);
      else issue = ModifierConvocationConseil(base, conseil, gp, remplace, e, refus);
      // Leaving at the first refusal makes the whole council fail, including elements already
      // applied to it. Otherwise one changed element is enough to count and date the council: of 3
      // delegates with 2 busy, the third still gives Change.
      if (issue == TIssueConseil::Refuse) return issue;
      change = change || issue == TIssueConseil::Change;
    }
    return change ? TIssueConseil::Change : TIssueConseil::Ignore;
  }, services);
}

}  // namespace brevanor
