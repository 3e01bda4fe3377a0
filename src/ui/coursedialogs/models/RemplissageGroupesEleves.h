#pragma once
// The automatic filling of groups with students: every class part of a group that carries a
// generation rule (by subject, by rank range in name order, by sex) takes the students of its
// class that the rule designates. A student whom the rules send to two parts of the same group
// or more, several of them possible, is undetermined: with one group filled the user settles
// him in the choice dialog, with several the group is set aside for filling alone. The
// analysis and the choice dialog try their relations inside a transaction that is always
// rolled back; the relations are written for real only by Affecter. Qt-free: the boxes and the
// choice dialog are the window's, reached through TDialoguesRemplissage.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace brevanor {

class TNetBase;

// The generation rules of a class part (its GenerationAutomatique).
enum : std::uint8_t {
  GenerationManuelle = 0,
  GenerationPourMatiere = 1,
  GenerationPourDedoublement = 2,
  GenerationPourUnTiersDeuxTiers = 3,
  GenerationPourSexe = 4,
};

// The ranks (from 1, in name order) that a rank rule of a class of n students takes; {0, 0}
// (nobody) for a value other than 1 or 2 or another mode.
struct TTrancheRangs {
  std::uint32_t Premier = 0, Dernier = 0;
  bool operator==(const TTrancheRangs&) const = default;
};
TTrancheRangs TrancheDeRegle(std::uint8_t mode, std::uint32_t valeur, std::uint32_t nombreEleves);

// The work on one group.
class TRemplissageAutomatiqueGroupe {
 public:
  // Collects the class-part components of the group that carry a rule (nothing for the empty
  // group); a part filled by hand marks the group partial.
  TRemplissageAutomatiqueGroupe(TNetBase* base, std::uint32_t groupe);

  std::uint32_t Groupe() const { return NumeroGroupe; }
  // The candidates, the single choices and their relations, then the elimination.
  void Analyser();
  // Empties the made list, then creates the relation of every choice the part can take.
  void Affecter();
  // Withdraws the relations of the made list and empties it.
  void Annuler();

  std::size_t NombreParties() const { return Parties.size(); }
  std::size_t NombreIndetermines() const { return Multiples.size(); }
  bool EstPartiel() const { return Partiel; }
  // The automatic parts and the undetermined students, ascending.
  const std::set<std::uint32_t>& PartiesAutomatiques() const { return Parties; }
  std::vector<std::uint32_t> Indetermines() const;

  // The choice dialog's operations.
  bool EstCandidatPossible(std::uint32_t partie, std::uint32_t eleve) const;
  bool EstPartieChoisie(std::uint32_t partie, std::uint32_t eleve) const;
  std::uint32_t PartieChoisie(std::uint32_t eleve) const;
  // Records the choice and creates the relation when the part is not refused and can take him.
  void ChoisirPartie(std::uint32_t eleve, std::uint32_t partie);
  // Removes the choice of that part and the student's relation with it.
  void AbandonnerPartie(std::uint32_t eleve, std::uint32_t partie);

  // What the analysis found (student → parts, student → part).
  const std::map<std::uint32_t, std::set<std::uint32_t>>& Candidats() const { return Candidates; }
  const std::map<std::uint32_t, std::set<std::uint32_t>>& Refusees() const { return Refuses; }
  const std::map<std::uint32_t, std::uint32_t>& Choix() const { return Choisies; }
  const std::map<std::uint32_t, std::uint32_t>& Faites() const { return Creees; }

 private:
  void PreparerPartie(std::uint32_t partie);
  void CalculerCandidats();
  void Proposer(std::uint32_t eleve);
  // Creates the relation of the choice, or refuses the part.
  void AffecterChoix(std::uint32_t eleve, std::uint32_t partie);
  bool Creer(std::uint32_t eleve, std::uint32_t partie);

  TNetBase* Base;
  std::uint32_t NumeroGroupe;
  std::set<std::uint32_t> Parties;
  bool Partiel = false;
  // The rule of the part being examined.
  std::uint8_t Selection = 0;  // 1 subject, 2 rank range, 3 sex, 0 none
  std::uint32_t Matiere = 0, Premier = 0, Dernier = 0, Compteur = 0, Partie = 0;
  bool Sexe = true;
  std::vector<std::uint32_t> ElevesDeClasse;
  std::map<std::uint32_t, std::set<std::uint32_t>> Candidates, Multiples, Refuses;
  std::map<std::uint32_t, std::uint32_t> Choisies, Creees;
};

// A click of the choice dialog on the student's cell of a part: nothing unless the part is a
// possible candidate; the ticked part is abandoned, another one replaces his former choice.
// True when something changed.
bool BasculerChoixPartie(TRemplissageAutomatiqueGroupe& groupe, std::uint32_t eleve, std::uint32_t partie);

// What the run asks of the user: the confirmation of partial groups (true: Yes), the choice
// dialog of a group's undetermined students (true: OK), an information box, the closing box
// with its check box (its state after closing).
struct TDialoguesRemplissage {
  std::function<bool(const std::string& texte)> Confirmer;
  std::function<bool(TRemplissageAutomatiqueGroupe& groupe, const std::string& titre)> ChoisirIndetermines;
  std::function<void(const std::string& titre, const std::string& texte)> Informer;
  std::function<bool(const std::string& titre, const std::string& texte, const std::string& legendeCase)>
      InformerAvecCase;
};

// The closing box of a run: kind 0 nothing shown, 1 an information box, 2 the box with a check
// box.
struct TRapportRemplissage {
  std::uint8_t Genre = 0;
  std::string Titre, Texte, LegendeCase;
};

// The run over the groups selected in the group list.
class TRemplissageAutomatiqueGroupes {
 public:
  // Read-only (consultation or a read-only base): nothing is analysed, written or shown.
  TRemplissageAutomatiqueGroupes(TNetBase* base, const std::set<std::uint32_t>& groupes, TDialoguesRemplissage dialogues,
                                 bool consultation = false);
  ~TRemplissageAutomatiqueGroupes();

  // True when at least one group remains to be filled.
  bool Analyser();
  bool ConfirmerGroupesPartiels();
  // Settles the undetermined students group by group and fills; true when a group was filled.
  bool Remplir();
  // Shows the closing box (Rapport) and sets ExtraireGroupesIndividuels.
  void Rapporter();
  // The closing box the counters call for; the filled groups without a new student are first
  // withdrawn from the filled groups.
  TRapportRemplissage Rapport();

  // The i-th (from 1) filled group or group set aside; 0 beyond the count.
  std::uint32_t GroupeRempli(std::size_t i) const;
  std::uint32_t GroupeAExtraire(std::size_t i) const;
  std::size_t NombreGroupesRestants() const { return Restants.size(); }
  std::size_t NombreGroupesRemplis() const { return Remplis.size(); }
  std::size_t NombreGroupesAExtraire() const { return AExtraire.size(); }
  TRemplissageAutomatiqueGroupe* Remplisseur(std::uint32_t groupe) const;

  bool ExtraireGroupesIndividuels = false;

  // The counters.
  std::uint32_t GroupesSelectionnes = 0, GroupesNonTraites = 0, GroupesSansNouvelEleve = 0, GroupesPartiels = 0,
                GroupesIndetermines = 0;

 private:
  TNetBase* Base;
  TDialoguesRemplissage Dialogues;
  bool LectureSeule;
  bool Plusieurs;
  std::set<std::uint32_t> Restants, Remplis, AExtraire;
  std::map<std::uint32_t, std::unique_ptr<TRemplissageAutomatiqueGroupe>> Remplisseurs;
  std::map<std::uint32_t, std::int64_t> EffectifsAvant;
};

// The head count of the group: its distinct students (of its classes and class parts).
std::uint32_t EffectifEleves(TNetBase* base, std::uint32_t groupe);

// The group list's command on its selection: analysis, confirmation, filling, report. The
// groups set aside are left in aExtraire when the user asked for their extraction, the filled
// groups in remplis; false when nothing was filled.
bool RemplirGroupesAutomatiquement(TNetBase* base, const std::set<std::uint32_t>& groupes,
                                   const TDialoguesRemplissage& dialogues, bool consultation,
                                   std::vector<std::uint32_t>& remplis, std::vector<std::uint32_t>& aExtraire);

}  // namespace brevanor
