#pragma once
// The subject weights display without its forms: the class list (each class with relations,
// its weekly load and whether it exceeds the class's capacity), the subject list of the
// selected classes (summed durations, weighted durations, the weights they give, sorted by
// the chosen column), the durations per class and subject the weekly computation fills, the
// school's weekly limit from its limits per half-day and day, and the weight chooser that
// writes a weight for the selected classes and subjects. The tables exist while the display
// is entered; the subject table only while a class is selected.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/constraints/subjects/PoidsMatieres.h"

namespace brevanor {

struct TParametresGrilleMoteur;
class ISourceMatieresMoteur;
class TContexteApplication;
class TEstampillesTables;

// A subject as the list shows and sorts it.
struct TMatiereAffichee {
  std::string Code, Libelle;
  std::uint32_t Couleur = 0;
  // Its rank in the subjects' code order and in their label-then-code order.
  std::uint32_t RangCode = 0, RangLibelle = 0;
};

// The school's weight limits per hour (0: none).
struct TLimitesPoids {
  std::int32_t LimiteMaximale = 0, LimiteMatin = 0, LimiteJournee = 0, LimiteApMidi = 0;
};

// What the display reads and writes of the base besides the weights logic.
class IDonneesFenetrePoids {
 public:
  virtual ~IDonneesFenetrePoids() = default;
  virtual std::string NomClasse(std::uint32_t classe) = 0;
  // The class exists and its calendar holds the period shown (the weeks given).
  virtual bool ClasseAffichable(std::uint32_t classe, TMotSemaines periode) = 0;
  virtual bool LireMatiere(std::uint32_t matiere, TMatiereAffichee& m) = 0;
  virtual std::size_t NombreCours() = 0;
  virtual TLimitesPoids Limites() = 0;
  // One limit (0 morning, 1 afternoon, 2 day) through the school parameters' order; true when
  // the value changed.
  virtual bool ModifierLimite(std::uint8_t limite, std::int32_t valeur) = 0;
  virtual void SignalerModification() = 0;
  virtual bool ModeConsultation() = 0;
  // The stored duration of one grid step, the steps of an hour, a stored duration as text.
  virtual double LongueurPas() = 0;
  virtual std::uint32_t PasParHeure() = 0;
  virtual std::string TexteDuree(double duree) = 0;
  virtual void ExecuterAvecPatience(const std::string& texte, const std::function<void()>& travail) = 0;
};

struct TClassePoids {
  std::uint32_t Classe = 0;
  std::string Nom;  // cut to 16 characters
  std::uint32_t ChargeHebdomadaire = 0;
  std::uint32_t Depassement = 0;
};

struct TMatierePoids {
  std::uint32_t Matiere = 0;
  double Duree = 0, DureePonderee = 0;  // stored durations
  std::uint32_t ValeurTri = 0;
  std::uint16_t Poids = 0;  // bit w: weight w among the selected classes
  std::string Code, Libelle;
};

inline constexpr std::uint32_t PoidsAucunChoisi = 11;
inline constexpr std::uint32_t CouleurDepassementPoids = 255;  // red

class TFenetrePoidsMatieres : public IFenetrePoids {
 public:
  // The weights logic, its relations and weights, the grid and the base's data: not owned.
  TFenetrePoidsMatieres(TPoidsMatieres& poids, IRelationsClasseMatiere& relations, ISourceMatieresMoteur& matieres,
                        const TParametresGrilleMoteur& parametres, IDonneesFenetrePoids& donnees);
  ~TFenetrePoidsMatieres() override;

  // ---- The display: entered (the tables made, everything refreshed), left (freed).
  void Entrer();
  void Sortir();
  void Actualiser() { RafraichirFenetrePoids(3); }
  bool FenetrePoidsActive() const { return Active; }

  // ---- What the weights logic asks of the display.
  void Rafraichir(std::uint8_t genre) override { RafraichirFenetrePoids(genre); }
  bool ChargeAffichee(std::uint32_t classe, std::uint32_t& charge) override;
  void ViderDurees(std::uint32_t classe) override { EffacerDureesClasse(classe); }
  // The duration comes in grid steps.
  void AjouterDuree(std::uint32_t classe, std::uint32_t matiere, double duree) override;
  void ExecuterAvecPatience(const char* cle, const std::function<void()>& travail) override;

  // ---- The refreshes: 0 the selected classes, 1 the limits (exceed flags only), 2 the
  // classes the last upkeep touched, 3 all.
  void RafraichirFenetrePoids(std::uint8_t genre);
  void RafraichirListeClasses(std::uint8_t genre);
  void RemplirListeMatieres(std::span<const std::uint32_t> classes, std::uint8_t modeTri);
  void TrierListeMatieres(std::uint8_t mode);
  void CalculerLimiteHebdomadaire();
  void AfficherLimiteHebdomadaire() { CalculerLimiteHebdomadaire(); }
  // Writes the weight (10 or less) for the selected classes and subjects, then moves to the
  // next subject; true when the chooser closes.
  bool ChoisirPoids(std::uint32_t poids);
  void ToutSelectionnerClasses();

  // The pair's summed duration and its relation's weight; each set only when found.
  void DureeEtPoidsClasseMatiere(std::uint32_t classe, std::uint32_t matiere, double& duree, std::uint32_t& poids);
  void AjouterDureeClasseMatiere(std::uint32_t classe, std::uint32_t matiere, double duree);
  void EffacerDureesClasse(std::uint32_t classe);
  // The highest weight 10 down to 0 of a set; -1 when empty.
  static std::int32_t PlusGrandPoids(std::uint16_t ensemble);
  // The weekly limit of the limits over the open days and their free half-days.
  static std::int32_t LimiteHebdomadaireDe(const TLimitesPoids& limites, const TParametresGrilleMoteur& parametres);

  // ---- The lists' events: rows numbered from 0 in the list's order.
  void SelectionnerClasses(std::span<const std::uint32_t> lignes);
  // Rows of the subject list selected, the mouse over the weight column or not.
  void SelectionnerMatieres(std::span<const std::uint32_t> lignes, bool colonnePoids);
  void TrierColonne(std::uint8_t colonne);
  // A limit list changed (0 morning, 1 afternoon, 2 day) to its item.
  void ChangerLimite(std::uint8_t limite, std::int32_t index);
  // The chooser: one row (1 to 11, weights 0 to 10) or none selected, then validated.
  void SelectionnerPoids(std::span<const std::uint32_t> lignes);
  bool ValiderChoix();

  // ---- What the forms show.
  const std::vector<TClassePoids>& ListeClasses() const { return Classes; }
  const std::vector<TMatierePoids>& ListeMatieres() const { return Matieres; }
  bool ListeMatieresVisible() const { return AvecMatieres; }
  // Class list columns 1 name and 2 load in hours; the load's colour (selected: white).
  std::string TexteClasse(std::size_t ligne, std::uint8_t colonne) const;
  std::uint32_t CouleurCharge(std::size_t ligne, bool selectionnee, std::uint32_t couleurTexte) const;
  // Subject list columns 2 code, 3 label, 4 weight, 5 duration, 6 total.
  std::string TexteMatiere(std::size_t ligne, std::uint8_t colonne) const;
  // The hint of a subject cell: its label on the label column, none elsewhere.
  std::string HintMatiere(std::size_t ligne, std::uint8_t colonne) const {
    return colonne == 3 ? TexteMatiere(ligne, 3) : std::string();
  }
  std::string TexteLimiteSemaine(bool court) const;
  // The items of a limit list (0 morning, 1 afternoon, 2 day) and the one selected.
  std::vector<std::string> ItemsLimite(std::uint8_t limite) const;
  std::int32_t IndexLimite(std::uint8_t limite) const;
  bool LimitesActives() const;

  std::vector<std::uint32_t> ClassesSelectionnees, MatieresSelectionnees;  // sorted
  std::vector<std::uint32_t> LignesClasses, LignesMatieres;               // rows selected, sorted
  std::uint8_t ModeTriMatieres = 3;
  std::int32_t LimiteHebdomadaire = 0;
  std::string TitreMatieres;
  bool ChoixOuvert = false;
  std::uint32_t PoidsChoisi = PoidsAucunChoisi;
  bool ValiderChoixActif = false;

 private:
  void ReselectionnerClasses();
  void ReselectionnerMatieres();
  void FermerChoix();

  TPoidsMatieres& Poids;
  IRelationsClasseMatiere& Relations;
  ISourceMatieresMoteur& SourceMatieres;
  const TParametresGrilleMoteur& Parametres;
  IDonneesFenetrePoids& Donnees;
  bool Active = false;
  bool AvecMatieres = false;
  std::vector<TClassePoids> Classes;    // in name order
  std::vector<TMatierePoids> Matieres;  // in (sort value, label, code) order
  std::map<std::pair<std::uint32_t, std::uint32_t>, double> Durees;
};

// The display's reads and writes on an open base: the classes' names and calendars, the
// subjects' records and ranks (kept while the subject table is unchanged), the course count,
// the limits of the base's weights settings written through the school parameters' order, the
// consultation mode, the grid's step and the waiting window of the data layers; the hook the
// main window installs signals the change (none: nothing).
class TDonneesFenetrePoidsBase : public IDonneesFenetrePoids {
 public:
  TDonneesFenetrePoidsBase(TContexteApplication& contexte, std::int32_t numeroBase);
  ~TDonneesFenetrePoidsBase() override;
  std::string NomClasse(std::uint32_t classe) override;
  bool ClasseAffichable(std::uint32_t classe, TMotSemaines periode) override;
  bool LireMatiere(std::uint32_t matiere, TMatiereAffichee& m) override;
  std::size_t NombreCours() override;
  TLimitesPoids Limites() override;
  bool ModifierLimite(std::uint8_t limite, std::int32_t valeur) override;
  void SignalerModification() override {
    if (SignalerModificationBase) SignalerModificationBase();
  }
  bool ModeConsultation() override;
  double LongueurPas() override;
  std::uint32_t PasParHeure() override;
  std::string TexteDuree(double duree) override;
  void ExecuterAvecPatience(const std::string& texte, const std::function<void()>& travail) override;

  std::function<void()> SignalerModificationBase;

 private:
  void CalculerRangs();
  TContexteApplication& Contexte;
  std::int32_t NumeroBase;
  std::unique_ptr<TEstampillesTables> Estampilles;
  std::map<std::uint32_t, std::pair<std::uint32_t, std::uint32_t>> Rangs;  // subject -> (code, label) ranks
};

}  // namespace brevanor
