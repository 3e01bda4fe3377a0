#pragma once
// The list form: the one shape every resource list form shares, on a kind's list logic. The
// window panel (moved into the display's host), its title bar with the two counters, the list
// panel holding the kind's list control and the not-placed courses panel; the installation,
// the columns and their catalogue, the refresh, the selection's publication, the leaving, the
// catalogue's persistence, the sort, the counters, the guarded deletion and the family pop-up.
// A member is a declaration (FormeListe.h) and its column table; the registration gives the
// displays the program's members by class name.
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "ui/kit/Kit.h"
#include "ui/kit/displays/FichesListes.h"
#include "ui/resources/ColonnesFicheListe.h"
#include "app/windows/ApplicationZOK.h"
#include "ui/resources/PeintresListes.h"
#include "ui/resources/models/EditeurColonnes.h"
#include "ui/sheets/models/FormeListe.h"

namespace brevanor {

class TBVSkinPanel;
class TBVSkinPanelTitre;
class TBVbsSkinPageControlPopup;
class TBVbsSkinTabSheet;
class TBVLabel;
class TBVSkinListe;
class TTableElargissementsColonnes;
struct TContexteListes;

// What the list forms ask of the program; an unset answer is "none".
struct TServicesFichesListes {
  // Rows dragged out of a list: offered to the labels of the zoomed timetable's grids; true
  // when one took them (that grid shows the resource).
  std::function<bool()> DeposerSurGrilleZoom;
  // The zoomed timetable shows more than one grid.
  std::function<bool()> PlusieursGrillesZoom;
  // The number of courses of the not-placed courses window.
  std::function<std::int32_t()> NombreCoursNonPlaces;
  // The shared not-placed courses window installed in a page (with the handlers it calls after
  // each refill: its multi-selection title shows when the first answers true; the second lays
  // the form out again, its page caption counting the courses listed), and given back. Unset
  // at the registration: the grid module's window.
  std::function<void(QWidget* page, std::function<bool()> multiSelection, std::function<void()> apresRemplissage)>
      IntegrerCoursNonPlaces;
  std::function<void()> LibererCoursNonPlaces;
  // The families of the member's kind, and the pop-up that shows the families menu at a
  // point of the screen.
  std::function<std::vector<std::string>()> Familles;
  std::function<void(const std::vector<TEntreeMenuFamilles>&, const QPoint&)> OuvrirMenuFamilles;
  // The resource of the list's selection becomes the program's current one; the user selected
  // rows of a list, so the selection is no longer the grid's. Unset at the registration: the
  // list module's displays share.
  std::function<void(std::uint8_t genre, std::uint32_t numero)> DefinirRessourceCourante;
  std::function<void()> SelectionHorsGrille;
  // The work group of a form that has no composition (a form in a window of its own).
  std::uint8_t GroupeSansComposition = 0;
  // The course sheet: hidden when a list display is left, refreshed when a course list display
  // refreshes.
  std::function<void()> CacherFicheCours, ActualiserFicheCours;
  // The list customisation dialog (context, list control, list number, what to run after a
  // change); unset: the kit's dialog, modal.
  std::function<void(IContexteEditeurColonnes&, TBVSkinListe*, std::uint8_t, std::function<void()>)> PersonnaliserColonnes;
  // What lasts as long as the program (the folded pages).
  TEtatFichesListes Etat;
};

class TFormeFicheListe;

// A list control's named columns as a form holds them, and the list catalogue's rows of the
// work group and the member's list applied to them at the width level (widths, shown and
// allowed columns, ranks in display order); answers the columns in display order. Without a
// catalogue the columns keep their design values.
std::vector<TColonneFiche> ColonnesDeListe(TBVSkinListe& liste);
std::vector<TColonneFiche> AppliquerCatalogueAListe(TBVSkinListe& liste, ICatalogueColonnes* catalogue,
                                                    std::uint8_t groupe, const TMembreFicheListe& membre,
                                                    std::uint8_t niveau);
// The list's column moves and width changes written to the member's rows of the list
// catalogue, in the work group and at the width level the functions give when they happen.
void EnregistrerChangementsColonnes(TBVSkinListe& liste, const TMembreFicheListe& membre,
                                    std::function<std::uint8_t()> groupe, std::function<std::uint8_t()> niveau);
// The width level of the current layout (0 without the kit).
std::uint8_t NiveauLargeurCourant();

// What the kind's painters read, over the list catalogue and the form's work group (the
// civilities as the current base manages them; durations in hours and minutes).
class TContextePeintresForme : public IContextePeintresListes {
 public:
  explicit TContextePeintresForme(const TFormeFicheListe& forme) : Forme(forme) {}
  ICatalogueColonnes& Catalogue() override;
  std::uint8_t ModeAffichageCourant() override;
  bool GestionCivilite() override { return FonctionnaliteBaseCourante("GestionCivilite"); }
  std::string LibelleCivilite(std::int32_t) override { return {}; }
  std::string FormaterMinutes(std::int32_t minutes) override;

 private:
  const TFormeFicheListe& Forme;
  TCatalogueColonnesMemoire Vide;
};

// The displays' synchronised selection (on without a kit context).
bool SelectionSynchronisee();

// What the list customisation dialog reads and asks, over the form: the list catalogue (an
// empty one without), the form's work group and width level, its list control's sort columns
// (the first level's is the form's sort criterion), the member's default widths, the displays
// refreshed when the form has a composition.
class TContexteEditeurFicheListe : public IContexteEditeurColonnes {
 public:
  explicit TContexteEditeurFicheListe(TFormeFicheListe& forme) : Forme(forme) {}
  ICatalogueColonnes& Catalogue() override;
  std::uint8_t ModeAffichageCourant() override;
  bool VueListe(std::uint8_t) override { return false; }
  std::string ColonneTri(std::uint8_t liste, int niveau) override;
  void SetColonneTri(std::uint8_t liste, int niveau, const std::string& identifiant) override;
  bool LargeursParDefaut(std::uint8_t liste, const std::string& identifiant, std::array<std::int32_t, 10>& largeurs) override;
  int EntreeLargeurCourante() override;
  void RafraichirGroupesDeTravail() override;
  void RafraichirAffichageCourant() override;

 private:
  TFormeFicheListe& Forme;
  TCatalogueColonnesMemoire Vide;
};

// The shared shape; the form of a member is this shape over its kind logic (TFicheListe<>).
class TFormeFicheListe {
 public:
  TFormeFicheListe(TCustomFicheListe& fiche, TBVSkinListe& liste, const TMembreFicheListe& membre,
                   std::vector<TColonneFicheListe> colonnes, TServicesFichesListes& services);
  // The not-placed window, when installed, is given back first.
  ~TFormeFicheListe();
  TFormeFicheListe(const TFormeFicheListe&) = delete;
  TFormeFicheListe& operator=(const TFormeFicheListe&) = delete;

  const TMembreFicheListe& Membre;
  std::vector<TColonneFicheListe> ColonnesDessin;
  TServicesFichesListes& Services;

  TBVSkinPanel* PanneauFenetre;  // moved into the host
  TBVSkinPanelTitre* PanneauTitre;
  TBVLabel* LibelleExtraction;
  TBVLabel* LibelleSelection;
  TBVSkinPanel* PanneauListe;
  // The not-placed courses panel: the folding page control with its "Cours non placés"
  // page and the students page, whose tab stays hidden (no students' list to show there).
  TBVSkinPanel* PanneauCoursNonPlaces;
  TBVbsSkinPageControlPopup* PageCoursNonPlaces;
  TBVbsSkinTabSheet* TabCoursNonPlaces;
  TBVbsSkinTabSheet* TabEleve;
  // The page control's unfolded height.
  static constexpr int HauteurPageDeployee = 150;

  TContextePeintresForme Peintres{*this};
  bool LectureSeule = false, AvecNonPlaces = false;
  std::uint8_t CritereTri = 0;
  TEtatNonPlaces NonPlaces;
  // The kind's deletion of the selected rows (confirmations and orders); unset: none.
  std::function<void()> SupprimerSelection;
  // Re-sorts the kind's contents on a criterion; unset: nothing to re-sort.
  std::function<void(std::uint8_t)> Trier;
  // A member's own steps around the catalogue's application; unset: none.
  std::function<void()> AvantCatalogue, ApresCatalogue;
  // The installation's options, and the columns the spare width of the list goes to when they
  // ask for it (flag 128); nil: none (not owned).
  std::uint16_t OptionsInstallation = 0;
  // A member's own counters after the shape's; unset: the shape's stand.
  std::function<void()> ApresCompter;
  const TTableElargissementsColonnes* Elargissement = nullptr;
  // A member's own step at the start of a refresh; unset: none.
  std::function<void()> AvantActualisation;

  // The key button: the list customisation dialog on the member's list, the catalogue applied
  // again after each change it makes (PersonnaliserColonnes unset: the kit's dialog, modal).
  void PersonnaliserListe();
  TContexteEditeurFicheListe ContexteEditeur{*this};

  // Installation steps before and after the kind's columns and fill.
  void Preparer(std::uint16_t options);
  void Heberger(QWidget* hote, std::uint16_t options);
  // Column definition's options; the catalogue applied to the list control.
  void PreparerColonnes();
  void AppliquerCatalogueColonnes();
  // The columns as the list control holds them (identifier, width, display position).
  std::vector<TColonneFiche> ColonnesListe() const;
  void Compter();
  void Disposer();
  void Quitter();
  // Selection publication: the genre's selected set (and, synchronised, its marked set) from
  // the list, the current resource (unless the member publishes its own), the current display
  // refreshed when asked.
  void NotifierSelection(bool actualiser, bool ressourceCourante = true);
  std::uint8_t Groupe() const;
  std::uint8_t Niveau() const;
  bool Consultation() const;

 private:
  void Brancher();
  // A fold change of the page: remembered for the member, the window laid out again.
  void ChangementPliage();
  bool NonPlacesInstalles = false;
  friend class TContexteEditeurFicheListe;
  TCustomFicheListe& Fiche;
  TBVSkinListe& Liste;
};

// A member's form: the shape over the kind logic TLogique (a TCustomFicheListe whose list
// control is Liste()); its constructor takes the declaration, the column table and the kind's
// own arguments.
template <class TLogique>
class TFicheListe : public TLogique {
 public:
  template <class... A>
  TFicheListe(const TMembreFicheListe& membre, std::vector<TColonneFicheListe> colonnes, TServicesFichesListes& services,
              A&&... arguments)
      : TLogique(std::forward<A>(arguments)...), Forme(*this, *this->Liste(), membre, std::move(colonnes), services) {
    if constexpr (requires(TLogique& l, IContextePeintresListes* p) { l.ContextePeintres = p; }) this->ContextePeintres = &Forme.Peintres;
    Forme.Trier = [this](std::uint8_t critere) {
      if constexpr (requires(TLogique& l, std::uint8_t c) { l.ChangerCritereTri(c); }) TLogique::ChangerCritereTri(critere);
    };
  }

  TFormeFicheListe Forme;

  void Installer(QWidget* hote, std::uint16_t options) override {
    Forme.Preparer(options);
    DefinirColonnes();
    Forme.Heberger(hote, options);
    TLogique::AppliquerSelection(SelectionsParGenre()[Forme.Membre.GenreSelection].Selection);
    Forme.Compter();
  }
  void InitialiserColonnes(std::uint8_t) override { DefinirColonnes(); }
  void AppliquerColonnes() override { Forme.AppliquerCatalogueColonnes(); }
  void Placer(const TInfosDisposition& disposition, TRect& rectangle) override {
    this->AppliquerTaillePolice(this->Liste(), Forme.Membre.NumeroListe, rectangle, disposition,
                                (Forme.OptionsInstallation & 128) != 0 ? Forme.Elargissement : nullptr);
    Forme.PanneauFenetre->setGeometry(VersQRect(rectangle));
    Forme.Disposer();
  }
  // Synchronised, the contents are filled again and the rows selected before are selected
  // again; otherwise the kind refreshes its contents in place and the genre's marked set is
  // selected again.
  void Actualiser(std::uint8_t option) override {
    if (Forme.AvantActualisation) Forme.AvantActualisation();
    Forme.Disposer();
    if (SelectionSynchronisee()) {
      TypeTableauIndices selection;
      selection.Initialiser();
      TLogique::LireSelection(selection);
      TLogique::Actualiser(option);
      Remplir();
      TLogique::AppliquerSelection(selection);
    } else {
      TLogique::Actualiser(option);
      TLogique::AppliquerSelection(SelectionsParGenre()[Forme.Membre.GenreSelection].SelectionReference);
    }
    Forme.NotifierSelection(option != 0);
    Forme.Compter();
  }
  void Detacher() override { Forme.Quitter(); }

 private:
  void Remplir() {
    if constexpr (requires(TLogique& l) { l.Remplir(); }) TLogique::Remplir();
  }
  void DefinirColonnes() {
    Forme.PreparerColonnes();
    if constexpr (requires(TLogique& l, std::span<const TColonneFicheListe> c) { l.EnregistrerColonnes(c); })
      TLogique::EnregistrerColonnes(Forme.ColonnesDessin);
    Remplir();
    Forme.AppliquerCatalogueColonnes();
  }
};

// The display window of the displays whose content is only their list: an invisible panel
// that stays hidden once hosted, no width of its own; entering refreshes, and while the current
// display is a course display a refresh refreshes the course sheet.
class TFicheAffichageEnListe : public TFormAffichageZOK {
 public:
  explicit TFicheAffichageEnListe(TServicesFichesListes& services);
  TBVSkinPanel* PanelEnListe;
  bool AffichageListeActif = false;
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t option) override;
  QWidget* ControlePrincipal() override;
  bool AfficherControle() override { return false; }
  // No width of its own: the list takes the whole width and keeps the host's height.
  void GetTailleNecessaire(const TInfosDisposition&, QSize& taille) override { taille.setWidth(0); }

 private:
  TServicesFichesListes& Services;
};

// The program's members with the displays (by class name), their kind logic over the list
// module's context that the source gives at each build (none: the build raises); and their
// removal.
void EnregistrerFichesListes(std::function<TContexteListes*()> contexte, TServicesFichesListes& services);
void RetirerFichesListes();
// The class list's columns, in their order.
const std::vector<TColonneFicheListe>& ColonnesFicheListeClasses();

}  // namespace brevanor
