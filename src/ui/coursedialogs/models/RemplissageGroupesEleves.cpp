/*
 * Fills groups of students from the generation rules of their class parts: subject taken, rank in
 * the class by halves or thirds, or sex. Each group's filler lists the parts a student could join,
 * settles students left with one and keeps those with several as undetermined. The run first does
 * this on the live base inside a trial that is rolled back, keeping the choices in memory, then
 * replays them in one transaction per group. The order is analysis, confirmation of partial
 * groups, filling, report; the report also drops groups whose head count is unchanged.
 */
#include "ui/coursedialogs/models/RemplissageGroupesEleves.h"

#include <algorithm>
#include <utility>

#include "core/services/Qo.h"
#include "core/services/Resultat.h"
#include "engine/constraints/InfosBaseMoteur.h"
#include "kernel/Traduire.h"
#include "model/courses/Eleves.h"
#include "model/courses/ElevesRecherche.h"
#include "model/establishment/RelationsMatiereEleve.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/reference/Matieres.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/relations/RelationPartiesDeClasse.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

// Both genres count in EffectifEleves, but only parts carry a generation rule, so the group filler
// ignores class components.
constexpr std::uint8_t rgeGenreClasse = 2, rgePartie = 3;
// The index whose order gives students their ranks when a class is cut into halves or thirds.
constexpr std::int32_t rgeIndexNoms = 3;

// A translated pattern with 32-bit arguments; the key itself when the dictionary has none.
std::string rgeFormat(std::string_view cle, std::int32_t a, std::int32_t b) {
  std::string t;
  TraduireFormat(cle, {a, b}, t);
  return t.empty() ? std::string(cle) : t;
}

// Whether one of the student's class or class-part memberships is a component of the group.
bool rgeEleveDansGroupe(TNetBase* base, std::uint32_t eleve, std::uint32_t groupe) {
  std::vector<std::uint32_t> groupes;
  (void)eleve::GetRessources(base, eleve, 1, groupes);
  // The binary search needs the numbers in ascending order; it relies on GetRessources to fill the
  // vector that way.
  return std::binary_search(groupes.begin(), groupes.end(), groupe);
}

// The current record of every table kept around the walk, the base's changes undone at its
// end (the state of the base saved, then restored).
class TEssaiBase {
 public:
  // The positions are saved before the transaction starts, and the destructor undoes the two in
  // reverse order. Everything written between construction and the end of the scope is lost, so
  // results must be kept in memory.
  explicit TEssaiBase(TNetBase* base) : Base(base) {
    EmpilerPositionsBase(base);
    auto* zok = dynamic_cast<TNetBaseZoK*>(base);
    Transaction = std::make_unique<TTransactionGardee>(zok != nullptr ? zok->DebuterTransaction(false) : nullptr);
  }
  ~TEssaiBase() {
    // The rollback comes first, so the positions are restored on the base as it was before the
    // trial.
    Transaction->Annuler();
    DepilerPositionsBase(Base);
  }
  // Each saving of the positions must be matched by exactly one restoring, hence no copies.
  TEssaiBase(const TEssaiBase&) = delete;
  TEssaiBase& operator=(const TEssaiBase&) = delete;

 private:
  TNetBase* Base;
  std::unique_ptr<TTransactionGardee> Transaction;
};

}  // namespace

// Gives the 1-based, inclusive ranks that a part takes in a class of n students; valeur 1 is the
// first slice and 2 the rest. The odd student goes to the first half: n = 25 gives 1 to 13 and 14
// to 25. Thirds round up too: n = 10 gives 1 to 4 and 5 to 10. With n = 1 the second slice is 2 to
// 1, which matches no rank.
TTrancheRangs TrancheDeRegle(std::uint8_t mode, std::uint32_t valeur, std::uint32_t n) {
  if (mode == GenerationPourDedoublement) {
    const std::uint32_t moitie = (n + 1) / 2;
    if (valeur == 1) return {1, moitie};
    if (valeur == 2) return {moitie + 1, n};
  } else if (mode == GenerationPourUnTiersDeuxTiers) {
    const std::uint32_t tiers = (n + 2) / 3;
    if (valeur == 1) return {1, tiers};
    if (valeur == 2) return {tiers + 1, n};
  }
  return {};
}

// Counts distinct students over the class and part components; the set makes a student who is in
// two components count once. The run compares this figure before and after the filling.
std::uint32_t EffectifEleves(TNetBase* base, std::uint32_t groupe) {
  std::set<std::uint32_t> eleves;
  for (const auto& [genre, composante] : TRelationGroupeComposante::ListeComposantesGroupe(base, groupe))
    if (genre == rgeGenreClasse || genre == rgePartie)
      for (std::uint32_t e : TRelationRessourceEleve::ElevesDeRessource(base, genre, composante)) eleves.insert(e);
  return static_cast<std::uint32_t>(eleves.size());
}

// --- One group -------------------------------------------------------------------------------

TRemplissageAutomatiqueGroupe::TRemplissageAutomatiqueGroupe(TNetBase* base, std::uint32_t groupe)
    : Base(base), NumeroGroupe(groupe), Partie(TAccesPartiesDeClasse::NumeroVide(base)) {
  Matiere = TMatiere::NumeroVide(base);
  // A zero or empty group number leaves Parties empty, so the run counts the group as not treated.
  if (groupe == 0 || groupe == TAccesGroupes::NumeroVide(base)) return;
  (void)TRelationGroupeComposante::ParcourirComposantesGroupe(base, groupe, [this](std::uint8_t genre, std::uint32_t c) {
    if (genre != rgePartie) return 0u;
    // Only parts with an automatic rule are filled. A manual part marks the group as partial,
    // which makes the run ask for a confirmation if other parts can be filled.
    if (TAccesPartiesDeClasse::GetGenerationAutomatique(Base, c) != GenerationManuelle)
      Parties.insert(c);
    else
      Partiel = true;
    return 0u;
  });
}

std::vector<std::uint32_t> TRemplissageAutomatiqueGroupe::Indetermines() const {
  std::vector<std::uint32_t> eleves;
  for (const auto& [eleve, parties] : Multiples) eleves.push_back(eleve);
  return eleves;
}

// Loads the rule of one part into the working fields read by CalculerCandidats and Proposer.
// Everything is reset first, so nothing of the previous part's rule leaks into this one. Selection
// tells which test applies: 1 subject, 2 rank, 3 sex, 0 no proposal.
void TRemplissageAutomatiqueGroupe::PreparerPartie(std::uint32_t partie) {
  ElevesDeClasse.clear();
  Selection = 0;
  Compteur = Premier = Dernier = 0;
  Matiere = TMatiere::NumeroVide(Base);
  Sexe = true;
  Partie = partie;
  const std::uint8_t mode = TAccesPartiesDeClasse::GetGenerationAutomatique(Base, partie);
  const std::uint32_t valeur = TAccesPartiesDeClasse::GetValeurGeneration(Base, partie);
  const std::uint32_t classe = TAccesPartiesDeClasse::GetClasse(Base, partie);
  switch (mode) {
    case GenerationPourMatiere:
      Selection = 1;
      Matiere = valeur;
      break;
    case GenerationPourDedoublement:
    case GenerationPourUnTiersDeuxTiers: {
      Selection = 2;
      // The slice is computed on the whole class, including students already in the group, because
      // the ranks in CalculerCandidats are counted over the same students.
      const auto n =
          static_cast<std::uint32_t>(TRelationRessourceEleve::ElevesDeRessource(Base, rgeGenreClasse, classe).size());
      const TTrancheRangs t = TrancheDeRegle(mode, valeur, n);
      Premier = t.Premier;
      Dernier = t.Dernier;
      break;
    }
    case GenerationPourSexe:
      Selection = 3;
      Sexe = valeur == 1;
      break;
    default:
      break;
  }
}

// Records the current Partie as possible for the student, unless he is already in the group
// through some component. From the second part on, his whole set is copied into Multiples, so
// Multiples holds just the students with several candidate parts.
void TRemplissageAutomatiqueGroupe::Proposer(std::uint32_t eleve) {
  if (rgeEleveDansGroupe(Base, eleve, NumeroGroupe)) return;
  std::set<std::uint32_t>& siennes = Candidates[eleve];
  siennes.insert(Partie);
  if (siennes.size() >= 2) Multiples[eleve] = siennes;
}

void TRemplissageAutomatiqueGroupe::CalculerCandidats() {
  for (const std::uint32_t partie : Parties) {
    PreparerPartie(partie);
    // This must follow PreparerPartie, which empties the list.
    ElevesDeClasse =
        TRelationRessourceEleve::ElevesDeRessource(Base, rgeGenreClasse, TAccesPartiesDeClasse::GetClasse(Base, partie));
    std::sort(ElevesDeClasse.begin(), ElevesDeClasse.end());
    if (ElevesDeClasse.empty()) continue;
    switch (Selection) {
      case 1:
        for (const std::uint32_t e : ElevesDeClasse)
          if (TRelationMatiereEleve::Existe(Base, e, Matiere, 0)) Proposer(e);
        break;
      case 2: {
        TNetGenre* t = TEleve::Table(Base);
        void* q = t != nullptr ? t->Curseur() : nullptr;
        // The map sorts the class by position in the name index, so walking it yields the ranks;
        // without a cursor the student number serves as the position.
        std::map<std::uint32_t, std::uint32_t> rangs;  // position in the name index → student
        for (const std::uint32_t e : ElevesDeClasse)
          rangs.emplace(q != nullptr ? TypeQo::PositionDeArticle(q, e, rgeIndexNoms) : e, e);
        for (const auto& [position, e] : rangs) {
          // The rank advances for each student, even one whom Proposer then skips because he is
          // already in the group. In a class of 25, the second half therefore stays ranks 14 to 25
          // whoever has been placed before.
          ++Compteur;
          if (Compteur >= Premier && Compteur <= Dernier) Proposer(e);
        }
        break;
      }
      case 3:
        for (const std::uint32_t e : ElevesDeClasse)
          if (eleve::GetSexe(Base, e) == Sexe) Proposer(e);
        break;
      default:
        break;
    }
  }
}

bool TRemplissageAutomatiqueGroupe::Creer(std::uint32_t eleve, std::uint32_t partie) {
  // The product's assignment of a student to a part: the relation, the student marked
  // modified and the part linked to his other parts.
  const bool cree = AffecterEleveARessource(Base, partie, eleve, rgePartie, false);
  // Creees remembers what this filler wrote, one part per student, so that Annuler can remove it.
  Creees[eleve] = partie;
  return cree;
}

// The check is made right before each write, since earlier assignments are already in the base. A
// refusal is noted in Refuses and leaves Choisies untouched, which matters because both callers
// are iterating over Choisies.
void TRemplissageAutomatiqueGroupe::AffecterChoix(std::uint32_t eleve, std::uint32_t partie) {
  if (PartieAffectableAEleve(Base, partie, eleve))
    (void)Creer(eleve, partie);
  else
    Refuses[eleve].insert(partie);
}

// Settles what can be settled without the user. It writes real relations so that later checks see
// them, and therefore has to run inside a trial, as the run does.
void TRemplissageAutomatiqueGroupe::Analyser() {
  CalculerCandidats();
  // Students with a single candidate part go first; those with several are then tested against a
  // base that already holds these assignments.
  for (const auto& [eleve, parties] : Candidates)
    if (parties.size() == 1) Choisies[eleve] = *parties.begin();
  for (const auto& [eleve, partie] : Choisies) AffecterChoix(eleve, partie);
  std::vector<std::uint32_t> sortis;
  for (const auto& [eleve, parties] : Multiples) {
    if (Choisies.count(eleve) != 0) continue;
    // This creates an entry even when nothing ends up refused; the last step of the method removes
    // the empty ones.
    std::set<std::uint32_t>& refusees = Refuses[eleve];
    std::uint32_t restante = 0;
    for (const std::uint32_t p : parties) {
      if (refusees.count(p) != 0) continue;
      // With several acceptable parts, restante holds just the last one; it is used only when the
      // counts below show that a single part remains.
      if (PartieAffectableAEleve(Base, p, eleve))
        restante = p;
      else
        refusees.insert(p);
    }
    // With three candidate parts, no refusal or one leaves a real choice and the student stays
    // undetermined; two refusals settle him on the remaining part; three leave him without any,
    // and he is no longer undetermined.
    const std::size_t c = parties.size(), r = refusees.size();
    if (r == 0) continue;
    if (c == r + 1) {
      Choisies[eleve] = restante;
      (void)Creer(eleve, restante);
      sortis.push_back(eleve);
    } else if (c == r) {
      sortis.push_back(eleve);
    }
  }
  // The removal waits for the end of the loop, because erasing the current entry there would
  // invalidate the iterator.
  for (const std::uint32_t e : sortis) Multiples.erase(e);
  for (auto it = Refuses.begin(); it != Refuses.end();) it = it->second.empty() ? Refuses.erase(it) : std::next(it);
}

// Replays the choices for good, after the trial's writes have been rolled back. Creees is cleared
// because it still describes those undone relations. Each part is checked again, so a choice that
// has become impossible is refused and not written.
void TRemplissageAutomatiqueGroupe::Affecter() {
  Creees.clear();
  for (const auto& [eleve, partie] : Choisies) AffecterChoix(eleve, partie);
}

// Deletes the relations listed in Creees, looking each one up again by part and student. The run
// uses it to take a group out of the trial, so that the groups after it are not checked against
// assignments that will not be made.
void TRemplissageAutomatiqueGroupe::Annuler() {
  for (const auto& [eleve, partie] : Creees) {
    const std::uint32_t lien = TRelationRessourceEleve::Numero(Base, rgePartie, partie, eleve);
    if (lien != 0) (void)SupprimerRelationRessourceEleve(Base, lien, true, true, true);
  }
  Creees.clear();
}

// A part can be offered to a student when a rule proposed it and no check has refused it.
bool TRemplissageAutomatiqueGroupe::EstCandidatPossible(std::uint32_t partie, std::uint32_t eleve) const {
  const auto c = Candidates.find(eleve);
  if (c == Candidates.end() || c->second.count(partie) == 0) return false;
  const auto r = Refuses.find(eleve);
  return r == Refuses.end() || r->second.count(partie) == 0;
}

bool TRemplissageAutomatiqueGroupe::EstPartieChoisie(std::uint32_t partie, std::uint32_t eleve) const {
  // PartieChoisie answers 0 for a student without a choice, so part 0 must be excluded or it would
  // pass for chosen.
  return PartieChoisie(eleve) == partie && partie != 0;
}

std::uint32_t TRemplissageAutomatiqueGroupe::PartieChoisie(std::uint32_t eleve) const {
  const auto c = Choisies.find(eleve);
  return c != Choisies.end() ? c->second : 0;
}

// Does nothing when the part was refused earlier or cannot be given now. Unlike AffecterChoix, it
// does not record a new refusal, so the part can be tried again after other choices change.
void TRemplissageAutomatiqueGroupe::ChoisirPartie(std::uint32_t eleve, std::uint32_t partie) {
  const auto r = Refuses.find(eleve);
  if (r != Refuses.end() && r->second.count(partie) != 0) return;
  if (!PartieAffectableAEleve(Base, partie, eleve)) return;
  Choisies[eleve] = partie;
  (void)Creer(eleve, partie);
}

void TRemplissageAutomatiqueGroupe::AbandonnerPartie(std::uint32_t eleve, std::uint32_t partie) {
  // Choisies and Creees are cleared only if they name this very part; a choice of another part
  // stays.
  if (PartieChoisie(eleve) == partie) Choisies.erase(eleve);
  TNetGenre* liens = TRelationRessourceEleve::Table(Base);
  const TPositionGardee garde(liens);
  const std::uint32_t lien = TRelationRessourceEleve::Numero(Base, rgePartie, partie, eleve);
  if (lien != 0) (void)SupprimerRelationRessourceEleve(Base, lien, true, true, true);
  const auto f = Creees.find(eleve);
  if (f != Creees.end() && f->second == partie) Creees.erase(f);
}

// Handles a click on a part of a student: the chosen part is dropped, another candidate replaces
// it. The answer tells whether the part was a possible candidate, not whether the base accepted
// it.
bool BasculerChoixPartie(TRemplissageAutomatiqueGroupe& groupe, std::uint32_t eleve, std::uint32_t partie) {
  if (!groupe.EstCandidatPossible(partie, eleve)) return false;
  if (groupe.EstPartieChoisie(partie, eleve)) {
    groupe.AbandonnerPartie(eleve, partie);
  } else {
    // A student has one chosen part at most, so the former relation is removed before the new part
    // is checked.
    if (const std::uint32_t avant = groupe.PartieChoisie(eleve); avant != 0) groupe.AbandonnerPartie(eleve, avant);
    groupe.ChoisirPartie(eleve, partie);
  }
  return true;
}

// --- The run ---------------------------------------------------------------------------------

TRemplissageAutomatiqueGroupes::TRemplissageAutomatiqueGroupes(TNetBase* base, const std::set<std::uint32_t>& groupes,
                                                               TDialoguesRemplissage dialogues, bool consultation)
    : Base(base),
      Dialogues(std::move(dialogues)),
      LectureSeule(consultation),
      Plusieurs(groupes.size() > 1),
      Restants(groupes) {
  GroupesSelectionnes = static_cast<std::uint32_t>(groupes.size());
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  // A base that is not a TNetBaseZoK offers no transaction here and is treated as read-only. Past
  // their read-only test, Analyser and Remplir can thus count on a real transaction.
  if (zok == nullptr || zok->EstEnLectureSeule()) LectureSeule = true;
}

TRemplissageAutomatiqueGroupes::~TRemplissageAutomatiqueGroupes() = default;

// Answers null for a group that the analysis dropped; the map keeps ownership of the filler.
TRemplissageAutomatiqueGroupe* TRemplissageAutomatiqueGroupes::Remplisseur(std::uint32_t groupe) const {
  const auto r = Remplisseurs.find(groupe);
  return r != Remplisseurs.end() ? r->second.get() : nullptr;
}

// Sorts the selected groups into untreated, to extract, or kept in Restants for Remplir, and
// answers whether any is kept. On a read-only base nothing is kept.
bool TRemplissageAutomatiqueGroupes::Analyser() {
  if (LectureSeule) {
    Restants.clear();
    return false;
  }
  // The head counts are taken before the trial starts; inside it they would include students who
  // are not really placed yet.
  for (const std::uint32_t g : Restants) EffectifsAvant[g] = EffectifEleves(Base, g);
  {
    // One trial spans the whole selection, so a group is analysed with the assignments of the
    // groups before it in place.
    const TEssaiBase essai(Base);
    // The loop walks a copy because it erases from Restants.
    const std::set<std::uint32_t> copie = Restants;
    for (const std::uint32_t g : copie) {
      auto remplisseur = std::make_unique<TRemplissageAutomatiqueGroupe>(Base, g);
      TRemplissageAutomatiqueGroupe& r = *remplisseur;
      Remplisseurs[g] = std::move(remplisseur);
      r.Analyser();
      // No part of the group has an automatic rule: either it has no part component or all its
      // parts are manual.
      if (r.NombreParties() == 0) {
        ++GroupesNonTraites;
        Restants.erase(g);
        Remplisseurs.erase(g);
      } else if (r.NombreIndetermines() > 0 && Plusieurs) {
        ++GroupesIndetermines;
        AExtraire.insert(g);
        Restants.erase(g);
        // The group's trial relations are removed before its filler, which alone knows them, is
        // destroyed.
        r.Annuler();
        Remplisseurs.erase(g);
      } else {
        // Only groups that will be filled count as partial, so the confirmation is not asked for
        // groups already set aside.
        if (r.EstPartiel()) ++GroupesPartiels;
        if (r.NombreIndetermines() > 0) ++GroupesIndetermines;
      }
    }
  }
  return !Restants.empty();
}

bool TRemplissageAutomatiqueGroupes::ConfirmerGroupesPartiels() {
  // There is nothing to ask when no kept group has a manual part. Otherwise a missing Confirmer
  // callback counts as No, and No empties Restants so that nothing is filled.
  if (GroupesPartiels == 0 || Restants.empty()) return true;
  const std::string texte = TraduireOuCle("WinAffRelationRessourceEleveExplicationPartiel") + "\r\n" +
                            TraduireOuCle("WinAffRelationRessourceEleveConfirmez");
  if (Dialogues.Confirmer && Dialogues.Confirmer(texte)) return true;
  Restants.clear();
  return false;
}

bool TRemplissageAutomatiqueGroupes::Remplir() {
  if (LectureSeule) return false;
  const std::set<std::uint32_t> copie = Restants;
  for (const std::uint32_t g : copie) {
    TRemplissageAutomatiqueGroupe* r = Remplisseur(g);
    if (r == nullptr) continue;
    bool accepte = true;
    // After Analyser this happens only when a single group was selected, since with several such a
    // group was moved to AExtraire.
    if (r->NombreIndetermines() > 0) {
      // Choices made in the dialog write to the base for their checks. The trial undoes these
      // writes when the block ends, while Choisies keeps the choices for Affecter below.
      const TEssaiBase essai(Base);
      const std::string titre = TraduireOuCle("WinAffRelationRessourceEleveAffectationdesElevesIndetermines") + " " +
                                TAccesGroupes::GetNom(Base, g);
      // Without a callback the group is skipped, as if the user had cancelled.
      accepte = Dialogues.ChoisirIndetermines && Dialogues.ChoisirIndetermines(*r, titre);
    }
    if (!accepte) {
      Restants.erase(g);
      continue;
    }
    Remplis.insert(g);
    // The group's relations are written as one step.
    auto* zok = dynamic_cast<TNetBaseZoK*>(Base);
    TTransactionGardee transaction(zok != nullptr ? zok->DebuterTransaction(false) : nullptr);
    r->Affecter();
    // Each group has its own commit: a failure removes that group from the result, shows the error
    // and lets the loop go on. The message is read before the error is freed, which is up to this
    // code.
    if (TErreur* erreur = transaction.Valider()) {
      Remplis.erase(g);
      Restants.erase(g);
      if (Dialogues.Informer) Dialogues.Informer({}, erreur->Message());
      Liberer(erreur);
    }
  }
  return !Remplis.empty();
}

// Builds the final message from the counters. It also trims Remplis, so the filled groups must be
// read after it. Genre 1 means that one reason covers the whole selection, genre 2 that the
// outcomes are mixed.
TRapportRemplissage TRemplissageAutomatiqueGroupes::Rapport() {
  for (auto it = Remplis.begin(); it != Remplis.end();) {
    const auto avant = EffectifsAvant.find(*it);
    // The default of -1 can equal no head count, so a group without an earlier figure stays among
    // the filled ones.
    const std::int64_t effectifAvant = avant != EffectifsAvant.end() ? avant->second : -1;
    if (static_cast<std::int64_t>(EffectifEleves(Base, *it)) == effectifAvant) {
      ++GroupesSansNouvelEleve;
      it = Remplis.erase(it);
    } else {
      ++it;
    }
  }
  TRapportRemplissage rapport;
  // With a single group, undetermined students were settled in the dialog and are not a reason to
  // report.
  const std::uint32_t indetermines = Plusieurs ? GroupesIndetermines : 0;
  if (GroupesSansNouvelEleve + GroupesNonTraites + indetermines == 0) return rapport;
  const std::string impossible = TraduireOuCle("WinAffRelationRessourceEleveAffectationAutomatiqueImpossible");
  const auto s = [](std::uint32_t v) { return static_cast<std::int32_t>(v); };
  if (GroupesNonTraites == GroupesSelectionnes) {
    rapport = {1, impossible,
               TraduireOuCle("WinAffRelationRessourceElevePartiesGenereesParZOK") + " " +
                   TraduireOuCle(Plusieurs ? "WinAffRelationRessourceEleveGroupesVides"
                                           : "WinAffRelationRessourceEleveGroupeVide"),
               {}};
  } else if (Plusieurs && GroupesIndetermines == GroupesSelectionnes) {
    rapport = {1, impossible, TraduireOuCle("WinAffRelationRessourceEleveTousGroupesElevesIndetermines"), {}};
  } else if (GroupesSansNouvelEleve == GroupesSelectionnes) {
    rapport = {1, impossible,
               TraduireOuCle(Plusieurs ? "WinAffRelationRessourceEleveAucunEleveGroupes"
                                       : "WinAffRelationRessourceEleveAucunEleveGroupe"),
               {}};
  } else {
    // Every group not filled is told, also when none remains to be filled.
    std::vector<std::string> lignes;
    // This branch is reached only with several groups: with one, a non-zero total means that an
    // untreated or unchanged count equals the selection, which is handled above. For 5 groups with
    // 2 untreated and 1 undetermined, it gives two lines.
    if (GroupesIndetermines > 0)
      lignes.push_back(rgeFormat(GroupesIndetermines == 1 ? "WinAffRelationRessourceEleveGroupeElevesIndetermines"
                                                          : "WinAffRelationRessourceEleveGroupesElevesIndetermines",
                                 s(GroupesIndetermines), s(GroupesSelectionnes)));
    if (GroupesNonTraites > 0) {
      std::string ligne = rgeFormat(GroupesNonTraites == 1 ? "WinAffRelationRessourceEleveGroupeNonTraite"
                                                           : "WinAffRelationRessourceEleveGroupesNonTraites",
                                    s(GroupesNonTraites), s(GroupesSelectionnes));
      // The explanation about generated parts is left out when partial groups exist.
      if (GroupesPartiels == 0) ligne += "\r\n" + TraduireOuCle("WinAffRelationRessourceElevePartiesGenereesParZOK");
      lignes.push_back(ligne);
    }
    if (GroupesSansNouvelEleve > 0)
      lignes.push_back(rgeFormat(GroupesSansNouvelEleve == 1 ? "WinAffRelationRessourceEleveAucunEleve1Groupe"
                                                             : "WinAffRelationRessourceEleveAucunEleveNGroupes",
                                 s(GroupesSansNouvelEleve), s(GroupesSelectionnes)));
    std::string texte;
    for (const std::string& l : lignes) texte += (texte.empty() ? "" : "\r\n") + l;
    // The title depends on whether a filled group remains after the trimming. The check box has a
    // caption only when some groups have undetermined students and could be extracted.
    rapport = {2,
               TraduireOuCle(Remplis.empty() ? "WinAffRelationRessourceEleveAucunGroupeTraite"
                                             : "WinAffRelationRessourceEleveCeratinsGroupesNonTraites"),
               texte,
               GroupesIndetermines > 0 ? TraduireOuCle("WinAffRelationRessourceEleveExtraireGroupesIndividuels")
                                       : std::string()};
  }
  return rapport;
}

// The answer to a genre 2 message is what sets ExtraireGroupesIndividuels here; genre 1 only
// informs.
void TRemplissageAutomatiqueGroupes::Rapporter() {
  const TRapportRemplissage r = Rapport();
  if (r.Genre == 1 && Dialogues.Informer) Dialogues.Informer(r.Titre, r.Texte);
  if (r.Genre == 2 && Dialogues.InformerAvecCase)
    ExtraireGroupesIndividuels = Dialogues.InformerAvecCase(r.Titre, r.Texte, r.LegendeCase);
}

// Positions start at 1 and follow the set's order; 0 or a position past the end answers 0, not an
// error.
std::uint32_t TRemplissageAutomatiqueGroupes::GroupeRempli(std::size_t i) const {
  if (i == 0 || i > Remplis.size()) return 0;
  return *std::next(Remplis.begin(), static_cast<std::ptrdiff_t>(i - 1));
}

std::uint32_t TRemplissageAutomatiqueGroupes::GroupeAExtraire(std::size_t i) const {
  if (i == 0 || i > AExtraire.size()) return 0;
  return *std::next(AExtraire.begin(), static_cast<std::ptrdiff_t>(i - 1));
}

// Runs the whole sequence and replaces the contents of both output lists. It answers true when at
// least one group's head count has changed.
bool RemplirGroupesAutomatiquement(TNetBase* base, const std::set<std::uint32_t>& groupes,
                                   const TDialoguesRemplissage& dialogues, bool consultation,
                                   std::vector<std::uint32_t>& remplis, std::vector<std::uint32_t>& aExtraire) {
  remplis.clear();
  aExtraire.clear();
  TRemplissageAutomatiqueGroupes run(base, groupes, dialogues, consultation);
  // When the analysis keeps no group, the report tells why. A refused confirmation, or a filling
  // that wrote no group, ends without a report.
  if (!run.Analyser()) {
    run.Rapporter();
  } else if (run.ConfirmerGroupesPartiels() && run.Remplir()) {
    run.Rapporter();
  }
  // The groups are read after Rapporter, which has removed those that gained no student.
  for (std::size_t i = 1; i <= run.NombreGroupesRemplis(); ++i) remplis.push_back(run.GroupeRempli(i));
  if (run.ExtraireGroupesIndividuels)
    for (std::size_t i = 1; i <= run.NombreGroupesAExtraire(); ++i) aExtraire.push_back(run.GroupeAExtraire(i));
  return !remplis.empty();
}

}  // namespace brevanor
