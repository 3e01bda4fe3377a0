#pragma once
// Moving a student to another class: the rows of the window that lists the partitions of the
// new class, each followed by its parts, the ticks of the parts the student is to join, the
// parts that a ticked part excludes, and the change itself (the class first, then each part
// joined or left). Qt-free: the window shows and ticks, this decides.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace brevanor {

class TNetBase;

struct TLigneChangementClasse {
  std::uint32_t Partie = 0;        // 0 on a partition row
  std::uint32_t Partition = 0;     // the row's partition (or the part's)
  std::uint32_t RangPartie = 0;    // position of the part in its partition; 0 on a partition row
  std::uint32_t RangPartition = 0;
  bool Coche = false;
  bool Exclue = false;
  bool EstPartition() const { return Partie == 0; }
};

// Whether two parts cannot be held by one student (a common group or courses at once).
using TPartiesIncompatiblesClasse = std::function<bool(std::uint32_t partie, std::uint32_t autre)>;
// Tells the user a refusal.
using TInformerChangementClasse = std::function<void(const std::string&)>;

class TChangementClasse {
 public:
  // The rows of the new class for the student (none when the class is 0 or has no partition).
  TChangementClasse(TNetBase* base, std::uint32_t eleve, std::uint32_t nouvelleClasse);

  std::uint32_t Eleve() const { return EleveChange; }
  std::uint32_t AncienneClasse() const { return Ancienne; }
  std::uint32_t NouvelleClasse() const { return Nouvelle; }
  const std::vector<TLigneChangementClasse>& Lignes() const { return LignesFenetre; }
  // The window is needed only when there is a part to choose.
  bool FenetreNecessaire() const { return !LignesFenetre.empty(); }

  // A click on row i: a part row not excluded changes its tick and the exclusions are
  // recomputed; true when something changed. Nothing when read-only.
  bool Basculer(std::size_t i);
  void CalculerExclusions();
  // The window's caption key: changing class, or joining a first class.
  std::string CleTitre() const;
  // Read-only (the base is consulted): no tick changes, OK disabled.
  bool LectureSeule = false;

  // Makes the change: the student into the new class, then into each ticked part and out of
  // each other part of the table. False, after telling the refusal, when the class change is
  // refused: then nothing else runs. A part that refuses him is told and the others go on.
  bool Appliquer(const TInformerChangementClasse& informer);

  // Replaces the incompatibility rule (tests; by default the base's).
  TPartiesIncompatiblesClasse Incompatibles;

 private:
  TNetBase* Base;
  std::uint32_t EleveChange, Ancienne, Nouvelle;
  std::vector<TLigneChangementClasse> LignesFenetre;
};

// The student's display name: the surname in capitals, a space, the first name with its
// first letter and each letter after a "-" in capitals, the others small, cut at the first
// space after its third character.
std::string NomAfficheEleve(std::string_view nom, std::string_view prenom);

// Changes the student's class: nothing (true) when it is his class already; without the window
// at once; with it, the window is asked through `fiche` when the new class has parts (false
// from it: cancelled, nothing changes). True when the change was made. Read-only (the base
// is consulted) nothing changes: the window shows the rows without ticking, and the answer is
// false.
using TFicheChangementClasseModale = std::function<bool(TChangementClasse&)>;
bool ChangerClasseEleve(TNetBase* base, std::uint32_t eleve, std::uint32_t classe, bool avecFiche,
                        const TFicheChangementClasseModale& fiche, const TInformerChangementClasse& informer,
                        bool lectureSeule = false);

}  // namespace brevanor
