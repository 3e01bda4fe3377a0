#pragma once
// The base of every list window: it counts the references held through its interfaces and
// is freed (deleteLater) when the last one goes; it saves its columns' widths per width level
// in the column catalogue and applies them at each layout.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/kit/displays/Composition.h"
#include "ui/kit/models/CatalogueColonnes.h"

namespace brevanor {

class TTableElargissementsColonnes;
class TListeMenuContextuelItem;
class TMenuContextuel;
class TBVPopupMenu;

// The catalogue the list windows use (not owned; none until the application gives it).
ICatalogueColonnes*& CatalogueColonnesListes();

// The application's command catalogue the context menus copy from (not owned; none: empty menus).
const TListeMenuContextuelItem*& CatalogueCommandesListes();

using TLargeursNiveaux = std::array<int, 10>;  // entry k: width level k + 1

class TCustomFicheListe : public QWidget, public IAffichageListe, public IAffichageAvecComposition {
 public:
  explicit TCustomFicheListe(QWidget* parent = nullptr);
  ~TCustomFicheListe() override;

  virtual int _AddRef();
  // At 0 the window is freed by the event loop.
  virtual int _Release();
  int CompteurReferences() const { return Compteur; }

  QString TitreSelection, Titre;
  bool AActualiser = false;
  std::unique_ptr<TMenuContextuel> MenuContextuel;
  QPointer<TBVPopupMenu> MenuSurgissant;  // owned by the window

  // IAffichageAvecComposition
  TCompositionAffichage* Composition() override { return CompositionHote; }
  void SetComposition(TCompositionAffichage* composition) override { CompositionHote = composition; }

  // IAffichageListe, doing nothing here
  void Installer(QWidget*, std::uint16_t) override {}
  TBVSkinListe* Liste() override = 0;
  void InitialiserColonnes(std::uint8_t) override {}
  void AppliquerColonnes() override {}
  void Placer(const TInfosDisposition& disposition, TRect& rectangle) override = 0;
  void LireSelection(TypeTableauIndices&) override {}
  void AppliquerSelection(const TypeTableauIndices&) override {}
  bool RessourceDElement(std::uint32_t, std::uint32_t& numero, std::uint8_t& genre, std::uint32_t& secondNumero,
                         std::uint8_t& secondGenre) override;
  void Actualiser(std::uint8_t) override {}
  void MarquerAActualiser(bool immediatement, std::uint8_t option) override;
  void Detacher() override {}
  void DonneesImpression(int& cleTri, TNetQo*& table, const TypeTableauIndices*& lignes) override;
  int ElementsAffiches(TypeTableauIndices& elements) override;
  int TousLesElements(TypeTableauIndices& elements) override;
  // The elements read by LireSelection, in their order.
  int ElementsSelectionnes(TypeTableauIndices& elements) override;
  void MettreAJourBoutonComposantes() override {}
  // A new popup menu of the list with the catalogue's entries of the groups whose bit is set
  // in the mask; the former menu is freed.
  void CreerMenuContextuel(std::uint32_t masqueGroupes) override;
  void SetActualisationSuspendue(bool suspendue) override { Suspendue = suspendue; }
  bool ActualisationSuspendue() override { return Suspendue; }

  // The kind of the work group of the composition's current display; the window must have a
  // composition.
  virtual std::uint8_t TypeGroupe();
  // The list asks for no shortcut on its selection commands (the Extract menu's selection
  // item then has none where Ctrl+U extracts the whole list). No list of the program asks it.
  virtual bool SansRaccourci() const { return false; }
  // TitreSelection when the options hold the bit 2, else Titre.
  QString GetTitre(std::uint16_t options) const;
  TAffichageApp* Affichage() const;

  // Writes the default widths of the list's columns (one entry per column, in column order)
  // into the catalogue; rows of columns the list no longer has are deleted. Raises
  // std::invalid_argument, before writing any row, when there are fewer entries than columns.
  void RedefinirTaillesColonnes(TBVSkinListe* liste, std::uint8_t numeroListe, const std::vector<TLargeursNiveaux>& largeurs);
  // Font size, catalogued widths of the layout's level, row height; narrows the rectangle to
  // the columns (widening them first with the table when one is given).
  void AppliquerTaillePolice(TBVSkinListe* liste, std::uint8_t numeroListe, TRect& rectangle,
                             const TInfosDisposition& disposition, const TTableElargissementsColonnes* table);

 private:
  int Compteur = 0;
  bool Suspendue = false;
  TCompositionAffichage* CompositionHote = nullptr;
};

// A shared reference to a list window that holds one of its references.
std::shared_ptr<IAffichageListe> ReferenceListe(TCustomFicheListe* fiche);

// The current list of the display genre is a list window that asks for no shortcut.
bool ListeSansRaccourciGenre(std::uint8_t genre);

}  // namespace brevanor
