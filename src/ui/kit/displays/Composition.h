#pragma once
// The composition of the current display: its list window and display window, built through
// the application, hosted in the main window's client area and laid out by width and height
// levels; the display window base, the list-window contract, the selections by display genre,
// the refresh after a change of data and the titles of display windows.
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "containers/TypesIndex.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"

namespace brevanor {

class TBVSkinListe;
class TNetQo;
class TAffichageApp;
class TGroupesDeTravailApp;
class TCompositionAffichage;

// Resource genres of the timetable.
enum TGenreRessourceEDT : std::uint8_t {
  grProfesseur = 0, grGroupe = 1, grClasse = 2, grPartieClasse = 3, grSalle = 4
};

// The layout given to both windows at each layout.
struct TInfosDisposition {
  std::uint8_t NiveauLargeur = 1, NiveauHauteur = 1, IndexNiveau = 0;
  int HauteurLigne = 16, TaillePolice = 6;
};

// Levels 1 to 7 of a size; a size below the first threshold (0 or less) is level 1.
std::uint8_t NiveauLargeur(int largeur);
std::uint8_t NiveauHauteur(int hauteur);
// The layout record of a host of that size.
TInfosDisposition CalculerDisposition(int largeur, int hauteur, bool grandesPolices);

// What a list window offers to the composition and to the rest of the system.
class IAffichageListe {
 public:
  virtual ~IAffichageListe() = default;
  virtual void Installer(QWidget* parent, std::uint16_t options) = 0;
  virtual TBVSkinListe* Liste() = 0;
  virtual void InitialiserColonnes(std::uint8_t option) = 0;
  virtual void AppliquerColonnes() = 0;
  virtual void Placer(const TInfosDisposition& disposition, TRect& rectangle) = 0;
  virtual void LireSelection(TypeTableauIndices& selection) = 0;
  virtual void AppliquerSelection(const TypeTableauIndices& selection) = 0;
  virtual bool RessourceDElement(std::uint32_t element, std::uint32_t& numero, std::uint8_t& genre,
                                 std::uint32_t& secondNumero, std::uint8_t& secondGenre) = 0;
  virtual void Actualiser(std::uint8_t option) = 0;
  virtual void MarquerAActualiser(bool immediatement, std::uint8_t option) = 0;
  virtual void Detacher() = 0;
  // The sort key, the record table (not owned) and the selected rows (not owned).
  virtual void DonneesImpression(int& cleTri, TNetQo*& table, const TypeTableauIndices*& lignes) = 0;
  virtual int ElementsAffiches(TypeTableauIndices& elements) = 0;
  virtual int TousLesElements(TypeTableauIndices& elements) = 0;
  virtual int ElementsSelectionnes(TypeTableauIndices& elements) = 0;
  virtual void MettreAJourBoutonComposantes() = 0;
  virtual void CreerMenuContextuel(std::uint32_t masqueGroupes) = 0;
  virtual void SetActualisationSuspendue(bool suspendue) = 0;
  virtual bool ActualisationSuspendue() = 0;
};

class IAffichageAvecComposition {
 public:
  virtual ~IAffichageAvecComposition() = default;
  virtual TCompositionAffichage* Composition() = 0;
  virtual void SetComposition(TCompositionAffichage* composition) = 0;
};

// The absence of a list: every operation does nothing.
class TAffichageListeParDefaut : public IAffichageListe {
 public:
  void Installer(QWidget*, std::uint16_t) override {}
  TBVSkinListe* Liste() override { return nullptr; }
  void InitialiserColonnes(std::uint8_t) override {}
  void AppliquerColonnes() override {}
  void Placer(const TInfosDisposition&, TRect& r) override { r.Right = 0; }
  void LireSelection(TypeTableauIndices&) override {}
  void AppliquerSelection(const TypeTableauIndices&) override {}
  bool RessourceDElement(std::uint32_t, std::uint32_t& n, std::uint8_t& g, std::uint32_t& n2,
                         std::uint8_t& g2) override {
    n = n2 = 0;
    g = g2 = 0;
    return false;
  }
  void Actualiser(std::uint8_t) override {}
  void MarquerAActualiser(bool, std::uint8_t) override {}
  void Detacher() override {}
  void DonneesImpression(int& cle, TNetQo*& table, const TypeTableauIndices*& lignes) override {
    cle = 0;
    table = nullptr;
    lignes = nullptr;
  }
  int ElementsAffiches(TypeTableauIndices&) override { return 0; }
  int TousLesElements(TypeTableauIndices&) override { return 0; }
  int ElementsSelectionnes(TypeTableauIndices&) override { return 0; }
  void MettreAJourBoutonComposantes() override {}
  void CreerMenuContextuel(std::uint32_t) override {}
  void SetActualisationSuspendue(bool) override {}
  bool ActualisationSuspendue() override { return false; }
};

// A display window that follows the dates of the school year: told when the year's first or
// last date, the academy's holidays or the school year itself have changed.
class IAffichageDatesAnnee {
 public:
  virtual ~IAffichageDatesAnnee() = default;
  virtual void DatesAnneeModifiees() = 0;
};

// The base of every display window.
class TFormAffichageZOK : public QWidget {
 public:
  explicit TFormAffichageZOK(QWidget* parent = nullptr);
  ~TFormAffichageZOK() override;

  TAffichageApp* Affichage = nullptr;  // not owned
  TInfosDisposition Disposition;

  virtual void Placer(const TInfosDisposition& disposition, QSize taille, const TRect& rectangle);
  virtual void Entrer() {}
  virtual void Sortir() {}
  virtual void Actualiser(std::uint8_t) {}
  virtual QWidget* ControlePrincipal();
  virtual void Heberger(QWidget* parent);
  virtual void Reinitialiser();
  virtual int Indicateur() { return 0; }
  virtual bool AfficherControle() { return true; }
  virtual void GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille);
  virtual bool AvecChoixPeriodes() { return true; }
  virtual void NomAffichage(QString& texte);
  virtual void RafraichirGrilles();

  // "%s - %s", "%d %s - %s" or the display's name alone.
  void Titre(const QString& texte, int nombre, const QString& mot, QString& titre);
  void TitreSelection(std::uint8_t genreAffichage, std::uint8_t genreRessource, int nombre, int classes, int parties,
                      int groupes, QString& titre);

  // Keeps one open window per class: the former one of the variable is freed.
  static void Enregistrer(QPointer<TFormAffichageZOK>& variable, TFormAffichageZOK* fenetre);

 protected:
  QPointer<QWidget> ControlePrincipalCache;
};

class TCompositionAffichage {
 public:
  explicit TCompositionAffichage(TGroupesDeTravailApp* groupes);
  virtual ~TCompositionAffichage();
  TCompositionAffichage(const TCompositionAffichage&) = delete;
  TCompositionAffichage& operator=(const TCompositionAffichage&) = delete;

  [[nodiscard]] virtual bool QuitterAffichage(bool garderPourPlusTard);
  [[nodiscard]] virtual bool ConstruireAffichage();
  virtual void ZoneAffichage(QWidget* hote, TRect& rectangle);
  virtual void ChangementAffichage(TAffichageApp*, TAffichageApp*) {}

  bool EstDisponible(const std::string& groupe, const std::string& onglet, const std::string& affichage) const;
  [[nodiscard]] int DrapeauxChangement(const std::string& groupe, const std::string& onglet,
                                       const std::string& affichage, bool forcer);
  // Any exception is shown as a message and stops here.
  void ChangerAffichage(TAffichageApp* affichage, QWidget* hote);
  void Disposer();
  void ActualiserFiche(std::uint8_t option);

  TAffichageApp* AffichageCourant() const { return Affichage; }
  TFormAffichageZOK* FicheCourante() const { return Fiche; }
  QWidget* PanneauHote() const { return Panneau; }
  TGroupesDeTravailApp* Groupes() const { return GroupesApp; }

 protected:
  TAffichageApp* Affichage = nullptr;
  QPointer<TFormAffichageZOK> Fiche;
  QPointer<QWidget> Panneau;
  TGroupesDeTravailApp* GroupesApp;
  // The list of a display whose genre is beyond the table (held here, not in the table).
  std::shared_ptr<IAffichageListe> ListeHorsTable;

 private:
  void ChangerAffichageSansProtection(TAffichageApp* affichage, QWidget* hote);
};

// The selections by display genre (0 to 18), built at first use in the kit state.
std::array<TypeInfosListe, NombreGenresAffichage>& SelectionsParGenre();
std::uint8_t GenreAffichageCourant();
void ActualiserAffichages(bool avecListe = true, bool marquage = false, std::uint8_t optionListe = 0,
                          std::uint8_t optionFiche = 0);
void RedisposerAffichage();
// The year's dates have changed: the window given (by default the current display's) is told
// when it follows them.
void SignalerDatesAnneeModifiees(TFormAffichageZOK* fiche);
void SignalerDatesAnneeModifiees();
void ViderSelectionGenre(std::uint8_t genre);
void ViderToutesSelections();
bool ToutSelectionne();
// Every row of the current list of that display genre is selected (false without the list).
bool ToutSelectionneGenre(std::uint8_t genre);
// The current list of that display genre has rows below its fixed rows.
bool ListeGenreAvecLignes(std::uint8_t genre);
bool SelectionValide(std::uint8_t genre);
[[nodiscard]] bool RessourcesSelectionnees(std::uint8_t genre, TypeTableauIndices& ressources);
std::uint8_t GenreAffichageDeRessource(std::uint8_t genreRessource);
std::uint8_t GenreRessourceDAffichage(std::uint8_t genreAffichage);

}  // namespace brevanor
