#pragma once
// The window of the published timetables on the kit: a tab per kind folder (teachers, classes,
// students, rooms, council sessions) holding the list of its published grids (modified ones in
// red) with its two filters and its buttons, the summary of the modified grids of every kind
// and the update of all of them, the publication preferences and the close button. Its rules
// are TModelePublicationHTML (print/timetables/ModelePublicationHTML.h); the grids are
// republished through the publication target.
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "print/outputs/CiblePublicationHTML.h"
#include "print/timetables/models/ModelePublicationHTML.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/windows/FenetresArrondies.h"

class QLabel;

namespace brevanor {

class ISessionConseilsImp;
class TBVSkinCheckBox;
class TBVSkinGroupBox;
class TBVSkinListe;
class TBVbsSkinButton;
class TBVbsSkinPageControl;
class TBVbsSkinTabSheet;
class TPatienceImpressionKit;

// What the window is opened with: the base, the publication folder and its index page's name,
// the kind folder of the current display, whether the base manages students, the council
// sessions (the meetings subsystem gives them; none: no session grid is republished), and the
// browser and preferences (none: the desktop's browser, the application's preferences).
struct TEnvironnementFicheHTML {
  TNetBase* Base = nullptr;
  std::string Dossier;
  std::string Index = "index.html";
  std::int32_t DossierInitial = 0;
  bool ElevesGeres = true;
  std::function<const ISessionConseilsImp*(std::uint32_t session)> Session;
  std::function<std::optional<std::string>(std::uint32_t session)> NomSession;
  std::function<double(std::uint32_t session)> DerniereModificationConseils;
  std::function<void(const std::string& chemin)> OuvrirPage;
  std::function<void()> ModifierPreferences;
};

// The environment of the current base of the running application: its publication folder,
// students setting and current display.
TEnvironnementFicheHTML EnvironnementFicheHTMLCourant(TNetBase* base);
// What the program adds to that environment for a base (its council sessions); none: nothing.
using TCompletionEnvironnementFicheHTML = void (*)(TEnvironnementFicheHTML& environnement);
void DefinirCompletionEnvironnementFicheHTML(TCompletionEnvironnementFicheHTML completion);

class TFicheHTML : public TBVSkinFormArrondie, private IApplicationPublicationHTML {
 public:
  explicit TFicheHTML(TEnvironnementFicheHTML environnement, QWidget* owner = nullptr);
  ~TFicheHTML() override;
  std::string NomClasse() const override { return "TFicheHTML"; }
  // The window with its design, its model read (every kind folder counted).
  static TFicheHTML* Creer(TEnvironnementFicheHTML environnement);

  TModelePublicationHTML& Modele() { return *Etat; }
  // The form follows the model.
  void Afficher();

  // The window's events.
  void PageControlChange();
  void CheckBoxQueModifiesClick();
  void CheckBoxQueAJourClick();
  void ListeSurSelection();
  void ListeSurTrierColonnes();
  void BtnSupprimerSelectionClick();
  void BtnGenererSelectionClick();
  void BtnMajTousLesZozsClick();
  void BtnVisualiserClick();
  void BtnRepertoireClick();

  TBVbsSkinPageControl* PageControl = nullptr;
  std::array<TBVbsSkinTabSheet*, NombreDossiersGenre> Onglets{};  // in page order
  QWidget* PanelListe = nullptr;
  QLabel* TitreListeEmplois = nullptr;
  TBVSkinCheckBox *CheckBoxQueModifies = nullptr, *CheckBoxQueAJour = nullptr;
  TBVSkinListe* ListeEmplois = nullptr;
  TBVbsSkinButton *BtnSupprimerSelection = nullptr, *BtnGenererSelection = nullptr, *BtnVisualiser = nullptr;
  TBVSkinGroupBox* GroupeRecapitulatif = nullptr;
  QLabel* TitreRecapZozModifies = nullptr;
  // The summary's captions and counts, by kind folder.
  std::array<QLabel*, NombreDossiersGenre> LibellesRecapitulatif{}, LabelsNombres{};
  TBVbsSkinButton *BtnMajTousLesZozs = nullptr, *BtnRepertoire = nullptr, *BtnFermer = nullptr;

 private:
  static void Concevoir(TBVCustomFormArrondie* fenetre);
  void FormCreate();
  void DefinirColonnes();
  void EcrireSelection();
  void PeindreCellule(TZoKCustomList* liste, int colonne, int ligne, TListZoKDrawState etat, TRect& rect);
  void PeindreTitre(TZoKCustomList* liste, int colonne, TRect& rect);
  template <class F>
  void Transmettre(F&& evenement);

  // IApplicationPublicationHTML
  void RepublierGrille(const TCodeGrillePubliee& code, const std::string& texte) override;
  IProgressionImpression* OuvrirPatience(const std::string& texte, std::uint32_t maximum) override;
  void FermerPatience() override;
  void OuvrirPage(const std::string& chemin) override;
  void ModifierPreferences() override;
  double DerniereModificationConseils(std::uint32_t session) const override;

  TEnvironnementFicheHTML Environnement;
  TNomsPublicationBase Noms;
  std::unique_ptr<TModelePublicationHTML> Etat;
  std::unique_ptr<TPatienceImpressionKit> Patience;
  bool Ecriture = false;  // the form writes the list: its events are its own
  bool Montree = false;

 protected:
  void showEvent(QShowEvent* e) override;
};

// Opens the window modally over the base's publication folder and frees it; a folder that does
// not exist is said, and nothing opens (false).
bool ExecuterFicheHTML(TNetBase* base);

}  // namespace brevanor
