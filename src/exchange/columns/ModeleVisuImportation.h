#pragma once
// What the import dialog's previews show, without windows: the heads of the file's columns,
// each cell marked by what the import would do with it, the hints, the field menu of a
// column head and the choice of a field; the planning preview lays its hour columns out
// as a week and toggles hours and days. Everything comes from a simulation, which writes
// nothing to the base and runs again after every change of assignment.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/columns/ImportationEnColonnes.h"

namespace brevanor {

class TSourceImportTxt;
class TImportEnColonnesPlanning;

// One item of the field menu: a field, the item that removes the field, the separator, or
// a level of the menu holding other items.
struct TElementMenuChamp {
  std::string Libelle;
  TChampImportExport* Champ = nullptr;
  bool RetireChamp = false;
  bool Separateur = false;
  std::vector<TElementMenuChamp> Enfants;
};

// How a cell is drawn.
struct TAspectCelluleImport {
  std::string Texte;
  std::uint8_t Statut = 0;
  bool FondListe = false;  // the column feeds no field
  bool Rouge = false;
  bool Gras = false;
  bool Italique = false;
};

class TModeleVisuImportation {
 public:
  virtual ~TModeleVisuImportation() = default;

  // Keeps the three objects (none owned), builds the menu and runs the simulation.
  virtual void Visualiser(TSourceImportTxt* source, TCorrespondanceImport* correspondance,
                          TImportationEnColonnes* import);
  void Simuler();

  std::string TexteEntete(std::string_view colonne) const;
  TAspectCelluleImport Cellule(std::string_view colonne, int ligne) const;
  // The heading (none for status 0), CR LF and the message.
  std::string TexteHint(std::string_view colonne, int ligne) const;
  // "FicImportFormatChampsManquants" with the count of missing fields; empty without.
  std::string MessageErreur() const;
  int NombreLignes() const { return simulation_ ? simulation_->NombreLignes() : 0; }
  int NombreErreursCorrespondance() const { return simulation_ ? simulation_->NombreErreursCorrespondance : 0; }

  const TElementMenuChamp& Menu() const { return menu_; }
  bool ItemRouge(const TElementMenuChamp& item) const;
  bool ItemGras(const TElementMenuChamp& item) const;
  std::string TexteItem(const TElementMenuChamp& item) const;

  // The head of the file column was clicked: its menu may open (false without
  // correspondence).
  bool CliquerEntete(std::string colonne);
  // Gives the field (none to remove it) to the column last clicked and runs again; false
  // when no column was clicked.
  virtual bool Choisir(TChampImportExport* champ);

  // The width of each column of the correspondence: the larger of its head plus 50 and of
  // its widest cell plus 15, measured by the window (bold for the heads).
  std::vector<int> Largeurs(const std::function<int(const std::string&, bool gras)>& mesure) const;

  TSourceImportTxt* Source() const { return source_; }
  TCorrespondanceImport* Correspondance() const { return correspondance_; }
  TImportationEnColonnes* Import() const { return import_; }
  const std::string& ColonneCliquee() const { return colonneCliquee_; }

 protected:
  static void AjouterAuMenu(TElementMenuChamp& racine, TChampImportExport* champ);
  // Keeps the three objects and starts the menu with the item that removes the field and
  // the separator.
  void Garder(TSourceImportTxt* source, TCorrespondanceImport* correspondance, TImportationEnColonnes* import);

  TSourceImportTxt* source_ = nullptr;
  TCorrespondanceImport* correspondance_ = nullptr;
  TImportationEnColonnes* import_ = nullptr;
  std::unique_ptr<TImportSimulation> simulation_;
  std::string colonneCliquee_;
  TElementMenuChamp menu_;
};

// The planning preview: two leading columns, one column per hour field, then the trailing
// file columns; grid column i shows the file column Affichees()[i] ("" for none).
class TModeleVisuImportationPlanning : public TModeleVisuImportation {
 public:
  enum class TGenreColonne : std::uint8_t { Tete, Heure, Queue };

  void Visualiser(TSourceImportTxt* source, TCorrespondanceImport* correspondance,
                  TImportationEnColonnes* import) override;
  bool Choisir(TChampImportExport* champ) override;

  int NombreColonnesGrille() const { return static_cast<int>(affichees_.size()); }
  const std::vector<std::string>& Affichees() const { return affichees_; }
  TGenreColonne Genre(int colonneGrille) const;
  // The hour field of an hour column (nil for the others).
  TChampGrilleZOK* Heure(int colonneGrille) const;
  // The grid columns of the hour's day, first and last.
  bool BornesJourGrille(int colonneGrille, int& premiere, int& derniere) const;
  // The day's name over its span: short up to 60 pixels, long beyond.
  std::string NomJour(int colonneGrille, int largeurSpan) const;
  // Nothing of the day has a column (the head is dimmed).
  bool JourSansColonne(int colonneGrille) const;
  // The hour's column shows no file column or one without field.
  bool HeureSansChamp(int colonneGrille) const;
  TAspectCelluleImport CelluleGrille(int colonneGrille, int ligne) const;

  // Double click on the hour column: the whole day (first head row) or the hour alone.
  void BasculerHeure(int colonneGrille);
  void BasculerJour(int colonneGrille);
  // A click on a leading head: its menu may open.
  bool CliquerEnteteGrille(int colonneGrille);

  static constexpr int NombreColonnesTete = 2;
  static constexpr int LargeurTete = 100;
  static constexpr int LargeurHeure = 30;
  static constexpr int LargeurQueue = 50;

 private:
  TImportEnColonnesPlanning* Planning() const;
  int NombreHeures() const;
  int NombreQueue() const;
  void CalculerAffichees();
  void AjusterColonnes();
  void Basculer(TChampGrilleZOK* heure, bool seulementDonner, bool seulementRetirer);
  int IndiceFichier(const std::string& colonne) const;
  void Relancer();

  std::vector<std::string> affichees_;
};

}  // namespace brevanor
