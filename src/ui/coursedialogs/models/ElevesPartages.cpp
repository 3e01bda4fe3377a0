/*
 * Finds the pairs of parts of one class that share students without being linked, lets the user
 * settle each pair, and writes the outcome to the base. The constructor loads two tables, Paires
 * and Eleves, where each student row points to its pair by index. The Basculer methods change only
 * these tables: either a student leaves a part, or the pair is marked to be linked. Valider
 * refuses while a pair is still unsettled, then applies removals and links in one transaction. The
 * free functions at the end do the base work for links and switch student management off.
 */
#include "ui/coursedialogs/models/ElevesPartages.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "kernel/Traduire.h"
#include "model/courses/ElevesRecherche.h"
#include "model/courses/ServicesClasses.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/reference/classparts/OrdresLiensParties.h"
#include "model/timetable/relations/OrdresRelationCoursRessource.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/RelationPartiesDeClasse.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"
#include "core/objects/Classe.h"
#include "core/services/Resultat.h"
#include "model/settings/ReglagesBase.h"
#include "model/orders/ResultatParCode.h"

namespace brevanor {

namespace {

// Takes ownership of r and frees it after reading its message. A null r gives the general refusal
// text, and an empty informer drops the message.
void Refus(const TInformerPartage& informer, TResultatParCode* r) {
  if (informer) informer(r != nullptr ? r->Message() : TraduireOuCle("FicPartieElevesEnCommunValidationRefusee"));
  Liberer(r);
}

}  // namespace

TElevesPartages::TElevesPartages(TNetBase* base) : Base(base) {
  IRessourcesClasses* classes = RessourcesClasses(base);
  if (classes == nullptr) return;
  for (const std::uint32_t classe : classes->ListeRessources(GenreClasse)) {
    const std::vector<std::uint32_t> parties = classes->PartiesDeClasse(classe);
    bool ligneClasse = false;
    // Starting j after i visits each pair of parts once and never pairs a part with itself.
    for (std::size_t i = 0; i < parties.size(); ++i)
      for (std::size_t j = i + 1; j < parties.size(); ++j) {
        const std::uint32_t a = parties[i], b = parties[j];
        if (TRelationPartiesDeClasse::SontPartiesLiees(base, a, b)) continue;
        const std::vector<std::uint32_t> ea = TRelationRessourceEleve::ElevesDeRessource(base, GenrePartieDeClasse, a);
        const std::vector<std::uint32_t> eb = TRelationRessourceEleve::ElevesDeRessource(base, GenrePartieDeClasse, b);
        if (std::none_of(ea.begin(), ea.end(), [&](std::uint32_t e) { return std::count(eb.begin(), eb.end(), e) > 0; }))
          continue;
        // The class row is added once, before the class's first pair, with all parts at 0. Its
        // state is PartageResolu, so it does not block ValidationPossible.
        if (!ligneClasse) Paires.push_back({classe, 0, 0, 0, 0, PartageResolu});
        ligneClasse = true;
        // Taken before the push, so it is the index the new pair is about to get. The sort below
        // changes these indices, and rang then corrects them.
        const std::size_t paire = Paires.size();
        Paires.push_back({classe, classes->PartitionDePartie(a), a, classes->PartitionDePartie(b), b, PartageSansLien});
        // Limits the search below to this pair's rows, since the same student may already be
        // listed under another pair.
        const std::size_t debut = Eleves.size();
        for (const std::uint32_t e : ea) Eleves.push_back({paire, DansPartie1, e, DansPartie1});
        for (const std::uint32_t e : eb) {
          auto it = std::find_if(Eleves.begin() + static_cast<std::ptrdiff_t>(debut), Eleves.end(),
                                 [&](const TElevePartage& l) { return l.Eleve == e; });
          // With students 5 and 7 in part 1 and 7 and 9 in part 2, 5 ends as DansPartie1, 7 as
          // DansLesDeux and 9 as DansPartie2.
          if (it != Eleves.end()) it->Initiale = it->Appartenance = DansLesDeux;
          else Eleves.push_back({paire, DansPartie2, e, DansPartie2});
        }
      }
  }
  // The pair table in the order of its index (class rows first within their class), the
  // students by pair, then membership, then number.
  std::vector<std::size_t> ordre(Paires.size());
  // Sorts positions instead of the pairs themselves, because the old positions are needed to
  // redirect the student rows.
  for (std::size_t i = 0; i < ordre.size(); ++i) ordre[i] = i;
  const auto cle = [this](std::size_t i) {
    const TPairePartage& p = Paires[i];
    return std::make_tuple(p.Classe, p.Partition1, p.Partie1, p.Partition2, p.Partie2);
  };
  std::sort(ordre.begin(), ordre.end(), [&](std::size_t x, std::size_t y) { return cle(x) < cle(y); });
  std::vector<std::size_t> rang(Paires.size());
  std::vector<TPairePartage> triees;
  for (std::size_t k = 0; k < ordre.size(); ++k) {
    // rang is the inverse of ordre: with ordre = {2, 0, 1}, old pair 2 becomes 0, old pair 0
    // becomes 1 and old pair 1 becomes 2.
    rang[ordre[k]] = k;
    triees.push_back(Paires[ordre[k]]);
  }
  Paires = std::move(triees);
  // Must come before the student sort, which compares the new pair indices.
  for (TElevePartage& l : Eleves) l.Paire = rang[l.Paire];
  std::sort(Eleves.begin(), Eleves.end(), [](const TElevePartage& x, const TElevePartage& y) {
    return std::tie(x.Paire, x.Initiale, x.Eleve) < std::tie(y.Paire, y.Initiale, y.Eleve);
  });
}

// Returns positions in Eleves, the same numbers BasculerAppartenance expects as ligne. A class row
// has no students and gives an empty list.
std::vector<std::size_t> TElevesPartages::ElevesDePaire(std::size_t paire) const {
  std::vector<std::size_t> lignes;
  for (std::size_t i = 0; i < Eleves.size(); ++i)
    if (Eleves[i].Paire == paire) lignes.push_back(i);
  return lignes;
}

// Counts the current membership, not the initial one, so the result follows the user's changes.
std::uint32_t TElevesPartages::NombreDansLesDeux(std::size_t paire) const {
  return static_cast<std::uint32_t>(std::count_if(Eleves.begin(), Eleves.end(), [&](const TElevePartage& l) {
    return l.Paire == paire && l.Appartenance == DansLesDeux;
  }));
}

bool TElevesPartages::BasculerLien(std::size_t paire) {
  if (LectureSeule || paire >= Paires.size() || Paires[paire].EstClasse()) return false;
  TPairePartage& p = Paires[paire];
  // Withdrawing the link recomputes the state from the students: the pair is unsettled again only
  // if some are still in both parts. A pair already settled can also be marked for linking.
  if (p.Etat == PartageLienARetablir) p.Etat = NombreDansLesDeux(paire) > 0 ? PartageSansLien : PartageResolu;
  else p.Etat = PartageLienARetablir;
  return true;
}

// PartageLienARetablir is left alone, so the user's choice to link survives later changes to the
// students.
void TElevesPartages::MettreAJourEtat(std::size_t paire) {
  TPairePartage& p = Paires[paire];
  const bool partages = NombreDansLesDeux(paire) > 0;
  if (p.Etat == PartageSansLien && !partages) p.Etat = PartageResolu;
  else if (p.Etat == PartageResolu && partages) p.Etat = PartageSansLien;
}

// Takes the student out of one part or puts him back, in every pair of the class that contains
// this part. With pairs (10, 11) and (10, 12) and a student in all three parts, clicking column 2
// on the first pair removes him from part 10 in both, and both states are updated.
bool TElevesPartages::BasculerAppartenance(std::size_t ligne, int colonne) {
  if (LectureSeule || ligne >= Eleves.size() || (colonne != 2 && colonne != 3)) return false;
  const TElevePartage& l = Eleves[ligne];
  // Only a student loaded as being in both parts can be changed.
  if (l.Initiale != DansLesDeux) return false;
  const TPairePartage& origine = Paires[l.Paire];
  const std::uint32_t partie = colonne == 2 ? origine.Partie1 : origine.Partie2;
  // Copied before the loop because they identify the rows to change in the other pairs.
  const std::uint32_t eleve = l.Eleve, classe = origine.Classe;
  for (std::size_t k = 0; k < Paires.size(); ++k) {
    const TPairePartage& p = Paires[k];
    if (p.EstClasse() || p.Classe != classe) continue;
    const std::uint8_t bit = p.Partie1 == partie ? DansPartie1 : p.Partie2 == partie ? DansPartie2 : 0;
    if (bit == 0) continue;
    bool change = false;
    for (TElevePartage& e : Eleves)
      if (e.Paire == k && e.Eleve == eleve) {
        // The exclusive or makes a second click undo the first. A row loaded with a single part
        // keeps its Appartenance, so it never counts as shared.
        if (e.Initiale == DansLesDeux) e.Appartenance ^= bit;
        else e.Initiale ^= bit;  // he left (or came back to) the part this row shows him in
        change = true;
      }
    if (change) MettreAJourEtat(k);
  }
  return true;
}

// A pair passes once it has no shared student left or is marked for linking; an empty table passes
// too.
bool TElevesPartages::ValidationPossible() const {
  return !LectureSeule &&
         std::none_of(Paires.begin(), Paires.end(), [](const TPairePartage& p) { return p.Etat == PartageSansLien; });
}

// Applies everything or nothing: each refused step goes through annuler, which rolls back before
// reporting. GroupesConcernes and CoursConcernes are filled along the way, so they may hold
// entries even when the result is false.
bool TElevesPartages::Valider(const TQuestionPartage& question, const TInformerPartage& informer) {
  if (!ValidationPossible()) return false;
  GroupesConcernes.clear();
  CoursConcernes.clear();
  auto* zok = dynamic_cast<TNetBaseZoK*>(Base);
  TTransactionGardee transaction(zok != nullptr ? zok->DebuterTransaction(false) : nullptr);
  const auto annuler = [&](TResultatParCode* r) {
    transaction.Annuler();
    Refus(informer, r);
    return false;
  };
  // Runs before the removals, so it judges the links already present on the memberships as they
  // stood. It gives back no result object, hence the general refusal text.
  if (!LierPartiesLieesAvecElevesCommuns(Base)) return annuler(nullptr);
  for (const TElevePartage& l : Eleves) {
    if (l.Appartenance == l.Initiale) continue;
    const TPairePartage& p = Paires[l.Paire];
    for (const auto& [bit, partie] : {std::pair{DansPartie1, p.Partie1}, std::pair{DansPartie2, p.Partie2}}) {
      // A part whose bit is still set keeps the student; only the cleared side is removed.
      if ((l.Appartenance & bit) != 0) continue;
      const std::uint32_t lien = TRelationRessourceEleve::Numero(Base, GenrePartieDeClasse, partie, l.Eleve);
      // The same part can occur in several pairs, so an earlier row may already have removed this
      // student. Number 0 then skips him without another question.
      if (lien == 0) continue;
      // A negative answer skips this one removal and the rest goes on. Without a question
      // function, removals are made unasked.
      if (question && !question(TraduireOuCle("WinEleveSupprimerEleveDeLaPartie") + "\r\n" +
                                eleve::GetNomPrenom(Base, l.Eleve) + " : " +
                                TAccesPartiesDeClasse::GetNomFormate(Base, partie, 1)))
        continue;
      TResultatParCode* r = nullptr;
      if (!SupprimerRelationRessourceEleve(Base, lien, true, true, true, &r)) return annuler(r);
      Liberer(r);
    }
  }
  for (std::size_t k = 0; k < Paires.size(); ++k) {
    const TPairePartage& p = Paires[k];
    // Handled after the removals, so the count of common students below reflects them.
    if (p.Etat != PartageLienARetablir) continue;
    TResultatParCode* r = nullptr;
    if (!PreparerLienParties(Base, p.Partie1, p.Partie2, GroupesConcernes, CoursConcernes, &r)) return annuler(r);
    // A link that is not there afterwards (a part gone meanwhile) is a refusal too.
    if (!LierLesParties(Base, p.Partie1, p.Partie2, true, false, &r) ||
        !TRelationPartiesDeClasse::SontPartiesLiees(Base, p.Partie1, p.Partie2))
      return annuler(r);
    Liberer(r);
    // A link can be requested for a pair with no common student left. The flag is then cleared,
    // the reverse of what LierPartiesLieesAvecElevesCommuns sets.
    if (TRelationRessourceEleve::NombreElevesCommuns(Base, p.Partie1, p.Partie2) == 0 &&
        !ModifierDrapeauLien(Base, p.Partie1, p.Partie2, false, false, &r))
      return annuler(r);
    Liberer(r);
  }
  // A non-null error means the commit failed; it is reported here and freed.
  if (TErreur* erreur = transaction.Valider()) {
    if (informer) informer(erreur->Message());
    Liberer(erreur);
    return false;
  }
  return true;
}

// Clears what stands in the way of a link by taking part 2 out of the groups and courses
// concerned. Part 1 is left in place, so the order of the two parts matters. Removals are made one
// by one, so the caller needs a transaction to undo them after a failure.
bool PreparerLienParties(TNetBase* base, std::uint32_t partie1, std::uint32_t partie2, std::set<std::uint32_t>& groupes,
                         std::set<std::uint32_t>& cours, TResultatParCode** resultat) {
  std::vector<TObstacleLien> obstacles;
  (void)TRelationPartiesDeClasse::LienPossible(base, partie1, partie2, &obstacles);
  for (const TObstacleLien& o : obstacles) {
    if (o.Groupe != 0) {
      groupes.insert(o.Groupe);
      // The search must come first: the deletion takes no number and acts on the relation the
      // search made current. The group is noted even if part 2 is not in it.
      if (TRelationGroupeComposante::ChercherRelationGroupeComposante(base, o.Groupe, partie2, GenrePartieDeClasse) &&
          !SupprimerRelationGroupeComposanteCourante(base, false, resultat))
        return false;
    }
    if (o.Cours == 0) continue;
    cours.insert(o.Cours);
    const std::vector<std::uint32_t> relations =
        TRelationCoursRessource::RelationsDuCoursPourRessource(base, o.Cours, GenrePartieDeClasse, partie2);
    if (relations.empty()) continue;  // a placed course meeting part 2's: noted only
    TResultat* r = nullptr;
    const bool fait = SupprimerRelationsCoursRessource(base->Contexte(), base->GetNumero(), relations, &r);
    if (!fait) {
      TResultatParCode* refus = nullptr;
      // Keeps only a real refusal. If none can be extracted the caller receives null, and Refus
      // then shows its general text.
      if (TResultatParCode::EstSucces(r, &refus)) refus = nullptr;
      // Ownership of the refusal passes to the caller, or it is freed here when the caller wants
      // none.
      if (resultat != nullptr) *resultat = refus;
      else Liberer(refus);
      return false;
    }
    Liberer(r);
  }
  return true;
}

// Sets the flag on links whose two parts have students in common. Without class resources there is
// nothing to do, which counts as success. The first failure stops the loop, leaving earlier
// changes for the caller to roll back.
bool LierPartiesLieesAvecElevesCommuns(TNetBase* base) {
  IRessourcesClasses* classes = RessourcesClasses(base);
  if (classes == nullptr) return true;
  for (const std::uint32_t classe : classes->ListeRessources(GenreClasse)) {
    const std::vector<std::uint32_t> parties = classes->PartiesDeClasse(classe);
    for (std::size_t i = 0; i < parties.size(); ++i)
      for (std::size_t j = i + 1; j < parties.size(); ++j)
        if (TRelationPartiesDeClasse::SontPartiesLiees(base, parties[i], parties[j]) &&
            TRelationRessourceEleve::NombreElevesCommuns(base, parties[i], parties[j]) > 0) {
          TResultatParCode* r = nullptr;
          const bool fait = ModifierDrapeauLien(base, parties[i], parties[j], false, true, &r);
          Liberer(r);
          if (!fait) return false;
        }
  }
  return true;
}

// Returns true when the setting is already off, and false when the base is not a TNetBaseZoK.
bool DesactiverGestionParEleves(TNetBase* base) {
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  if (zok == nullptr) return false;
  if (!LireChamp<ChampGestionEleves>(zok->Infos())) return true;
  // Through the settings order, journaled like every write of the base.
  const TBaseCouranteTemporaire courante(zok->Contexte(), zok->GetNumero());
  const bool ok = ReglageReussi(SetGestionEleves(*zok->Contexte(), zok->Infos(), false));
  // The field is read again, so success means the setting is really off and not just that the
  // order was accepted.
  return ok && !LireChamp<ChampGestionEleves>(zok->Infos());
}

}  // namespace brevanor
