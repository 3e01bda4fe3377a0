#pragma once
// The softening form without its form: the softenable constraints present in the base, one
// row each, with their lock (inactive) and their text; the margin boxes of each row and the
// values they offer; the switch of the whole set, the standard values and the maximum of
// constraints softened per resource. Every change goes through the softenings' own setters,
// so through the softening orders of the base. The subject choice window lets the user pick,
// class by class, the subjects whose constraints may be softened.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace brevanor {

class TAssouplissement;
class TJeuDAssouplissements;
struct TypeContraintesUtilisees;

// The value boxes of the form.
enum class BoiteAssouplissement : std::uint8_t {
  IncompMat, SuccMat, MaxHMat, MaxHProf, MaxHClasse, DJT1, DJT2, DJTClasse1, DJTClasse2, PLG, JEGProf, JEGClasse,
  PoidsPedag,
};
inline constexpr std::size_t NombreBoitesAssouplissement = 13;

// A box: its entries (text and value) and the selected index (-1 none).
struct TBoiteValeursAssouplissement {
  std::vector<std::pair<std::string, std::int32_t>> Entrees;
  std::int32_t Selection = -1;
  bool Active = true;
  // The index of the entry of that value; -1 when none.
  std::int32_t IndexDe(std::int32_t valeur) const;
};

// A row of the list: the softening's constraint type and resource genre (0 teacher, 2 class).
struct TLigneContrainte {
  std::uint8_t Type = 0;
  std::uint8_t Genre = 0;
};
// The eleven rows the form knows, in their order.
const std::array<TLigneContrainte, 11>& LignesAssouplissementsConnues();

// The base holds constraints of the family of that row, as the summary of the softenable
// constraints in use says (subject constraints by kind, the resources' settings, the weights).
bool FamillePresente(const TypeContraintesUtilisees& utilisees, const TLigneContrainte& ligne);

// The values of a softening set that the form may change, to put back what a cancelled form did.
struct TValeursAssouplissement {
  bool Actif = false;
  std::uint8_t Autorisees = 0;
  std::int8_t Seuil1 = 0, Seuil2 = 0;
  bool operator==(const TValeursAssouplissement&) const = default;
};
struct TEtatJeuAssouplissements {
  bool AvecAssouplissement = false;
  std::uint32_t NbMaxParRessource = 0;
  std::vector<TValeursAssouplissement> Assouplissements;  // in the set's order
  bool operator==(const TEtatJeuAssouplissements&) const = default;
};
TEtatJeuAssouplissements EtatJeuAssouplissements(const TJeuDAssouplissements& jeu);
// The set brought back to that state through its own setters (so through the softening orders):
// only what differs is written, the thresholds first, then the allowed count, then the flag.
void RestaurerJeuAssouplissements(TJeuDAssouplissements& jeu, const TEtatJeuAssouplissements& etat);

// What the form reads of the base besides the softening set.
class IDonneesAssouplissements {
 public:
  virtual ~IDonneesAssouplissements() = default;
  // The violation manager holds violation records.
  virtual bool ViolationsEnregistrees() = 0;
  // The base holds constraints of the family of that row.
  virtual bool ContraintesPresentes(const TLigneContrainte& ligne) = 0;
  virtual std::uint32_t PasParHeure() = 0;
  // A number of grid steps as a duration text.
  virtual std::string TexteNombreDePas(std::uint32_t pas) = 0;
  // Some subject softening relation of that constraint type exists.
  virtual bool ExisteRelationsAssouplissementType(std::uint8_t type) = 0;
  // The base is marked modified.
  virtual void SignalerModification() = 0;
  // The application's help: the text of a topic (empty: none), and the topic opened.
  virtual std::string TexteAide(const std::string& sujet) = 0;
  virtual void OuvrirAide(const std::string& sujet) = 0;
};

// The subject choice window asked for the families (8, 7 or 48); shown modally by the form.
using TCrochetChoixMatieres = std::function<void(std::uint8_t familles)>;

// The families of the subject choice window for a constraint type (0: none).
std::uint8_t FamillesDuType(std::uint8_t type);

inline constexpr std::int32_t PanneauAucun = -1;
inline constexpr std::int32_t PanneauSansSelection = 11;

class TModeleAssouplissements {
 public:
  // The softening set and the base's data are not owned. The set's state is kept before the
  // form touches it, for Annuler.
  TModeleAssouplissements(TJeuDAssouplissements& jeu, IDonneesAssouplissements& donnees,
                          TCrochetChoixMatieres choixMatieres = {});

  // The form cancelled: the set is put back as it was when the form was made (nothing written
  // when nothing changed; the base is marked modified when something was written back).
  void Annuler();
  const TEtatJeuAssouplissements& EtatInitial() const { return Initial; }

  void RemplirListeContraintes();
  void ActualiserAssouplissements();
  void AfficherParametres(std::int32_t ligne);
  // The text of a row as the list draws it.
  std::string LibelleLigne(std::size_t ligne) const;
  // The title and lines of the panel of a row of the table (0 to 10).
  static std::vector<std::string> TextesPanneau(std::size_t panneau);
  // The value boxes of that panel (two for the worked half-days); none outside 0 to 10.
  static std::vector<BoiteAssouplissement> BoitesPanneau(std::size_t panneau);
  // The constraint type of the panel's "préciser" button (0: the panel has none).
  static std::uint8_t TypePreciserPanneau(std::size_t panneau);
  // The row's lock is drawn: its softening is inactive.
  bool Verrou(std::size_t ligne) const;
  // The softening of a row (nil when the set has none).
  TAssouplissement* AssouplissementDe(std::size_t ligne) const;

  // Handlers.
  void BasculerAssouplissement(std::size_t ligne);
  void ComboValeurChange(BoiteAssouplissement boite, std::int32_t index);
  void ActiverAssoupSurClick(bool avec);
  void BtnValeursStandardsClick();
  void ComboMaxContraintesChange(std::int32_t index);
  void ListeContraintesSurSelection(std::int32_t ligne);
  // ButtonMaxHMat (type 21), ButtonIncompMat (15), ButtonSuccMat (14).
  void ButtonParMatiereClick(std::uint8_t type);
  void ListeContraintesDblClick();
  void BoutonAideAssouplissementClick();
  // True when the subject choice (types 14 to 19 and 21 to 28) left a relation of the type.
  bool ChoisirMatieres(std::uint8_t type);

  std::vector<TLigneContrainte> LignesContraintes;
  std::int32_t LigneSelectionnee = -1;
  std::int32_t PanneauCourant = PanneauAucun;
  bool PanneauActif = false;
  bool ClicSurVerrou = false;
  bool RadioAvecAssoup = false, RadioAvecAssoupActif = false;
  bool ListeVisible = false, MemoVisible = false, BtnValeursStandardsVisible = false;
  std::array<TBoiteValeursAssouplissement, NombreBoitesAssouplissement> Boites;
  TBoiteValeursAssouplissement ComboMaxContraintes;
  std::string TitreGroupe, TexteMemo, TexteSansAssoup, TexteAvecAssoup, LabelMaxContraintes, TexteValeursStandards;
  std::string LabelSansSelection, MemoSansSelection, TextePreciser, BullePreciser;
  // The help button's hint, shown only when not empty.
  std::string BulleAide;
  // The window's buttons: the changes kept, or put back.
  std::string TexteValider, TexteAnnuler;

  TBoiteValeursAssouplissement& Boite(BoiteAssouplissement b) { return Boites[static_cast<std::size_t>(b)]; }
  const TBoiteValeursAssouplissement& Boite(BoiteAssouplissement b) const {
    return Boites[static_cast<std::size_t>(b)];
  }

 private:
  void RemplirComboMaxContraintes(std::size_t nombre);
  void ModifierSeuil(TAssouplissement& a, std::int8_t seuil1, std::int8_t seuil2 = 0);

  TJeuDAssouplissements& Jeu;
  IDonneesAssouplissements& Donnees;
  TCrochetChoixMatieres ChoixMatieres;
  TEtatJeuAssouplissements Initial;
};

// ---- The subject choice window ----------------------------------------------------------------
// A subject constraint of a class: its two subjects and its type.
struct TContrainteMatiereFenetre {
  std::uint32_t Classe = 0, Matiere1 = 0, Matiere2 = 0;
  std::uint8_t Type = 0;
};

class IDonneesAssouplissementMatieres {
 public:
  virtual ~IDonneesAssouplissementMatieres() = default;
  // Every subject constraint of every class of the base.
  virtual std::vector<TContrainteMatiereFenetre> ContraintesMatieresClasses() = 0;
  // The subject is one of the class's subjects.
  virtual bool MatiereDeClasse(std::uint32_t classe, std::uint32_t matiere) = 0;
  virtual std::string NomClasse(std::uint32_t classe) = 0;
  virtual std::string CodeMatiere(std::uint32_t matiere) = 0;
  virtual std::string LibelleMatiere(std::uint32_t matiere) = 0;
  virtual bool ExisteRelation(std::uint8_t type, std::uint8_t genre, std::uint32_t classe, std::uint32_t matiere) = 0;
  // Through the relations' orders; false when refused.
  virtual bool ModifierRelation(std::uint8_t type, std::uint8_t genre, std::uint32_t classe, std::uint32_t matiere,
                                bool present) = 0;
};

// The subject softening relations changed through a window, noted so that a cancelled form can
// undo them: every call passes to the base's data; a change that the base made (the presence
// read before and after differs) is noted. Annuler undoes the noted changes, the last first.
class TJournalRelationsAssouplissement : public IDonneesAssouplissementMatieres {
 public:
  explicit TJournalRelationsAssouplissement(IDonneesAssouplissementMatieres& donnees) : Donnees(donnees) {}
  std::vector<TContrainteMatiereFenetre> ContraintesMatieresClasses() override {
    return Donnees.ContraintesMatieresClasses();
  }
  bool MatiereDeClasse(std::uint32_t classe, std::uint32_t matiere) override {
    return Donnees.MatiereDeClasse(classe, matiere);
  }
  std::string NomClasse(std::uint32_t classe) override { return Donnees.NomClasse(classe); }
  std::string CodeMatiere(std::uint32_t matiere) override { return Donnees.CodeMatiere(matiere); }
  std::string LibelleMatiere(std::uint32_t matiere) override { return Donnees.LibelleMatiere(matiere); }
  bool ExisteRelation(std::uint8_t type, std::uint8_t genre, std::uint32_t classe, std::uint32_t matiere) override {
    return Donnees.ExisteRelation(type, genre, classe, matiere);
  }
  bool ModifierRelation(std::uint8_t type, std::uint8_t genre, std::uint32_t classe, std::uint32_t matiere,
                        bool present) override;
  // True when every change was undone.
  bool Annuler();
  std::size_t NombreChangements() const { return Changements.size(); }

 private:
  struct TChangement {
    std::uint8_t Type, Genre;
    std::uint32_t Classe, Matiere;
    bool Present;
  };
  IDonneesAssouplissementMatieres& Donnees;
  std::vector<TChangement> Changements;
};

// The constraint types of a family bit (0 to 5).
std::vector<std::uint8_t> TypesDeFamille(std::uint8_t bit);

struct TClasseChoixMatieres {
  std::uint32_t Classe = 0;
  std::string Nom;  // at most 16 characters
};
struct TMatiereChoix {
  std::uint32_t Matiere = 0;
  std::string Code;     // at most 6 characters
  std::string Libelle;  // at most 30 characters
  bool Affichee = false;
  // Bit 0: a selected class does not soften it; bit 1: one does.
  std::uint8_t Etat = 0;
};

class TModeleAssouplissementParMatiere {
 public:
  TModeleAssouplissementParMatiere(IDonneesAssouplissementMatieres& donnees, std::uint8_t familles);

  // The classes concerned, by name; the subjects shown (none until classes are selected).
  void Montrer();
  void SelectionnerClasses(const std::vector<std::uint32_t>& classes);
  void BasculerMatiere(std::uint32_t matiere);
  // 1 "libelle", 2 "code", 3 "coche".
  void Trier(std::uint8_t index);

  std::uint8_t Familles() const { return FamillesChoisies; }
  const std::vector<std::uint8_t>& TypesConcernes() const { return Types; }
  std::string Titre, TitreListe;
  std::vector<TClasseChoixMatieres> ListeClasses;
  // The shown subjects, in the order of the sort.
  std::vector<TMatiereChoix> ListeMatieres;
  std::int32_t NombreCochees = 0;
  std::uint8_t IndexTri = 1;
  const TMatiereChoix* Matiere(std::uint32_t matiere) const;

 private:
  bool ClasseConcernee(std::uint32_t classe, std::uint32_t matiere) const;
  std::uint8_t CalculerEtatMatiere(std::uint32_t matiere);
  void RemplirListeMatieres();

  IDonneesAssouplissementMatieres& Donnees;
  std::uint8_t FamillesChoisies;
  std::vector<std::uint8_t> Types;
  std::vector<TContrainteMatiereFenetre> Concernees;
  std::vector<TClasseChoixMatieres> TableClasses;
  std::vector<TMatiereChoix> TableMatieres;
  std::vector<std::uint32_t> Selection;
};

}  // namespace brevanor
