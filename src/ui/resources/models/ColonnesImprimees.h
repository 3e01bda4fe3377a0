#pragma once
// The printed columns of the resource list prints: which catalogue columns a print shows, in
// which order and width, and on which columns it sorts. The manager ties the print settings
// panel's two-list transfer (available and printed columns) and the column-organisation list
// (the printed columns over the ruler of the printed zone) to the column catalogue, for one
// print list number and one display mode. The controls are reached through the interfaces
// below (the panel's and the column-organisation list's own, given by the printing framework),
// so the rules run without a window.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/conversion/ServicesConversion.h"
#include "ui/kit/models/CatalogueColonnes.h"

namespace brevanor {

struct TContexteCatalogue;

// Print list numbers of the catalogue.
inline constexpr std::uint8_t ListeImpCours = 1, ListeImpMatieres = 3, ListeImpProfesseurs = 5, ListeImpGroupes = 7,
                              ListeImpClasses = 9, ListeImpEleves = 11, ListeImpMEF = 13, ListeImpSalles = 15,
                              ListeImpResponsables = 39;
// The target byte of a catalogue row: 0 the screen lists, 1 the prints.
inline constexpr std::uint8_t CibleCatalogueEcran = 0, CibleCatalogueImpression = 1;
// Option bits of a catalogue row.
inline constexpr std::uint8_t BitColonnePeutEtreAffichee = 0x01, BitColonneAffichee = 0x02, BitColonneTriable = 0x04;
// The flags of LireColonnesTri and of the sort-changed marks: level 1, level 2.
inline constexpr std::uint8_t DrapeauTriNiveau1 = 0x02, DrapeauTriNiveau2 = 0x04;
// The width of the short-caption column of the transfer lists, and what the long one leaves.
inline constexpr std::int32_t LargeurColonneCourteTransfert = 45, LargeurColonneLongueTransfert = 137,
                              MargeColonneLongueTransfert = 18;

// The printed-column services: a print column's catalogue row by (display mode, list number,
// identifier), on the print target.
bool TrouverColonneImprimee(ICatalogueColonnes& catalogue, std::uint8_t mode, std::uint8_t liste,
                            std::string_view identifiant, std::uint32_t& numero);
// The catalogue rows of a print list in column order (the stored order, then the key order).
std::vector<std::uint32_t> LignesColonnesImprimees(ICatalogueColonnes& catalogue, std::uint8_t mode,
                                                   std::uint8_t liste);
// Sets or clears option bits of a print column's row; false when the row is missing.
bool ModifierOptionColonneImprimee(ICatalogueColonnes& catalogue, std::uint8_t mode, std::uint8_t liste,
                                   std::string_view identifiant, std::uint8_t bits, bool mis);

// The columns a print never lets go of.
bool EstColonneObligatoire(std::string_view identifiant);

// The list number of the prints of a display genre (1 subjects, 2 teachers, 3 classes,
// 4 students, 5 groups, 6 rooms, 7 courses, 17 guardians); 0 for another genre.
std::uint8_t ListeImpDuGenreAffichage(std::uint8_t genreAffichage);

// The course-column print layouts of the catalogue (print kind: the work-group type; the
// columns: the rows of its print course list in column order), as the conversion of an older
// base reads and corrects them. A column is shown when it is offered and shown; its flags are
// its row's option bits. The catalogue is asked at each call (nil: no layout).
class TMisesEnPageCoursCatalogue final : public IMisesEnPageCoursConversion {
 public:
  explicit TMisesEnPageCoursCatalogue(std::function<TContexteCatalogue*()> catalogue)
      : Catalogue(std::move(catalogue)) {}
  bool Colonnes(std::uint8_t genreImpression, std::vector<TColonneImpressionCours>& colonnes) override;
  // Every column is checked before any row is written: a column the layout lacks, one named
  // twice or one left out leaves the layout as it is. The ranks are renumbered from 0 only
  // when the order changes; a row is written only when its rank or flags change.
  void ModifierColonnes(std::uint8_t genreImpression, const std::vector<TColonneImpressionCours>& colonnes) override;
  // The layout holds the columns its base's origin and options give it: its own count of
  // columns, of which the first 25 at most are checked.
  std::uint32_t NombreColonnesVerifiees(std::uint8_t genreImpression) override;
  // The placeholder column (code 0) of each layout gets the flags the captions pass gives it
  // when the catalogue is laid out, as in a new base.
  void RecalculerDrapeauxColonnes() override;

 private:
  std::function<TContexteCatalogue*()> Catalogue;
};
// The most columns of a course-column print layout the order correction checks.
inline constexpr std::uint32_t ColonnesVerifieesMaximum = 25;

// ---- The controls

// A row of a transfer list: the column's catalogue row and its two captions.
struct TElementTransfert {
  std::uint32_t Ligne = 0;
  std::string TitreCourt, TitreLong;
  bool Obligatoire = false;  // drawn in red in the printed list
  bool operator==(const TElementTransfert&) const = default;
};

// How the transfer lists are laid out: headings (translated) and their columns.
struct TPresentationTransfert {
  std::string TitreDisponibles, TitreImprimees;
  std::int32_t LargeurCourte = LargeurColonneCourteTransfert, LargeurLongue = LargeurColonneLongueTransfert;
  std::int32_t MargeTexte = 2;
};

// The print settings panel's transfer control (available list on the left, printed on the
// right). Its buttons move the selected printed column by one place before they call the
// manager.
class ITransfertColonnes {
 public:
  virtual ~ITransfertColonnes() = default;
  virtual void DefinirListes(const TPresentationTransfert& presentation) = 0;
  virtual void Vider() = 0;
  virtual void AjouterDisponible(const TElementTransfert& element) = 0;
  virtual void AjouterImprimee(const TElementTransfert& element) = 0;
  // The catalogue rows of each list, in their shown order.
  virtual std::vector<std::uint32_t> LignesDisponibles() = 0;
  virtual std::vector<std::uint32_t> LignesImprimees() = 0;
  // The width of the lists, and the widths given to their two columns.
  virtual std::int32_t LargeurListes() = 0;
  virtual void LargeursColonnes(std::int32_t premiere, std::int32_t seconde) = 0;
};

// What paints the header cells of the print list (the column-organisation list keeps it).
class IPeintreEnteteImpression {
 public:
  virtual ~IPeintreEnteteImpression() = default;
};

// A column of the column-organisation list.
struct TColonneParametrable {
  std::string Identifiant;
  std::int32_t Largeur = 0;
  std::int32_t Position = 0;  // display position
  bool PeutEtreAffichee = false, Affichee = false;
  const IPeintreEnteteImpression* Peintre = nullptr;
};

// The column-organisation list of the print settings panel.
class IListeParametrable {
 public:
  virtual ~IListeParametrable() = default;
  virtual void SetMasquee(bool masquee) = 0;
  virtual void ViderColonnes() = 0;
  // With the list's own cell editor and painter.
  virtual void AjouterColonne(const TColonneParametrable& colonne) = 0;
  virtual std::vector<TColonneParametrable> Colonnes() = 0;  // in the order they were added
  virtual void SetPositionColonne(std::string_view identifiant, std::int32_t position) = 0;
  virtual void SetColonneAffichee(std::string_view identifiant, bool affichee) = 0;
  // The list width of a row's stored print width, and the stored width of a list width.
  virtual std::int32_t LargeurDepuisStockee(const TLigneCatalogueColonne& ligne) = 0;
  virtual void LargeurVersStockee(std::int32_t largeur, TLigneCatalogueColonne& ligne) = 0;
  // Sort levels (0, 1 or 2), their captions and the column chosen at a level (1 or 2).
  virtual std::int32_t NiveauxTri() = 0;
  virtual void SetTitresTri(const std::vector<std::string>& titres) = 0;
  virtual std::string ColonneTri(std::int32_t niveau) = 0;
  virtual void SelectionnerTri(std::int32_t niveau, std::string_view identifiant) = 0;
  // The printed zone: the columns shown inside it, in display order, and their zone widths.
  virtual std::int32_t NombreColonnesDansZone() = 0;
  virtual std::string NomColonneALaPosition(std::int32_t position) = 0;
  virtual std::int32_t LargeurZoneColonne(std::string_view identifiant) = 0;
};

// What the manager reads and writes beside the catalogue: the print sort columns of the list
// kinds and their sort-changed marks, the kinds' column numbers, the messages, the student
// display window.
class IServicesColonnesImprimees {
 public:
  virtual ~IServicesColonnesImprimees() = default;
  virtual ICatalogueColonnes& Catalogue() = 0;
  // The kind's print sort column at a level (1 or 2), as a column number of the kind.
  virtual std::int32_t ColonneTriImpression(std::uint8_t liste, std::int32_t niveau) = 0;
  virtual void SetColonneTriImpression(std::uint8_t liste, std::int32_t niveau, std::int32_t colonne) = 0;
  // Raises the kind's sort-changed mark with those flags (DrapeauTriNiveau1/2).
  virtual void MarquerTriChange(std::uint8_t liste, std::uint8_t drapeaux) = 0;
  // A column number of the kind from its identifier (0 when absent), and back (empty).
  virtual std::int32_t NumeroColonne(std::uint8_t liste, std::string_view identifiant) = 0;
  virtual std::string IdentifiantColonne(std::uint8_t liste, std::int32_t numero) = 0;
  // An information message (title, text; both translated).
  virtual void Informer(const std::string& titre, const std::string& texte) = 0;
  // The option number of a student column of the student display window; false when the
  // window does not exist or the column is no option column.
  virtual bool OptionColonneEleve(std::string_view identifiant, std::int32_t& option) {
    (void)identifiant;
    (void)option;
    return false;
  }
};

// What the print settings panel asks of its column manager.
class IGestionnaireColonnes {
 public:
  virtual ~IGestionnaireColonnes() = default;
  virtual void EnregistrerColonnes() = 0;
  virtual void RemplirTransfert() = 0;
  virtual void LireColonnesTri(std::uint8_t drapeaux) = 0;
  virtual void DescendreColonne(std::uint32_t haute, std::uint32_t basse) = 0;
  virtual void MonterColonne(std::uint32_t haute, std::uint32_t basse) = 0;
  virtual bool AutoriserBoutonBas() = 0;
  virtual bool AutoriserBoutonHaut() = 0;
  virtual void AppliquerTransfert() = 0;
  virtual bool PeutRetirerColonne(std::uint32_t ligne) = 0;
};

class TGestionnaireColonnes : public IGestionnaireColonnes {
 public:
  // The print list may be absent (nullptr).
  TGestionnaireColonnes(IServicesColonnesImprimees& services, ITransfertColonnes& transfert, std::uint8_t liste,
                        std::uint8_t mode, IListeParametrable* listeImpression);

  // Fills the controls from the catalogue; again when an option changes the columns offered.
  void Initialiser(const IPeintreEnteteImpression* peintre);
  virtual void InitialiserTri();

  void EnregistrerColonnes() override;
  void RemplirTransfert() override;
  void LireColonnesTri(std::uint8_t drapeaux) override;
  // The transfer control has moved the column already; the two columns are named as they now
  // stand, the upper one first.
  void DescendreColonne(std::uint32_t haute, std::uint32_t basse) override;
  void MonterColonne(std::uint32_t haute, std::uint32_t basse) override;
  bool AutoriserBoutonBas() override { return true; }
  bool AutoriserBoutonHaut() override { return true; }
  void AppliquerTransfert() override;
  bool PeutRetirerColonne(std::uint32_t ligne) override;

  std::uint8_t GetListe() const { return Liste; }
  std::uint8_t GetMode() const { return Mode; }

 protected:
  virtual void ExecuterEnregistrerColonnes();
  virtual void ExecuterLireColonnesTri(std::uint8_t drapeaux);
  TElementTransfert Element(std::uint32_t numero, const TLigneCatalogueColonne& ligne);
  // The print sort of the kind moved off a column leaving the printed ones.
  void DeplacerTri(const std::string& identifiant);
  // The lower column after the upper one, and the printed columns after it one further.
  void DecalerApres(std::uint32_t haute, std::uint32_t basse);

  IServicesColonnesImprimees& Services;
  ITransfertColonnes& Transfert;
  std::uint8_t Liste;
  std::uint8_t Mode;
  IListeParametrable* ListeImpression;
};

// The header cell of a print list column: drawn only for the list of the current display
// genre; bold, the long caption when it fits the cell less 4 pixels, else the short one,
// centred, 4 pixels from the top.
struct TEnteteImpression {
  bool Dessiner = false;
  std::string Texte;
  static constexpr std::int32_t MargeHaut = 4;
};
TEnteteImpression EnteteColonneImpression(std::uint8_t liste, std::uint8_t genreAffichageCourant,
                                          const TLigneCatalogueColonne& ligne, std::int32_t largeurCellule,
                                          const std::function<std::int32_t(std::string_view)>& largeurTexte);

}  // namespace brevanor
