#pragma once
// The class parts window without a widget: the partitions of the classes selected in the class
// list (or of the class chosen in dialog mode) merged into one row per name, the class parts of
// the selected partition row merged the same way, what their cells show (bold when common to
// the whole selection, "*" for head counts that differ), and the changes the window makes:
// creating and renaming partitions and parts over the selection, entering a head count,
// deleting, turning a part into a class and a class into a part. A change made of several
// orders runs in one base transaction: the first refusal is shown and the whole change rolled
// back. Typed names are cut in characters (partitions 12, parts 16), head counts 3 digits.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace brevanor {

class TNetBase;

inline constexpr std::size_t LongueurNomPartitionSaisie = 12;
inline constexpr std::size_t LongueurNomPartieSaisie = 16;
inline constexpr std::size_t LongueurEffectifSaisi = 3;

// One row of a list: the name as first met and the records bearing it (case ignored).
struct TLigneNomPartage {
  std::string Nom;
  std::vector<std::uint32_t> Numeros;
};

// Rows merged by the upper-case name, sorted by ordinal comparison of the names.
class TLignesParNom {
 public:
  void Vider();
  // The record under the name; a new row when the upper-case name is new.
  void Ajouter(std::string_view nom, std::uint32_t numero);
  void Trier();
  std::size_t Nombre() const { return Lignes.size(); }
  // Nil past the end.
  const TLigneNomPartage* Ligne(std::size_t rang) const;
  // The row of the name (case ignored); -1 when none.
  int RangDeNom(std::string_view nom) const;

 private:
  std::vector<TLigneNomPartage> Lignes;
  std::map<std::string, std::size_t> ParNom;
};

// The upper-case form names are compared in.
std::string NomEnMajuscules(std::string_view nom);
// A typed name cut to its first characters, trailing blanks trimmed.
std::string NomSaisi(std::string_view texte, std::size_t longueur);
// A typed head count: at most 3 digits, an empty text 0; false for anything else.
bool EffectifSaisi(std::string_view texte, std::uint32_t& effectif);

// What the window reads of the application and of its neighbours.
struct IContextePartiesClasse {
  virtual ~IContextePartiesClasse() = default;
  virtual TNetBase* Base() = 0;
  // The class list's selection: the count, and the resource (genre 2 class, 3 class part) of
  // the element of that rank; false for an element without a resource.
  virtual std::uint32_t NombreElementsSelectionnes() = 0;
  virtual bool RessourceElement(std::uint32_t element, std::uint8_t& genre, std::uint32_t& numero) = 0;
  // The numbers of the selected elements (the change of selection test).
  virtual std::vector<std::uint32_t> ElementsSelectionnes() = 0;
  virtual bool ModeConsultation() = 0;
  virtual bool GestionEleves() = 0;
  // The genre of the current tab (2: the classes).
  virtual std::uint8_t GenreOngletCourant() = 0;
  // The class has councils (none until the councils exist).
  virtual bool ClasseAvecConseils(std::uint32_t) { return false; }
  // The refreshes after a change: the class list re-sorted (when its sort reads what changed),
  // the displays refreshed.
  virtual void TrierListeClasses() {}
  virtual void ActualiserAffichages() {}
  // Around a class turned into a part or a part into a class: the courses of the resource
  // (genre 2 or 3) taken out of the course card before the order, put back with the card's
  // summary refreshed after it (done or not). Without a course card: nothing.
  virtual void RetirerCoursDeLaFiche(std::uint8_t, std::uint32_t) {}
  virtual void RemettreCoursDansLaFiche() {}
};

// Where the window's message panel stands.
enum class TMessagePartiesClasse : std::uint8_t { Aucun, Parties, UniquementClasses };

class TModelePartiesClasse {
 public:
  // Mode 0: the display of the classes tab; mode 1: the dialog for the classes given.
  TModelePartiesClasse(IContextePartiesClasse& contexte, std::uint8_t mode = 0,
                       std::vector<std::uint32_t> classesDialogue = {});

  std::uint8_t Mode() const { return ModeFenetre; }
  TNetBase* Base() const { return Contexte.Base(); }
  IContextePartiesClasse& ContexteFenetre() const { return Contexte; }
  // Dialog mode: the classes and the one chosen.
  const std::vector<std::uint32_t>& ClassesDialogue() const { return Classes; }
  std::uint32_t ClasseChoisie() const { return Choisie; }
  void ChoisirClasse(std::size_t rang);

  // Fills the partition rows from the selection (or the chosen class); true when the class
  // list's selection changed since the last fill (the partition selection is then cleared).
  bool RemplirPartitions();
  // The partition row selected (-1: none): its parts are filled when the classes tab is
  // current or in dialog mode, else none is shown.
  void SelectionnerPartition(int rang);
  // Fills the part rows of the selected partitions again.
  void RemplirParties();
  // The partition row whose parts are shown (-1: none) and its partitions.
  int LignePartitionSelectionnee() const { return LignePartition; }
  const std::vector<std::uint32_t>& PartitionsSelectionnees() const { return Selectionnees; }

  const TLignesParNom& Partitions() const { return LignesPartitions; }
  const TLignesParNom& Parties() const { return LignesParties; }
  TMessagePartiesClasse Message() const { return MessageFenetre; }
  // The message panel's text key or text (empty without message).
  std::string TexteMessage() const;
  // The names of the selected classes, each followed by a blank.
  const std::string& TexteTitre() const { return Titre; }
  // The partitions window shows (no message in display mode).
  bool PartitionsVisibles() const { return MessageFenetre == TMessagePartiesClasse::Aucun; }
  bool PartiesVisibles() const { return LignePartition >= 0; }
  // New parts may be created in the partition row shown (none of its partitions generated).
  bool CreationPartiesPermise() const { return CreationParties; }
  // The number of classes shown (the selection's classes, or 1 in dialog mode).
  std::size_t NombreClasses() const;

  // The painting rules of a partition row and of a part row.
  bool PartitionCommune(std::size_t rang) const;
  bool PartitionGeneree(std::size_t rang) const;
  bool NomPartitionModifiable(std::size_t rang) const;
  bool PartieCommune(std::size_t rang) const;
  // The entered head count ("-" for 0) and the computed one; "*" when the parts of the row
  // differ.
  std::string TexteEffectifSaisi(std::size_t rang) const;
  std::string TexteEffectifCalcule(std::size_t rang) const;
  // The part a row stands for alone; 0 when several or none.
  std::uint32_t PartieSeule(std::size_t rang) const;

  // The changes; each answers whether the base changed. A partition name: creation (the new
  // name) or renaming of the row (-1 for creation).
  bool EditerNomPartition(int rang, std::string_view texte);
  // A part name: creation (-1) or renaming of the row.
  bool EditerNomPartie(int rang, std::string_view texte);
  // The entered head count of a row standing for one part.
  bool EditerEffectif(std::size_t rang, std::string_view texte);
  // Deletes every partition (part) of the row, each after its confirmation.
  bool SupprimerPartitions(std::size_t rang);
  bool SupprimerParties(std::size_t rang);
  // The class becomes a part of every selected partition that takes it; true when one did.
  bool TransformerClasseEnPartie(std::uint32_t classe);
  // The part of the row becomes a class.
  bool TransformerPartieEnClasse(std::uint32_t partie);

 private:
  void AjouterPartitionsClasse(std::uint32_t classe);
  std::vector<std::uint32_t> ClassesSelectionnees() const;
  std::int32_t Message(const std::string& texte, std::uint8_t genre, std::uint8_t boutons,
                       const std::string& titre = {}) const;
  bool NomReserve(std::string_view nom) const;
  bool CreerOuRenommerPartition(bool creation, const std::string& nouveau, const std::string& ancien);
  bool CreerOuRenommerParties(bool renommer, const std::string& ancien, const std::string& nouveau);
  bool ClasseCompatibleAvecPartition(std::uint32_t classe, std::uint32_t partition) const;

  IContextePartiesClasse& Contexte;
  std::uint8_t ModeFenetre;
  std::vector<std::uint32_t> Classes;
  std::uint32_t Choisie = 0;
  TLignesParNom LignesPartitions, LignesParties;
  std::vector<std::uint32_t> Selectionnees, SelectionPrecedente;
  int LignePartition = -1;
  bool CreationParties = true;
  TMessagePartiesClasse MessageFenetre = TMessagePartiesClasse::Parties;
  std::string Titre;
  std::size_t ElementsSelection = 0;
};

}  // namespace brevanor
